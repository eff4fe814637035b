// Running a compiled w = f(z) with std::complex<double>, for its value and for f'(z).
#include "complex/complex_evaluator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool IsFinite(TComplex a) {
  return std::isfinite(a.real()) && std::isfinite(a.imag());
}
bool IsZero(TComplex a) {
  return a.real() == 0 && a.imag() == 0;
}

// The largest whole exponent that is multiplied out; every double beyond it is even and whole,
// and its power by EXP(w*LN(z)) is as good.
constexpr double kMaxWholeExponent = 9007199254740992.0;  // 2^53

// a to the power count >= 1 by squaring and multiplying, never multiplying by 1, so that a^1 is a,
// a^2 is a*a and a^3 is (a*a)*a, bit for bit.
TComplex WholePower(TComplex a, uint64_t count) {
  TComplex result;
  bool started = false;
  TComplex base = a;
  while (true) {
    if ((count & 1) != 0) {
      result = started ? result * base : base;
      started = true;
    }
    count >>= 1;
    if (count == 0) return result;
    base = base * base;
  }
}

// a^b as the language defines it (see EvalComplex).
std::optional<TComplex> Power(TComplex a, TComplex b) {
  const double n = b.real();
  if (b.imag() == 0 && std::trunc(n) == n && std::fabs(n) <= kMaxWholeExponent) {
    if (n == 0) return TComplex(1.0, 0.0);
    const TComplex power = WholePower(a, static_cast<uint64_t>(std::fabs(n)));
    if (n > 0) return power;
    if (IsZero(power)) return std::nullopt;
    return TComplex(1.0, 0.0) / power;
  }
  // 0^w: 0 where Re w > 0; otherwise there is no limit to take.
  if (IsZero(a)) {
    if (b.real() > 0) return TComplex(0.0, 0.0);
    return std::nullopt;
  }
  return std::exp(b * std::log(a));
}

// The value of + - * / ^ on a and b, with the square, the commonest power, taken straight.
inline std::optional<TComplex> Binary(uint8_t op, TComplex a, TComplex b) {
  switch (op) {
    case coAdd: return a + b;
    case coSub: return a - b;
    case coMul: return a * b;
    case coDiv:
      if (IsZero(b)) return std::nullopt;
      return a / b;
    default:
      if (b.real() == 2 && b.imag() == 0) return a * a;
      return Power(a, b);
  }
}

// The value of one operation on a (its only or first operand) and b (its second); nothing where
// the operation has no value there.
inline std::optional<TComplex> Apply(uint8_t op, TComplex a, TComplex b) {
  switch (op) {
    case coAdd:
    case coSub:
    case coMul:
    case coDiv:
    case coPow: return Binary(op, a, b);
    // 0 - a rather than -a, so that -1 is -1 + 0i and lies on the upper side of a cut, as 0 - 1.
    case coNeg: return TComplex(0.0 - a.real(), 0.0 - a.imag());
    case coSqrt: return std::sqrt(a);
    case coExp: return std::exp(a);
    case coLn: return std::log(a);
    case coSin: return std::sin(a);
    case coCos: return std::cos(a);
    case coTan: return std::tan(a);
    case coSinh: return std::sinh(a);
    case coCosh: return std::cosh(a);
    case coTanh: return std::tanh(a);
    case coArcSin: return std::asin(a);
    case coArcCos: return std::acos(a);
    case coArcTan: return std::atan(a);
    case coConj: return std::conj(a);
    case coRe: return TComplex(a.real(), 0.0);
    case coIm: return TComplex(a.imag(), 0.0);
    case coAbs: return TComplex(std::abs(a), 0.0);
    case coArg: return TComplex(std::arg(a), 0.0);
    default: return std::nullopt;
  }
}

// The value a leaf slot pushes: a number, i, the point or a parameter.
inline TComplex Leaf(const TComplexSlot& slot, const TComplexVariables& variables) {
  switch (slot.Op) {
    case coI: return TComplex(0.0, 1.0);
    case coZ: return variables.Z;
    case coX: return TComplex(variables.Z.real(), 0.0);
    case coY: return TComplex(variables.Z.imag(), 0.0);
    case coR: return TComplex(variables.R, 0.0);
    case coS: return TComplex(variables.S, 0.0);
    case coK: return TComplex(variables.K, 0.0);
    case coN: return TComplex(variables.N, 0.0);
    default: return TComplex(slot.Value, 0.0);
  }
}

// How many values an operation takes: two for + - * / ^, one for the prefix minus and the
// functions, none for a leaf.
constexpr std::array<uint8_t, 256> MakeOperands() {
  std::array<uint8_t, 256> operands{};
  for (int op = coAdd; op <= coPow; ++op) operands[op] = 2;
  for (int op = coNeg; op <= kLastComplexFunction; ++op) operands[op] = 1;
  return operands;
}
constexpr std::array<uint8_t, 256> kOperands = MakeOperands();

inline int Operands(uint8_t op) {
  return kOperands[op];
}

// The evaluator's stack: plain doubles, so that a run writes only what it uses.
struct TRawComplex {
  double Re;
  double Im;
};
constexpr size_t kStackSize = 256;

}  // namespace

