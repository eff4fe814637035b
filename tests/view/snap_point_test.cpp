// Snapping a dragged vertex: to the grid, the readable axes' steps or the classic tick unit.
#include "view/snap_point.h"

#include <gtest/gtest.h>

#include "tests/support/white_draw2d.h"

namespace {

TEST(SnapPoint, GoesToTheNearestPointOfTheStepsInUse) {
  struct TCase {
    const char* Name;
    double X1, X2, Y1, Y2;
    int Grid;
    TAxesStyle Axes;
    double X, Y;
    double SnappedX, SnappedY;
  };
  const TCase cases[] = {
      // The default window: the classic unit is 1 (x) and 1 (y).
      {"classic", -3, 20, -2, 8, 0, TAxesStyle::Classic, 4.412, 1.51, 4, 2},
      // A narrow window: the classic unit 0.1.
      {"classic narrow", 0, 0.5, 0, 0.5, 0, TAxesStyle::Classic, 0.2345, 0.0449, 0.2, 0},
      // Readable: numbers every 5 on x and 2 on y.
      {"readable", -3, 20, -2, 8, 0, TAxesStyle::Readable, 7.6, -1.2, 10, -2},
      // The grid of 10: lines every 2 on x and 1 on y, whatever the axes.
      {"grid", -3, 20, -2, 8, 10, TAxesStyle::Readable, 4.412, 1.49, 4, 1},
      {"grid, reversed", 20, -3, 8, -2, 10, TAxesStyle::Classic, -2.9, 7.7, -2, 8},
      {"grid, fine", 0, 0.1, 0, 0.1, 5, TAxesStyle::Classic, 0.0312, 0.0689, 0.04, 0.06},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TWhiteDraw2D state;
    state.XMin = c.X1, state.XMax = c.X2, state.YMin = c.Y1, state.YMax = c.Y2;
    TViewOptions options;
    options.Grid = c.Grid;
    options.Axes = c.Axes;
    const TPoint3 snapped = SnapPoint(c.X, c.Y, SnapSteps(state, options));
    EXPECT_EQ(snapped.x, c.SnappedX);
    EXPECT_EQ(snapped.y, c.SnappedY);
  }
}

TEST(SnapPoint, LeavesADirectionWithoutAStepAlone) {
  TWhiteDraw2D state;
  // The classic axes of an empty x window raise a fault, and give no step.
  state.XMin = 1, state.XMax = 1, state.YMin = -2, state.YMax = 8;
  const TSnapSteps steps = SnapSteps(state, TViewOptions{});
  EXPECT_FALSE(steps.X.has_value());
  const TPoint3 snapped = SnapPoint(1.23, 4.4, steps);
  EXPECT_EQ(snapped.x, 1.23);
  EXPECT_EQ(snapped.y, 4);
}

}  // namespace
