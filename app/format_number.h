// The text of a number as the program prints it: command-line output and report lines.
#pragma once

#include <string>

// The shortest text that reads back to the same double ("0.25", "1e+300",
// "3.141592653589793"), "-0" for negative zero and "nan" for every NaN.
std::string FormatNumber(double value);

// value with at most 4 significant digits, for a place or size the user reads at a glance:
// "0.35", "0.995", "3.2e10", "1e-5", "nan".
std::string FormatBrief(double value);
// The same with at most significant (1 ... 17) significant digits: FormatSignificant(value, 4) is
// FormatBrief(value).
std::string FormatSignificant(double value, int significant);

// The shortest decimal text whose number lies less than half of pixel from value: what a gesture
// writes for a place it picked to the pixel, pixel being the size of one pixel in the plane
// ("4.412", not "4.411999999999"). Plain decimals ("-0.35", "1200") from 1e-6 to below 1e16, else
// "4.4e-12". FormatNumber(value) when pixel is not positive and finite or value not finite.
std::string FormatWithinPixel(double value, double pixel);
