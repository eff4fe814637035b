// Adaptive sampling of path images: jumps, domain edges, closure, steps, clipping and threads.
#include "view/curve_sampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "fp/cancel.h"
#include "tests/support/white_draw2d.h"
#include "view/view_picture.h"

namespace {

constexpr TColorRef kWhite = RGBColor(255, 255, 255);
constexpr TColorRef kInk = RGBColor(160, 0, 160);

// A white 500 x 500 picture with the window's mapping.
struct TPicture {
  TWhiteDraw2D Draw;
  TPicture(double xMin, double xMax, double yMin, double yMax) {
    Draw.SetScale(xMin, xMax, yMin, yMax);
  }
  bool InkNear(double x, double y) const {
    const int column = Draw.PixelX(x), row = Draw.PixelY(y);
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        if (Draw.Picture().Contains(column + dx, row + dy) &&
            Draw.Picture().Pixel(column + dx, row + dy) == kInk) {
          return true;
        }
      }
    }
    return false;
  }
  // Whether any pixel of the box of the plane between (x1, y1) and (x2, y2) is inked.
  bool InkIn(double x1, double y1, double x2, double y2) const {
    for (int row = Draw.PixelY(y2); row <= Draw.PixelY(y1); ++row) {
      for (int column = Draw.PixelX(x1); column <= Draw.PixelX(x2); ++column) {
        if (Draw.Picture().Contains(column, row) && Draw.Picture().Pixel(column, row) == kInk) {
          return true;
        }
      }
    }
    return false;
  }
};

// A path whose image jumps where the path's x passes JumpX: no line may run across, and the
// image must be drawn close up to the jump on both sides (on the one side with values for a
// domain edge).
struct TJumpCase {
  const char* Name;
  const char* Formula1;
  const char* Formula2;
  TPoint3 Start, End;
  double XMin, XMax, YMin, YMax;
  double JumpX;
  double GapX1, GapY1, GapX2, GapY2;  // a box of the plane the image must leave empty
  TPoint3 Before, After;              // points of the image next to the jump on either side
};

TEST(SmoothCurve, BreaksAtJumpsAndDrawsBothSides) {
  const double halfPi = std::numbers::pi / 2;
  const TJumpCase cases[] = {
      {"1/P[1] across 0",
       "X",
       "1/X",
       {-2, 1},
       {2, 1},
       -3,
       3,
       -10,
       10,
       0,  //
       -0.1,
       -8,
       0.1,
       8,
       {-0.2, -5},
       {0.2, 5}},
      {"TAN across pi/2",
       "X",
       "TAN(X)",
       {1, 0},
       {2, 0},
       0.5,
       2.5,
       -10,
       10,
       halfPi,  //
       halfPi - 0.08,
       -8,
       halfPi + 0.08,
       8,
       {halfPi - 0.2, 4.933},
       {halfPi + 0.2, -4.933}},
      {"ARCTAN(P[2]/P[1]) across the y axis",
       "X",
       "ARCTAN(Y/X)",
       {-1, 1},
       {1, 1},
       -2,
       2,
       -2,
       2,
       0,
       -0.02,
       -1.4,
       0.02,
       1.4,
       {-0.03, -1.5408},
       {0.03, 1.5408}},
      {"SQRT at the edge of its domain",
       "X",
       "SQRT(X)",
       {-1, 0},
       {1, 0},
       -2,
       2,
       -2,
       2,
       0,  //
       -1.5,
       -2,
       -0.05,
       2,
       {0.0004, 0.02},
       {1, 1}},
  };
  for (const TJumpCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPicture picture(c.XMin, c.XMax, c.YMin, c.YMax);
    const TViewMap map(c.Formula1, c.Formula2);
    const TViewPath path{"e1", c.Start, c.End};
    const TCurve curve = SampleCurve(map, path, TPixelMapping::Of(picture.Draw));
    for (size_t i = 1; i < curve.size(); ++i) {
      if (!curve[i].Connected) continue;
      const double x1 = PathPoint(path, curve[i - 1].T).x, x2 = PathPoint(path, curve[i].T).x;
      ASSERT_FALSE((x1 < c.JumpX) != (x2 < c.JumpX)) << "a line from x = " << x1 << " to " << x2;
    }
    // Far-out points are clipped rather than faulting.
    ASSERT_NO_THROW(DrawCurve(picture.Draw, curve, kInk));
    EXPECT_FALSE(picture.InkIn(c.GapX1, c.GapY1, c.GapX2, c.GapY2));
    EXPECT_TRUE(picture.InkNear(c.Before.x, c.Before.y));
    EXPECT_TRUE(picture.InkNear(c.After.x, c.After.y));
  }
}

