// The diagnosis of f(z): the compiler's first error, mended step by step where a rule knows how.
#include "complex/complex_diagnosis.h"

#include <cstddef>
#include <string_view>

#include "complex/complex_compiler.h"
#include "complex/complex_evaluator.h"
#include "text/slip.h"

namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsNameOrNumberCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == ',';
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// The names that are values, which a run of letters may be several of side by side ("iz").
bool IsValueName(std::string_view upper) {
  for (const TComplexName& name : kComplexNames) {
    if (name.Name == upper) return name.Op < kFirstComplexFunction;
  }
  return false;
}

// upper as value names side by side, each as typed in typed, joined by '*'; "" when it is not.
std::string SplitIntoValues(std::string_view typed) {
  std::string joined;
  size_t at = 0;
  while (at < typed.size()) {
    // The longer name first: PI before P.
    size_t length = typed.size() - at >= 2 && IsValueName(Upper(typed.substr(at, 2))) ? 2 : 1;
    if (!IsValueName(Upper(typed.substr(at, length)))) return "";
    if (!joined.empty()) joined += '*';
    joined += typed.substr(at, length);
    at += length;
  }
  return joined;
}

// The end of the run of name or number characters that starts at start.
size_t RunEnd(std::string_view text, size_t start) {
  size_t end = start;
  while (end < text.size() && IsNameOrNumberCharacter(text[end])) ++end;
  return end;
}

// The index of the ')' that closes the '(' at open, if there is one.
std::optional<size_t> ClosingBracket(std::string_view text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return std::nullopt;
}

// The text with one mend of the problem error found at its column, or nothing when no rule
// knows one.
std::optional<std::string> Mend(const std::string& text, const TComplexError& error) {
  const size_t at = static_cast<size_t>(error.Column - 1);
  if (at > text.size()) return std::nullopt;
  const std::string_view rest = std::string_view(text).substr(at);
  const auto replaced = [&](size_t length, std::string_view by) {
    return text.substr(0, at) + std::string(by) + text.substr(at + length);
  };
  if (error.Problem == TComplexProblem::MissingOperator) return replaced(0, "*");
  if (rest.starts_with("\xC2\xB2")) return replaced(2, "^2");
  if (rest.starts_with("\xC2\xB3")) return replaced(2, "^3");
  if (rest.starts_with("\xE2\x88\x92")) return replaced(3, "-");  // the minus sign
  if (rest.starts_with("\xC3\x97") || rest.starts_with("\xC2\xB7")) return replaced(2, "*");
  if (rest.starts_with("|")) {
    const size_t close = text.find('|', at + 1);
    if (close == std::string::npos) return std::nullopt;
    return text.substr(0, at) + "ABS(" + text.substr(at + 1, close - at - 1) + ")" +
           text.substr(close + 1);
  }
  if (error.Problem == TComplexProblem::UnknownName) {
    const size_t end = RunEnd(text, at);
    const std::string_view typed = std::string_view(text).substr(at, end - at);
    // Before a bracket a name is a function; else letters side by side are values ("iz").
    const bool beforeBracket = end < text.size() && text[end] == '(';
    const std::string upper = Upper(typed);
    // The real formulas' square: SQR(a) is (a)^2, not SQRT, one slip away.
    if (upper == "SQR" && beforeBracket) {
      const std::optional<size_t> close = ClosingBracket(text, end);
      if (!close) return std::nullopt;
      return text.substr(0, at) + text.substr(end, *close + 1 - end) + "^2" +
             text.substr(*close + 1);
    }
    std::optional<std::string> function;
    for (const TComplexName& name : kComplexNames) {
      if (name.Op >= kFirstComplexFunction && IsOneSlipApart(upper, name.Name)) {
        function = replaced(typed.size(), name.Name);
        break;
      }
    }
    if (beforeBracket && function) return function;
    const std::string split = SplitIntoValues(typed);
    if (!split.empty()) return replaced(typed.size(), split);
    if (function) return function;
    return std::nullopt;
  }
  if (error.Problem == TComplexProblem::NoBrackets) {
    size_t start = RunEnd(text, at);
    while (start < text.size() && text[start] == ' ') ++start;
    const size_t end = RunEnd(text, start);
    if (end == start) return std::nullopt;
    return text.substr(0, RunEnd(text, at)) + "(" + text.substr(start, end - start) + ")" +
           text.substr(end);
  }
  return std::nullopt;
}

// Whether 0 lies in the closed triangle a, b, c: on the same side of each edge as the third
// vertex, or on the edge.
bool HoldsOrigin(const std::array<TComplex, 3>& triangle) {
  const auto side = [](TComplex p, TComplex q) {
    // The sign of the cross product of q - p with 0 - p.
    return (q.real() - p.real()) * (0.0 - p.imag()) - (q.imag() - p.imag()) * (0.0 - p.real());
  };
  const double d1 = side(triangle[0], triangle[1]);
  const double d2 = side(triangle[1], triangle[2]);
  const double d3 = side(triangle[2], triangle[0]);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// How many mends a suggestion may take, one problem after another: enough for a formula written
// as on paper, few enough to stay linear in the text's length.
constexpr int kMostMends = 16;

}  // namespace

std::vector<TFormulaFinding> DiagnoseComplex(const std::string& typed,
                                             const std::optional<std::array<TComplex, 3>>& triangle,
                                             const TComplexVariables& parameters) {
  TComplexError error;
  const TComplexCode code = CompileComplex(typed, error);
  if (error.Failed()) {
    TFormulaFinding finding{TFindingSeverity::Error, error.Column, "", error.Message};
    std::string mended = typed;
    TComplexError left = error;
    for (int mends = 0; mends < kMostMends && left.Failed(); ++mends) {
      const std::optional<std::string> next = Mend(mended, left);
      if (!next) break;
      mended = *next;
      CompileComplex(mended, left);
    }
    if (!left.Failed()) finding.Suggestion = mended;
    return {finding};
  }
  std::vector<TFormulaFinding> findings;
  if (triangle && HoldsOrigin(*triangle)) {
    TComplexVariables atOrigin = parameters;
    atOrigin.Z = 0.0;
    if (!EvalComplex(code, atOrigin)) {
      findings.push_back(
          {TFindingSeverity::Note, 0, "",
           NLT_TR("Complex",
                  "f has no value at z = 0, which lies in the triangle: the image breaks there")});
    }
  }
  return findings;
}