std::optional<TComplex> EvalComplex(const TComplexCode& code, const TComplexVariables& variables) {
  TRawComplex stack[kStackSize];
  size_t depth = 0;
  const auto pop = [&] {
    const TRawComplex top = stack[--depth];
    return TComplex(top.Re, top.Im);
  };
  for (size_t i = 0; i < code.size(); ++i) {
    const uint8_t op = code[i].Op;
    if (op == coEnd) break;
    const int operands = Operands(op);
    // A program the compiler made always finds its operands and room; any other gives no value.
    if (depth < static_cast<size_t>(operands) || depth == kStackSize) return std::nullopt;
    std::optional<TComplex> value;
    if (operands == 0) {
      const TComplex leaf = Leaf(code[i], variables);
      // A leaf followed by an operator is that operator's second operand: taken at once, without
      // a trip through the stack (z^2, 1/z).
      const uint8_t next = i + 1 < code.size() ? code[i + 1].Op : uint8_t{coEnd};
      if (Operands(next) == 2 && depth >= 1) {
        if (!IsFinite(leaf)) return std::nullopt;
        value = Binary(next, pop(), leaf);
        ++i;
      } else {
        value = leaf;
      }
    } else if (operands == 2) {
      const TComplex b = pop();
      value = Binary(op, pop(), b);
    } else {
      value = Apply(op, pop(), TComplex());
    }
    if (!value || !IsFinite(*value)) return std::nullopt;
    stack[depth++] = {value->real(), value->imag()};
  }
  if (depth != 1) return std::nullopt;
  return TComplex(stack[0].Re, stack[0].Im);
}

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const TComplex kNoDerivative(kNaN, kNaN);

// The derivative of g(a) by the chain rule: da times g'(a); 0 where a does not change with z,
// whatever g'(a) is.
TComplex Chain(TComplex da, TComplex slope) {
  if (IsZero(da)) return TComplex(0.0, 0.0);
  return da * slope;
}

// The derivative of one operation with value value, given its operands and their derivatives.
TComplex DerivativeOf(uint8_t op, TComplex value, TComplex a, TComplex da, TComplex b,
                      TComplex db) {
  const TComplex one(1.0, 0.0);
  switch (op) {
    case coAdd: return da + db;
    case coSub: return da - db;
    case coMul: return da * b + a * db;
    case coDiv: return (da * b - a * db) / (b * b);
    case coPow: {
      if (IsZero(db)) {
        if (IsZero(da)) return TComplex(0.0, 0.0);
        const std::optional<TComplex> lower = Power(a, b - one);
        return lower ? b * *lower * da : kNoDerivative;
      }
      if (IsZero(a)) return kNoDerivative;
      return value * (db * std::log(a) + b * da / a);
    }
    case coNeg: return TComplex(0.0 - da.real(), 0.0 - da.imag());
    case coSqrt: return IsZero(value) ? Chain(da, kNoDerivative) : Chain(da, one / (2.0 * value));
    case coExp: return Chain(da, value);
    case coLn: return Chain(da, one / a);
    case coSin: return Chain(da, std::cos(a));
    case coCos: return Chain(da, -std::sin(a));
    case coTan: return Chain(da, one / (std::cos(a) * std::cos(a)));
    case coSinh: return Chain(da, std::cosh(a));
    case coCosh: return Chain(da, std::sinh(a));
    case coTanh: return Chain(da, one / (std::cosh(a) * std::cosh(a)));
    case coArcSin: return Chain(da, one / std::sqrt(one - a * a));
    case coArcCos: return Chain(da, -one / std::sqrt(one - a * a));
    case coArcTan: return Chain(da, one / (one + a * a));
    // Not complex differentiable: a derivative only where the argument does not move.
    default: return Chain(da, kNoDerivative);
  }
}

// The derivative of a leaf: 1 for z, none for x and y (not complex differentiable), 0 for the
// others.
TComplex LeafDerivative(uint8_t op) {
  switch (op) {
    case coZ: return TComplex(1.0, 0.0);
    case coX:
    case coY: return kNoDerivative;
    default: return TComplex(0.0, 0.0);
  }
}

}  // namespace

TComplexDerivative DifferentiateComplex(const TComplexCode& code,
                                        const TComplexVariables& variables) {
  struct TDual {
    TComplex Value;
    TComplex Slope;
  };
  TDual stack[kStackSize];
  size_t depth = 0;
  for (const TComplexSlot& slot : code) {
    if (slot.Op == coEnd) break;
    const int operands = Operands(slot.Op);
    TDual dual;
    if (operands == 0) {
      if (depth == kStackSize) return {};
      dual = {Leaf(slot, variables), LeafDerivative(slot.Op)};
    } else {
      if (depth < static_cast<size_t>(operands)) return {};
      TDual a = stack[--depth];
      TDual b;
      if (operands == 2) {
        b = a;
        a = stack[--depth];
      }
      const std::optional<TComplex> value = Apply(slot.Op, a.Value, b.Value);
      if (!value) return {};
      dual = {*value, DerivativeOf(slot.Op, *value, a.Value, a.Slope, b.Value, b.Slope)};
    }
    if (!IsFinite(dual.Value)) return {};
    stack[depth++] = dual;
  }
  if (depth != 1) return {};
  TComplexDerivative result{stack[0].Value, std::nullopt};
  if (IsFinite(stack[0].Slope)) result.Derivative = stack[0].Slope;
  return result;
}

std::optional<double> ComplexJacobianDeterminant(const std::optional<TComplex>& derivative) {
  if (!derivative) return std::nullopt;
  const double determinant = std::norm(*derivative);
  if (!std::isfinite(determinant)) return std::nullopt;
  return determinant;
}
