// The quick ways of painting against pixel-by-pixel references: lines wholly inside the bitmap
// and clipped ones, one-colour and framed rectangles, text boxes, in grey and coloured inks.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "canvas/canvas.h"
#include "canvas/line_steps.h"
#include "reference_line.h"
#include "tests/support/pixel_art.h"

namespace {

// The bitmap is 40 wide and 30 high. The random lines below draw their inside ends from these
// ranges, x 0 to 39 and y 0 to 29.
constexpr int kWidth = 40;
constexpr int kHeight = 30;
// Neither grey nor any ink below, so that a stray or misaligned byte shows.
constexpr TColorRef kGround = RGBColor(10, 200, 30);
// Grey inks are written byte-wise alike, the others as a three-byte pattern.
constexpr TColorRef kInks[] = {RGBColor(255, 255, 255), RGBColor(90, 90, 90), RGBColor(160, 0, 160),
                               RGBColor(1, 2, 3)};

// Returns a fresh 40 x 30 bitmap with every pixel set to kGround. Both the canvas and the
// reference start from the same bytes, so any pixel that neither of them paints still compares
// equal.
TBitmap Ground() {
  TBitmap bitmap(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) bitmap.SetPixel(x, y, kGround);
  }
  return bitmap;
}

// Coordinates arrive as int64 because the reference loops run past the 32-bit range. The cast to
// int happens only after the bounds check, so it only ever narrows values between 0 and the
// bitmap's size.
void PaintIfInside(TBitmap& bitmap, int64_t x, int64_t y, TColorRef color) {
  if (x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height()) {
    bitmap.SetPixel(static_cast<int>(x), static_cast<int>(y), color);
  }
}

// Ends are int32 so that cases can reach far outside the bitmap, as {-1000, 5, 1000, 24, 2} does.
// PenWidth is passed unchanged to both painters.
struct TLineCase {
  int32_t X0, Y0, X1, Y1;
  int PenWidth;
};

// Builds the text SCOPED_TRACE prints on a failure, such as "(3, 4) -> (36, 4) width 1 ink "
// followed by the ink's number, so a failing case can be read off and replayed.
std::string Trace(const TLineCase& line, TColorRef ink) {
  return "(" + std::to_string(line.X0) + ", " + std::to_string(line.Y0) + ") -> (" +
         std::to_string(line.X1) + ", " + std::to_string(line.Y1) + ") width " +
         std::to_string(line.PenWidth) + " ink " + std::to_string(ink);
}

// The textbook loop over every pixel of the line, each painted as its pen square pixel by pixel.
TBitmap ReferenceLine(const TLineCase& line, TColorRef ink) {
  // The reference paints into the same fresh ground the canvas gets, so the two bitmaps differ
  // only where the painters do.
  TBitmap bitmap = Ground();
  PaintReferenceLine(bitmap, line.X0, line.Y0, line.X1, line.Y1, line.PenWidth, ink);
  return bitmap;
}

// Sets pen colour and width before MoveTo, so the single LineTo paints with them. The result is
// the ground bitmap as the canvas left it, compared byte for byte with ReferenceLine.
TBitmap CanvasLine(const TLineCase& line, TColorRef ink) {
  TBitmap bitmap = Ground();
  TCanvas canvas(bitmap);
  canvas.SetPenColor(ink);
  canvas.SetPenWidth(line.PenWidth);
  canvas.MoveTo(line.X0, line.Y0);
  canvas.LineTo(line.X1, line.Y1);
  return bitmap;
}

