// The grid of the view options: its lines, their images and what they are drawn under.
#include "view/view_picture.h"
#include "tests/support/white_draw2d.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// A white 500 x 500 picture with the window [0, 10] x [0, 10] and the triangle of the panel.
struct TGridPicture {
  TWhiteDraw2D Draw;
  TGridPicture() {
    Draw.XMin = 0, Draw.XMax = 10, Draw.YMin = 0, Draw.YMax = 10;
    Draw.SetScale(0, 10, 0, 10);
  }
};

TEST(GridPaths, RunAcrossTheWholeWindowFromBoundToBound) {
  const std::vector<TViewPath> paths = GridPaths(-3, 20, -2, 8, 10);
  ASSERT_EQ(paths.size(), 22u);
  EXPECT_EQ(paths[0].Name, "v0");
  EXPECT_EQ(paths[0].Start.x, -3.0);
  EXPECT_EQ(paths[10].Start.x, 20.0);
  EXPECT_EQ(paths[10].Start.y, -2.0);
  EXPECT_EQ(paths[10].End.y, 8.0);
  EXPECT_EQ(paths[11].Name, "h0");
  EXPECT_EQ(paths[16].Start.y, 3.0);
  EXPECT_EQ(paths[21].End.x, 20.0);
  EXPECT_EQ(paths[21].End.y, 8.0);
}

TEST(Grid, UnderTheIdentityMapItsImageLiesOnTheGrid) {
  TGridPicture picture;
  const TViewPath edges[] = {
      {"e1", {1, 1}, {2, 1}}, {"e2", {2, 1}, {1, 2}}, {"e3", {1, 1}, {1, 2}}};
  TViewOptions options;
  options.Grid = 5;
  const TViewPicture view(picture.Draw, options, "X", "Y", edges, {});
  view.DrawGrid(picture.Draw);
  const TBitmap& bitmap = picture.Draw.Picture();
  std::set<int> lineColumns, lineRows;
  for (int i = 0; i <= 5; ++i) {
    lineColumns.insert(picture.Draw.PixelX(2.0 * i));
    lineRows.insert(picture.Draw.PixelY(2.0 * i));
  }
  // The images cover the lines (no grey left where a line lies inside the picture) and nothing
  // of them lies off the lines.
  int imagePixels = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 500; ++x) {
      const TColorRef pixel = bitmap.Pixel(x, y);
      if (pixel == kGridImageColor) {
        ++imagePixels;
        ASSERT_TRUE(lineColumns.contains(x) || lineRows.contains(y)) << x << ", " << y;
      }
      ASSERT_NE(pixel, kGridColor) << x << ", " << y;
    }
  }
  EXPECT_GT(imagePixels, 8 * 490);
}

}  // namespace
