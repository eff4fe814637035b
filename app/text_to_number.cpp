// The panel's conversion of a number field's text.
#include "app/text_to_number.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "fp/extended.h"

namespace {

// Once the mantissa is this large, another digit no longer changes it beyond a factor of ten, so
// further digits are counted as powers of ten instead; this keeps it finite for any length.
constexpr TExtended kMantissaLimit = 1e4000L;
// Exponents are read up to this size; beyond it every nonzero mantissa is far out of range or
// far below the smallest double either way.
constexpr int64_t kExponentLimit = 100000;
// Largest step in which a power of ten is applied; 10^4900 is still an extended number.
constexpr int64_t kPowerStep = 4900;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// 10^k for 0 <= k <= kPowerStep in extended precision; exact up to 10^27.
TExtended PowerOfTen(int64_t k) {
  if (k > 27) return std::pow(10.0L, static_cast<TExtended>(k));
  TExtended power = 1;
  for (int64_t i = 0; i < k; ++i) power *= 10;
  return power;
}

// m * 10^power, m an integer of at least 0 and power any count, in extended precision.
TExtended ScaleByPowerOfTen(TExtended m, int64_t power) {
  if (m == 0 || power == 0) return m;
  if (power > 0) {
    // m is at least 1, so beyond 10^400 the double range is left in any case.
    return power > 400 ? std::numeric_limits<TExtended>::infinity() : m * PowerOfTen(power);
  }
  // Dividing by an exact power of ten rounds once, where multiplying by 10^-k would round twice.
  TExtended value = m;
  for (int64_t rest = -power; rest > 0 && value != 0; rest -= kPowerStep) {
    value /= PowerOfTen(rest < kPowerStep ? rest : kPowerStep);
  }
  return value;
}

TNumberReading Finish(TExtended value, bool negative, bool wellFormed) {
  TNumberReading reading;
  reading.WellFormed = wellFormed;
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
    return Finish(ScaleByPowerOfTen(m, droppedDigits), false, false);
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
    while (p < size && IsDigit(text[p])) {
      if (exponent < kExponentLimit) exponent = 10 * exponent + (text[p] - '0');
      ++p;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (p != size) return illFormed();
  // "e5", "." and "-." fit the pattern but hold no digit of a number: they read as 0 like any
  // other text, and are reported as not well formed.
  return Finish(ScaleByPowerOfTen(m, droppedDigits + exponent - fractionDigits), negative,
                mantissaDigits > 0);
}

double TextToNumber(const std::string& text) {
  return ReadNumberText(text).Value;
}
