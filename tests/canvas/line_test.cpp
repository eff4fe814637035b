// Lines by their pixels: the classic integer line without its end point, the wide pen, and
// clipping that leaves exactly the pixels of the unclipped line inside the bitmap.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "canvas/canvas.h"
#include "canvas/line_steps.h"
#include "reference_line.h"
#include "tests/support/pixel_art.h"

namespace {

constexpr TColorRef kInk = RGBColor(255, 255, 255);
constexpr TColorRef kBlack = RGBColor(0, 0, 0);

// Any colour other than ink or black has no character in this map.
std::string Art(const TBitmap& bitmap) {
  return PixelArt(bitmap, {{kInk, '#'}, {kBlack, '.'}});
}

struct TLine {
  int32_t X0, Y0, X1, Y1;
};

std::string LineTrace(const TLine& line, int width) {
  return "(" + std::to_string(line.X0) + ", " + std::to_string(line.Y0) + ") -> (" +
         std::to_string(line.X1) + ", " + std::to_string(line.Y1) + ") width " +
         std::to_string(width);
}

// One MoveTo and LineTo on a fresh black bitmap, so only the line's own pixels are ink.
TBitmap DrawWithCanvas(int width, int height, const TLine& line, int penWidth) {
  TBitmap bitmap(width, height);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(kInk);
  canvas.SetPenWidth(penWidth);
  canvas.MoveTo(line.X0, line.Y0);
  canvas.LineTo(line.X1, line.Y1);
  return bitmap;
}

// The textbook loop over every pixel of the line.
TBitmap NaiveLine(int width, int height, const TLine& line, int w) {
  TBitmap bitmap(width, height);
  PaintReferenceLine(bitmap, line.X0, line.Y0, line.X1, line.Y1, w, kInk);
  return bitmap;
}

// The same line from its closed form, one major coordinate at a time and only where a square can
// reach the bitmap: k(i) = floor((2 i M + N - 1) / (2 N)). Usable for any 32-bit end points.
TBitmap ClosedFormLine(int width, int height, const TLine& line, int w) {
  // Example: (0,0) to (6,3) gives n = 6, m = 3 and k = floor((6i+5)/12) = 0, 0, 1, 1, 2, 2 for i =
  // 0..5; at i = 1 the exact half 0.5 rounds down because of the -1.
  TBitmap bitmap(width, height);
  const int64_t dx = int64_t{line.X1} - line.X0;
  const int64_t dy = int64_t{line.Y1} - line.Y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int64_t n = xMajor ? std::abs(dx) : std::abs(dy);
  const int64_t m = xMajor ? std::abs(dy) : std::abs(dx);
  // A line of no length paints nothing, which also keeps the division by 2n away from zero.
  if (n == 0) return bitmap;
  const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t majorStart = xMajor ? line.X0 : line.Y0;
  const int64_t minorStart = xMajor ? line.Y0 : line.X0;
  const int64_t size = xMajor ? width : height;
  // Only major coordinates within w of the bitmap can put a square on it, so the loop never walks
  // the whole 32-bit range.
  for (int64_t major = -w; major < size + w; ++major) {
    const int64_t i = (major - majorStart) * majorStep;
    // i stops below n, so the end point is left out as LineTo does.
    if (i < 0 || i >= n) continue;
    // 2*i*m can reach about 2^65 for 32-bit end points, beyond int64_t, hence the 128-bit product.
    const __int128 k = (__int128{2} * i * m + n - 1) / (__int128{2} * n);
    const int64_t minor = minorStart + minorStep * static_cast<int64_t>(k);
    PaintPenSquare(bitmap, xMajor ? major : minor, xMajor ? minor : major, w, kInk);
  }
  return bitmap;
}

TEST(LineTo, DrawsTheClassicLineWithoutItsEndPoint) {
  struct Case {
    const char* Name;
    TLine Line;
    const char* Art;
  };
  const Case cases[] = {
      {"horizontal", {1, 1, 6, 1}, "........\n.#####..\n........\n........\n........\n........\n"},
      {"horizontal leftwards",
       {6, 2, 1, 2},
       "........\n........\n..#####.\n........\n........\n........\n"},
      {"vertical", {2, 0, 2, 4}, "..#.....\n..#.....\n..#.....\n..#.....\n........\n........\n"},
      {"diagonal", {0, 0, 4, 4}, "#.......\n.#......\n..#.....\n...#....\n........\n........\n"},
      // Halfway between two rows the line stays on the row it came from.
      {"shallow", {0, 0, 6, 3}, "##......\n..##....\n....##..\n........\n........\n........\n"},
      {"steep", {1, 0, 3, 5}, ".#......\n.#......\n..#.....\n..#.....\n...#....\n........\n"},
      {"steep upwards",
       {6, 5, 5, 0},
       "........\n.....#..\n.....#..\n......#.\n......#.\n......#.\n"},
      {"single pixel",
       {3, 3, 4, 3},
       "........\n........\n........\n...#....\n........\n........\n"},
      {"no length", {3, 3, 3, 3}, "........\n........\n........\n........\n........\n........\n"},
  };
  // Every case draws on an 8 by 6 bitmap with a one-pixel pen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Art(DrawWithCanvas(8, 6, c.Line, 1)), c.Art);
  }
}

