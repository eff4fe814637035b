// Clipping of the classic integer line: the first and last pixel inside a box, solved directly.
#include "canvas/line_steps.h"

#include <algorithm>

namespace {

// Products of two 33-bit values need more than 64 bits.
using TWide = __int128;

TWide FloorDiv(TWide numerator, TWide denominator) {
  TWide quotient = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --quotient;
  return quotient;
}

TWide CeilDiv(TWide numerator, TWide denominator) {
  return -FloorDiv(-numerator, denominator);
}

// The indices i with start + step * i in [low, high), step +1 or -1, as the closed range
// [first, last] (empty when first > last).
void RangeOnAxis(int64_t start, int step, int64_t low, int64_t high, int64_t& first,
                 int64_t& last) {
  if (step > 0) {
    first = low - start;
    last = high - 1 - start;
  } else {
    first = start - (high - 1);
    last = start - low;
  }
}

}  // namespace

TLineSteps::TLineSteps(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const TPixelBox& box)
    : TLineSteps(x0, y0, x1, y1) {
  // A line between two points of the box lies in it.
  if (Count_ == 0 || (box.Contains(x0, y0) && box.Contains(x1, y1))) return;
  const int64_t n = Count_;
  const int64_t m = ErrorStep_ / 2;
  const int64_t majorStart = XMajor_ ? x0 : y0;
  const int64_t minorStart = XMajor_ ? y0 : x0;
  Count_ = 0;

  int64_t first = 0;
  int64_t last = 0;
  RangeOnAxis(majorStart, StepMajor_, XMajor_ ? box.Left : box.Top,
              XMajor_ ? box.Right : box.Bottom, first, last);
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, n - 1);

  // Minor steps k(i) run from 0 to at most M and never decrease, so the pixels inside the box
  // on the minor axis are again one range of i.
  int64_t kFirst = 0;
  int64_t kLast = 0;
  RangeOnAxis(minorStart, StepMinor_, XMajor_ ? box.Top : box.Left,
              XMajor_ ? box.Bottom : box.Right, kFirst, kLast);
  kFirst = std::max<int64_t>(kFirst, 0);
  kLast = std::min<int64_t>(kLast, m);
  if (kFirst > kLast) return;
  if (m > 0) {
    // k(i) >= kFirst  <=>  2 i M >= 2 N kFirst - N + 1
    if (kFirst > 0) {
      const TWide bound = CeilDiv(TWide{2} * n * kFirst - n + 1, TWide{2} * m);
      first = static_cast<int64_t>(std::max<TWide>(first, bound));
    }
    // k(i) <= kLast  <=>  2 i M <= 2 N (kLast + 1) - N
    if (kLast < m) {
      const TWide bound = FloorDiv(TWide{2} * n * (kLast + 1) - n, TWide{2} * m);
      last = static_cast<int64_t>(std::min<TWide>(last, bound));
    }
  }
  if (first > last) return;

  // From pixel 0 the whole line's start stands; from a later one, its minor step and term.
  int64_t k = 0;
  if (first > 0) {
    const TWide term = TWide{2} * first * m + n - 1;
    k = static_cast<int64_t>(term / (TWide{2} * n));
    Error_ = static_cast<int64_t>(term % (TWide{2} * n));
  }
  Count_ = last - first + 1;
  const int64_t major = majorStart + StepMajor_ * first;
  const int64_t minor = minorStart + StepMinor_ * k;
  X_ = XMajor_ ? major : minor;
  Y_ = XMajor_ ? minor : major;
}
