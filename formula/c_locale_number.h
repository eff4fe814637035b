// Reading decimal numbers the way C's strtod does in the "C" locale, whatever the program's.
#pragma once

// strtod in the "C" locale: the decimal point is '.', even after the program has taken its
// locale from the environment. Same contract as strtod (end, HUGE_VAL beyond the range).
double StrtodCLocale(const char* text, char** end);
