// Dual numbers over the postfix program: each stack value carries its partial derivatives.
//
// The values are never recomputed here: each subexpression's value is the one the evaluator's
// run left on its stack at that step, which is what the evaluator gives for the program of that
// subexpression alone, so every value, and the formula's own, is the engine's to the bit. Only
// the derivatives are this file's arithmetic.
#include "formula/jacobian.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "formula/constants.h"
#include "fp/elementary.h"
#include "fp/extended.h"

namespace {

// A value of the stack with its derivatives. NaN in a derivative means "none"; it passes
// through every later step, since every operation with a NaN operand gives NaN.
struct TDual {
  double Value = 0.0;
  TExtended DX = 0.0L;
  TExtended DY = 0.0L;
  // Whether the subexpression reads X, and Y. A partial derivative by a variable it does not
  // read is 0 whatever its steps, since moving that variable repeats every step as it was.
  bool ReadsX = false;
  bool ReadsY = false;
};

constexpr TExtended kNone = std::numeric_limits<TExtended>::quiet_NaN();

// Beyond 2^63 the evaluator takes the sine and cosine as 0, a cut-off with no derivative.
constexpr double kTrigonometricLimit = 0x1p63;

// Whether the evaluator takes y as an integer exponent (repeated multiplication) rather than
// e^(y ln x): y integral and inside the signed 32-bit range.
bool IsIntegerExponent(double y) {
  return y >= -2147483648.0 && y <= 2147483647.0 && y == std::trunc(y);
}

// x^n in extended precision by repeated squaring; the reciprocal for n < 0, +infinity for 0.
TExtended ExtendedIntPower(TExtended x, int64_t n) {
  const bool reciprocal = n < 0;
  uint64_t e = reciprocal ? static_cast<uint64_t>(-n) : static_cast<uint64_t>(n);
  TExtended result = 1.0L;
  while (e != 0) {
    if ((e & 1) != 0) result *= x;
    x *= x;
    e >>= 1;
  }
  return reciprocal ? 1.0L / result : result;
}

bool IsConstant(const TDual& u) {
  return !u.ReadsX && !u.ReadsY;
}

// The derivative of f(u) is factor times the derivative of u.
void Chain(TDual& u, TExtended factor) {
  u.DX *= factor;
  u.DY *= factor;
}

// A rule may find no derivative where the argument ends (ABS at 0); by a variable the result
// does not read there is still the derivative 0.
void KeepUnreadAtZero(TDual& u) {
  if (!u.ReadsX) u.DX = 0.0L;
  if (!u.ReadsY) u.DY = 0.0L;
}

void MarkNone(TDual& u) {
  u.DX = kNone;
  u.DY = kNone;
}

// The derivative rules of the functions, by opcode: u holds the argument with its derivatives
// and takes the function's. u is not constant; the evaluator has accepted its value.
void DifferentiateFunction(uint8_t tag, TDual& u) {
  const double v = u.Value;
  const TExtended x = v;
  switch (tag) {
    case fnNeg: Chain(u, -1.0L); return;
    case fnSin:
      if (std::fabs(v) >= kTrigonometricLimit) return MarkNone(u);
      return Chain(u, CosExtended(v));
    case fnCos:
      if (std::fabs(v) >= kTrigonometricLimit) return MarkNone(u);
      return Chain(u, -SinExtended(v));
    case fnTan: {
      if (std::fabs(v) >= kTrigonometricLimit) return MarkNone(u);
      const TExtended cosine = CosExtended(v);
      return Chain(u, 1.0L / (cosine * cosine));
    }
    case fnExp: return Chain(u, ExpExtended(v));
    case fnLn: return Chain(u, 1.0L / x);  // accepted only above the tolerance
    case fnArcTan: return Chain(u, 1.0L / (1.0L + x * x));
    case fnSqr: return Chain(u, 2.0L * x);
    case fnSqrt:
      // sqrt has no derivative at 0 (nor at -0), and none on the left of it.
      if (!(v > 0)) return MarkNone(u);
      return Chain(u, 0.5L / sqrtl(x));
    case fnAbs:
      if (v == 0) return MarkNone(u);
      return Chain(u, v > 0 ? 1.0L : -1.0L);
    case fnArcSin:
    case fnArcCos: {
      // At -1 and 1 the evaluator answers, but the function ends there.
      if (!(std::fabs(v) < 1)) return MarkNone(u);
      const TExtended factor = 1.0L / sqrtl(1.0L - x * x);
      return Chain(u, tag == fnArcSin ? factor : -factor);
    }
    default:
      // FA is defined at integers only, and every other code is no function: no derivative.
      return MarkNone(u);
  }
}

// The derivative rules of the operators: left takes the result's derivatives, right holds the
// right operand and value the result. At least one operand is not constant.
void DifferentiateOperator(uint8_t tag, TDual& left, const TDual& right, double value) {
  const TExtended a = left.Value;
  const TExtended b = right.Value;
  switch (tag) {
    case '+':
      left.DX += right.DX;
      left.DY += right.DY;
      return;
    case '-':
      left.DX -= right.DX;
      left.DY -= right.DY;
      return;
    case '*':
      left.DX = left.DX * b + a * right.DX;
      left.DY = left.DY * b + a * right.DY;
      return;
    case '/':
      // The evaluator refuses a divisor below 1e-15 in size: on that border the quotient has
      // a value on one side only.
      if (!IsConstant(right) && std::fabs(right.Value) == 1e-15) return MarkNone(left);
      left.DX = (left.DX - value * right.DX) / b;
      left.DY = (left.DY - value * right.DY) / b;
      return;
    case '^': {
      if (IsConstant(right)) {
        if (IsIntegerExponent(right.Value)) {
          // n x^(n-1): 0 for n = 0, as x^0 is 1 everywhere.
          const auto n = static_cast<int64_t>(right.Value);
          if (n == 0) {
            left.DX = 0.0L;
            left.DY = 0.0L;
            return;
          }
          return Chain(left, static_cast<TExtended>(n) * ExtendedIntPower(a, n - 1));
        }
        // A real exponent: the evaluator accepted the base only above the tolerance.
        return Chain(left, b * ExpExtended((b - 1.0L) * LnExtended(left.Value)));
      }
      // A varying exponent needs e^(y ln x) all around the point, so a base above the
      // tolerance, whether or not the exponent is an integer here.
      if (!(a > kToleranceExtended)) return MarkNone(left);
      const TExtended power = ExpExtended(b * LnExtended(left.Value));
      const TExtended log = LnExtended(left.Value);
      const TExtended baseFactor = power * b / a;
      left.DX =
          IsConstant(left) ? power * log * right.DX : baseFactor * left.DX + power * log * right.DX;
      left.DY =
          IsConstant(left) ? power * log * right.DY : baseFactor * left.DY + power * log * right.DY;
      return;
    }
    default: return MarkNone(left);
  }
}

// The derivative rounded to double, kNoValue for none or beyond the double range.
double RoundDerivative(TExtended derivative) {
  const double rounded = static_cast<double>(derivative);
  return std::isfinite(rounded) ? rounded : kNoValue;
}

// Whether tag pushes a variable's value.
bool IsVariable(uint8_t tag) {
  switch (tag) {
    case 'X':
    case 'Y':
    case 'T':
    case 'R':
    case 'S':
    case 'Z':
    case 'K':
    case 'N': return true;
    default: return false;
  }
}

// Pushes a number or a variable's value: its derivative is 1 by the variable it is, 0 by every
// other. Written field by field: a whole TDual built aside and copied in would be read back
// in pieces other than those the extended unit stored, which the processor cannot forward.
void Push(TDual& pushed, double value, uint8_t tag) {
  pushed.Value = value;
  pushed.ReadsX = tag == 'X';
  pushed.ReadsY = tag == 'Y';
  pushed.DX = pushed.ReadsX ? 1.0L : 0.0L;
  pushed.DY = pushed.ReadsY ? 1.0L : 0.0L;
}

// Copies from into to field by field, for the same reason as Push.
void Store(const TDual& from, TDual& to) {
  to.Value = from.Value;
  to.DX = from.DX;
  to.DY = from.DY;
  to.ReadsX = from.ReadsX;
  to.ReadsY = from.ReadsY;
}

bool IsOperator(uint8_t tag) {
  return tag == '+' || tag == '-' || tag == '*' || tag == '/' || tag == '^';
}

}  // namespace