// The first line paints x = 0..2 on row 5; the second starts on (3,5) and paints rows 5 down to 3;
// the MoveTo breaks the path before the last line.
TEST(LineTo, ContinuesFromTheEndOfTheLastLine) {
  TBitmap bitmap(6, 6);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(kInk);
  canvas.MoveTo(0, 5);
  canvas.LineTo(3, 5);
  canvas.LineTo(3, 2);
  canvas.MoveTo(5, 0);
  canvas.LineTo(5, 2);
  // Each line leaves out its end point; the next one starts on it.
  EXPECT_EQ(Art(bitmap), ".....#\n.....#\n......\n...#..\n...#..\n####..\n");
}

TEST(LineTo, WidthTwoPaintsEachPixelWithItsRightAndLowerNeighbours) {
  const TBitmap horizontal = DrawWithCanvas(7, 5, {1, 1, 4, 1}, 2);
  EXPECT_EQ(Art(horizontal), ".......\n.####..\n.####..\n.......\n.......\n");
  const TBitmap diagonal = DrawWithCanvas(7, 5, {4, 0, 1, 3}, 2);
  EXPECT_EQ(Art(diagonal), "....##.\n...###.\n..###..\n..##...\n.......\n");
  // A line along the bottom row loses its lower half to the edge; one just above it does not.
  const TBitmap bottom = DrawWithCanvas(5, 3, {-1, 2, 3, 2}, 2);
  EXPECT_EQ(Art(bottom), ".....\n.....\n####.\n");
  // Row -1 is outside, but its lower neighbours fall on row 0.
  const TBitmap outside = DrawWithCanvas(5, 3, {-3, -1, 3, -1}, 2);
  EXPECT_EQ(Art(outside), "####.\n.....\n.....\n");
}

TEST(LineTo, WidthsBelowOneDrawAsOneAndHugeWidthsAreBounded) {
  const TLine line{-3, 2, 20, 9};
  const TBitmap thin = DrawWithCanvas(16, 12, line, 1);
  for (int width : {0, -1, INT_MIN}) {
    SCOPED_TRACE(width);
    EXPECT_EQ(DrawWithCanvas(16, 12, line, width), thin);
  }
  // An INT_MAX width draws like the reference at kMaxPenWidth, so the pen is capped rather than
  // painting billions of pixels.
  EXPECT_EQ(DrawWithCanvas(16, 12, line, INT_MAX), NaiveLine(16, 12, line, kMaxPenWidth));
}

