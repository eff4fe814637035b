// The true values of the elementary functions for the checks of the program's own: MPFR at 256
// bits, rounded once to extended. Built apart from the program (nlt_fp_reference) and reached
// another way than the slow path, so that a fault of either shows against the other.
#pragma once

#include "fp/extended.h"

namespace NElementaryReference {

enum class TFunction { Exp, Ln, Sin, Cos, ArcTan };

// The name of f as the formulas spell it: "EXP", "LN", "SIN", "COS", "ARCTAN".
const char* NameOf(TFunction f);

// f(x) rounded to the nearest extended value, ties to even, subnormals and overflow included.
TExtended Rounded(TFunction f, TExtended x);

// How far the true f(x) lies from the nearest midpoint between two extended values, in units in
// the last place of the result: 0 on a midpoint, 0.5 on an extended value. A small distance makes
// an argument whose last bit a sloppy rounding test gets wrong.
double MidpointDistance(TFunction f, TExtended x);

// (f(x) - base) * 2^scale, from f(x) at 256 bits, as the nearest double: with base an extended
// value near f(x) and 2^-scale its unit in the last place, where f(x) lies among the extended
// values, for a search that steps x towards a midpoint.
double ScaledDifference(TFunction f, TExtended x, TExtended base, int scale);

}  // namespace NElementaryReference
