// Shortest round-trip formatting of doubles, and the brief form for the report.
#include "app/format_number.h"

#include <charconv>
#include <cmath>

std::string FormatNumber(double value) {
  // One spelling for every NaN, whatever its sign or payload.
  if (std::isnan(value)) return "nan";
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string FormatBrief(double value) {
  if (std::isnan(value)) return "nan";
  // As printf's %.4g, but in the C locale whatever the program's locale is.
  char text[32];
  const std::to_chars_result result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 4);
  // The exponent as the user writes it: "3.2e+10" becomes "3.2e10", "1e-05" becomes "1e-5".
  std::string brief(text, result.ptr);
  const size_t e = brief.find('e');
  if (e == std::string::npos) return brief;
  size_t digits = e + 1;
  if (brief[digits] == '+') {
    brief.erase(digits, 1);
  } else if (brief[digits] == '-') {
    ++digits;
  }
  while (digits + 1 < brief.size() && brief[digits] == '0') brief.erase(digits, 1);
  return brief;
}
