// The evaluator of w = f(z) over std::complex<double>, and its derivative f'(z).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>

#include "complex/complex_code.h"

// The value of code at variables, or nothing where f has no value: a step whose result is not
// finite, a division by exactly 0, 0 to a power whose real part is not positive (and not a whole
// number), LN(0). Never throws; allocates nothing; never reads outside code or its fixed stack.
// Powers: z^w with w a whole number n (|n| <= 2^53) multiplies z by itself by squaring (z^2 is
// z*z bit for bit, z^-n is 1/z^n, z^0 is 1), so that a whole power of a Gaussian integer is exact
// and z^2 agrees with x^2 - y^2 + 2xyi of the real formulas, where std::pow goes through the
// exponential and the logarithm ((-1)^2 would be 1 - 2.4e-16i); any other w is EXP(w*LN(z)) on
// the principal branch. The functions are those of std::complex<double>, whose cuts are C99's;
// their last bits are the C library's.
std::optional<TComplex> EvalComplex(const TComplexCode& code, const TComplexVariables& variables);

// A compiled formula made ready to be run at many points, with the values EvalComplex gives: its
// operands checked once, and each leaf that an operator takes at once (z^2, 1/z) folded into that
// operator's step. A plain value; the default program has no value anywhere.
class TComplexProgram {
 public:
  TComplexProgram() = default;
  explicit TComplexProgram(const TComplexCode& code);

  std::optional<TComplex> Eval(const TComplexVariables& variables) const;

 private:
  struct TStep {
    uint8_t Code = 0;   // what the step does (see the evaluator)
    TComplexSlot Slot;  // the leaf it reads, or the function it applies
  };
  std::array<TStep, std::tuple_size_v<TComplexCode>> Steps_{};
  size_t Count_ = 0;
  bool Runs_ = false;  // whether every operation finds its operands and one value is left
};

// The value and the derivative f'(z) of code at variables.Z, by forward mode (dual numbers) over
// the same program.
struct TComplexDerivative {
  std::optional<TComplex> Value;  // as EvalComplex gives it
  // f'(z); nothing where f has no value, where a step has no derivative (x, y, CONJ, RE, IM, ABS
  // and ARG of an argument that depends on z are not complex differentiable, nor SQRT at 0) or
  // where the derivative is not finite.
  std::optional<TComplex> Derivative;
};
TComplexDerivative DifferentiateComplex(const TComplexCode& code,
                                        const TComplexVariables& variables);

// The Jacobian determinant of the map (x, y) -> (Re f, Im f) where f is complex differentiable:
// |f'(z)|^2. Nothing where f'(z) is nothing or the square leaves the double range.
std::optional<double> ComplexJacobianDeterminant(const std::optional<TComplex>& derivative);
