// A stack machine over the postfix slots, computing every step in extended precision.
#include "formula/evaluator.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "formula/alphabet.h"
#include "formula/constants.h"
#include "formula/power_factorial.h"
#include "fp/extended.h"

namespace {

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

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

}  // namespace

double EvalFormula(const TFormulaVariables& variables, const TFormulaCode& code,
                   std::string& error) {
  if (IsCompileError(error)) return NoValue;
  error.clear();

  // At most 256 slots are run and each pushes at most one value, so 256 entries suffice.
  double stack[256];
  int top = -1;
  for (const TFormulaSlot& slot : code) {
    switch (slot.Tag) {
      case tagNumber: stack[++top] = slot.Value; break;
      case 'K': stack[++top] = variables.K; break;
      case 'N': stack[++top] = variables.N; break;
      case 'R': stack[++top] = variables.R; break;
      case 'S': stack[++top] = variables.S; break;
      case 'T': stack[++top] = variables.T; break;
      case 'X': stack[++top] = variables.X; break;
      case 'Y': stack[++top] = variables.Y; break;
      case 'Z': stack[++top] = variables.Z; break;

      case '+':
        if (top < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        --top;
        stack[top] = StoreDouble(static_cast<TExtended>(stack[top]) + stack[top + 1]);
        break;
      case '-':
        if (top < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        --top;
        stack[top] = StoreDouble(static_cast<TExtended>(stack[top]) - stack[top + 1]);
        break;
      case '*':
        if (top < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        --top;
        stack[top] = StoreDouble(static_cast<TExtended>(stack[top]) * stack[top + 1]);
        break;
      case '/': {
        if (top < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const double y = stack[top--];
        if (std::fabs(y) < ToleranceExtended) [[unlikely]]
          return Fail(error, MessageDivisionByZero);
        stack[top] = StoreDouble(static_cast<TExtended>(stack[top]) / y);
        break;
      }
      case '^': {
        if (top < 1) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const double y = stack[top--];
        const double x = stack[top];
        int32_t n = 0;
        if (IsInt32Value(y, n)) {
          stack[top] = IntPower(x, n);
        } else if (x <= ToleranceExtended) [[unlikely]] {
          return Fail(error, MessageBadPowerBase);
        } else {
          stack[top] = StoreDouble(expl(y * logl(x)));
        }
        break;
      }

      // Every function replaces the top value; -1 depth means there is none to replace.
      case fnNeg:
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        stack[top] = -stack[top];
        break;
      case fnSin:
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        stack[top] = StoreDouble(SineExtended(stack[top]));
        break;
      case fnCos:
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        stack[top] = StoreDouble(CosineExtended(stack[top]));
        break;
      case fnExp:
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        stack[top] = StoreDouble(expl(stack[top]));
        break;
      case fnLn:
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        if (stack[top] <= ToleranceExtended) [[unlikely]]
          return Fail(error, MessageBadLogArgument);
        stack[top] = StoreDouble(logl(stack[top]));
        break;
      case fnArcTan:
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        stack[top] = StoreDouble(atanl(stack[top]));
        break;
      case fnTan: {
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const TExtended cosine = CosineExtended(stack[top]);
        // Compared unrounded: a cosine below the tolerance is a pole, whatever its double.
        if (std::fabs(cosine) <= ToleranceExtended) [[unlikely]] {
          return Fail(error, MessageUndefinedTangent);
        }
        stack[top] = StoreDouble(SineExtended(stack[top]) / cosine);
        break;
      }
      case fnSqr:
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        stack[top] = StoreDouble(static_cast<TExtended>(stack[top]) * stack[top]);
        break;
      case fnSqrt:
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        // Strictly below 0: -0 passes and keeps its sign.
        if (stack[top] < 0) [[unlikely]]
          return Fail(error, MessageNegativeSqrtArgument);
        stack[top] = StoreDouble(sqrtl(stack[top]));
        break;
      case fnAbs:
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        stack[top] = std::fabs(stack[top]);
        break;
      case fnArcSin: {
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const double v = stack[top];
        if (std::fabs(v) < 1) {
          stack[top] = StoreDouble(ArcSinCore(v));
        } else if (v == -1) {
          stack[top] = -PiHalfDouble;
        } else if (v == 1) {
          stack[top] = PiHalfDouble;
        } else {
          return Fail(error, MessageBadArcSinArgument);
        }
        break;
      }
      case fnArcCos: {
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const double v = stack[top];
        if (std::fabs(v) < 1) {
          stack[top] = StoreDouble(PiHalfExtended - ArcSinCore(v));
        } else if (v == -1) {
          stack[top] = PiDouble;
        } else if (v == 1) {
          stack[top] = 0.0;
        } else {
          return Fail(error, MessageBadArcCosArgument);
        }
        break;
      }
      case fnFact: {
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        const double v = stack[top];
        if (v < 0) [[unlikely]]
          return Fail(error, MessageBadFactorialArgument);
        int32_t n = 0;
        if (!IsInt32Value(v, n)) [[unlikely]]
          return Fail(error, MessageBadFactorialArgument);
        stack[top] = Factorial(n);
        break;
      }

      case tagEnd:
        // The empty program of '()' has no value; a surplus is reported but still answered.
        if (top < 0) [[unlikely]]
          return Fail(error, MessageEvalBadExpression);
        if (top > 0) [[unlikely]]
          error = MessageEvalBadExpression;
        return stack[top];

      default: return Fail(error, MessageEvalBadExpression);
    }
  }
  // No end marker in all 256 slots.
  return Fail(error, MessageEvalBadExpression);
}
