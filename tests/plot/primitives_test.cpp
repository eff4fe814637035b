// The drawing primitives by the pixels they leave: ClearPicture, Segment, LineX, LineY,
// Polyline and TriangleOutline.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "canvas/color.h"
#include "fp/float_fault.h"
#include "plot/draw2d.h"
#include "tests/support/picture_probe.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr TColorRef kPurple = RGBColor(160, 0, 160);

using TPixels = std::set<std::pair<int, int>>;

// A small white picture whose mapping is the identity: world (x, y) is pixel (x, y).
class Primitives : public ::testing::Test {
 protected:
  // SetPicture must come before SetScale because the scale follows the picture size. Giving height
  // as Y1 and 0 as Y2 makes world y equal the row. Clearing to white makes Drawn() see only what a
  // test paints.
  explicit Primitives(int width = 20, int height = 20) {
    draw.SetPicture(width, height);
    draw.SetScale(0, width, height, 0);
    draw.ClearPicture(255, 255, 255);
  }

  // The pixels that are not white.
  TPixels Drawn() const {
    // Scans every pixel; an ordered set of pairs lets results be compared regardless of drawing
    // order.
    TPixels drawn;
    const TBitmap& picture = draw.Picture();
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        if (picture.Pixel(x, y) != kWhite) drawn.insert({x, y});
      }
    }
    return drawn;
  }

  // Both ends are inclusive, and the same holds for Column.
  static TPixels Row(int y, int x1, int x2) {
    TPixels pixels;
    for (int x = x1; x <= x2; ++x) pixels.insert({x, y});
    return pixels;
  }
  static TPixels Column(int x, int y1, int y2) {
    TPixels pixels;
    for (int y = y1; y <= y2; ++y) pixels.insert({x, y});
    return pixels;
  }
  static TPixels Union(std::initializer_list<TPixels> parts) {
    TPixels all;
    for (const TPixels& part : parts) all.insert(part.begin(), part.end());
    return all;
  }

  // count points from the list, the rest of the 801 left at (0, 0).
  static TDraw2D::TPoints Points(std::initializer_list<TPoint3> list) {
    // The braces zero all 801 points before the list is copied over the first ones.
    TDraw2D::TPoints points{};
    std::copy(list.begin(), list.end(), points.begin());
    return points;
  }

  TDraw2D draw;
};

TEST_F(Primitives, ClearPicturePaintsEverythingAndLeavesPenAndBrushInTheColour) {
  // The pen width is set first so the test can show that ClearPicture leaves it unchanged.
  draw.Canvas().SetPenWidth(2);
  draw.ClearPicture(10, 20, 30);
  const TColorRef color = RGBColor(10, 20, 30);
  EXPECT_EQ(CountPixelsNot(draw.Picture(), color), 0);
  EXPECT_EQ(draw.Canvas().PenColor(), color);
  EXPECT_EQ(draw.Canvas().BrushColor(), color);
  EXPECT_EQ(draw.Canvas().PenWidth(), 2);
}

TEST_F(Primitives, LinesExcludeTheirEndPixelAndTakeTheColour) {
  // LineX from x 2 to 7 on row 3 paints x 2..6. LineY from y 12 to 6 in column 15 paints rows 12
  // down to 7. The diagonal stops before (5, 14), and the z coordinates have no effect on the
  // pixels.
  draw.LineX(2, 7, 3, 160, 0, 160);
  draw.LineY(12, 6, 15, 160, 0, 160);
  draw.Segment({1, 10, 99}, {5, 14, -99}, 160, 0, 160);
  const TPixels diagonal = {{1, 10}, {2, 11}, {3, 12}, {4, 13}};
  EXPECT_EQ(Drawn(), Union({Row(3, 2, 6), Column(15, 7, 12), diagonal}));
  EXPECT_EQ(draw.Picture().Pixel(2, 3), kPurple);
  EXPECT_EQ(draw.Canvas().PenColor(), kPurple);
}

