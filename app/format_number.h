// The text of a number as the program prints it: command-line output and report lines.
#pragma once

#include <string>

// The shortest text that reads back to the same double ("0.25", "1e+300",
// "3.141592653589793"), "-0" for negative zero and "nan" for every NaN.
std::string FormatNumber(double value);

// value with at most 4 significant digits, for a place or size the user reads at a glance:
// "0.35", "0.995", "3.2e10", "1e-5", "nan".
std::string FormatBrief(double value);
