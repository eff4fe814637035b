// Fitted and equal-axis windows.
#include "view/fit_window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "fp/extended.h"
#include "plot/edge_steps.h"
#include "view/curve_sampler.h"

namespace {

// The margin is this fraction of the extent, added on each side: a span of 11 grows by 1.1 at each
// end.
constexpr TExtended kMargin = 0.1L;

// A tidy value: Multiple * Mantissa * 10^Exponent, formed so that "0.6" is 0.6 and not
// 0.6000000000000001: by an exact power of ten, dividing where the exponent is negative.
double TidyValue(TExtended multiple, int mantissa, int exponent) {
  // For a negative exponent the whole value is divided by the exact power 10^k, so it never meets
  // the inexact 10^-k. With multiple 3, mantissa 5 and exponent -2 this gives 15 / 100 = 0.15.
  const TExtended whole = multiple * mantissa;
  const TExtended power = std::pow(10.0L, std::abs(exponent));
  return static_cast<double>(exponent < 0 ? whole / power : whole * power);
}

// [low, high] widened to multiples of the tidy step for its span; false when out of range.
bool TidyRange(TExtended low, TExtended high, double& tidyLow, double& tidyHigh) {
  // The step must be at least a tenth of the span. For low -1.1 and high 12.1 the least step is
  // 1.32, the exponent is 0, the step is 2, and the bounds come out as -2 and 14.
  const TExtended least = (high - low) / 10;
  // Bounds so far out that the margin is lost in their rounding leave no span to divide.
  if (!(least > 0) || !std::isfinite(least)) return false;
  // The floor of log10 puts 10^exponent at or below the least step, so the loop below needs only a
  // few rounds to reach it.
  int exponent = static_cast<int>(std::floor(std::log10(least)));
  int mantissa = 1;
  // The first of 1, 2, 5, 10 times 10^exponent that is at least the least step.
  for (;;) {
    const TExtended step = mantissa * std::pow(10.0L, exponent);
    if (step >= least) break;
    if (mantissa == 1) {
      mantissa = 2;
    } else if (mantissa == 2) {
      mantissa = 5;
    } else {
      mantissa = 1;
      ++exponent;
    }
  }
  const TExtended step = mantissa * std::pow(10.0L, exponent);
  // Floor and ceil round outward, so the tidy bounds always enclose [low, high].
  tidyLow = TidyValue(std::floor(low / step), mantissa, exponent);
  tidyHigh = TidyValue(std::ceil(high / step), mantissa, exponent);
  // Also false when rounding leaves the bounds equal or reversed.
  return std::isfinite(tidyLow) && std::isfinite(tidyHigh) && tidyLow < tidyHigh;
}

}  // namespace

std::vector<TPoint3> FitPoints(const TViewMap& map, TPoint3 a, TPoint3 b, TPoint3 c) {
  // The vertices are kept as given, not drawn, so the window holds the triangle as well as its
  // image.
  std::vector<TPoint3> points = {a, b, c};
  const TViewPath edges[] = {{"e1", a, b}, {"e2", b, c}, {"e3", a, c}};
  for (const TViewPath& edge : edges) {
    ForEachDrawParameter([&](double t) {
      const TPoint3 drawn = map.Drawn(PathPoint(edge, t), t);
      // Each edge's drawn points are added after the vertices; a point with a non-finite
      // coordinate is dropped.
      if (std::isfinite(drawn.x) && std::isfinite(drawn.y)) points.push_back(drawn);
      return true;
    });
  }
  return points;
}

TWindow FitWindow(std::span<const TPoint3> points, const TWindow& current) {
  return FittedWindow(points).value_or(current);
}

