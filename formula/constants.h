// The numeric constants of the formula language, built bit for bit.
#pragma once

#include "fp/extended.h"

// The double nearest to pi: what the name PI compiles to (bit pattern 400921FB54442D18).
inline constexpr double kFormulaPi = 0x1.921fb54442d18p+1;

// The evaluator's tolerance: the extended value nearest to 1e-15, significand
// 0x901D7CF73AB0ACD9 times 2^-113. No double lies between it and the double 1e-15, so for a
// double v both "v <= tolerance" and "v < tolerance" come to v < 1e-15.
inline constexpr TExtended kToleranceExtended = 0x901D7CF73AB0ACD9p-113L;

// The extended value nearest to pi/2 (significand 0xC90FDAA22168C235 times 2^-63), the base
// of ARCCOS inside the open interval.
inline constexpr TExtended kPiHalfExtended = 0xC90FDAA22168C235p-63L;

// Exact results of ARCSIN and ARCCOS at -1 and 1: the doubles nearest to pi/2 and pi.
inline constexpr double kPiHalfDouble = 0x1.921fb54442d18p+0;
inline constexpr double kPiDouble = kFormulaPi;
