// Rectangles by their pixels: brush inside, pen frame, right column and bottom row excluded.
#include <gtest/gtest.h>

#include <climits>

#include "canvas/canvas.h"
#include "tests/support/pixel_art.h"

namespace {

// The art expects the untouched pixels of a new TBitmap to be kBlack, written '.'.
constexpr TColorRef kPen = RGBColor(255, 255, 255);
constexpr TColorRef kBrush = RGBColor(0, 0, 200);
constexpr TColorRef kBlack = RGBColor(0, 0, 0);

TEST(Rectangle, FillsWithTheBrushInsideAPenFrameWithoutColumnX2AndRowY2) {
  struct Case {
    const char* Name;
    int32_t X1, Y1, X2, Y2;
    int PenWidth;
    const char* Art;
  };
  // "pen 0 draws as 1" gives a one-pixel frame. "frame beyond the edges" covers x -3 to 3 and y
  // from 2 down, so only frame row 2 and frame column 3 show. With a pen of INT_MAX every pixel of
  // the 5 x 4 box is frame.
  const Case cases[] = {
      {"pen 1", 1, 1, 6, 5, 1, "........\n.#####..\n.#ooo#..\n.#ooo#..\n.#####..\n........\n"},
      {"reversed corners", 6, 5, 1, 1, 1,
       "........\n.#####..\n.#ooo#..\n.#ooo#..\n.#####..\n........\n"},
      {"pen 2", 0, 0, 7, 6, 2, "#######.\n#######.\n##ooo##.\n##ooo##.\n#######.\n#######.\n"},
      {"pen 0 draws as 1", 1, 1, 4, 4, 0,
       "........\n.###....\n.#o#....\n.###....\n........\n........\n"},
      {"one pixel", 2, 2, 3, 3, 1, "........\n........\n..#.....\n........\n........\n........\n"},
      {"no width", 2, 1, 2, 5, 1, "........\n........\n........\n........\n........\n........\n"},
      {"frame beyond the edges", -3, 2, 4, INT32_MAX, 1,
       "........\n........\n####....\nooo#....\nooo#....\nooo#....\n"},
      {"all of the 32-bit plane", INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 3,
       "oooooooo\noooooooo\noooooooo\noooooooo\noooooooo\noooooooo\n"},
      {"huge pen", 1, 1, 6, 5, INT_MAX,
       "........\n.#####..\n.#####..\n.#####..\n.#####..\n........\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap bitmap(8, 6);
    TCanvas canvas(bitmap);
    canvas.SetPenColor(kPen);
    canvas.SetBrushColor(kBrush);
    canvas.SetPenWidth(c.PenWidth);
    canvas.Rectangle(c.X1, c.Y1, c.X2, c.Y2);
    EXPECT_EQ(PixelArt(bitmap, {{kPen, '#'}, {kBrush, 'o'}, {kBlack, '.'}}), c.Art);
  }
}

TEST(Rectangle, LeavesTheCurrentPointWhereItWas) {
  TBitmap bitmap(5, 3);
  TCanvas canvas(bitmap);
  canvas.SetPenColor(kPen);
  canvas.SetBrushColor(kBrush);
  canvas.MoveTo(0, 1);
  // The rectangle fills row 2 across the whole bitmap, and being one row high it is all frame.
  canvas.Rectangle(INT32_MIN, 2, INT32_MAX, 3);
  // The line starts at (0, 1), where MoveTo left the point, and stops before (3, 1), so row 1
  // reads "###..".
  canvas.LineTo(3, 1);
  EXPECT_EQ(PixelArt(bitmap, {{kPen, '#'}, {kBlack, '.'}}), ".....\n###..\n#####\n");
}

}  // namespace
