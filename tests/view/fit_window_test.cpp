// Fitted windows with tidy bounds, and equal axes.
#include "view/fit_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FitWindow, HoldsThePointsWithAMarginAndTidyBounds) {
  struct TCase {
    const char* Name;
    std::vector<TPoint3> Points;
    TWindow Expected;
  };
  const TCase cases[] = {
      // x: -1 ... 16 widens to -2.7 ... 17.7, in steps of 5; y: -1 ... 5 to -1.6 ... 5.6, steps
      // of 1.
      {"the default triangle's corners and images",
       {{0, 0}, {4, 1}, {1, 4}, {16, 5}, {-1, 4}, {2, -1}},
       {-5, 20, -2, 6}},
      // 0.06 ... 0.54 in steps of 0.05: the bounds are the doubles of "0.05" and "0.55".
      {"decimal bounds", {{0.1, 0.1}, {0.5, 0.5}}, {0.05, 0.55, 0.05, 0.55}},
      // x: 200 ... 9800 in steps of 1000; y: -3.1 ... -1.9 in steps of 0.2.
      {"large and small steps", {{1000, -3}, {9000, -2}}, {0, 10000, -3.2, -1.8}},
      // One point: a margin of 1 on each side.
      {"a single point", {{3, -3}}, {2, 4, -4, -2}},
      // -0.7 ... 1.3: a tenth of the span is 0.2, itself a tidy step.
      {"a step of exactly a tenth", {{0.3, 0.3}}, {-0.8, 1.4, -0.8, 1.4}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FitWindow(c.Points, TWindow{}), c.Expected);
  }
}

TEST(FitWindow, KeepsTheWindowWhenThereIsNothingToFitOrNoRoom) {
  const TWindow current{-3, 20, -2, 8};
  EXPECT_EQ(FitWindow(std::vector<TPoint3>{}, current), current);
  EXPECT_EQ(FitWindow(std::vector<TPoint3>{{-1.7e308, 0}, {1.7e308, 1}}, current), current);
  // At 1e20 a margin of 1 is lost in the rounding: the span is 0.
  EXPECT_EQ(FitWindow(std::vector<TPoint3>{{1e20, 0}, {1e20, 1}}, current), current);
  EXPECT_FALSE(FittedWindow(std::vector<TPoint3>{{1e20, 0}, {1e20, 1}}));
  EXPECT_FALSE(FittedWindow(std::vector<TPoint3>{}));
  EXPECT_TRUE(FittedWindow(std::vector<TPoint3>{{1e15, 0}, {1e15, 1}}));
}

TEST(EqualAxes, WidensTheNarrowerDirectionAboutItsCentre) {
  struct TCase {
    const char* Name;
    TWindow Window;
    int Width, Height;
    TWindow Expected;
  };
  const TCase cases[] = {
      {"wider in x", {-3, 20, -2, 8}, 500, 500, {-3, 20, -8.5, 14.5}},
      {"wider in y", {0, 2, -5, 5}, 500, 500, {-4, 6, -5, 5}},
      {"a picture twice as wide", {0, 10, 0, 10}, 1000, 500, {-5, 15, 0, 10}},
      {"a reversed window keeps its direction", {20, -3, -2, 8}, 500, 500, {20, -3, -8.5, 14.5}},
      {"already equal", {0, 1, 0, 1}, 500, 500, {0, 1, 0, 1}},
      {"no extent at all", {1, 1, 2, 2}, 500, 500, {1, 1, 2, 2}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(EqualAxes(c.Window, c.Width, c.Height), c.Expected);
  }
}

TEST(ZoomWindow, KeepsThePointInPlaceAndRefusesAWindowWithoutRoom) {
  struct TCase {
    const char* Name;
    TWindow Window;
    double X, Y, Factor;
    TWindow Expected;
  };
  const TCase cases[] = {
      {"in about the centre", {-4, 4, -2, 2}, 0, 0, 2, {-2, 2, -1, 1}},
      {"in about another point", {-4, 4, -2, 2}, 2, 1, 2, {-1, 3, -0.5, 1.5}},
      {"out", {-4, 4, -2, 2}, 2, 1, 0.5, {-10, 6, -5, 3}},
      {"in until the bounds meet", {1, 1 + 0x1p-52, 0, 1}, 1, 0, 4, {1, 1 + 0x1p-52, 0, 1}},
      {"out beyond the doubles", {-1e308, 1e308, 0, 1}, 0, 0, 0.5, {-1e308, 1e308, 0, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ZoomWindow(c.Window, c.X, c.Y, c.Factor), c.Expected);
  }
}

TEST(MoveWindow, MovesEveryBoundOrNone) {
  EXPECT_EQ(MoveWindow({-3, 20, -2, 8}, 2.5, -0.5), (TWindow{-0.5, 22.5, -2.5, 7.5}));
  const TWindow edge{0, 1.7e308, 0, 1};
  EXPECT_EQ(MoveWindow(edge, 1e308, 0), edge);
}

}  // namespace