TFormulaDerivatives DifferentiateFormula(const TFormulaVariables& variables,
                                         const TFormulaCode& code) {
  TFormulaDerivatives result;
  // Written up to the run's last step before the steps are read: kept per thread, not
  // cleared (2 KB) at every call.
  thread_local TStepValues steps;
  result.Value = EvalFormulaSteps(variables, code, result.Error, steps);
  // A formula with an error text has no derivative, even when the engine still answers.
  if (!result.Error.empty()) return result;
  DifferentiateSteps(code, steps, result);
  return result;
}

void DifferentiateSteps(const TFormulaCode& code, const TStepValues& steps,
                        TFormulaDerivatives& derivatives) {
  // The evaluator ran the whole program without an error, so every slot finds its operands,
  // the program ends with exactly one value, and each step's value is there in steps.
  // As in the evaluator, the top of the stack is held in a local, which the compiler keeps in
  // registers: each step's derivatives feed the next, and a round trip of the extended values
  // through memory would lengthen every link. stack[0 ... depth - 1] holds the values below the
  // top; every slot is written before it is read, so the stack, kept per thread, is not cleared
  // (16 KB) at every call.
  thread_local TDual stack[256];
  int depth = 0;
  TDual top;
  for (std::size_t i = 0; i < code.size() && code[i].Tag != tagEnd; ++i) {
    const uint8_t tag = code[i].Tag;
    const double value = steps[i];
    if (tag == tagNumber || IsVariable(tag)) {
      Store(top, stack[depth++]);
      Push(top, value, tag);
    } else if (IsOperator(tag)) {
      TDual left;
      Store(stack[--depth], left);
      if (!IsConstant(left) || !IsConstant(top)) {
        DifferentiateOperator(tag, left, top, value);
        left.ReadsX = left.ReadsX || top.ReadsX;
        left.ReadsY = left.ReadsY || top.ReadsY;
        KeepUnreadAtZero(left);
      }
      left.Value = value;
      top = left;
    } else {
      if (!IsConstant(top)) {
        DifferentiateFunction(tag, top);
        KeepUnreadAtZero(top);
      }
      top.Value = value;
    }
  }
  derivatives.DX = RoundDerivative(top.DX);
  derivatives.DY = RoundDerivative(top.DY);
}

double JacobianDeterminant(const TFormulaDerivatives& first, const TFormulaDerivatives& second) {
  const TExtended determinant =
      static_cast<TExtended>(first.DX) * second.DY - static_cast<TExtended>(first.DY) * second.DX;
  return RoundDerivative(determinant);
}

TJacobian EvaluateJacobian(const TFormulaVariables& variables, const TFormulaCode& first,
                           const TFormulaCode& second) {
  TJacobian jacobian{
      .Rows = {DifferentiateFormula(variables, first), DifferentiateFormula(variables, second)}};
  jacobian.Determinant = JacobianDeterminant(jacobian.Rows[0], jacobian.Rows[1]);
  return jacobian;
}
