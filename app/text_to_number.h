// Reading a number field of the panel: any text into a finite double, never failing.
#pragma once

#include <string>

// What a number field's text reads as. Value is always finite.
struct TNumberReading {
  double Value = 0.0;
  bool WellFormed = false;  // the whole text follows the number pattern (its digits optional)
  bool HasDigits = false;   // a digit was read before the exponent (so "e5" and "." have none)
  bool OutOfRange = false;  // the value lies beyond the double range, so Value is 0 instead
};

// Reads blanks, one sign, digits, '.' and digits, 'E' or 'e' with an optional sign and at least
// one digit, then the end. A well-formed text gives m * 10^(e - f): m the digits and f the count
// of fraction digits, m in extended precision times the extended number nearest to 10^(e - f),
// the product rounded to extended and then to double. Any other text gives the digits read
// before the first character out of place as one whole number, without sign, point or exponent
// (0 if none). A value that rounds beyond the double range gives 0 with OutOfRange. Any length of
// text; never throws.
TNumberReading ReadNumberText(const std::string& text);

// The value of ReadNumberText: the panel's conversion, which never fails and reports nothing.
double TextToNumber(const std::string& text);