TEST(SmoothCurve, IsClosedAtTheEndVertexAndKeepsTheDrawsSamples) {
  TDraw2D draw;
  draw.SetScale(-3, 20, -2, 8);
  const TViewMap map("X^2-2*SQRT(Y)+2", "SQRT(X)+X*Y-1");
  const TViewPath edge{"e2", {4, 1}, {1, 4}};
  const TCurve curve = SampleCurve(map, edge, TPixelMapping::Of(draw));
  ASSERT_FALSE(curve.empty());
  const TCurveRow last = CurveRow(map, edge, curve.back());
  EXPECT_EQ(last.T, 1.0);
  EXPECT_EQ(last.Point.x, 1.0);
  EXPECT_EQ(last.Point.y, 4.0);
  // The image of C = (1, 4) is (-1, 4), which the Draw's own 200 samples never reach.
  EXPECT_EQ(last.Drawn.x, -1.0);
  EXPECT_EQ(last.Drawn.y, 4.0);
  EXPECT_TRUE(last.Connected);
  // Every parameter of the Draw is among the samples, with the Draw's running sum.
  std::vector<double> parameters;
  for (const TCurvePoint& sample : curve) parameters.push_back(sample.T);
  double t = 0;
  for (int i = 0; i < 200; ++i, t = static_cast<double>(static_cast<long double>(t) + 0.005)) {
    ASSERT_NE(std::find(parameters.begin(), parameters.end(), t), parameters.end()) << i;
  }
  // Steps are about a pixel: no connected step inside the picture is longer than 1 px.
  for (size_t i = 1; i < curve.size(); ++i) {
    ASSERT_TRUE(curve[i].Connected) << i;
    const double step = std::max(std::fabs(curve[i].PixelX - curve[i - 1].PixelX),
                                 std::fabs(curve[i].PixelY - curve[i - 1].PixelY));
    ASSERT_LE(step, 1.0) << "at t = " << curve[i].T;
  }
}

TEST(SmoothCurve, ImagesBeyondEveryPixelAreHeldFarOutAndClipped) {
  // 10^307 Y lies some 10^308 px above the picture: more than a double holds.
  for (const char* formula2 : {"Y*10^307", "-Y*10^307"}) {
    SCOPED_TRACE(formula2);
    TPicture picture(-3, 3, -3, 3);
    const TViewMap map("X", formula2);
    const TCurve curve =
        SampleCurve(map, {"h0", {-2, 1, 0}, {2, 1, 0}}, TPixelMapping::Of(picture.Draw));
    for (const TCurvePoint& sample : curve) {
      ASSERT_TRUE(sample.HasValue);
      ASSERT_EQ(std::fabs(sample.PixelY), kFarPixels);
    }
    ASSERT_NO_THROW(DrawCurve(picture.Draw, curve, kInk));
    EXPECT_FALSE(picture.InkIn(-3, -3, 3, 3));
  }
}

// Both threads evaluate the sines and cosines of the same curves' points at once, some hundred
// thousand each: anything the evaluation keeps between points and the threads shared would show.
TEST(SmoothCurve, SharedAmongThreadsGivesEachCurveAsAloneAndInOrder) {
  TDraw2D draw;
  draw.SetScale(-3, 3, -3, 3);
  const TViewMap map("SIN(3*X)*Y+COS(X*Y)", "COS(2*Y)+X+SIN(X-Y)");
  const std::vector<TViewPath> paths = GridPaths(-3, 3, -3, 3, 40);
  const std::vector<TCurve> curves = SampleCurves(map, paths, TPixelMapping::Of(draw));
  ASSERT_EQ(curves.size(), paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(paths[i].Name);
    const TCurve alone = SampleCurve(map, paths[i], TPixelMapping::Of(draw));
    ASSERT_EQ(curves[i].size(), alone.size());
    for (size_t k = 0; k < alone.size(); ++k) {
      EXPECT_EQ(curves[i][k].T, alone[k].T);
      EXPECT_EQ(curves[i][k].PixelX, alone[k].PixelX);
      EXPECT_EQ(curves[i][k].PixelY, alone[k].PixelY);
      EXPECT_EQ(curves[i][k].Connected, alone[k].Connected);
    }
  }
}

TEST(SmoothCurve, ACancelEndsTheSamplingOnBothThreads) {
  TDraw2D draw;
  draw.SetScale(-3, 3, -3, 3);
  const TViewMap map("SIN(3*X)*Y", "COS(2*Y)+X");
  const std::vector<TViewPath> paths = GridPaths(-3, 3, -3, 3, 6);
  TCancelToken token;
  token.Cancel();
  const TCancelScope scope(token);
  EXPECT_THROW(SampleCurves(map, paths, TPixelMapping::Of(draw)), TDrawCancelled);
}

TEST(SmoothCurve, PointsWithAMessageOrAFaultHaveNoValue) {
  // 1/X at X = 0 leaves a message, EXP(1000) overflows: neither ends the sampling.
  const TViewMap map("1/X", "EXP(1000*Y)");
  const TPoint3 atZero = map.Image({0, 0}, 0);
  EXPECT_TRUE(std::isnan(atZero.x));
  EXPECT_EQ(atZero.y, 1.0);
  const TPoint3 overflow = map.Image({1, 1}, 0);
  EXPECT_EQ(overflow.x, 1.0);
  EXPECT_TRUE(std::isnan(overflow.y));
  // A second formula that does not compile holds back both, as in the Draw.
  const TViewMap heldBack("X", "(Y");
  EXPECT_TRUE(std::isnan(heldBack.Image({1, 1}, 0).x));
}

