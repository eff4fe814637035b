// The panel's conversion of a number field's text.
#include "app/text_to_number.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "app/power_of_ten.h"
#include "fp/extended.h"

namespace {

// Once the mantissa is this large, another digit no longer changes it beyond a factor of ten, so
// further digits are counted as powers of ten instead; this keeps it finite for any length.
constexpr TExtended kMantissaLimit = 1e4000L;
// A nonzero mantissa lies in [1, 10^4001), so these powers of ten decide the value alone: from
// 10^309 on it lies beyond the double range, below 10^-4400 it rounds to 0.
constexpr int64_t kHighestPower = 308;
constexpr int64_t kLowestPower = -4400;
static_assert(kLowestPower >= kLowestPowerOfTen && kHighestPower <= kHighestPowerOfTen);
// The digits of a text shift the power of ten by at most its length, so an exponent more than
// the length plus this margin away from 0 decides the value alone: it is held there. Below that
// it is an exact count, however many digits it has.
constexpr int64_t kExponentMargin = -kLowestPower + kHighestPower + 1;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// m * 10^power, m an integer of at least 0 and power any count: m times the extended number
// nearest to 10^power, the product rounded once to extended.
TExtended ScaleByPowerOfTen(TExtended m, int64_t power) {
  if (m == 0) return m;
  if (power > kHighestPower) return std::numeric_limits<TExtended>::infinity();
  if (power < kLowestPower) return 0;
  return m * NearestPowerOfTen(static_cast<int>(power));
}

TNumberReading Finish(TExtended value, bool negative, bool wellFormed, bool hasDigits) {
  TNumberReading reading;
  reading.WellFormed = wellFormed;
  reading.HasDigits = hasDigits;
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) {
    // Infinity must never reach the plot state: the field reads as 0 and the report says why.
    reading.OutOfRange = true;
    return reading;
  }
  reading.Value = negative ? -stored : stored;
  return reading;
}

}  // namespace

TNumberReading ReadNumberText(const std::string& text) {
  const size_t size = text.size();
  size_t p = 0;
  TExtended m = 0;
  int64_t droppedDigits = 0;  // digits beyond kMantissaLimit, each a factor of ten
  int64_t fractionDigits = 0;
  int64_t mantissaDigits = 0;
  const auto readDigit = [&](char c) {
    if (m < kMantissaLimit) {
      m = 10 * m + (c - '0');
    } else {
      ++droppedDigits;
    }
    ++mantissaDigits;
  };
  // An ill-formed text reads as its digits so far, as one whole number.
  const auto illFormed = [&]() {
    return Finish(ScaleByPowerOfTen(m, droppedDigits), false, false, mantissaDigits > 0);
  };

  while (p < size && text[p] == ' ') ++p;
  bool negative = false;
  if (p < size && (text[p] == '-' || text[p] == '+')) {
    negative = text[p] == '-';
    ++p;
  }
  if (p == size) return illFormed();
  while (p < size && IsDigit(text[p])) readDigit(text[p++]);
  if (p < size && text[p] == '.') {
    ++p;
    while (p < size && IsDigit(text[p])) {
      readDigit(text[p++]);
      ++fractionDigits;
    }
  }
  int64_t exponent = 0;
  if (p < size && (text[p] == 'E' || text[p] == 'e')) {
    ++p;
    bool negativeExponent = false;
    if (p < size && (text[p] == '-' || text[p] == '+')) {
      negativeExponent = text[p] == '-';
      ++p;
    }
    if (p == size || !IsDigit(text[p])) return illFormed();
    const int64_t exponentLimit = static_cast<int64_t>(size) + kExponentMargin;
    while (p < size && IsDigit(text[p])) {
      if (exponent < exponentLimit)
        exponent = std::min(10 * exponent + (text[p] - '0'), exponentLimit);
      ++p;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (p != size) return illFormed();
  // "e5", "." and "-." fit the pattern with no mantissa digit: m is 0 and so is the value.
  return Finish(ScaleByPowerOfTen(m, droppedDigits + exponent - fractionDigits), negative, true,
                mantissaDigits > 0);
}

double TextToNumber(const std::string& text) {
  return ReadNumberText(text).Value;
}
