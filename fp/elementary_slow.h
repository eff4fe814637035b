// The slow path of the elementary functions: MPFR, the reference library for correctly
// rounded results, asked for a 64-bit significand rounded to nearest, ties to even, with the
// exponent range and subnormals of extended precision. Called where the fast path cannot
// decide the last bit, and by the checks that compare the fast path with the true values.
#pragma once

#include <cstdint>

#include "fp/extended.h"

namespace NElementarySlow {

// How many times the functions below ran on this thread since the last ResetCallCount: the
// validation program reads it around each fast call to see how often the fast path gave up.
uint64_t CallCount();
void ResetCallCount();

// Has MPFR's caches of the calling thread freed when it ends. Each function below does this;
// code that calls MPFR itself on a thread (the checks) calls it too.
void FreeCachesAtThreadEnd();

TExtended Exp(TExtended x);
TExtended Ln(double x);
TExtended Sin(double x);
TExtended Cos(double x);
TExtended ArcTan(TExtended x);

}  // namespace NElementarySlow
