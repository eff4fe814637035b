// The elementary functions of the formula engine, correctly rounded in extended precision: each
// returns the extended value nearest to the true result, ties to even, computed by the
// program's own code, so that every processor and every C library gives the same bits.
//
// The arguments are those the evaluator meets: the sine and cosine and the logarithm take the
// doubles of the stack, while the exponential (e^(y * ln x) of a real power) and the arc tangent
// (x / sqrt(1 - x*x) of ARCSIN and ARCCOS) also take extended values.
#pragma once

#include "fp/extended.h"

// e^x. Beyond the extended range the result is +infinity; below it, the nearest subnormal or 0.
// The same for a double, the same bits, without the extended argument's split.
TExtended ExpExtended(TExtended x);
TExtended ExpExtended(double x);

// ln x for x > 0. The evaluator refuses every other argument before it calls this.
TExtended LnExtended(double x);

// sin x and cos x for a finite x; the evaluator takes them as 0 from 2^63 on and never asks.
TExtended SinExtended(double x);
TExtended CosExtended(double x);

// arctan x, in (-pi/2, pi/2).
TExtended ArcTanExtended(TExtended x);
