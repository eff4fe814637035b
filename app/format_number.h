// The text of a number as the program prints it: command-line output and report lines.
#pragma once

#include <string>

// The shortest text that reads back to the same double ("0.25", "1e+300",
// "3.141592653589793"), "-0" for negative zero and "nan" for every NaN.
std::string FormatNumber(double value);
