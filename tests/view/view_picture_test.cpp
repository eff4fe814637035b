// The grid of the view options: its lines, their images and what they are drawn under.
#include "view/view_picture.h"
#include "tests/support/white_draw2d.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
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

// Where the lines of a grid cross one direction of the window, in the order of their names.
std::vector<double> LinesAt(const std::vector<TViewPath>& paths, char direction) {
  std::vector<double> at;
  for (const TViewPath& path : paths) {
    if (path.Name[0] != direction) continue;
    EXPECT_EQ(path.Name, direction + std::to_string(at.size()));
    at.push_back(direction == 'v' ? path.Start.x : path.Start.y);
  }
  return at;
}

TEST(GridPaths, LieOnRoundNumbersAboutNPlusOneEachWay) {
  struct TCase {
    double Low, High;
    int N;
    std::vector<double> Lines;
  };
  const TCase cases[] = {
      // Not 3.8, 2.81, ...: the step 1 that gives at most 10 intervals.
      {-3.8, 6.1, 10, {-3, -2, -1, 0, 1, 2, 3, 4, 5, 6}},
      {-3.8, 6.1, 4, {-2, 0, 2, 4, 6}},
      {-3, 20, 23, {-3, -2, -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,
                    9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {0, 1, 3, {0, 0.5, 1}},
      {0.1, 0.3, 2, {0.1, 0.2, 0.3}},    // the decimals' doubles, bounds included
      {6.1, -3.8, 4, {6, 4, 2, 0, -2}},  // a reversed window: from its low bound on
      {1e18, 1e18 + 512, 4, {}},         // too far from 0 for distinct lines
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.Low << ", " << c.High << "], N = " << c.N);
    const std::vector<TViewPath> paths = GridPaths(c.Low, c.High, -2, 8, c.N);
    EXPECT_EQ(LinesAt(paths, 'v'), c.Lines);
    const std::vector<TViewPath> turned = GridPaths(-2, 8, c.Low, c.High, c.N);
    EXPECT_EQ(LinesAt(turned, 'h'), c.Lines);
  }
}

TEST(GridPaths, RunAcrossTheWholeWindow) {
  const std::vector<TViewPath> paths = GridPaths(-3, 20, -2, 8, 10);
  // x: step 2 (-2 ... 20); y: step 1 (-2 ... 8).
  ASSERT_EQ(paths.size(), 12u + 11u);
  EXPECT_EQ(paths[0].Start.x, -2.0);
  EXPECT_EQ(paths[0].Start.y, -2.0);
  EXPECT_EQ(paths[0].End.y, 8.0);
  EXPECT_EQ(paths[12].Name, "h0");
  EXPECT_EQ(paths[12].Start.x, -3.0);
  EXPECT_EQ(paths[12].End.x, 20.0);
  EXPECT_TRUE(GridPaths(-3, 20, -2, 8, 0).empty());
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