std::optional<TWindow> FittedWindow(std::span<const TPoint3> points) {
  if (points.empty()) return std::nullopt;
  // Starting from the first point means min and max need no sentinel values.
  TExtended xLow = points[0].x, xHigh = xLow, yLow = points[0].y, yHigh = yLow;
  for (const TPoint3& point : points) {
    xLow = std::min<TExtended>(xLow, point.x);
    xHigh = std::max<TExtended>(xHigh, point.x);
    yLow = std::min<TExtended>(yLow, point.y);
    yHigh = std::max<TExtended>(yHigh, point.y);
  }
  const auto widen = [](TExtended& low, TExtended& high) {
    // With no extent the margin is 1, so a lone x of 3 becomes [2, 4] before tidying.
    const TExtended margin = high > low ? (high - low) * kMargin : 1;
    low -= margin;
    high += margin;
  };
  widen(xLow, xHigh);
  widen(yLow, yHigh);
  TWindow fitted;
  // If either axis cannot be tidied, there is no window at all.
  if (!TidyRange(xLow, xHigh, fitted.XMin, fitted.XMax) ||
      !TidyRange(yLow, yHigh, fitted.YMin, fitted.YMax)) {
    return std::nullopt;
  }
  return fitted;
}

TWindow EqualAxes(const TWindow& window, int width, int height) {
  if (width <= 0 || height <= 0) return window;
  const TExtended spanX = static_cast<TExtended>(window.XMax) - window.XMin;
  const TExtended spanY = static_cast<TExtended>(window.YMax) - window.YMin;
  // For x in [0, 10] and y in [0, 10] on 200 x 100 pixels, unitsX is 0.05 and unitsY is 0.1. The x
  // direction is widened with a half of 0.1 * 200 / 2 = 10 about 5, giving [-5, 15].
  const TExtended unitsX = std::fabs(spanX) / width;  // units per pixel
  const TExtended unitsY = std::fabs(spanY) / height;
  if (unitsX == 0 && unitsY == 0) return window;
  TWindow equal = window;
  // Widen the direction with fewer units per pixel, keeping its orientation and centre.
  const auto widen = [](double& low, double& high, TExtended span, TExtended half) {
    const TExtended centre = (static_cast<TExtended>(low) + high) / 2;
    // The sign of the span carries over, so a reversed window stays reversed.
    const TExtended signedHalf = span < 0 ? -half : half;
    const double newLow = static_cast<double>(centre - signedHalf);
    const double newHigh = static_cast<double>(centre + signedHalf);
    // A non-finite result leaves that direction's old bounds in place.
    if (std::isfinite(newLow) && std::isfinite(newHigh)) {
      low = newLow;
      high = newHigh;
    }
  };
  if (unitsX > unitsY) {
    widen(equal.YMin, equal.YMax, spanY, unitsX * height / 2);
  } else if (unitsY > unitsX) {
    widen(equal.XMin, equal.XMax, spanX, unitsY * width / 2);
  }
  return equal;
}

TWindow ZoomWindow(const TWindow& window, double x, double y, double factor) {
  const auto zoom = [factor](double bound, double centre) {
    // A factor of 2 about x = 0 turns [-4, 8] into [-2, 4]. The sum is taken in extended precision
    // and rounded once.
    return static_cast<double>(centre + (static_cast<TExtended>(bound) - centre) / factor);
  };
  const TWindow zoomed{zoom(window.XMin, x), zoom(window.XMax, x), zoom(window.YMin, y),
                       zoom(window.YMax, y)};
  const auto keeps = [](double low, double high) {
    const double span = high - low;
    // The span is 0 when both bounds round to the same double.
    return std::isfinite(span) && span != 0;
  };
  if (!keeps(zoomed.XMin, zoomed.XMax) || !keeps(zoomed.YMin, zoomed.YMax)) return window;
  return zoomed;
}

TWindow MoveWindow(const TWindow& window, double dx, double dy) {
  const auto move = [](double bound, double by) {
    return static_cast<double>(static_cast<TExtended>(bound) + by);
  };
  const TWindow moved{move(window.XMin, dx), move(window.XMax, dx), move(window.YMin, dy),
                      move(window.YMax, dy)};
  // Any non-finite bound returns the original window, so a move happens on both axes or not at
  // all.
  for (double bound : {moved.XMin, moved.XMax, moved.YMin, moved.YMax}) {
    if (!std::isfinite(bound)) return window;
  }
  return moved;
}
