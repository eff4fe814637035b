// The fill's mesh: orientation, areas, the fold, holes, the bounds of its refinement and cancel.
#include "view/fill_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fp/cancel.h"
#include "view/fill_picture.h"

namespace {

struct TMapCase {
  const char* Name;
  std::string Formula1, Formula2;
  TPoint3 A, B, C;
};

// A 500 x 500 picture of [-4, 4] x [-4, 4].
TPixelMapping Picture() {
  return {62.5, 62.5, 250, 250, 500, 500};
}

TFillMesh Mesh(const TMapCase& map, const TFillSettings& settings = {}) {
  const TViewMap viewMap(map.Formula1, map.Formula2);
  return BuildFillMesh(viewMap, FormulaAreaStretch(map.Formula1, map.Formula2, std::nullopt, {}),
                       map.A, map.B, map.C, Picture(), settings);
}

// One-to-one maps: the mesh's area is the outline's within 0.1 %, and every piece keeps or
// every piece reverses orientation.
TEST(FillMesh, OneToOneMapsHaveTheOutlinesAreaAndOneOrientation) {
  struct TCase {
    TMapCase Map;
    double Ratio;  // image area / triangle area where it is known exactly
    bool Reversed;
  };
  const TCase cases[] = {
      {{"rotation",
        "X*COS(0.7)-Y*SIN(0.7)",
        "X*SIN(0.7)+Y*COS(0.7)",
        {0, 0, 0},
        {2, 0.5, 0},
        {0.5, 1.5, 0}},
       1,
       false},
      {{"scaling", "3*X", "0.5*Y", {-1, -1, 0}, {1, 0, 0}, {0, 2, 0}}, 1.5, false},
      {{"reflection", "X", "-Y", {-1, -1, 0}, {1, 0, 0}, {0, 2, 0}}, 1, true},
      {{"exp", "EXP(X)*COS(Y)", "EXP(X)*SIN(Y)", {0, 0, 0}, {0.3, 0, 0}, {0.1, 0.25, 0}},
       NAN,
       false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Map.Name);
    const TFillMesh mesh = Mesh(c.Map);
    EXPECT_EQ(mesh.Pieces.size(), 64u * 64u);
    EXPECT_EQ(mesh.Holes, 0u);
    EXPECT_TRUE(mesh.Fold.empty());
    EXPECT_EQ(mesh.ReversedPieces(), c.Reversed ? mesh.Pieces.size() : 0u);
    EXPECT_NEAR(mesh.ImageArea, mesh.OutlineArea, 1e-3 * mesh.OutlineArea);
    if (!std::isnan(c.Ratio)) {
      EXPECT_NEAR(mesh.ImageArea / mesh.TriangleArea, c.Ratio, 1e-9);
      // A linear map stretches every piece alike: one shade.
      for (const TFillPiece& piece : mesh.Pieces) {
        ASSERT_EQ(FillShade(piece.Stretch), FillShade(c.Ratio * (c.Reversed ? -1 : 1)));
      }
    }
  }
}

TEST(FillMesh, TheSquareOfYFoldsAlongTheXAxisOntoTheXAxis) {
  const TFillMesh mesh = Mesh({"fold", "X", "Y^2", {-1, -1, 0}, {1, -0.5, 0}, {0, 1, 0}});
  ASSERT_FALSE(mesh.Fold.empty());
  EXPECT_GT(mesh.ReversedPieces(), 0u);
  EXPECT_LT(mesh.ReversedPieces(), mesh.Pieces.size());
  for (const TFoldSegment& segment : mesh.Fold) {
    ASSERT_NEAR(segment.Start.y, 0, 1e-15);
    ASSERT_NEAR(segment.End.y, 0, 1e-15);
    ASSERT_NEAR(segment.ImageStart.y, 0, 1e-30);
    ASSERT_NEAR(segment.ImageEnd.y, 0, 1e-30);
  }
  // The fold runs across the whole triangle: from x = -0.5 on side AC to x = 2/3 on side BC.
  double left = 1, right = -1;
  for (const TFoldSegment& segment : mesh.Fold) {
    left = std::min({left, segment.Start.x, segment.End.x});
    right = std::max({right, segment.Start.x, segment.End.x});
  }
  EXPECT_NEAR(left, -0.5, 1e-12);
  EXPECT_NEAR(right, 2.0 / 3, 1e-12);
  const std::optional<TPoint3> point = mesh.FoldPoint();
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->y, 0, 1e-15);
  EXPECT_NEAR(point->x, 0, 0.05);
  // The pieces beside the fold were cut finer than the first mesh.
  EXPECT_GT(mesh.Pieces.size(), 64u * 64u);
  // Both halves map onto y' >= 0: the image's area counts the overlap twice, the outline's not.
  EXPECT_GT(mesh.ImageArea, mesh.OutlineArea * 1.01);
}

