// Choosing a window: one that fits the triangle and its image, one with equal axes, and the
// window zoomed or moved by hand.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "plot/point3.h"
#include "view/view_map.h"

// A window of the plane: x from XMin to XMax, y from YMin to YMax.
struct TWindow {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  bool operator==(const TWindow&) const = default;
};

// The points a fitted window must hold for the triangle a, b, c under map: the vertices and, on
// each edge, the Draw's 200 parameters and T = 1 with their drawn images. Points without a
// value are left out.
std::vector<TPoint3> FitPoints(const TViewMap& map, TPoint3 a, TPoint3 b, TPoint3 c);

// The window that holds points with a margin of 10 % of their extent on every side (of 1 when
// the extent is 0), widened to tidy bounds: whole multiples of a step of 1, 2 or 5 times a power
// of ten that is at least a tenth of the span. Gives current when points is empty or the
// result would leave the double range.
TWindow FitWindow(std::span<const TPoint3> points, const TWindow& current);
// The same window, or none when points is empty or no tidy window can be formed: the bounds
// would leave the double range, or lie so far out that the margin is lost in their rounding.
std::optional<TWindow> FittedWindow(std::span<const TPoint3> points);

// window with one unit as many pixels on x as on y for a picture of width x height: the
// direction with more pixels per unit is widened about its centre. A window without extent in
// both directions, or a picture without pixels, is given back unchanged.
TWindow EqualAxes(const TWindow& window, int width, int height);

// window with its distances from (x, y) divided by factor (> 1 zooms in), so that (x, y) keeps
// its place in the picture. window itself where the zoomed one would lose its extent in a
// direction (the bounds meeting in one double) or reach beyond the double range.
TWindow ZoomWindow(const TWindow& window, double x, double y, double factor);

// window moved by dx on x and dy on y; window itself where a bound would leave the double range.
TWindow MoveWindow(const TWindow& window, double dx, double dy);
