// Running a compiled w = f(z) with std::complex<double>, for its value and for f'(z).
#include "complex/complex_evaluator.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include <emmintrin.h>

namespace {

bool IsFinite(TComplex a) {
  return std::isfinite(a.real()) && std::isfinite(a.imag());
}
bool IsZero(TComplex a) {
  return a.real() == 0 && a.imag() == 0;
}

// Whether a part of an operand is of ordinary size, 2^-200 <= |part| < 2^201: far enough from
// both ends of the doubles that no step of a quotient, nor the library's scaling by powers of two,
// overflows or underflows.
bool Ordinary(double part) {
  const auto exponent = static_cast<uint32_t>((std::bit_cast<uint64_t>(part) >> 52) & 0x7ff);
  return exponent - (1023 - 200) <= 400;
}
bool OrdinaryOrZero(double part) {
  return Ordinary(part) || part == 0;
}

// a / b with the bits of std::complex<double>'s division, which is Smith's method: for operands of
// ordinary size, the few steps below. Taken inline, they spare the library call with its checks
// for the extremes, which the library still takes. (SSE2 masks: the program runs on x86-64 only.)
TComplex Divide(TComplex a, TComplex b) {
  const double ar = a.real();
  const double ai = a.imag();
  const double br = b.real();
  const double bi = b.imag();
  // All four tested at once, rather than with a branch each.
  const int ordinary =
      int{Ordinary(br)} & int{Ordinary(bi)} & int{OrdinaryOrZero(ar)} & int{OrdinaryOrZero(ai)};
  if (ordinary == 0) return a / b;
  // The ratio of the smaller part of b to the larger: the cases |br| < |bi| and the other made one
  // by choosing operands with a mask rather than by a branch that would follow the points.
  const __m128d realSmaller = _mm_cmplt_sd(_mm_set_sd(std::fabs(br)), _mm_set_sd(std::fabs(bi)));
  const auto choose = [realSmaller](double ifRealSmaller, double otherwise) {
    return _mm_cvtsd_f64(_mm_or_pd(_mm_and_pd(realSmaller, _mm_set_sd(ifRealSmaller)),
                                   _mm_andnot_pd(realSmaller, _mm_set_sd(otherwise))));
  };
  const double smaller = choose(br, bi);
  const double larger = choose(bi, br);
  const double ratio = smaller / larger;
  const double denominator = smaller * ratio + larger;
  const double arRatio = ar * ratio;
  const double aiRatio = ai * ratio;
  const double re = choose(arRatio, aiRatio) + choose(ai, ar);
  const double im = choose(aiRatio, ai) - choose(ar, arRatio);
  return {re / denominator, im / denominator};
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
    return Divide(TComplex(1.0, 0.0), power);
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
      return Divide(a, b);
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
// As deep as a program is long, so that a program the compiler made always finds room.
constexpr size_t kStackSize = std::tuple_size_v<TComplexCode>;

// What a step of a program does.
enum TStepCode : uint8_t {
  scPush,  // pushes its leaf
  // + - * / ^ with the top of the stack and the step's leaf
  scAddLeaf,
  scSubLeaf,
  scMulLeaf,
  scDivLeaf,
  scPowLeaf,
  scSquare,  // the top times itself: ^ with the number 2
  // + - * / ^ with the two values on top of the stack
  scAdd,
  scSub,
  scMul,
  scDiv,
  scPow,
  scApply,  // the function Op on the top of the stack
};

}  // namespace

TComplexProgram::TComplexProgram(const TComplexCode& code) {
  size_t depth = 0;
  for (size_t i = 0; i < code.size(); ++i) {
    const TComplexSlot& slot = code[i];
    if (slot.Op == coEnd) break;
    const int operands = Operands(slot.Op);
    if (depth < static_cast<size_t>(operands)) return;
    TStep& step = Steps_[Count_++];
    step.Slot = slot;
    if (operands == 0) {
      const uint8_t next = i + 1 < code.size() ? code[i + 1].Op : uint8_t{coEnd};
      if (Operands(next) == 2 && depth >= 1) {
        step.Code = static_cast<uint8_t>(scAddLeaf + (next - coAdd));
        if (next == coPow && slot.Op == coNumber && slot.Value == 2) step.Code = scSquare;
        ++i;
      } else {
        step.Code = scPush;
        ++depth;
      }
    } else if (operands == 2) {
      step.Code = static_cast<uint8_t>(scAdd + (slot.Op - coAdd));
      --depth;
    } else {
      step.Code = scApply;
    }
  }
  Runs_ = depth == 1;
}

std::optional<TComplex> TComplexProgram::Eval(const TComplexVariables& variables) const {
  if (!Runs_) return std::nullopt;
  // The top of the stack is held apart from the rest, so that a chain of operations never goes
  // through memory. There is always room: a program has no more leaves than slots.
  TRawComplex stack[kStackSize];
  size_t below = 0;  // values on the stack under the top
  TComplex top;
  const auto pop = [&] {
    const TRawComplex a = stack[--below];
    return TComplex(a.Re, a.Im);
  };
  for (size_t i = 0; i < Count_; ++i) {
    const TStep& step = Steps_[i];
    const auto leaf = [&] { return Leaf(step.Slot, variables); };
    // A leaf taken at once is checked as a pushed one would be.
    const auto finiteLeaf = [&]() -> std::optional<TComplex> {
      const TComplex value = leaf();
      if (!IsFinite(value)) return std::nullopt;
      return value;
    };
    std::optional<TComplex> value;
    switch (step.Code) {
      case scPush:
        if (i > 0) stack[below++] = {top.real(), top.imag()};
        value = leaf();
        break;
      case scAddLeaf:
        if (const auto b = finiteLeaf()) value = top + *b;
        break;
      case scSubLeaf:
        if (const auto b = finiteLeaf()) value = top - *b;
        break;
      case scMulLeaf:
        if (const auto b = finiteLeaf()) value = top * *b;
        break;
      case scDivLeaf:
        if (const auto b = finiteLeaf()) value = Binary(coDiv, top, *b);
        break;
      case scPowLeaf:
        if (const auto b = finiteLeaf()) value = Binary(coPow, top, *b);
        break;
      case scSquare: value = top * top; break;
      case scAdd: value = pop() + top; break;
      case scSub: value = pop() - top; break;
      case scMul: value = pop() * top; break;
      case scDiv: value = Binary(coDiv, pop(), top); break;
      case scPow: value = Binary(coPow, pop(), top); break;
      default: value = Apply(step.Slot.Op, top, TComplex());
    }
    if (!value || !IsFinite(*value)) return std::nullopt;
    top = *value;
  }
  return top;
}

std::optional<TComplex> EvalComplex(const TComplexCode& code, const TComplexVariables& variables) {
  return TComplexProgram(code).Eval(variables);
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
