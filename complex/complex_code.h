// The compiled form of a formula w = f(z): operation codes, slots and the values it reads.
#pragma once

#include <array>
#include <complex>
#include <cstdint>

#include "formula/formula_code.h"

using TComplex = std::complex<double>;

// What one slot of a compiled complex formula does. Operands come before their operation; a
// function takes one value from the stack, an operator two, a number or a variable none.
enum TComplexOp : uint8_t {
  coEnd,     // the end of the program
  coNumber,  // pushes the slot's Value (a real number)
  coI,       // pushes i
  coZ,       // pushes z = x + iy
  coX,       // pushes x, the real part of z
  coY,       // pushes y, the imaginary part of z
  coR,       // the parameters, each a real number
  coS,
  coK,
  coN,
  coAdd,
  coSub,
  coMul,
  coDiv,
  coPow,
  coNeg,  // the prefix minus: 0 - a
  coSqrt,
  coExp,
  coLn,
  coSin,
  coCos,
  coTan,
  coSinh,
  coCosh,
  coTanh,
  coArcSin,
  coArcCos,
  coArcTan,
  coConj,
  coRe,
  coIm,
  coAbs,
  coArg,
};

// The first and the last function code: those from coNeg to coArg take one value.
inline constexpr uint8_t kFirstComplexFunction = coSqrt;
inline constexpr uint8_t kLastComplexFunction = coArg;

// One slot of a compiled complex formula.
struct TComplexSlot {
  uint8_t Op = coEnd;
  double Value = 0.0;  // the number of a coNumber slot; 0 in every other slot
};

// A postfix program: runs from slot 0 up to the first coEnd. A plain value, copied whole; at
// most 255 slots, since the program must end with coEnd.
using TComplexCode = std::array<TComplexSlot, 256>;

// What a complex formula reads: the point z and the parameters R, S, K and N (Z is the point
// here, so the parameter Z is not read).
struct TComplexVariables {
  TComplex Z = 0.0;
  double R = 0.0;
  double S = 0.0;
  double K = 0.0;
  double N = 0.0;
};

// The variables of a run at z, with R, S, K and N as the real formulas read them.
inline TComplexVariables ComplexVariablesAt(TComplex z, const TFormulaVariables& variables) {
  return {.Z = z, .R = variables.R, .S = variables.S, .K = variables.K, .N = variables.N};
}
