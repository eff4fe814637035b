// Reading a number field of the panel: any text into a finite double, never failing.
#pragma once

#include <string>

// What a number field's text reads as. Value is always finite.
struct TNumberReading {
  double Value = 0.0;
  bool WellFormed = false;  // the whole text is a number with at least one mantissa digit
  bool OutOfRange = false;  // the value lies beyond the double range, so Value is 0 instead
};

// Reads blanks, one sign, digits, '.' and digits, 'E' or 'e' with an optional sign and digits,
// then the end. A well-formed text gives m * 10^(e - f) rounded to a double (m the digits, f the
// count of fraction digits; both formed in extended precision); any other text gives the digits
// read before the first character out of place as one whole number, without sign, point or
// exponent (0 if none). A value that rounds beyond the double range gives 0 with OutOfRange.
// Any length of text; never throws.
TNumberReading ReadNumberText(const std::string& text);

// The value of ReadNumberText: the panel's conversion, which never fails and reports nothing.
double TextToNumber(const std::string& text);
