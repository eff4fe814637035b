// A stack machine over the postfix slots, computing every step in extended precision.
#include "formula/evaluator.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "formula/alphabet.h"
#include "formula/constants.h"
#include "formula/exact_arithmetic.h"
#include "formula/power_factorial.h"
#include "fp/extended.h"

namespace {

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

// The tolerance as a double: for a double v, v < 1e-15 decides as v <= ToleranceExtended does,
// since no double lies between the two, and needs no extended compare.
constexpr double ToleranceDouble = 1e-15;
static_assert(ToleranceDouble > ToleranceExtended && ToleranceDouble - 0x1p-102 < ToleranceExtended,
              "the double tolerance and the double below it enclose the extended tolerance");

// Beyond 2^63 the sine and cosine are taken as 0, as the hardware functions leave them.
constexpr TExtended TrigonometricLimit = 0x1p63L;

// Whether y is an integer of the signed 32-bit range, setting n to it; decided as the
// rounding conversion decides. Inside the range truncation gives y back exactly when y is
// integral, with no library call; outside it the conversion rounds (and may raise
// InvalidOperation) to an n that differs from y.
inline bool IsInt32Value(double y, int32_t& n) {
  if (y >= -2147483648.0 && y <= 2147483647.0) [[likely]] {
    n = static_cast<int32_t>(y);
    return n == y;
  }
  n = RoundToInt32(y);
  return n == y;
}

[[gnu::cold, gnu::noinline]] double Fail(std::string& error, std::string_view message) {
  error = message;
  return NoValue;
}

TExtended SineExtended(TExtended v) {
  return std::fabs(v) >= TrigonometricLimit ? 0.0L : sinl(v);
}
TExtended CosineExtended(TExtended v) {
  return std::fabs(v) >= TrigonometricLimit ? 0.0L : cosl(v);
}

// arctan(v / sqrt(1 - v*v)) for abs(v) < 1, the shared core of ARCSIN and ARCCOS.
TExtended ArcSinCore(TExtended v) {
  return atanl(v / sqrtl(1.0L - v * v));
}

// The program runs with its top value in a register: the steps form one chain of dependent
// operations, and a round trip of the top through memory would lengthen every link of it.
// stack[1 ... depth - 1] holds the values below the top; stack[0] takes the empty stack's
// placeholder on the first push.
template <class TArithmetic>
[[gnu::always_inline]] inline double RunProgram(const TFormulaVariables& variables,
                                                const TFormulaCode& code, std::string& error) {
  // At most 256 slots are run and each pushes at most one value, so 256 entries suffice.
  double stack[256];
  int depth = 0;
  double top = 0.0;
  for (const TFormulaSlot& slot : code) {
    switch (slot.Tag) {
      case tagNumber:
        stack[depth++] = top;
        top = slot.Value;
        break;
      case 'K':
        stack[depth++] = top;
        top = variables.K;
        break;
      case 'N':
        stack[depth++] = top;
        top = variables.N;
        break;
      case 'R':
        stack[depth++] = top;
        top = variables.R;
        break;
      case 'S':
        stack[depth++] = top;
        top = variables.S;
        break;
      case 'T':
        stack[depth++] = top;
        top = variables.T;
        break;
      case 'X':
        stack[depth++] = top;
        top = variables.X;
        break;
      case 'Y':
        stack[depth++] = top;
        top = variables.Y;
        break;
      case 'Z':
        stack[depth++] = top;
        top = variables.Z;
        break;

      // An operator takes the value below the top as its left operand and leaves its result as
      // the new top.
      case '+':
        if (depth < 2) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        top = TArithmetic::Add(stack[--depth], top);
        break;
      case '-':
        if (depth < 2) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        top = TArithmetic::Subtract(stack[--depth], top);
        break;
      case '*':
        if (depth < 2) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        top = TArithmetic::Multiply(stack[--depth], top);
        break;
      case '/':
        if (depth < 2) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        if (std::fabs(top) < ToleranceDouble) [[unlikely]]
          return Fail(error, MessageDivisionByZero);
        top = TArithmetic::Divide(stack[--depth], top);
        break;
      case '^': {
        if (depth < 2) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const double y = top;
        const double x = stack[--depth];
        int32_t n = 0;
        if (IsInt32Value(y, n)) {
          // The square, the commonest power, is IntPower's one rounded product x * x.
          top = n == 2 ? TArithmetic::Multiply(x, x) : IntPower(x, n);
        } else if (x <= ToleranceExtended) [[unlikely]] {
          return Fail(error, MessageBadPowerBase);
        } else {
          top = StoreDouble(expl(y * logl(x)));
        }
        break;
      }

      // Every function replaces the top value; a depth of 0 means there is none to replace.
      case fnNeg:
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        top = -top;
        break;
      case fnSin:
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        top = StoreDouble(SineExtended(top));
        break;
      case fnCos:
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        top = StoreDouble(CosineExtended(top));
        break;
      case fnExp:
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        top = StoreDouble(expl(top));
        break;
      case fnLn:
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        if (top <= ToleranceExtended) [[unlikely]]
          return Fail(error, MessageBadLogArgument);
        top = StoreDouble(logl(top));
        break;
      case fnArcTan:
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        top = StoreDouble(atanl(top));
        break;
      case fnTan: {
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const TExtended cosine = CosineExtended(top);
        // Compared unrounded: a cosine below the tolerance is a pole, whatever its double.
        if (std::fabs(cosine) <= ToleranceExtended) [[unlikely]] {
          return Fail(error, MessageUndefinedTangent);
        }
        top = StoreDouble(SineExtended(top) / cosine);
        break;
      }
      case fnSqr:
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        top = TArithmetic::Multiply(top, top);
        break;
      case fnSqrt:
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        // Strictly below 0: -0 passes and keeps its sign.
        if (top < 0) [[unlikely]]
          return Fail(error, MessageNegativeSqrtArgument);
        top = TArithmetic::SquareRoot(top);
        break;
      case fnAbs:
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        top = std::fabs(top);
        break;
      case fnArcSin: {
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const double v = top;
        if (std::fabs(v) < 1) {
          top = StoreDouble(ArcSinCore(v));
        } else if (v == -1) {
          top = -PiHalfDouble;
        } else if (v == 1) {
          top = PiHalfDouble;
        } else {
          return Fail(error, MessageBadArcSinArgument);
        }
        break;
      }
      case fnArcCos: {
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const double v = top;
        if (std::fabs(v) < 1) {
          top = StoreDouble(PiHalfExtended - ArcSinCore(v));
        } else if (v == -1) {
          top = PiDouble;
        } else if (v == 1) {
          top = 0.0;
        } else {
          return Fail(error, MessageBadArcCosArgument);
        }
        break;
      }
      case fnFact: {
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const double v = top;
        if (v < 0) [[unlikely]]
          return Fail(error, MessageBadFactorialArgument);
        int32_t n = 0;
        if (!IsInt32Value(v, n)) [[unlikely]]
          return Fail(error, MessageBadFactorialArgument);
        top = Factorial(n);
        break;
      }

      case tagEnd:
        // The empty program of '()' has no value; a surplus is reported but still answered.
        if (depth < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        if (depth > 1) [[unlikely]]
          error = MessageEvalBadExpression;
        return top;

      default: return Fail(error, MessageEvalBadExpression);
    }
  }
  // No end marker in all 256 slots.
  return Fail(error, MessageEvalBadExpression);
}

// The same program twice: once for processors with fused multiply-add, which round + - * / and
// the square root by SSE, once for those without.
[[gnu::target("fma")]] double RunFused(const TFormulaVariables& variables, const TFormulaCode& code,
                                       std::string& error) {
  return RunProgram<TFusedArithmetic>(variables, code, error);
}

double RunExtended(const TFormulaVariables& variables, const TFormulaCode& code,
                   std::string& error) {
  return RunProgram<TExtendedArithmetic>(variables, code, error);
}

}  // namespace

double EvalFormula(const TFormulaVariables& variables, const TFormulaCode& code,
                   std::string& error) {
  if (IsCompileError(error)) return NoValue;
  error.clear();
  return HasFusedMultiplyAdd() ? RunFused(variables, code, error)
                               : RunExtended(variables, code, error);
}
