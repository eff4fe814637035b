// Reading numbers and single-character tokens of an encoded formula.
#include "formula/token_reader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "formula/formula_code.h"
#include "text/number_text.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Digits with at most one decimal point, then optionally 'E', a sign and at least one digit.
bool IsDecimalReal(std::string_view number) {
  size_t i = 0;
  bool digits = false;
  bool point = false;
  for (; i < number.size(); ++i) {
    if (IsDigit(number[i])) {
      digits = true;
    } else if (number[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i == number.size()) return true;
  if (number[i] != 'E') return false;
  ++i;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
  const size_t exponent = i;
  while (i < number.size() && IsDigit(number[i])) ++i;
  return i > exponent && i == number.size();
}

// The end of the number that starts at index start: past a run of digits and points, where
// an 'E' and a sign right after the 'E' are stepped over.
size_t NumberEnd(const std::string& text, size_t start) {
  const auto at = [&text](size_t i) { return i < text.size() ? text[i] : '\0'; };
  size_t i = start;
  do {
    ++i;
    if (at(i) == 'E') ++i;
    if ((at(i) == '+' || at(i) == '-') && at(i - 1) == 'E') ++i;
  } while (IsDigit(at(i)) || at(i) == '.');
  return i;
}

}  // namespace

bool NextToken(const std::string& text, int position, double& value, uint8_t& tag, int& length) {
  if (position < 1 || static_cast<size_t>(position) > text.size()) return false;
  const size_t start = static_cast<size_t>(position) - 1;
  const char c = text[start];
  if (!IsDigit(c) && c != '.') {
    tag = static_cast<uint8_t>(c);
    return true;
  }
  const size_t end = std::min(NumberEnd(text, start), text.size());
  length = static_cast<int>(end - start);
  const std::string number = text.substr(start, end - start);
  tag = tagBadNumber;
  if (!IsDecimalReal(number)) return true;
  char* converted = nullptr;
  const double parsed = StrtodCLocale(number.c_str(), &converted);
  // Beyond the double range there is no value; a number below it becomes 0 or subnormal.
  if (std::isinf(parsed) || converted != number.c_str() + number.size()) return true;
  value = parsed;
  tag = tagNumber;
  return true;
}