TEST_F(Primitives, SegmentKeepsThePenWidthTheCallerSet) {
  draw.Canvas().SetPenWidth(2);
  // Plain pixels 2..4 on row 3 become 2 x 2 squares, covering x 2..5 on rows 3 and 4.
  draw.LineX(2, 5, 3, 0, 0, 0);
  EXPECT_EQ(draw.Canvas().PenWidth(), 2);
  // The canvas paints each pixel of a width-2 line as the 2 x 2 square right of and below it.
  EXPECT_EQ(Drawn(), Union({Row(3, 2, 5), Row(4, 2, 5)}));
}

TEST_F(Primitives, SegmentThatFaultsAtItsEndKeepsTheMoveOnly) {
  // The end pixel's y of 1e10 faults before any line is painted, so the picture stays white.
  EXPECT_THROW(draw.Segment({3, 3}, {3, 1e10}, 0, 0, 0), TFloatFault);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(Primitives, PolylineConnectsTheFirstCountPoints) {
  // The four points form the corners of a square. The path is not closed, so count 4 draws three
  // sides. The last side runs leftward from (8, 8), which fills the corner that the side before it
  // left out.
  const TDraw2D::TPoints points = Points({{2, 2}, {8, 2}, {8, 8}, {2, 8}});
  struct Case {
    uint16_t Count;
    TPixels Expected;
  };
  const Case cases[] = {
      {0, {}},
      {1, {}},
      {2, Row(2, 2, 7)},
      {3, Union({Row(2, 2, 7), Column(8, 2, 7)})},
      {4, Union({Row(2, 2, 7), Column(8, 2, 7), Row(8, 3, 8)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Count);
    draw.ClearPicture(255, 255, 255);
    draw.Polyline(points, c.Count, 160, 0, 160);
    EXPECT_EQ(Drawn(), c.Expected);
  }
}

TEST_F(Primitives, PolylineWithCountZeroConvertsNoPoint) {
  // Converting 1e10 would fault, so the absence of a throw shows that count 0 reads no point.
  const TDraw2D::TPoints points = Points({{1e10, 1e10}});
  EXPECT_NO_THROW(draw.Polyline(points, 0, 0, 0, 0));
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(Primitives, PolylineLiftsThePenAtPointsWithoutValue) {
  struct Case {
    const char* Name;
    std::vector<TPoint3> Points;
    TPixels Expected;
  };
  // A NaN or infinite coordinate breaks the line: no segment leads into or out of it, and a valued
  // point with gaps or the list's end on both sides becomes a single dot.
  const Case cases[] = {
      {"gap in x",
       {{1, 1}, {5, 1}, {kNaN, 3}, {5, 4}, {9, 4}},
       Union({Row(1, 1, 4), Row(4, 5, 8)})},
      {"gap in y",
       {{1, 1}, {5, 1}, {3, kInfinity}, {5, 4}, {9, 4}},
       Union({Row(1, 1, 4), Row(4, 5, 8)})},
      {"gap of several points",
       {{1, 1}, {5, 1}, {kNaN, kNaN}, {-kInfinity, 2}, {kNaN, 0}, {5, 4}, {9, 4}},
       Union({Row(1, 1, 4), Row(4, 5, 8)})},
      {"first points without value", {{kNaN, 1}, {kNaN, 2}, {3, 5}, {3, 9}}, Column(3, 5, 8)},
      {"lone point between gaps is a dot",
       {{1, 1}, {4, 1}, {kNaN, 0}, {7, 7}, {kNaN, 0}, {10, 3}, {10, 6}},
       Union({Row(1, 1, 3), {{7, 7}}, Column(10, 3, 5)})},
      {"first point before a gap is a dot",
       {{3, 3}, {kNaN, 0}, {6, 6}, {9, 6}},
       Union({{{3, 3}}, Row(6, 6, 8)})},
      {"last point after a gap is a dot",
       {{2, 2}, {5, 2}, {kNaN, 0}, {8, 8}},
       Union({Row(2, 2, 4), {{8, 8}}})},
      {"no point with a value", {{kNaN, kNaN}, {kInfinity, 1}, {1, -kInfinity}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    draw.ClearPicture(255, 255, 255);
    // A fresh zeroed array for each case keeps points from an earlier case from leaking in.
    TDraw2D::TPoints points{};
    std::copy(c.Points.begin(), c.Points.end(), points.begin());
    draw.Polyline(points, static_cast<uint16_t>(c.Points.size()), 160, 0, 160);
    EXPECT_EQ(Drawn(), c.Expected);
  }
}

// A dot is the square the pen paints at each pixel of a line.
TEST_F(Primitives, PolylineDotIsThePensSquare) {
  const TDraw2D::TPoints points = Points({{kNaN, 0}, {5, 5}, {kNaN, 0}});
  struct Case {
    int PenWidth;
    TPixels Expected;
  };
  // Width 1 paints a single pixel, width 2 paints the square right of and below the pixel, and
  // width 3 paints the square centred on it (4..6).
  const Case cases[] = {
      {1, {{5, 5}}},
      {2, Union({Row(5, 5, 6), Row(6, 5, 6)})},
      {3, Union({Row(4, 4, 6), Row(5, 4, 6), Row(6, 4, 6)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.PenWidth);
    draw.ClearPicture(255, 255, 255);
    draw.Canvas().SetPenWidth(c.PenWidth);
    draw.Polyline(points, 3, 160, 0, 160);
    EXPECT_EQ(Drawn(), c.Expected);
    EXPECT_EQ(draw.Picture().Pixel(5, 5), kPurple);
  }
}

// A point with a value whose pixel lies beyond the 32-bit range still ends the drawing; what
// was drawn before it stays.
TEST_F(Primitives, PolylinePointBeyondThePixelRangeFaultsAfterTheEarlierSegments) {
  // The third point maps beyond the 32-bit range, so only the first side, Row(2, 2, 7), is painted
  // before the fault.
  const TDraw2D::TPoints points = Points({{2, 2}, {8, 2}, {1e10, 5}, {2, 9}});
  try {
    draw.Polyline(points, 4, 160, 0, 160);
    ADD_FAILURE() << "no fault";
  } catch (const TFloatFault& fault) {
    EXPECT_EQ(fault.Kind(), TFloatFaultKind::InvalidOperation);
  }
  EXPECT_EQ(Drawn(), Row(2, 2, 7));
}

class WidePolyline : public Primitives {
 protected:
  // A width of 900 lets all 801 points, at x 0..800, fall inside the picture.
  WidePolyline() : Primitives(900, 4) {}
};

TEST_F(WidePolyline, CountAbove801IsClampedTo801) {
  TDraw2D::TPoints points{};
  // Point i sits at (i, 1), so the 800 segments cover x 0..799, with the last end pixel, 800, left
  // out.
  for (int i = 0; i < TDraw2D::kPointCount; ++i) points[i] = {static_cast<double>(i), 1};
  draw.Polyline(points, 801, 0, 0, 0);
  // Copying the bitmap keeps a reference picture for the larger counts below.
  const TBitmap all801 = draw.Picture();
  ASSERT_EQ(Drawn(), Row(1, 0, 799));

  // Both 802 and the uint16_t maximum 65535 must give exactly the picture drawn with 801.
  for (const uint16_t count : {uint16_t{802}, uint16_t{65535}}) {
    SCOPED_TRACE(count);
    draw.ClearPicture(255, 255, 255);
    draw.Polyline(points, count, 0, 0, 0);
    EXPECT_EQ(draw.Picture(), all801);
  }
}

TEST_F(Primitives, TriangleOutlineDrawsEachSideFromItsOwnStart) {
  // The sides run (2,2)→(12,2), (12,2)→(2,12) and (2,12)→(2,2). Each side paints its start and
  // leaves out its end, so each vertex is painted as the start of one side.
  draw.TriangleOutline({2, 2}, {12, 2}, {2, 12}, 0, 160, 160);
  TPixels hypotenuse;
  for (int k = 0; k < 10; ++k) hypotenuse.insert({12 - k, 2 + k});
  EXPECT_EQ(Drawn(), Union({Row(2, 2, 11), hypotenuse, Column(2, 3, 12)}));
  // Pixel (12, 2) is the end of the first side and the start of the hypotenuse, so it is painted
  // by the hypotenuse in the given colour.
  EXPECT_EQ(draw.Picture().Pixel(12, 2), RGBColor(0, 160, 160));
}

}  // namespace
