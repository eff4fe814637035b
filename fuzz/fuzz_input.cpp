// The path every fuzz input takes through the formula engine, with the contracts it checks.
#include "fuzz/fuzz_input.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/substitute_point.h"
#include "formula/alphabet.h"
#include "formula/checker.h"
#include "formula/compiler.h"
#include "formula/diagnosis.h"
#include "formula/evaluator.h"
#include "formula/jacobian.h"
#include "formula/token_reader.h"
#include "fp/float_fault.h"

namespace {

// Prints which contract broke and aborts, so that the fuzzer keeps the input as a crash; a
// contract that holds returns at once.
void Require(bool holds, const char* contract) {
  if (holds) return;
  std::fprintf(stderr, "formula engine broke its contract: %s\n", contract);
  std::abort();
}

// True only when error is, word for word, one of the nine evaluator messages listed; any other
// text, the compiler's messages included, gives false.
bool IsEvaluatorMessage(std::string_view error) {
  for (std::string_view message :
       {kMessageEvalBadExpression, kMessageDivisionByZero, kMessageBadPowerBase,
        kMessageBadLogArgument, kMessageUndefinedTangent, kMessageNegativeSqrtArgument,
        kMessageBadArcSinArgument, kMessageBadArcCosArgument, kMessageBadFactorialArgument}) {
    if (error == message) return true;
  }
  return false;
}

bool IsProgramTag(uint8_t tag) {
  return tag == tagNumber || (tag >= fnNeg && tag <= fnFact) ||
         std::string_view("KNRSTXYZ+-*/^").find(static_cast<char>(tag)) != std::string_view::npos;
}

// Reads the raw text token by token, as the compiler walks an encoded text. A raw '$' or '#'
// comes back as a tag equal to tagNumber or tagBadNumber; only a digit or '.' opens a number.
void ReadTokens(const std::string& text) {
  // Positions count from 1, so text[position - 1] is the token's first byte. For "12+x" the number
  // moves position from 1 to 3, '+' to 4 and 'x' to 5, which is size + 1, as the last check wants.
  int position = 1;
  double value = 0.0;
  uint8_t tag = 0;
  int length = 0;
  while (NextToken(text, position, value, tag, length)) {
    const char first = text[position - 1];
    if ((first >= '0' && first <= '9') || first == '.') {
      Require(tag == tagNumber || tag == tagBadNumber, "a digit or '.' opens a number");
      Require(length >= 1 && static_cast<size_t>(position - 1 + length) <= text.size(),
              "a number lies within its text");
      if (tag == tagNumber) Require(std::isfinite(value), "a number converts to a finite value");
      position += length;
    } else {
      Require(tag == static_cast<uint8_t>(first), "any other character is its own tag");
      ++position;
    }
  }
  Require(static_cast<size_t>(position) == text.size() + 1, "tokens cover the whole text");
}

// A result equal to kMessageBadExpression is a refusal and ends the check; any other result must
// be non-empty, except for a lone '+', and made only of digits, points, brackets, operators,
// variables, 'P' and function codes.
void CheckEncoding(const std::string& substituted) {
  const std::string encoded = CheckFormula(substituted);
  if (encoded == kMessageBadExpression) return;
  Require(!encoded.empty() || substituted == "+", "only a lone '+' encodes to nothing");
  for (char c : encoded) {
    const auto byte = static_cast<uint8_t>(c);
    const bool allowed = HasClass(c, ccDigit | ccPoint | ccBracket | ccOperator) ||
                         HasClass(c, ccVariable) || c == 'P' || (byte >= fnNeg && byte <= fnFact);
    Require(allowed, "an encoded formula holds only the compiler's alphabet");
  }
}

// The program is a fixed array of slots, and end stops at the first tagEnd. A refused formula must
// therefore have tagEnd in slot 0, and every slot from end onward must be a zero-valued end
// marker.
void CheckProgram(const TFormulaCode& code, const std::string& error) {
  Require(error.empty() || error == kMessageBadExpression || error == kMessageBadNumber,
          "the compiler reports only its own messages");
  size_t end = 0;
  while (end < code.size() && code[end].Tag != tagEnd) {
    Require(error.empty(), "a refused formula has an empty program");
    Require(IsProgramTag(code[end].Tag), "a program holds only handled tags");
    Require(code[end].Tag == tagNumber || code[end].Value == 0.0, "only numbers carry a value");
    ++end;
  }
  Require(end < code.size(), "a program ends with tagEnd");
  for (size_t i = end; i < code.size(); ++i) {
    Require(code[i].Tag == tagEnd && code[i].Value == 0.0, "after the end only end markers");
  }
}

// The diagnosis places an error on every text the compiler refuses, and what it suggests
// compiles.
void CheckDiagnosis(const std::string& text, const std::string& compileError) {
  // Each Error finding overwrites placed, so the last error decides; an empty text counts as
  // placed whatever its column.
  bool placed = false;
  for (const TFormulaFinding& finding : DiagnoseFormula(text)) {
    if (finding.Severity != TFindingSeverity::Error) continue;
    placed = finding.Column >= 1 || text.empty();
    if (finding.Suggestion.empty()) continue;
    std::string error;
    // A suggestion is typed text like the input, so it goes through SubstitutePoint before it is
    // compiled, just as the input does.
    CompileFormula(SubstitutePoint(finding.Suggestion), error);
    Require(error.empty(), "a suggestion compiles");
  }
  Require(compileError.empty() || placed, "a refused formula gets an error with its column");
}

// The outcome of one evaluation by one arithmetic: value bits, error text, fault.
struct TOutcome {
  // The defaulted == makes two outcomes equal only when their bits, error text and fault kind all
  // agree; a fault leaves Bits at 0.
  uint64_t Bits = 0;
  std::string Error;
  int Fault = -1;
  bool operator==(const TOutcome&) const = default;
};

TOutcome EvaluateWith(TEvalArithmetic arithmetic, const TFormulaVariables& variables,
                      const TFormulaCode& code, const std::string& compileError) {
  TOutcome outcome;
  outcome.Error = compileError;
  try {
    const double value = EvalFormulaWith(arithmetic, variables, code, outcome.Error);
    // Every NaN is "no value"; its payload does not matter.
    outcome.Bits = std::isnan(value) ? 1 : std::bit_cast<uint64_t>(value);
  } catch (const TFloatFault& fault) {
    outcome.Fault = static_cast<int>(fault.Kind());
  }
  return outcome;
}

void Evaluate(const TFormulaVariables& variables, const TFormulaCode& code,
              const std::string& compileError) {
  // Both arithmetics run the same program at the same point with the same starting error text.
  Require(EvaluateWith(TEvalArithmetic::Fused, variables, code, compileError) ==
              EvaluateWith(TEvalArithmetic::Extended, variables, code, compileError),
          "the fused and the extended arithmetic give the same bits, messages and faults");

  // EvalFormula receives the compiler's text too; a refused formula must come back with that text
  // unchanged and a NaN value.
  std::string error = compileError;
  double value = 0.0;
  try {
    value = EvalFormula(variables, code, error);
  } catch (const TFloatFault&) {
    // A fault is a legal end of an evaluation; the error text was emptied before it.
    Require(!IsCompileError(compileError), "a refused formula is not evaluated");
    Require(error.empty(), "a fault leaves the error text empty");
    return;
  }
  if (IsCompileError(compileError)) {
    Require(error == compileError && std::isnan(value), "a refused formula is not evaluated");
    return;
  }
  if (error.empty()) {
    Require(std::isfinite(value), "a successful evaluation yields a finite value");
  } else {
    Require(IsEvaluatorMessage(error), "the evaluator reports only its own messages");
    // Only with kMessageEvalBadExpression may the value be something other than NaN.
    if (error != kMessageEvalBadExpression) Require(std::isnan(value), "an error gives no value");
  }

  // The dual numbers run the same program: the engine's value to the bit and its error text,
  // and no derivative where there is an error.
  const TFormulaDerivatives derivatives = DifferentiateFormula(variables, code);
  // The values are compared by their bits, so 0.0 and -0.0 count as different; a NaN needs only a
  // NaN, as in EvaluateWith.
  Require(derivatives.Error == error &&
              (std::isnan(value)
                   ? std::isnan(derivatives.Value)
                   : std::bit_cast<uint64_t>(value) == std::bit_cast<uint64_t>(derivatives.Value)),
          "the derivatives come with the evaluator's own value and error text");
  if (!error.empty()) {
    Require(std::isnan(derivatives.DX) && std::isnan(derivatives.DY),
            "a formula with an error text has no derivative");
  }
}

// Three points: the all-default variables, one with small values of mixed sign, and one that holds
// 1e-300 in its second place.
constexpr std::array<TFormulaVariables, 3> kPoints = {{
    {},
    {1.5, -2.25, 0.5, 0, 0, 0, 0, 0},
    {-3.0, 1e-300, 1.0, 0, 0, 0, 0, 0},
}};

// The raw bytes as slots, to run programs no compiler would write.
TFormulaCode RawProgram(std::string_view bytes) {
  // Each slot takes the value at (tag + index) mod 11. For example, byte 'N' (78) at index 2 gives
  // 80 % 11 = 3, which is 2.0. Slots past the bytes stay value-initialised, and bytes past the
  // array are ignored.
  constexpr double kValues[] = {0.0, 1.0, -1.0, 2.0, 0.5, -0.0, 1e-15, 3.5, 1e300, -2.5, 31.0};
  TFormulaCode code{};
  for (size_t i = 0; i < bytes.size() && i < code.size(); ++i) {
    const auto tag = static_cast<uint8_t>(bytes[i]);
    code[i] = TFormulaSlot{tag, kValues[(tag + i) % std::size(kValues)]};
  }
  return code;
}

}  // namespace

void ReplayFormulaInput(std::string_view bytes) {
  const std::string text(bytes);
  ReadTokens(text);

  const std::string substituted = SubstitutePoint(text);
  Require(substituted.size() <= text.size(), "substitution never lengthens a text");
  CheckEncoding(substituted);

  // "left over" is none of the compiler's messages, so CheckProgram fails unless CompileFormula
  // sets the error text itself.
  std::string error = "left over";
  const TFormulaCode code = CompileFormula(substituted, error);
  CheckProgram(code, error);
  CheckDiagnosis(text, error);
  for (const TFormulaVariables& point : kPoints) Evaluate(point, code, error);

  const TFormulaCode raw = RawProgram(bytes);
  // The raw program runs with an empty compile error at the second point, so the evaluator's
  // contracts meet programs that no compiler writes.
  Evaluate(kPoints[1], raw, "");
}