// The fixed seed makes the 2000 random lines the same on every run; the pen width cycles through
// 1, 2 and 3.
TEST(LineTo, ClosedFormReferenceAgreesWithTheTextbookLoop) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> coordinate(-40, 60);
  for (int round = 0; round < 2000; ++round) {
    const TLine line{coordinate(random), coordinate(random), coordinate(random),
                     coordinate(random)};
    const int width = 1 + round % 3;
    SCOPED_TRACE(LineTrace(line, width));
    ASSERT_EQ(ClosedFormLine(24, 18, line, width), NaiveLine(24, 18, line, width));
  }
}

TEST(LineTo, ClippedLineHasExactlyThePixelsOfTheWholeLine) {
  std::mt19937 random(11);
  for (int scale : {60, 3000, 100000}) {
    std::uniform_int_distribution<int32_t> coordinate(-scale, scale);
    // The textbook loop walks every pixel of the line, so the largest scale gets fewer rounds.
    const int rounds = scale > 10000 ? 200 : 2000;
    for (int round = 0; round < rounds; ++round) {
      const TLine line{coordinate(random), coordinate(random), coordinate(random),
                       coordinate(random)};
      const int width = 1 + round % 4;
      SCOPED_TRACE(LineTrace(line, width));
      ASSERT_EQ(DrawWithCanvas(40, 30, line, width), NaiveLine(40, 30, line, width));
    }
  }
}

// These end points are too far apart for the textbook loop, so the closed form is the reference
// here.
TEST(LineTo, HugeCoordinatesClipToThePixelsOfTheWholeLine) {
  const TLine fixed[] = {
      {-2000000000, 3, 2000000000, 400},
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
      {INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX},
      {INT32_MIN, 10, INT32_MAX, 11},
      {20, INT32_MAX, 21, INT32_MIN},
      {5, 5, INT32_MAX, INT32_MAX - 3},
      {-1073741824, -1073741823, 1073741824, 1073741825},
  };
  for (const TLine& line : fixed) {
    for (int width : {1, 2}) {
      SCOPED_TRACE(LineTrace(line, width));
      EXPECT_EQ(DrawWithCanvas(40, 30, line, width), ClosedFormLine(40, 30, line, width));
    }
  }

  // End points anywhere in the 32-bit range, near the bitmap, or on its edges.
  std::mt19937 random(5);
  std::uniform_int_distribution<int32_t> anywhere(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<int32_t> near(-50, 90);
  std::uniform_int_distribution<int> kind(0, 3);
  auto pick = [&]() {
    switch (kind(random)) {
      case 0: return anywhere(random);
      case 1: return near(random);
      // Ends exactly on the 32-bit extremes, where a difference of coordinates overflows int32_t.
      case 2: return near(random) % 2 == 0 ? INT32_MIN : INT32_MAX;
      // Multiples of a million land well outside the bitmap on both sides.
      default: return near(random) * 1000000;
    }
  };
  for (int round = 0; round < 4000; ++round) {
    const TLine line{pick(), pick(), pick(), pick()};
    const int width = 1 + round % 3;
    SCOPED_TRACE(LineTrace(line, width));
    ASSERT_EQ(DrawWithCanvas(40, 30, line, width), ClosedFormLine(40, 30, line, width));
  }
}

TEST(LineSteps, VisitsOnlyThePixelsInsideTheBox) {
  // Half of a 4-billion-pixel line crosses the 500-column box: 500 steps, not billions.
  const TLineSteps steps(-2000000000, 3, 2000000000, 400, TPixelBox{0, 0, 500, 500});
  EXPECT_EQ(steps.Count(), 500);
  EXPECT_EQ(steps.X(), 0);
  EXPECT_EQ(steps.Y(), 201);

  // A horizontal line on row -1 never enters the box, however long it is.
  const TLineSteps missing(INT32_MIN, -1, INT32_MAX, -1, TPixelBox{0, 0, 500, 500});
  EXPECT_EQ(missing.Count(), 0);
  const TLineSteps empty(0, 0, 10, 10, TPixelBox{0, 0, 0, 0});
  EXPECT_EQ(empty.Count(), 0);
}

}  // namespace
