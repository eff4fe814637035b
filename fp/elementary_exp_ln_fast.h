// The fast paths of the exponential and the logarithm, apart from their rounding test, so that
// the checks can hold each result and its error bound against the true value.
#pragma once

#include "fp/double_pair.h"
#include "fp/extended.h"

// A result as the unevaluated sum Hi + Lo, with the true value within Bound of it.
struct TFastResult {
  TExtended Hi;
  TExtended Lo;
  TExtended Bound;
};

namespace NElementaryFast {

// e^x takes the fast path for kExpFastMin <= abs(x) < kExpFastLimit: there e^x and the low
// part of it stay normal extended values, and x is no smaller than the double range can split.
constexpr TExtended kExpFastMin = 0x1p-70L;
constexpr TExtended kExpFastLimit = 11000;

// e^x for kExpFastMin <= abs(x) < kExpFastLimit.
TFastResult Exp(TExtended x, TPairProducts kind);

// ln x for a positive finite double x other than 1 (subnormals included).
TFastResult Ln(double x, TPairProducts kind);

}  // namespace NElementaryFast
