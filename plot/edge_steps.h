// The parameter T along an edge, as the Draw steps it.
#pragma once

#include <cstddef>

#include "fp/extended.h"

// The Draw samples each edge at T = 0, kStepT, 2 kStepT, ... while T is at most 1: 200 points.
inline constexpr double kStepT = 0.005;
// The steps between those points.
inline constexpr size_t kDrawSteps = 200;

// The parameter after t: t + step formed in extended precision and stored as a double. T is a
// running sum of these, not i * step: after 200 additions it is 1.0000000000000007, so the
// Draw's last point is T = 0.995.
inline double NextT(double t, double step = kStepT) {
  return StoreDouble(static_cast<TExtended>(t) + step);
}

// The same for the curves that end at the edge's end vertex: the running sum while it is at most
// 1, then 1 itself.
inline double NextTUpToOne(double t) {
  const double next = NextT(t);
  return next <= 1 ? next : 1.0;
}

// Calls visit with each of the Draw's parameters in turn, a running sum of kStepT from 0 that
// ends just short of 1, then 1 itself, while it returns true; whether it always did.
template <typename TVisit>
bool ForEachDrawParameter(const TVisit& visit) {
  double t = 0;
  if (!visit(t)) return false;
  while (t != 1) {
    t = NextTUpToOne(t);
    if (!visit(t)) return false;
  }
  return true;
}
