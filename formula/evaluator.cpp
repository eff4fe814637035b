// A stack machine over the postfix slots; every step rounds as extended precision stored as double.
#include "formula/evaluator.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "formula/alphabet.h"
#include "formula/constants.h"
#include "formula/exact_arithmetic.h"
#include "formula/power_factorial.h"
#include "fp/elementary.h"
#include "fp/extended.h"

namespace {

// The tolerance as a double: for a double v, v < 1e-15 decides as v <= kToleranceExtended does,
// since no double lies between the two, and needs no extended compare.
constexpr double kToleranceDouble = 1e-15;
static_assert(kToleranceDouble > kToleranceExtended &&
                  kToleranceDouble - 0x1p-102 < kToleranceExtended,
              "the double tolerance and the double below it enclose the extended tolerance");

// Beyond 2^63 the sine and cosine are taken as 0, as the hardware functions leave them.
constexpr TExtended kTrigonometricLimit = 0x1p63L;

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
  return kNoValue;
}

TExtended SineOrZero(double v) {
  return std::fabs(v) >= kTrigonometricLimit ? 0.0L : SinExtended(v);
}
TExtended CosineOrZero(double v) {
  return std::fabs(v) >= kTrigonometricLimit ? 0.0L : CosExtended(v);
}

// arctan(v / sqrt(1 - v*v)) for abs(v) < 1, the shared core of ARCSIN and ARCCOS.
TExtended ArcSinCore(TExtended v) {
  return ArcTanExtended(v / sqrtl(1.0L - v * v));
}

// The costly functions as the evaluator stores them: the double of each, kNoValue for an
// argument refused with the function's message; faults leave as TFloatFault.
double SineOf(double v) {
  return StoreDouble(SineOrZero(v));
}
double CosineOf(double v) {
  return StoreDouble(CosineOrZero(v));
}
double ExponentialOf(double v) {
  return StoreDouble(ExpExtended(v));
}
double LogarithmOf(double v) {
  return v <= kToleranceExtended ? kNoValue : StoreDouble(LnExtended(v));
}
double ArcTangentOf(double v) {
  return StoreDouble(ArcTanExtended(v));
}
double TangentOf(double v) {
  const TExtended cosine = CosineOrZero(v);
  // Compared unrounded: a cosine below the tolerance is a pole, whatever its double.
  if (std::fabs(cosine) <= kToleranceExtended) return kNoValue;
  return StoreDouble(SineOrZero(v) / cosine);
}
double ArcSineOf(double v) {
  if (std::fabs(v) < 1) return StoreDouble(ArcSinCore(v));
  if (v == -1) return -kPiHalfDouble;
  if (v == 1) return kPiHalfDouble;
  return kNoValue;
}
double ArcCosineOf(double v) {
  if (std::fabs(v) < 1) return StoreDouble(kPiHalfExtended - ArcSinCore(v));
  if (v == -1) return kPiDouble;
  if (v == 1) return 0.0;
  return kNoValue;
}

// The last results of one costly function on one thread, by the bits of the argument: a grid
// line holds one coordinate constant, so its SIN or COS meets the same argument again and again.
// Direct-mapped; a hit gives the very double the function gave, since the key is the whole
// argument (-0 and +0 apart), and only values are kept: a refused argument or a fault is met
// anew each time.
class TFunctionMemo {
 public:
  struct TEntry {
    uint64_t Key;
    double Value;
  };

  // Empty: each entry holds a key that leads to another entry, so no argument finds it.
  constexpr TFunctionMemo() {
    for (std::size_t i = 0; i < kEntries; ++i) {
      uint64_t key = 0;
      while (IndexOf(key) == i) ++key;
      Entries_[i] = {key, 0.0};
    }
  }

  // The entry that holds key's value if any does: the one whose Key is key.
  TEntry& EntryFor(uint64_t key) { return Entries_[IndexOf(key)]; }

 private:
  static constexpr std::size_t kEntries = 16;
  static constexpr int kIndexBits = std::countr_zero(kEntries);

  // Fibonacci hashing: the top bits of the product depend on every bit of the key, so nearby
  // arguments, which differ in the low bits of the significand, spread over the entries.
  static constexpr std::size_t IndexOf(uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15) >> (64 - kIndexBits));
  }

  std::array<TEntry, kEntries> Entries_{};
};

// One memo per costly function, per thread: the view's sampler evaluates on two threads.
struct TFunctionMemos {
  TFunctionMemo Sin;
  TFunctionMemo Cos;
  TFunctionMemo Exp;
  TFunctionMemo Ln;
  TFunctionMemo ArcTan;
  TFunctionMemo Tan;
  TFunctionMemo ArcSin;
  TFunctionMemo ArcCos;
};