TEST(PaintPaths, LinesInsideAndAcrossTheEdgesMatchThePixelByPixelLine) {
  // The fixed cases cover horizontal and vertical lines in both directions, ends beyond the left
  // and right edges, and rows 0, 28 and 29 at width 2, where the pen square runs past the bottom.
  // They also cover both diagonals, a zero-length line, and widths 3, 4 and 7. With width 4 the
  // square starts (4 - 1) / 2 = 1 pixel before the line pixel and ends 2 after it.
  const TLineCase fixed[] = {
      {3, 4, 36, 4, 1},    {36, 5, 3, 5, 1},        {-9, 7, 55, 7, 1},  {50, 8, -1, 8, 1},
      {0, 0, 40, 0, 1},    {0, 29, 40, 29, 1},      {5, 2, 5, 27, 1},   {6, 27, 6, 2, 2},
      {1, 1, 38, 28, 2},   {38, 1, 1, 28, 2},       {2, 3, 37, 9, 2},   {30, 25, 4, 3, 2},
      {0, 0, 39, 0, 2},    {0, 28, 38, 28, 2},      {0, 29, 38, 29, 2}, {-1, 10, 20, 12, 2},
      {7, 3, 9, 4, 2},     {10, 10, 10, 10, 2},     {2, 2, 35, 24, 3},  {1, 1, 37, 27, 3},
      {0, 0, 37, 27, 3},   {4, 20, 33, 6, 4},       {2, 2, 36, 26, 4},  {3, 3, 30, 20, 7},
      {-5, 12, 45, 14, 7}, {-1000, 5, 1000, 24, 2},
  };
  for (const TLineCase& line : fixed) {
    for (TColorRef ink : kInks) {
      SCOPED_TRACE(Trace(line, ink));
      // Each case runs in all four inks, so grey written as equal bytes and colours written as
      // three-byte patterns are both checked.
      EXPECT_EQ(CanvasLine(line, ink), ReferenceLine(line, ink));
    }
  }

  // Mostly lines with both ends inside, some with an end near or beyond an edge.
  std::mt19937 random(17);
  std::uniform_int_distribution<int32_t> insideX(0, kWidth - 1);
  std::uniform_int_distribution<int32_t> insideY(0, kHeight - 1);
  std::uniform_int_distribution<int32_t> near(-6, kWidth + 6);
  std::uniform_int_distribution<int> penWidth(1, 5);
  for (int round = 0; round < 3000; ++round) {
    // Every fourth round is wide: the first x and the last y come from -6 to 46, so one end may
    // sit near or past an edge. The other rounds keep both ends inside.
    const bool wide = round % 4 == 0;
    const TLineCase line{wide ? near(random) : insideX(random), insideY(random), insideX(random),
                         wide ? near(random) : insideY(random), penWidth(random)};
    const TColorRef ink = kInks[round % std::size(kInks)];
    SCOPED_TRACE(Trace(line, ink));
    // ASSERT ends the test at the first mismatch instead of reporting up to 3000 of them.
    ASSERT_EQ(CanvasLine(line, ink), ReferenceLine(line, ink));
  }
}

TEST(PaintPaths, WholeLineStepsAreTheStepsOfABoxHoldingBothEnds) {
  std::mt19937 random(23);
  // Ends anywhere in the 32-bit range make differences of up to 2^32 - 1, beyond int32. Half the
  // rounds use small ends from -20 to 20 instead.
  std::uniform_int_distribution<int32_t> anywhere(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<int32_t> near(-20, 20);
  // The box is half-open, so a Right and Bottom of INT32_MAX + 1 still include INT32_MAX. Every
  // int32 pixel lies inside, and a line clipped to this box must step exactly as the unclipped one
  // does.
  const TPixelBox everything{INT32_MIN, INT32_MIN, int64_t{INT32_MAX} + 1, int64_t{INT32_MAX} + 1};
  for (int round = 0; round < 2000; ++round) {
    const bool small = round % 2 == 0;
    const int32_t x0 = small ? near(random) : anywhere(random);
    const int32_t y0 = small ? near(random) : anywhere(random);
    const int32_t x1 = small ? near(random) : anywhere(random);
    const int32_t y1 = small ? near(random) : anywhere(random);
    SCOPED_TRACE(std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(x1) + " " +
                 std::to_string(y1));
    TLineSteps whole(x0, y0, x1, y1);
    TLineSteps boxed(x0, y0, x1, y1, everything);
    ASSERT_EQ(whole.Count(), boxed.Count());
    // A zero-length line counts no pixels, and then only the counts are compared.
    if (whole.Count() == 0) continue;
    ASSERT_EQ(whole.XMajor(), boxed.XMajor());
    ASSERT_EQ(whole.MajorStep(), boxed.MajorStep());
    ASSERT_EQ(whole.MinorStep(), boxed.MinorStep());
    ASSERT_EQ(whole.ErrorStep(), boxed.ErrorStep());
    ASSERT_EQ(whole.ErrorWrap(), boxed.ErrorWrap());
    // A few steps of the walk: the decision term and the position stay together.
    for (int step = 0; step < 4 && step + 1 < whole.Count(); ++step) {
      // Position and error term are compared before each advance, at most four times. The walk
      // advances at most Count - 1 times, so it stays on the line's pixels, and a one-pixel line
      // compares only its setup.
      ASSERT_EQ(whole.X(), boxed.X());
      ASSERT_EQ(whole.Y(), boxed.Y());
      ASSERT_EQ(whole.Error(), boxed.Error());
      whole.Advance();
      boxed.Advance();
    }
  }
}

struct TRectangleCase {
  int32_t X1, Y1, X2, Y2;
  int PenWidth;
};

// Brush inside, pen on every pixel within the pen width of an edge, pixel by pixel.
TBitmap ReferenceRectangle(const TRectangleCase& r, TColorRef pen, TColorRef brush) {
  TBitmap bitmap = Ground();
  // Corners are put in order with min and max, so reversed corners give the same box. The work is
  // done in int64, so x1 + w and x2 - w cannot overflow for INT32 corners. A pen width of 0 or
  // less counts as 1. Example: {3, 4, 20, 11, 1} paints x 3 to 19 and y 4 to 10, with pen where x
  // is 3 or 19 or y is 4 or 10, and brush elsewhere.
  const int64_t x1 = std::min(r.X1, r.X2), x2 = std::max(r.X1, r.X2);
  const int64_t y1 = std::min(r.Y1, r.Y2), y2 = std::max(r.Y1, r.Y2);
  const int64_t w = std::max(r.PenWidth, 1);
  // Loops only over the part of the box inside the bitmap, so the INT32_MIN to INT32_MAX cases
  // take 40 x 30 steps.
  for (int64_t y = std::max<int64_t>(y1, 0); y < std::min<int64_t>(y2, kHeight); ++y) {
    for (int64_t x = std::max<int64_t>(x1, 0); x < std::min<int64_t>(x2, kWidth); ++x) {
      const bool frame = x < x1 + w || x >= x2 - w || y < y1 + w || y >= y2 - w;
      PaintIfInside(bitmap, x, y, frame ? pen : brush);
    }
  }
  return bitmap;
}

TEST(PaintPaths, RectanglesMatchThePixelByPixelFill) {
  // Includes reversed corners, the whole bitmap, boxes spilling past the edges, a one-row box and
  // the whole 32-bit plane. It also has a pen width of 10 on the 3-row box {2, 2, 9, 5}, wider
  // than the box, so every pixel is pen.
  const TRectangleCase rectangles[] = {
      {3, 4, 20, 11, 1},
      {20, 11, 3, 4, 2},
      {0, 0, kWidth, kHeight, 1},
      {-5, 2, 60, 9, 1},
      {-5, -5, 60, 60, 3},
      {0, 3, kWidth, 4, 1},
      {1, 3, kWidth, 9, 2},
      {-1, 3, kWidth - 1, 9, 2},
      {35, 25, 45, 35, 2},
      {2, 2, 9, 5, 10},
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 1},
      {INT32_MIN, 7, INT32_MAX, 8, 4},
  };
  // Pen and brush alike (filled as one box) and different (frame and inside), also by one byte.
  const std::pair<TColorRef, TColorRef> colorings[] = {
      {kInks[0], kInks[0]},
      {kInks[2], kInks[2]},
      {kInks[3], kInks[3]},
      {kInks[1], kInks[2]},
      {kInks[2], kInks[3]},
      {kInks[3], kInks[0]},
      {kInks[2], RGBColor(160, 0, 161)},
  };
  // The last colouring sets (160, 0, 160) against (160, 0, 161), so the frame must still differ
  // from the inside in the last byte.
  for (const TRectangleCase& r : rectangles) {
    for (const auto& [pen, brush] : colorings) {
      SCOPED_TRACE("(" + std::to_string(r.X1) + ", " + std::to_string(r.Y1) + ", " +
                   std::to_string(r.X2) + ", " + std::to_string(r.Y2) + ") pen width " +
                   std::to_string(r.PenWidth) + " pen " + std::to_string(pen) + " brush " +
                   std::to_string(brush));
      TBitmap bitmap = Ground();
      TCanvas canvas(bitmap);
      canvas.SetPenColor(pen);
      canvas.SetBrushColor(brush);
      canvas.SetPenWidth(r.PenWidth);
      canvas.Rectangle(r.X1, r.Y1, r.X2, r.Y2);
      // The whole bitmap is compared, so a pixel painted outside the box also fails.
      EXPECT_EQ(bitmap, ReferenceRectangle(r, pen, brush));
    }
  }
}

