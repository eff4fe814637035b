// Round steps: 1, 2 or 5 times a power of ten, and their multiples within a window. The grid, the
// readable axes and snapping all place their lines and points on them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Digit x 10^Exponent with Digit 1, 2 or 5. Every value is handled as the decimal it stands for,
// so that k steps are the double nearest to the exact decimal and print as a short text.
struct TRoundStep {
  int Digit = 1;
  int Exponent = 0;

  // The double nearest to the step.
  double Value() const;
  bool operator==(const TRoundStep&) const = default;
};

// Steps run from 1e-300 to 1e308: a window narrower or wider than that gets the end step.
inline constexpr int kMinStepExponent = -300;
inline constexpr int kMaxStepExponent = 308;

// The round step nearest to |b - a| / count on a logarithmic scale (the larger one of a tie), so
// that [a, b], in either order, holds about count steps. Nothing when a or b is not finite,
// a == b or count < 1.
std::optional<TRoundStep> RoundStep(double a, double b, int count);

// The smallest round step at least length; nothing when length is not positive or not finite.
std::optional<TRoundStep> RoundStepAtLeast(long double length);

// The smallest round step at least as large as atLeast that is a whole multiple of step, so that
// each of its multiples is also one of step's.
TRoundStep CoarserMultiple(TRoundStep step, TRoundStep atLeast);

// k steps: the double nearest to k x Digit x 10^Exponent.
double StepMultiple(TRoundStep step, int64_t k);

// The text of k steps: plain ("-0.25", "1500") or, with exponent, as mantissa and power of ten
// ("-2.5e-3", "1e6"); 0 is "0" either way.
std::string StepMultipleText(TRoundStep step, int64_t k, bool exponent);

// The multiples k of step within [min(a, b), max(a, b)]: StepMultiple(step, k) for k from First
// to Last lies inside, and no other does.
struct TStepRange {
  int64_t First = 0;
  int64_t Last = -1;
  bool Empty() const { return First > Last; }
  int64_t Count() const { return Empty() ? 0 : Last - First + 1; }
};

// At most this many multiples are handed out; the grid and the axes never want as many.
inline constexpr int64_t kMaxStepMultiples = 10000;

// The multiples of step within [a, b], either order. Empty when a or b is not finite, when more
// than kMaxStepMultiples lie inside, or when the window lies so far from 0 for its step that
// neighbouring multiples would no longer be distinct doubles (|a| or |b| 2^52 steps or more).
TStepRange StepMultiples(double a, double b, TRoundStep step);

// The multiple of step nearest to value (ties away from 0); value itself when it is not finite
// or 2^52 steps or more from 0.
double NearestMultiple(double value, TRoundStep step);
