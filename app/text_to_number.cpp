// The panel's conversion of a number field's text.
#include "app/text_to_number.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "app/power_of_ten.h"
#include "fp/extended.h"
#include "text/number_text.h"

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
  // A field takes spaces before its number, and only spaces: a tab, or a blank after the number,
  // makes the text ill-formed.
  size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  const TDecimalText number = ScanDecimal(std::string_view(text).substr(start));
  TExtended m = 0;
  int64_t droppedDigits = 0;  // digits beyond kMantissaLimit, each a factor of ten
  for (std::string_view digits : {number.Whole, number.Fraction}) {
    for (char c : digits) {
      if (m < kMantissaLimit) {
        m = 10 * m + (c - '0');
      } else {
        ++droppedDigits;
      }
    }
  }
  // An ill-formed text reads as its digits so far, as one whole number.
  if (!number.WellFormed) {
    return Finish(ScaleByPowerOfTen(m, droppedDigits), false, false, number.HasDigits());
  }
  const int64_t exponentLimit = static_cast<int64_t>(text.size()) + kExponentMargin;
  int64_t exponent = 0;
  for (char c : number.Exponent) exponent = std::min(10 * exponent + (c - '0'), exponentLimit);
  if (number.NegativeExponent) exponent = -exponent;
  const auto fractionDigits = static_cast<int64_t>(number.Fraction.size());
  // "e5", "." and "-." fit the pattern with no mantissa digit: m is 0 and so is the value.
  return Finish(ScaleByPowerOfTen(m, droppedDigits + exponent - fractionDigits), number.Negative,
                true, number.HasDigits());
}

double TextToNumber(const std::string& text) {
  return ReadNumberText(text).Value;
}
