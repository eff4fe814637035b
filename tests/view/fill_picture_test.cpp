// Painting the fill: the pieces of a mesh cut finer in places still cover each pixel once, the
// shades follow det J, and the shapes for SVG are merged by colour.
#include "view/fill_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/canvas_recording.h"
#include "tests/support/white_draw2d.h"

namespace {

// Fills the image of the triangle a, b, c under (formula1, formula2) on a white 500 x 500
// picture of the window, with settings for the mesh; gives the mesh.
TFillMesh Fill(TDraw2D& draw2d, const std::string& formula1, const std::string& formula2,
               std::array<double, 4> window, const TFillSettings& settings) {
  draw2d.SetScale(window[0], window[1], window[2], window[3]);
  const TViewMap map(formula1, formula2);
  TFillMesh mesh =
      BuildFillMesh(map, FormulaAreaStretch(formula1, formula2, std::nullopt, {}), {0, -1, 0},
                    {1, 0, 0}, {0, 1, 0}, TPixelMapping::Of(draw2d), settings);
  DrawFill(draw2d, mesh, RGBColor(160, 0, 160));
  return mesh;
}

TEST(FillPicture, PiecesBesideFinerOnesStillCoverEveryPixelOnce) {
  TWhiteDraw2D draw2d;
  TFillSettings settings;
  settings.LargePixels = 3;  // cut wherever the image grows: many sides with a middle
  const TFillMesh mesh =
      Fill(draw2d, "EXP(2*X)*COS(Y)", "EXP(2*X)*SIN(Y)", {-2, 8, -5, 5}, settings);
  ASSERT_FALSE(mesh.Middles.empty());
  ASSERT_GT(mesh.Pieces.size(), 64u * 64u);
  int filled = 0, twice = 0;
  for (int y = 0; y < 440; ++y) {
    for (int x = 0; x < 500; ++x) {
      const TColorRef pixel = draw2d.Picture().Pixel(x, y);
      for (int shade = 0; shade < kFillShades; ++shade) {
        filled += pixel == FillColor(RGBColor(160, 0, 160), false, shade, false);
        twice += pixel == FillColor(RGBColor(160, 0, 160), false, shade, true);
      }
    }
  }
  EXPECT_EQ(twice, 0);
  // No gaps either: the pixels are the image's area, to within its outline's pixels.
  const double pixels = mesh.ImageArea * 50 * 50;
  EXPECT_NEAR(filled, pixels, 0.01 * pixels);
}

TEST(FillPicture, SidesThroughPixelCentresGiveEachPixelToOnePieceWhateverTheirSize) {
  // The identity at 50 pixels a unit puts the corners of pieces 5 pixels wide (tested pixel by
  // pixel) and 25 pixels wide (in runs) on pixel centres, and their sides through many more.
  const auto count = [](int divisions) {
    TWhiteDraw2D draw2d;
    TFillSettings settings;
    settings.Divisions = divisions;
    settings.LargePixels = 1000;
    Fill(draw2d, "X", "Y", {-2, 8, -5, 5}, settings);
    std::array<int, 2> filled{};  // once, twice
    for (int y = 0; y < 440; ++y) {
      for (int x = 0; x < 500; ++x) {
        for (const bool twice : {false, true}) {
          filled[twice] +=
              draw2d.Picture().Pixel(x, y) == FillColor(RGBColor(160, 0, 160), false, 4, twice);
        }
      }
    }
    return filled;
  };
  const std::array<int, 2> narrow = count(10), wide = count(2);
  EXPECT_EQ(narrow[1], 0);
  EXPECT_EQ(wide[1], 0);
  EXPECT_EQ(narrow[0], wide[0]);
  EXPECT_NEAR(wide[0], 2500, 100);
}

TEST(FillPicture, ShadesRunFromAQuarterToFourTimesTheArea) {
  EXPECT_EQ(FillShade(1), kFillShades / 2);
  EXPECT_EQ(FillShade(-1), kFillShades / 2);
  EXPECT_EQ(FillShade(0.25), 0);
  EXPECT_EQ(FillShade(4), kFillShades - 1);
  EXPECT_EQ(FillShade(1e-300), 0);
  EXPECT_EQ(FillShade(0), 0);
  EXPECT_EQ(FillShade(1e300), kFillShades - 1);
  EXPECT_EQ(FillShade(2), kFillShades / 2 + 2);
  // Squeezed pieces are darker, reversed ones orange, twice covered ones darker again.
  const TColorRef image = RGBColor(160, 0, 160);
  EXPECT_LT(GreenOf(FillColor(image, false, 0, false)), GreenOf(FillColor(image, false, 8, false)));
  EXPECT_EQ(RedOf(FillColor(image, true, 4, false)), 255);
  EXPECT_GT(GreenOf(FillColor(image, true, 4, false)), BlueOf(FillColor(image, true, 4, false)));
  EXPECT_LT(GreenOf(FillColor(image, false, 4, true)), GreenOf(FillColor(image, false, 4, false)));
}

TEST(FillPicture, TheRecordingGetsOneShapePerColourAndTheTwiceCoveredPixels) {
  TWhiteDraw2D draw2d;
  TCanvasRecording recording;
  draw2d.Canvas().SetRecording(&recording);
  const TFillMesh mesh = Fill(draw2d, "(X-0.3)^2-Y^2", "2*(X-0.3)*Y", {-2, 2, -2, 2}, {});
  draw2d.Canvas().SetRecording(nullptr);
  size_t polygons = 0;
  std::vector<TColorRef> fills;
  for (const TCanvasItem& item : recording.Items) {
    if (item.Kind != TCanvasItem::TKind::Shape) continue;
    fills.push_back(item.Fill);
    polygons += item.Polygons.size();
  }
  // z^2 around 0.3 stretches the triangle around it by 4 |z|^2: from the darkest shade to x4, each
  // once, and the grey of the pixels covered twice last.
  ASSERT_GE(fills.size(), 3u);
  EXPECT_EQ(std::set<TColorRef>(fills.begin(), fills.end()).size(), fills.size());
  EXPECT_EQ(fills.back(), RGBColor(184, 184, 184));
  EXPECT_GE(polygons, mesh.Pieces.size());
}

// Without a recording the rows are shaded in bands shared by two threads, with one in a single
// pass over the pieces: the same pixels, where pieces overlap, fold and are cut finer alike.
TEST(FillPicture, TheRowsSharedByTwoThreadsGiveTheSamePixelsAsOnePass) {
  struct TCase {
    const char* Name;
    const char* Formula1;
    const char* Formula2;
    std::array<double, 4> Window;
    double LargePixels;
  };
  const TCase cases[] = {
      {"z squared", "(X-0.3)^2-Y^2", "2*(X-0.3)*Y", {-2, 2, -2, 2}, 24},
      {"fold", "X", "Y^2", {-1.5, 1.5, -1.5, 1.5}, 24},
      {"cut finer", "EXP(2*X)*COS(Y)", "EXP(2*X)*SIN(Y)", {-2, 8, -5, 5}, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFillSettings settings;
    settings.LargePixels = c.LargePixels;
    TWhiteDraw2D onePass;
    TCanvasRecording recording;
    onePass.Canvas().SetRecording(&recording);
    Fill(onePass, c.Formula1, c.Formula2, c.Window, settings);
    onePass.Canvas().SetRecording(nullptr);
    // Several rounds, so that the helper takes some bands in some and none in others.
    for (int round = 0; round < 8; ++round) {
      TWhiteDraw2D shared;
      Fill(shared, c.Formula1, c.Formula2, c.Window, settings);
      ASSERT_TRUE(shared.Picture() == onePass.Picture()) << round;
    }
  }
}

}  // namespace
