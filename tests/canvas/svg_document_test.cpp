// The recording of a canvas's calls and the SVG document made of it.
#include "canvas/svg_document.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas/canvas.h"

namespace {

// The document of what draw does on a recording canvas, without its head and title.
std::string Shapes(const std::function<void(TCanvas&)>& draw) {
  // The recording canvas still paints into a 20 x 20 bitmap, which is then dropped.
  TBitmap bitmap(20, 20);
  TCanvas canvas(bitmap);
  TCanvasRecording recording;
  canvas.SetRecording(&recording);
  draw(canvas);
  const std::string document = SvgDocument(recording, 20, 20, "t");
  // Skips past "</title>\n", which is 9 characters, and stops before the last "</svg>", leaving
  // only the shape elements.
  const size_t start = document.find("</title>\n") + 9;
  return document.substr(start, document.rfind("</svg>") - start);
}

// The shared opening of every 1-pixel black polyline; each case appends its own points.
constexpr std::string_view kLine =
    "<polyline fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" stroke-linecap=\"square\" ";

TEST(SvgDocument, LinesJoinIntoPolylinesThatBreakWhereTheyDoNotContinue) {
  struct TCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    std::string Shapes;
  };
  const TCase cases[] = {
      {"continued lines",
       [](TCanvas& c) {
         // At width 1 each point sits at the centre of its pixel, 0.5 further on, so (1, 1)
         // becomes 1.5,1.5.
         c.MoveTo(1, 1);
         c.LineTo(5, 1);
         c.LineTo(5, 4);
       },
       std::string(kLine) + "points=\"1.5,1.5 5.5,1.5 5.5,4.5\"/>\n"},
      {"a move between lines",
       [](TCanvas& c) {
         c.MoveTo(1, 1);
         c.LineTo(5, 1);
         // A MoveTo ends the polyline, and the next LineTo starts a new one.
         c.MoveTo(6, 1);
         c.LineTo(8, -3);
       },
       std::string(kLine) + "points=\"1.5,1.5 5.5,1.5\"/>\n" + std::string(kLine) +
           "points=\"6.5,1.5 8.5,-2.5\"/>\n"},
      // The centre of pixel -1 is at -0.5, outside the picture; 0.5 would be inside it.
      {"a line from outside",
       [](TCanvas& c) {
         c.MoveTo(-1, 3);
         c.LineTo(4, 3);
       },
       std::string(kLine) + "points=\"-0.5,3.5 4.5,3.5\"/>\n"},
      {"another pen colour",
       [](TCanvas& c) {
         c.MoveTo(1, 1);
         c.LineTo(5, 1);
         // A change of pen colour also ends the polyline. The new one starts at the last point,
         // 5.5,1.5.
         c.SetPenColor(RGBColor(160, 0, 160));
         c.LineTo(5, 4);
       },
       std::string(kLine) + "points=\"1.5,1.5 5.5,1.5\"/>\n" +
           "<polyline fill=\"none\" stroke=\"#a000a0\" stroke-width=\"1\" "
           "stroke-linecap=\"square\" points=\"5.5,1.5 5.5,4.5\"/>\n"},
      // A pen of width w paints the w x w square from (x - (w - 1) / 2, y - (w - 1) / 2).
      {"a wide pen",
       [](TCanvas& c) {
         // With width 2 the square starts (2 - 1) / 2 = 0 before the pixel, so its centre is one
         // unit on and (1, 1) becomes 2,2. Width 3 starts one before, so Dot(5, 5) gives the 3 x 3
         // rect at 4,4.
         c.SetPenWidth(2);
         c.MoveTo(1, 1);
         c.LineTo(3, 1);
         c.SetPenWidth(3);
         c.Dot(5, 5);
       },
       "<polyline fill=\"none\" stroke=\"#000000\" stroke-width=\"2\" stroke-linecap=\"square\" "
       "points=\"2,2 4,2\"/>\n"
       "<rect x=\"4\" y=\"4\" width=\"3\" height=\"3\" fill=\"#000000\"/>\n"},
      {"a framed rectangle and a filled one",
       [](TCanvas& c) {
         c.SetPenWidth(2);
         c.SetBrushColor(RGBColor(0, 0, 255));
         // Corners 10,10 and 2,3 become x 2 to 9 and y 3 to 9. That gives an 8 x 7 rect in the pen
         // colour, then the 4 x 3 inside, 2 in from each side, in the brush colour.
         c.Rectangle(10, 10, 2, 3);
         c.SetPenColor(RGBColor(0, 0, 255));
         // The one-pixel rectangle lies wholly within the pen width of 2 and comes out as one blue
         // rect.
         c.Rectangle(0, 0, 1, 1);
       },
       "<rect x=\"2\" y=\"3\" width=\"8\" height=\"7\" fill=\"#000000\"/>\n"
       "<rect x=\"4\" y=\"5\" width=\"4\" height=\"3\" fill=\"#0000ff\"/>\n"
       "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#0000ff\"/>\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Shapes(c.Draw), c.Shapes);
  }
}

TEST(SvgDocument, TextsAreWellFormedAndBlankOnesOnlyFillTheirBox) {
  const std::string shapes = Shapes([](TCanvas& c) {
    c.SetFontColor(RGBColor(255, 0, 0));
    // '<', '&' and '"' must come out as entities. The bytes 0xff and 0x01 must each come out as
    // U+FFFD, written EF BF BD in UTF-8.
    c.TextOut(3, 4, "a<&\"\xff\x01");
    c.TextOut(3, 14, "    ");
  });
  EXPECT_NE(shapes.find("fill=\"#ff0000\""), std::string::npos) << shapes;
  EXPECT_NE(shapes.find(">a&lt;&amp;&quot;\xEF\xBF\xBD\xEF\xBF\xBD</text>\n"), std::string::npos)
      << shapes;
  // No second <text> follows the first, so the blank string makes no text element.
  EXPECT_EQ(shapes.find("<text", shapes.find("</text>")), std::string::npos) << shapes;
  // Its box is still drawn, as a rect at 3,14.
  EXPECT_NE(shapes.find("<rect x=\"3\" y=\"14\" width=\""), std::string::npos) << shapes;

  TCanvasRecording recording;
  // An empty recording still gives the size, the viewBox and the escaped title, and the apostrophe
  // stays as it is.
  EXPECT_NE(SvgDocument(recording, 5, 7, "P'[1] = P[1]<2 & ok")
                .find("width=\"5\" height=\"7\" viewBox=\"0 0 5 7\">\n"
                      "<title>P'[1] = P[1]&lt;2 &amp; ok</title>\n</svg>\n"),
            std::string::npos);
}

TEST(SvgDocument, RecordingLeavesTheBitmapAsItWouldBe) {
  const auto draw = [](TCanvas& c) {
    c.SetPenWidth(2);
    c.Rectangle(1, 1, 15, 15);
    c.MoveTo(0, 19);
    c.LineTo(19, 0);
    c.Dot(3, 17);
    c.TextOut(2, 2, "12");
  };
  TBitmap plain(20, 20);
  TCanvas plainCanvas(plain);
  draw(plainCanvas);
  TBitmap recorded(20, 20);
  TCanvas recordingCanvas(recorded);
  TCanvasRecording recording;
  recordingCanvas.SetRecording(&recording);
  draw(recordingCanvas);
  // Four drawing calls make four items, and SetPenWidth records none.
  EXPECT_EQ(recording.Items.size(), 4u);
  // The bytes are compared, so recording must not change a single painted pixel.
  EXPECT_TRUE(plain.Bytes() == recorded.Bytes());
}

TEST(SvgDocument, AShapeIsOnePathOfItsPolygonsMultipliedIntoWhatLiesBelow) {
  const std::string shapes = Shapes([](TCanvas& c) {
    // Each polygon becomes a subpath closed by Z in one path. Corners gain 0.5 and are printed
    // with one decimal, so 3.25 becomes 3.8 and -0.5 becomes 0.0.
    c.Record({.Kind = TCanvasItem::TKind::Shape,
              .Fill = RGBColor(255, 128, 0),
              .Polygons = {{{1, 1}, {4, 1}, {1, 3.25}}, {{-0.5, -0.5}, {0.5, -0.5}, {0, 0.5}}}});
    // Recorded only while there is a recording.
    c.SetRecording(nullptr);
    // After SetRecording(nullptr) this item is dropped, so the output holds only the first path.
    c.Record(
        {.Kind = TCanvasItem::TKind::Shape, .Fill = 0, .Polygons = {{{0, 0}, {1, 0}, {0, 1}}}});
  });
  // Each corner half a unit in, at the centre of its pixel, as the lines' ends are.
  EXPECT_EQ(shapes,
            "<path fill=\"#ff8000\" style=\"mix-blend-mode:multiply\" "
            "d=\"M1.5 1.5L4.5 1.5L1.5 3.8ZM0.0 0.0L1.0 0.0L0.5 1.0Z\"/>\n");
}

}  // namespace