TEST(FillMesh, PointsWithoutValueLeaveHolesAndNoFault) {
  // SQRT has no value left of the y axis, 1/X none on it; LN none below y = 0.
  const TMapCase cases[] = {
      {"sqrt", "SQRT(X)", "Y", {-1, -1, 0}, {1, 0, 0}, {0, 1, 0}},
      {"pole", "1/X", "Y", {-1, -1, 0}, {1, -1, 0}, {0, 1, 0}},
      {"ln", "X", "LN(Y)", {-1, -1, 0}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const TMapCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFillMesh mesh;
    ASSERT_NO_THROW(mesh = Mesh(c));
    EXPECT_GT(mesh.Holes, 0u);
    EXPECT_GT(mesh.Pieces.size(), 0u);
    for (const TFillPiece& piece : mesh.Pieces) {
      for (const uint32_t corner : piece.Corners) ASSERT_TRUE(mesh.Vertices[corner].HasValue());
      ASSERT_TRUE(std::isfinite(piece.Stretch));
    }
    EXPECT_TRUE(std::isnan(mesh.OutlineArea));
  }
}

TEST(FillMesh, WithoutDerivativesAPieceIsMeasuredByItsCornersImages) {
  // Where the derivatives have no value (here nowhere), the corners' images still tell the
  // stretch: x 2 on x, and a reflection turns it over.
  const TViewMap map("2*X", "-Y");
  const TAreaStretch none = [](TPoint3) { return NAN; };
  const TFillMesh mesh = BuildFillMesh(map, none, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, Picture());
  ASSERT_EQ(mesh.Pieces.size(), 64u * 64u);
  for (const TFillPiece& piece : mesh.Pieces) ASSERT_NEAR(piece.Stretch, -2, 1e-12);
  EXPECT_NEAR(mesh.ImageArea, 1, 1e-12);
}

TEST(FillMesh, AWildMapStaysWithinTheBoundsOfTheRefinement) {
  TFillSettings settings;
  settings.MaxPieces = 20'000;
  const TFillMesh mesh =
      Mesh({"wild", "SIN(1000*X*Y)*100", "COS(900*X)*100", {-3, -3, 0}, {3, -3, 0}, {0, 3, 0}},
           settings);
  EXPECT_TRUE(mesh.Limited);
  EXPECT_LE(mesh.Pieces.size(), settings.MaxPieces);
}

TEST(FillMesh, ACancelStopsTheMesh) {
  TCancelToken token;
  const TCancelScope scope(token);
  token.Cancel();
  EXPECT_THROW(Mesh({"identity", "X", "Y", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), TDrawCancelled);
}

TEST(FillMesh, MorphMixesTheStretchWithTheIdentity) {
  // Half way from the triangle to its reflection every piece collapses onto a line: det 0.
  const TViewMap map("X", "-Y", 0.5);
  const TAreaStretch stretch = FormulaAreaStretch("X", "-Y", 0.5, {});
  EXPECT_EQ(stretch({0.3, 0.2, 0}), 0);
  EXPECT_EQ(FormulaAreaStretch("3*X", "Y", 0.5, {})({0.3, 0.2, 0}), 2);
  EXPECT_EQ(FormulaAreaStretch("3*X", "Y", 0.0, {})({0.3, 0.2, 0}), 1);
  // A formula that does not compile has no stretch anywhere.
  EXPECT_TRUE(std::isnan(FormulaAreaStretch("(X", "Y", std::nullopt, {})({0, 0, 0})));
  // Parameters reach the derivatives.
  TFormulaVariables parameters;
  parameters.K = 5;
  EXPECT_EQ(FormulaAreaStretch("K*X", "Y", std::nullopt, parameters)({1, 1, 0}), 5);
  const TFillMesh mesh = BuildFillMesh(map, stretch, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, Picture());
  EXPECT_EQ(mesh.ImageArea, 0);
}

}  // namespace
