// Where a dragged vertex snaps to with Shift held: the nearest point of the grid or of the axes'
// steps.
#pragma once

#include <optional>

#include "plot/draw2d.h"
#include "plot/point3.h"
#include "view/round_steps.h"
#include "view/view_options.h"

// The steps of the points a vertex snaps to, each way; nothing in a direction without one.
struct TSnapSteps {
  std::optional<TRoundStep> X, Y;
};

// The steps for the picture of state (its window and size) with options: the grid's lines when
// the grid is on, else the numbers of the readable axes (at scale), else the tick unit of the
// classic axes.
TSnapSteps SnapSteps(const TDraw2D& state, const TViewOptions& options, double scale = 1);

// The point nearest to (x, y) whose coordinates are multiples of the steps; a direction without
// a step keeps its coordinate.
TPoint3 SnapPoint(double x, double y, const TSnapSteps& steps);
