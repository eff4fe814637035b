// The vocabulary of the formula language: its characters, names, codes and messages.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formula/formula_code.h"

// Character classes of the formula language, one bit each, combined in kCharacterClasses.
enum TCharacterClass : uint8_t {
  ccDigit = 1 << 0,         // 0 ... 9
  ccPoint = 1 << 1,         // the decimal point '.'
  ccBracket = 1 << 2,       // ( )
  ccOperator = 1 << 3,      // + - * / ^
  ccLetter = 1 << 4,        // the eighteen letters that occur in a variable or a name
  ccNameStart = 1 << 5,     // a letter that may open a name
  ccVariable = 1 << 6,      // a letter that is a variable on its own
  ccAfterOperator = 1 << 7  // may not follow an operator at once: ) * + - / ^
};

namespace formula_detail {
constexpr std::array<uint8_t, 256> MakeCharacterClasses() {
  std::array<uint8_t, 256> classes{};
  for (unsigned char c = '0'; c <= '9'; ++c) classes[c] |= ccDigit;
  classes['.'] |= ccPoint;
  classes['('] |= ccBracket;
  classes[')'] |= ccBracket | ccAfterOperator;
  for (unsigned char c : std::string_view("+-*/^")) classes[c] |= ccOperator | ccAfterOperator;
  for (unsigned char c : std::string_view("ABCEFIKLNOPQRSTXYZ")) classes[c] |= ccLetter;
  for (unsigned char c : std::string_view("ACEFKLNPRSTXYZ")) classes[c] |= ccNameStart;
  for (unsigned char c : std::string_view("KNRSTXYZ")) classes[c] |= ccVariable;
  return classes;
}
}  // namespace formula_detail

// The classes of every byte; a byte outside the source alphabet has none of the first five.
inline constexpr std::array<uint8_t, 256> kCharacterClasses =
    formula_detail::MakeCharacterClasses();

// Whether byte c belongs to any of the classes in mask.
constexpr bool HasClass(char c, uint8_t mask) {
  return (kCharacterClasses[static_cast<unsigned char>(c)] & mask) != 0;
}

// Whether c may stand in a formula once lower case has been raised and ',' made '.'.
constexpr bool IsSourceCharacter(char c) {
  return HasClass(c, ccDigit | ccPoint | ccBracket | ccOperator | ccLetter);
}

// Whether c is a letter of either case; a name in a formula is a run of them.
constexpr bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether P[1] or P[2] (in either case) stands at i of a formula as typed: the panel turns it
// into X or Y before the checker sees the text, so these four characters are one operand.
constexpr bool IsCoordinateAt(std::string_view text, size_t i) {
  return i + 3 < text.size() && (text[i] == 'P' || text[i] == 'p') && text[i + 1] == '[' &&
         (text[i + 2] == '1' || text[i + 2] == '2') && text[i + 3] == ']';
}

// The end of the name that opens at start: the letter there and every letter after it, up to a
// P[1] or P[2]. The checker sees only the source alphabet, so there its letters are ccLetter.
constexpr size_t NameEnd(std::string_view text, size_t start) {
  size_t end = start + 1;
  while (end < text.size() && IsAsciiLetter(text[end]) && !IsCoordinateAt(text, end)) ++end;
  return end;
}

// The functions are entries 1 to kLastFunction of FunctionNames.
inline constexpr size_t kLastFunction = 12;

// The names a formula may use. Entries 0 to kLastFunction are looked up by the checker; "E"
// never matches, since a one-letter name must be a variable, and "PI" is recognised on its own.
inline constexpr std::array<std::string_view, 14> FunctionNames = {
    "E",      "ABS",    "SIN", "SQR", "SQRT", "COS", "ARCTAN",
    "ARCSIN", "ARCCOS", "EXP", "LN",  "TAN",  "FA",  "PI"};

// The code each entry of FunctionNames encodes to; 0 for "E" and "PI", which have none.
inline constexpr std::array<uint8_t, 14> kFunctionCodes = {
    0,        fnAbs,    fnSin, fnSqr, fnSqrt, fnCos,  fnArcTan,
    fnArcSin, fnArcCos, fnExp, fnLn,  fnTan,  fnFact, 0};

// Index into FunctionNames of the looked-up entry equal to name, or -1.
constexpr int FindFunctionName(std::string_view name) {
  for (int i = 0; i <= static_cast<int>(kLastFunction); ++i) {
    if (FunctionNames[i] == name) return i;
  }
  return -1;
}

// The front end's messages: the checker's and the compiler's. Plain ASCII.
inline constexpr std::string_view kMessageBadExpression = "Chybny vyraz";
inline constexpr std::string_view kMessageBadNumber = "Chybne cislo";

// The evaluator's messages, UTF-8 with their diacritics. "Chybný výraz" differs from the
// front end's "Chybny vyraz", so it never stops a later evaluation.
inline constexpr std::string_view kMessageEvalBadExpression = "Chybný výraz";
inline constexpr std::string_view kMessageDivisionByZero = "Dělení nulou";
inline constexpr std::string_view kMessageBadPowerBase = "Nepřípustný základ reálné mocniny";
inline constexpr std::string_view kMessageBadLogArgument = "Nepřípustný argument logaritmu";
inline constexpr std::string_view kMessageUndefinedTangent = "Nedefinovaný tangens";
inline constexpr std::string_view kMessageNegativeSqrtArgument = "Záporný argument odmocniny";
inline constexpr std::string_view kMessageBadArcSinArgument = "Nepřípustný argument arcsin";
inline constexpr std::string_view kMessageBadArcCosArgument = "Nepřípustný argument arccos";
inline constexpr std::string_view kMessageBadFactorialArgument = "Nepřípustný argument faktoriálu";

// The source must be read as UTF-8 for these texts to hold the right bytes.
static_assert(kMessageDivisionByZero.size() == 14, "messages must be compiled as UTF-8");

static_assert(kMessageBadNumber.size() == kMessageBadExpression.size());

// Whether error holds one of the front end's messages, which stop every evaluation.
inline bool IsCompileError(std::string_view error) {
  return error.size() == kMessageBadExpression.size() &&
         (error == kMessageBadExpression || error == kMessageBadNumber);
}
