// Shortest round-trip formatting of doubles.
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
