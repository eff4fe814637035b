// Round steps and their multiples, each formed from its decimal digits.
#include "view/round_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fp/extended.h"
#include "text/number_text.h"

namespace {

// Beyond 2^52 steps from 0 neighbouring multiples may no longer be distinct doubles.
constexpr TExtended kFarSteps = 4503599627370496.0L;

// The double nearest to mantissa x 10^exponent, read from its decimal text: the rounding is the
// library's correct one, the same on every processor.
double DecimalValue(int64_t mantissa, int exponent) {
  const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) {
    return value;
  }
  // Out of range: beyond the largest double, or below the smallest.
  return std::copysign(exponent > 0 ? HUGE_VAL : 0.0, static_cast<double>(mantissa));
}

// The step after step: 1 -> 2 -> 5 -> 10.
TRoundStep Next(TRoundStep step) {
  if (step.Digit == 5) return {1, step.Exponent + 1};
  return {step.Digit == 1 ? 2 : 5, step.Exponent};
}

// The step before step: 10 -> 5 -> 2 -> 1.
TRoundStep Previous(TRoundStep step) {
  if (step.Digit == 1) return {5, step.Exponent - 1};
  return {step.Digit == 5 ? 2 : 1, step.Exponent};
}

// Whether the decimal of step is at least value.
bool AtLeast(TRoundStep step, TExtended value) {
  return static_cast<TExtended>(step.Value()) >= value;
}

// Whether big is a whole multiple of small.
bool Divides(TRoundStep small, TRoundStep big) {
  if (big.Exponent < small.Exponent) return false;
  // 100 is a multiple of 1, 2 and 5: past two more powers of ten every step divides.
  int64_t value = big.Digit;
  for (int e = small.Exponent; e < big.Exponent && value < 1000; ++e) value *= 10;
  return value % small.Digit == 0;
}

}  // namespace

double TRoundStep::Value() const {
  return DecimalValue(Digit, Exponent);
}

std::optional<TRoundStep> RoundStepAtLeast(long double length) {
  const TExtended wanted = length;
  if (!(wanted > 0) || !std::isfinite(wanted)) return std::nullopt;
  if (AtLeast({1, kMinStepExponent}, wanted)) return TRoundStep{1, kMinStepExponent};
  if (!AtLeast({5, kMaxStepExponent - 1}, wanted)) return TRoundStep{1, kMaxStepExponent};
  // log10(2) ~ 0.30103 gives the power of ten to within one; the comparisons settle it.
  int binary = 0;
  std::frexp(wanted, &binary);
  int exponent = static_cast<int>(std::floor((binary - 1) * 0.30103));
  exponent = std::clamp(exponent, kMinStepExponent, kMaxStepExponent - 1);
  while (exponent > kMinStepExponent && AtLeast({1, exponent}, wanted)) --exponent;
  TRoundStep step{1, exponent};
  while (!AtLeast(step, wanted)) step = Next(step);
  return step;
}

std::optional<TRoundStep> RoundStep(double a, double b, int count) {
  if (!std::isfinite(a) || !std::isfinite(b) || a == b || count < 1) return std::nullopt;
  // In extended precision the span of two doubles is exact in range and never overflows.
  const TExtended wanted = std::fabs(static_cast<TExtended>(b) - a) / count;
  const std::optional<TRoundStep> above = RoundStepAtLeast(wanted);
  if (!above || above->Exponent <= kMinStepExponent) return above;
  // The step below is nearer when wanted lies below the geometric mean of the two.
  const TRoundStep below = Previous(*above);
  const TExtended low = below.Value(), high = above->Value();
  return wanted * wanted < low * high ? below : *above;
}

TRoundStep CoarserMultiple(TRoundStep step, TRoundStep atLeast) {
  TRoundStep coarser = step;
  const auto below = [&](TRoundStep s) {
    return s.Exponent < atLeast.Exponent ||
           (s.Exponent == atLeast.Exponent && s.Digit < atLeast.Digit);
  };
  while (coarser.Exponent < kMaxStepExponent && (below(coarser) || !Divides(step, coarser))) {
    coarser = Next(coarser);
  }
  return coarser;
}

double StepMultiple(TRoundStep step, int64_t k) {
  return DecimalValue(k * step.Digit, step.Exponent);
}

std::string StepMultipleText(TRoundStep step, int64_t k, bool exponent) {
  const int64_t mantissa = k * step.Digit;
  if (mantissa == 0) return "0";
  const std::string digits = std::to_string(std::llabs(mantissa));
  if (!exponent) return PlainDecimalText(mantissa < 0, digits, step.Exponent);
  // One digit before the point: 1500e-3 is 1.5e0.
  const int power = step.Exponent + static_cast<int>(digits.size()) - 1;
  std::string text = PlainDecimalText(mantissa < 0, digits, 1 - static_cast<int>(digits.size()));
  return text + "e" + std::to_string(power);
}

TStepRange StepMultiples(double a, double b, TRoundStep step) {
  if (!std::isfinite(a) || !std::isfinite(b)) return {};
  const double low = std::min(a, b), high = std::max(a, b);
  const TExtended unit = step.Value();
  const TExtended far = kFarSteps * unit;
  if (std::fabs(static_cast<TExtended>(low)) >= far ||
      std::fabs(static_cast<TExtended>(high)) >= far) {
    return {};
  }
  // The quotients are within one of the indices; the multiples, rounded from their decimals,
  // grow with k and settle them.
  TStepRange range{static_cast<int64_t>(std::ceil(low / unit)),
                   static_cast<int64_t>(std::floor(high / unit))};
  while (StepMultiple(step, range.First - 1) >= low) --range.First;
  while (StepMultiple(step, range.First) < low) ++range.First;
  while (StepMultiple(step, range.Last + 1) <= high) ++range.Last;
  while (StepMultiple(step, range.Last) > high) --range.Last;
  if (range.Count() > kMaxStepMultiples) return {};
  return range;
}

double NearestMultiple(double value, TRoundStep step) {
  const TExtended unit = step.Value();
  if (!std::isfinite(value) || std::fabs(static_cast<TExtended>(value)) >= kFarSteps * unit) {
    return value;
  }
  return StepMultiple(step, static_cast<int64_t>(std::round(value / unit)));
}
