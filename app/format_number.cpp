// Shortest round-trip formatting of doubles, and the brief form for the report.
#include "app/format_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "fp/extended.h"
#include "text/number_text.h"

std::string FormatNumber(double value) {
  // One spelling for every NaN, whatever its sign or payload.
  if (std::isnan(value)) return "nan";
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string FormatBrief(double value) {
  return FormatSignificant(value, 4);
}

std::string FormatSignificant(double value, int significant) {
  if (std::isnan(value)) return "nan";
  // As printf's %.<digits>g, but in the C locale whatever the program's locale is.
  char text[40];
  const std::to_chars_result result = std::to_chars(
      text, text + sizeof text, value, std::chars_format::general, std::clamp(significant, 1, 17));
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

namespace {

// The text of the decimal digits x 10^exponent: plain while its leading digit stands from 1e-6
// to 1e15, else one digit, the point and the rest, then the power of ten.
std::string DecimalText(bool negative, const std::string& digits, int exponent) {
  const int leading = exponent + static_cast<int>(digits.size()) - 1;
  if (leading >= -6 && leading <= 15) return PlainDecimalText(negative, digits, exponent);
  const std::string mantissa =
      PlainDecimalText(negative, digits, 1 - static_cast<int>(digits.size()));
  return mantissa + "e" + std::to_string(leading);
}

// value rounded to significant digits (1 ... 17), as its digits and the exponent of the last.
struct TRounded {
  std::string Digits;
  int Exponent = 0;
  double Value = 0;
};

TRounded RoundToDigits(double value, int significant) {
  char text[40];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, std::fabs(value),
                                                    std::chars_format::scientific, significant - 1);
  const std::string written(text, result.ptr);
  const size_t e = written.find('e');
  TRounded rounded;
  for (size_t i = 0; i < e; ++i) {
    if (written[i] != '.') rounded.Digits += written[i];
  }
  rounded.Exponent = std::atoi(written.c_str() + e + 1) - (significant - 1);
  double read = 0;
  std::from_chars(written.data(), written.data() + written.size(), read);
  rounded.Value = std::copysign(read, value);
  return rounded;
}

}  // namespace

std::string FormatWithinPixel(double value, double pixel) {
  const TExtended half = std::fabs(static_cast<TExtended>(pixel)) / 2;
  if (!std::isfinite(value) || !(half > 0) || !std::isfinite(half)) return FormatNumber(value);
  const auto near = [&](double candidate) {
    return std::fabs(static_cast<TExtended>(candidate) - value) < half;
  };
  if (near(0)) return "0";
  // The power of ten above the leading digit (0.0006 to 0.001), then one digit more at each
  // turn: the first that lands near enough is the shortest.
  const int power = RoundToDigits(value, 1).Exponent + 1;
  const std::string powerText = "1e" + std::to_string(power);
  double above = 0;
  std::from_chars(powerText.data(), powerText.data() + powerText.size(), above);
  if (near(std::copysign(above, value))) return DecimalText(value < 0, "1", power);
  for (int significant = 1; significant <= 17; ++significant) {
    const TRounded rounded = RoundToDigits(value, significant);
    if (near(rounded.Value)) return DecimalText(value < 0, rounded.Digits, rounded.Exponent);
  }
  return FormatNumber(value);
}
