// Decimal numbers as people type them: the one pattern of the number fields, options and lesson
// values, and C's strtod in the "C" locale, whatever the program's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// strtod in the "C" locale: the decimal point is '.', even after the program has taken its
// locale from the environment. Same contract as strtod (end, HUGE_VAL beyond the range).
double StrtodCLocale(const char* text, char** end);

// The parts of a decimal number: an optional sign, digits, an optional '.' with digits after
// it, and an optional 'E' or 'e' with an optional sign and at least one digit. No blanks, no
// hexadecimal, no "inf" or "nan".
struct TDecimalText {
  bool Negative = false;
  std::string_view Whole;     // the digits before the point
  std::string_view Fraction;  // the digits after it
  bool NegativeExponent = false;
  std::string_view Exponent;  // the digits of the exponent; empty without one
  // Whether the whole text follows the pattern and holds more than a sign. When it does not,
  // Whole and Fraction hold the digits read before the first character out of place.
  bool WellFormed = false;

  // Whether a digit stands before the exponent: "e5", "." and "-." have none.
  bool HasDigits() const { return !Whole.empty() || !Fraction.empty(); }
  // Whether the number is a whole one, judged on its digits rather than on a rounded value:
  // "1.5e1" is, "99.99999999999999999" is not.
  bool IsWhole() const;
};

// The parts of text, read from its first character.
TDecimalText ScanDecimal(std::string_view text);

// The number an option or a lesson value gives: text well-formed with a digit before any
// exponent, and its value, as strtod reads it in the "C" locale, finite. Nothing otherwise.
std::optional<double> ReadDecimal(std::string_view text);

// The plain text of the decimal number digits x 10^exponent, negative when negative: digits are
// decimal digits (leading zeros allowed), and the text has no exponent, no leading zeros before
// the point but one, and no trailing zeros after it: ("25", -3) gives "0.025", ("15", 2) "1500",
// a zero "0" whatever its sign.
std::string PlainDecimalText(bool negative, std::string_view digits, int exponent);
