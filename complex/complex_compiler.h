// The compiler of w = f(z): the typed text, read token by token, into a TComplexCode.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "complex/complex_code.h"
#include "formula/translatable.h"

// One name of the complex language and the slot it compiles to. Upper and lower case are the
// same; "PI" and "E" are numbers, the functions take one argument in brackets.
struct TComplexName {
  std::string_view Name;
  uint8_t Op;
  double Value = 0.0;  // of a coNumber
};

// Every name the language knows, the variables and constants first, then the functions.
extern const std::array<TComplexName, 28> kComplexNames;

// The kinds of problem the compiler finds, for the diagnosis's mends.
enum class TComplexProblem {
  None,
  Empty,
  Unexpected,  // a character that no token begins with
  BadNumber,
  UnknownName,
  MissingOperand,
  MissingOperator,  // two operands side by side
  NoBrackets,       // a function without '(' after it
  Unopened,
  Unclosed,
  TooLong,
};

// Why a text did not compile, and where.
struct TComplexError {
  TComplexProblem Problem = TComplexProblem::None;
  // 1-based column (in bytes) of the first character concerned; 0 when the text compiled.
  int Column = 0;
  // What is wrong, in English with its arguments; empty when the text compiled.
  TTranslatable Message;
  bool Failed() const { return Column != 0; }
};

// The most slots a program holds before its coEnd, and the deepest its operator stack grows.
inline constexpr int kComplexCapacity = 255;

// Compiles text by operator precedence: + and - below * and /, below the prefix minus's reach
// (which covers a whole product or power, -z^2 = -(z^2)), below ^ (from the left, as in the real
// formulas), below the functions. Blanks between tokens are skipped; ',' is a decimal point.
// On success error.Failed() is false; otherwise error names the leftmost problem and the
// result holds only coEnd slots. Any bytes are safe; the work is linear in the text's length.
TComplexCode CompileComplex(std::string_view text, TComplexError& error);