TEST(PaintPaths, TextBoxesInColouredBrushesHoldTheSameInk) {
  // The same texts in a grey brush and in coloured ones: box and ink on the same pixels.
  const std::pair<TColorRef, TColorRef> colorings[] = {
      {RGBColor(255, 255, 255), RGBColor(0, 0, 0)},
      {RGBColor(160, 0, 160), RGBColor(0, 160, 160)},
      {RGBColor(1, 2, 3), RGBColor(250, 251, 252)},
  };
  // Holds the art of the first, grey colouring. The later colourings must equal it character for
  // character.
  std::string first;
  for (const auto& [brush, font] : colorings) {
    TBitmap bitmap = Ground();
    TCanvas canvas(bitmap);
    canvas.SetBrushColor(brush);
    canvas.SetFontColor(font);
    canvas.SetFontHeight(12);
    // The second text starts 7 columns left of the bitmap. The third starts 8 rows above the
    // bottom edge with a font 12 high. Clipping at the left and bottom is therefore part of the
    // comparison.
    canvas.TextOut(2, 1, "-12,5 x=18");
    canvas.TextOut(-7, 14, "*10");
    canvas.TextOut(31, 22, "Wy");
    // Ground, brush and font map to '.', 'o' and '#', so the art records where box and ink fall,
    // not which colours they were.
    const std::string art = PixelArt(bitmap, {{kGround, '.'}, {brush, 'o'}, {font, '#'}});
    SCOPED_TRACE("brush " + std::to_string(brush) + ", font " + std::to_string(font));
    EXPECT_EQ(art.find('?'), std::string::npos) << art;
    if (first.empty()) {
      first = art;
      // Checked once, because without any ink the later colourings could match an art of boxes
      // alone.
      EXPECT_NE(art.find('#'), std::string::npos) << art;
    }
    EXPECT_EQ(art, first);
  }
}

}  // namespace
