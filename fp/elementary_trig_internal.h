// The fast paths of the sine, cosine and arc tangent before their rounding test, open to the
// tests, which check their claimed error bounds against MPFR.
#pragma once

#include "fp/double_pair.h"
#include "fp/extended.h"

// A fast path's result: the true value lies within Bound of Value.Hi + Value.Lo, and Value.Hi is
// that sum rounded to double.
struct TPairApproximation {
  TDoublePair Value;
  double Bound;
};

namespace NTrigFastPath {

// The sine's fast path covers kSinSmallest <= abs(x) < kSinCosLimit, the cosine's abs(x) <
// kSinCosLimit; below kSinSmallest the sine rounds to x itself, and below kCosSmallest the
// cosine rounds to 1.
inline constexpr double kSinCosLimit = 0x1p30;
inline constexpr double kSinSmallest = 0x1p-32;
inline constexpr double kCosSmallest = 0x1p-33;

// The arc tangent's fast path covers kArcTanSmallest <= abs(x) < kArcTanLargest; below, the arc
// tangent rounds to x itself, and above, to pi/2 rounded with x's sign.
inline constexpr TExtended kArcTanSmallest = 0x1p-32L;
inline constexpr TExtended kArcTanLargest = 0x1p66L;

// False, leaving result alone, when x lies outside the fast path's range.
bool SinApproximation(double x, TPairProducts products, TPairApproximation& result);
bool CosApproximation(double x, TPairProducts products, TPairApproximation& result);
bool ArcTanApproximation(TExtended x, TPairProducts products, TPairApproximation& result);

}  // namespace NTrigFastPath