TEST(SmoothCurve, TheSamplersShortCutDrawsWhatDrawnDrawsWhicheverFormulaComesFirst) {
  struct TMapCase {
    const char* Formula1;
    const char* Formula2;
    std::optional<double> Morph;
  };
  const TMapCase maps[] = {
      {"SQRT(X)", "2*Y", {}}, {"3*X", "SQRT(Y)", {}}, {"SQRT(X)", "Y-X", 0.25}, {"X", "(Y", {}}};
  const TPoint3 points[] = {{4, 9}, {-1, 9}, {4, -1}, {-1, -1}};
  for (const TMapCase& m : maps) {
    const TViewMap map(m.Formula1, m.Formula2, m.Morph);
    for (const TPoint3& point : points) {
      for (const int first : {1, 2}) {
        SCOPED_TRACE(std::string(m.Formula1) + " | " + m.Formula2 + " at (" +
                     std::to_string(point.x) + ", " + std::to_string(point.y) + "), formula " +
                     std::to_string(first) + " first");
        const TPoint3 expected = map.Drawn(point, 0.5);
        const TPoint3 image = map.Image(point, 0.5);
        int nextFirst = first;
        TPoint3 drawn{};
        const bool hasValue = map.DrawnWithValue(point, 0.5, nextFirst, drawn);
        ASSERT_EQ(hasValue, std::isfinite(expected.x) && std::isfinite(expected.y));
        if (hasValue) {
          EXPECT_EQ(drawn.x, expected.x);
          EXPECT_EQ(drawn.y, expected.y);
          EXPECT_EQ(nextFirst, first);
        } else if (std::isnan(image.x) != std::isnan(image.y)) {
          // The formula without a value comes first next time.
          EXPECT_EQ(nextFirst, std::isnan(image.x) ? 1 : 2);
        }
      }
    }
  }
}

}  // namespace

// SIN(1000 X) swings across the picture some thirty times within each pixel of x.
TEST(SmoothCurve, AShareEndsTheRefinementEvenlyAndSaysSo) {
  TDraw2D draw;
  draw.SetScale(-3, 20, -2, 8);
  const TPixelMapping mapping = TPixelMapping::Of(draw);
  const TViewMap map("X", "SIN(1000*X)");
  const TViewPath line{"h0", {-3, 0}, {20, 0}};
  constexpr size_t kShare = 5000;
  TCurve curve;
  ASSERT_TRUE(SampleCurve(map, line, mapping, curve, kShare));
  ASSERT_LE(curve.size(), kShare);
  EXPECT_GT(curve.size(), kShare / 2);
  EXPECT_EQ(curve.front().T, 0.0);
  EXPECT_EQ(curve.back().T, 1.0);
  // The whole path is refined alike: no stretch went deep while the rest stayed coarse.
  double smallest = 1;
  for (size_t i = 1; i < curve.size(); ++i) {
    ASSERT_LT(curve[i - 1].T, curve[i].T);
    ASSERT_TRUE(curve[i].Connected) << i;
    smallest = std::min(smallest, curve[i].T - curve[i - 1].T);
  }
  EXPECT_GT(smallest, 0.005 / 64);

  // A curve that needs less than its share is not held back.
  const TViewMap gentle("X", "SIN(X)");
  EXPECT_FALSE(SampleCurve(gentle, line, mapping, curve, kShare));

  // Over many curves the budget is shared out, and each curve that reached its share is named.
  const std::vector<TViewPath> paths = {line, {"v0", {1, -2}, {1, 8}}, {"h1", {-3, 1}, {20, 1}}};
  std::vector<TCurve> curves;
  EXPECT_EQ(SampleCurves(map, paths, mapping, curves, {}, 3 * kShare), (std::vector<size_t>{0, 2}));
  for (size_t i : {0, 2}) {
    EXPECT_LE(curves[i].size(), kShare);
    EXPECT_GT(curves[i].size(), kShare / 2);
  }
}

// An oscillation finer than a pixel is followed only until the splits stop making headway: the
// image of x = 1 under (X, SIN(1000 Y)) is a stroke up and down one column, some 1600 times.
TEST(SmoothCurve, AnOscillationFinerThanAPixelIsNotSplitOnAndOn) {
  TDraw2D draw;
  draw.SetScale(-3, 20, -2, 8);
  const TViewMap map("X", "SIN(1000*Y)");
  TCurve curve;
  EXPECT_FALSE(
      SampleCurve(map, {"v0", {1, -2}, {1, 8}}, TPixelMapping::Of(draw), curve, 1'000'000));
  // Followed to 1 px steps it takes some 200,000 samples.
  EXPECT_LT(curve.size(), 20'000u);
}