// Constant-initialised with nothing to destroy, so the loop reaches it with no guard.
constinit thread_local TFunctionMemos tMemos;

// The handlers of evaluator_loop.inc, each with the tag it runs, as X(Handler, tag). The loop
// has a label of each name; every tag not listed runs Bad.
#define NLT_EVALUATOR_HANDLERS(X) \
  X(Number, tagNumber)            \
  X(VariableK, 'K')               \
  X(VariableN, 'N')               \
  X(VariableR, 'R')               \
  X(VariableS, 'S')               \
  X(VariableT, 'T')               \
  X(VariableX, 'X')               \
  X(VariableY, 'Y')               \
  X(VariableZ, 'Z')               \
  X(Add, '+')                     \
  X(Subtract, '-')                \
  X(Multiply, '*')                \
  X(Divide, '/')                  \
  X(Power, '^')                   \
  X(Neg, fnNeg)                   \
  X(Sin, fnSin)                   \
  X(Cos, fnCos)                   \
  X(Exp, fnExp)                   \
  X(Ln, fnLn)                     \
  X(ArcTan, fnArcTan)             \
  X(Tan, fnTan)                   \
  X(Sqr, fnSqr)                   \
  X(Sqrt, fnSqrt)                 \
  X(Abs, fnAbs)                   \
  X(ArcSin, fnArcSin)             \
  X(ArcCos, fnArcCos)             \
  X(Fact, fnFact)                 \
  X(End, tagEnd)

// The index of each handler in the loop's jump table, hBad first.
#define NLT_HANDLER_INDEX(name, tag) h##name,
enum THandler : uint8_t { hBad, NLT_EVALUATOR_HANDLERS(NLT_HANDLER_INDEX) };
#undef NLT_HANDLER_INDEX

constexpr std::array<uint8_t, 256> MakeSlotHandlers() {
  std::array<uint8_t, 256> handlers{};  // hBad for every tag not listed
#define NLT_HANDLER_OF_TAG(name, tag) handlers[tag] = h##name;
  NLT_EVALUATOR_HANDLERS(NLT_HANDLER_OF_TAG)
#undef NLT_HANDLER_OF_TAG
  return handlers;
}

constexpr std::array<uint8_t, 256> kSlotHandlers = MakeSlotHandlers();

// The program runs with its top value in a register: the steps form one chain of dependent
// operations, and a round trip of the top through memory would lengthen every link of it.
// stack[1 ... depth - 1] holds the values below the top; stack[0] takes the empty stack's
// placeholder on the first push. Processors with fused multiply-add round + - * / and the
// square root by SSE, the others by the extended unit. With kRecordSteps each completed step
// also stores the top in *steps; without it the loop is the plain one, steps unused.
template <bool kRecordSteps>
[[gnu::target("fma")]] double RunFused(const TFormulaVariables& variables, const TFormulaCode& code,
                                       std::string& error, [[maybe_unused]] TStepValues* steps) {
  using TArithmetic = TFusedArithmetic;
#include "formula/evaluator_loop.inc"
}

template <bool kRecordSteps>
double RunExtended(const TFormulaVariables& variables, const TFormulaCode& code, std::string& error,
                   [[maybe_unused]] TStepValues* steps) {
  using TArithmetic = TExtendedArithmetic;
#include "formula/evaluator_loop.inc"
}

// The run by the given way, on a program whose error text is no compile error.
template <bool kRecordSteps>
double Run(TEvalArithmetic arithmetic, const TFormulaVariables& variables, const TFormulaCode& code,
           std::string& error, TStepValues* steps) {
  error.clear();
  return arithmetic == TEvalArithmetic::Fused && HasFusedMultiplyAdd()
             ? RunFused<kRecordSteps>(variables, code, error, steps)
             : RunExtended<kRecordSteps>(variables, code, error, steps);
}

#undef NLT_EVALUATOR_HANDLERS

}  // namespace

double EvalFormula(const TFormulaVariables& variables, const TFormulaCode& code,
                   std::string& error) {
  return EvalFormulaWith(TEvalArithmetic::Fused, variables, code, error);
}

double EvalFormulaWith(TEvalArithmetic arithmetic, const TFormulaVariables& variables,
                       const TFormulaCode& code, std::string& error) {
  if (IsCompileError(error)) return kNoValue;
  return Run<false>(arithmetic, variables, code, error, nullptr);
}

double EvalFormulaSteps(const TFormulaVariables& variables, const TFormulaCode& code,
                        std::string& error, TStepValues& steps) {
  if (IsCompileError(error)) return kNoValue;
  return Run<true>(TEvalArithmetic::Fused, variables, code, error, &steps);
}
