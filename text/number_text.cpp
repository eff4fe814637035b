// Reading decimal numbers: their pattern, and strtod bound to the "C" locale.
#include "text/number_text.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool AllZero(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

double StrtodCLocale(const char* text, char** end) {
  // Created once and kept for the whole run; the "C" locale always exists.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text, end, cLocale);
}

TDecimalText ScanDecimal(std::string_view text) {
  TDecimalText number;
  size_t p = 0;
  const auto digits = [&]() {
    const size_t start = p;
    while (p < text.size() && IsDigit(text[p])) ++p;
    return text.substr(start, p - start);
  };
  const auto sign = [&]() {
    const bool negative = p < text.size() && text[p] == '-';
    if (p < text.size() && (text[p] == '-' || text[p] == '+')) ++p;
    return negative;
  };
  number.Negative = sign();
  if (p == text.size()) return number;  // nothing, or a sign alone
  number.Whole = digits();
  if (p < text.size() && text[p] == '.') {
    ++p;
    number.Fraction = digits();
  }
  if (p < text.size() && (text[p] == 'E' || text[p] == 'e')) {
    ++p;
    number.NegativeExponent = sign();
    number.Exponent = digits();
    if (number.Exponent.empty()) return number;
  }
  number.WellFormed = p == text.size();
  return number;
}

bool TDecimalText::IsWhole() const {
  // The exponent moves the point; once it has moved past every digit, a larger one changes
  // nothing, so it is counted only that far.
  const size_t digits = Whole.size() + Fraction.size();
  size_t shift = 0;
  for (char c : Exponent) shift = std::min(10 * shift + static_cast<size_t>(c - '0'), digits + 1);
  if (!NegativeExponent) return AllZero(Fraction.substr(std::min(shift, Fraction.size())));
  return AllZero(Fraction) && AllZero(Whole.substr(Whole.size() - std::min(shift, Whole.size())));
}

std::optional<double> ReadDecimal(std::string_view text) {
  const TDecimalText number = ScanDecimal(text);
  if (!number.WellFormed || !number.HasDigits()) return std::nullopt;
  // strtod reads every text of the pattern to its end.
  const std::string copy(text);
  char* end = nullptr;
  const double value = StrtodCLocale(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string PlainDecimalText(bool negative, std::string_view digits, int exponent) {
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return "0";
  std::string text(digits.substr(first));
  if (exponent >= 0) {
    text.append(static_cast<size_t>(exponent), '0');
  } else {
    const size_t decimals = static_cast<size_t>(-static_cast<int64_t>(exponent));
    if (text.size() <= decimals) text.insert(0, decimals - text.size() + 1, '0');
    text.insert(text.size() - decimals, 1, '.');
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return negative ? "-" + text : text;
}
