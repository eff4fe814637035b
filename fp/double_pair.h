// Unevaluated sums of two doubles, about 106 bits, for the fast paths of the elementary
// functions: SSE arithmetic with exact sums and products of two doubles.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "fp/extended.h"

// Hi + Lo, with Hi the sum rounded to double and Lo what that rounding left (or close to it).
struct TDoublePair {
  double Hi;
  double Lo;
};

// a + b exactly, for a = 0 or an exponent of a at least that of b.
[[gnu::always_inline]] inline TDoublePair FastTwoSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// a + b exactly, whatever their sizes.
[[gnu::always_inline]] inline TDoublePair TwoSum(double a, double b) {
  const double sum = a + b;
  const double aPart = sum - b;
  const double bPart = sum - aPart;
  return {sum, (a - aPart) + (b - bPart)};
}

// a * b exactly, while the product neither overflows nor falls below 2^-969: by a fused
// multiply-add, in code compiled for processors that have one (elsewhere the C library's fma
// gives the same pair, slowly).
struct TFusedProduct {
  [[gnu::always_inline]] static TDoublePair Of(double a, double b) {
    const double product = a * b;
    return {product, __builtin_fma(a, b, -product)};
  }
  // c - a b, for a difference that is a double (and so exact).
  [[gnu::always_inline]] static double ExactDifference(double c, double a, double b) {
    return __builtin_fma(-a, b, c);
  }
};

// The same by Dekker's splitting into halves of 26 bits, on any processor.
struct TSplitProduct {
  [[gnu::always_inline]] static TDoublePair Split(double a) {
    constexpr double kSplitter = 0x1p27 + 1;
    const double gamma = kSplitter * a;
    const double hi = gamma - (gamma - a);
    return {hi, a - hi};
  }
  [[gnu::always_inline]] static TDoublePair Of(double a, double b) {
    const double product = a * b;
    const TDoublePair x = Split(a);
    const TDoublePair y = Split(b);
    return {product, ((x.Hi * y.Hi - product) + x.Hi * y.Lo + x.Lo * y.Hi) + x.Lo * y.Lo};
  }
  // c - a b, for a difference that is a double and a c - (a b rounded) that is exact too
  // (as for Sterbenz's c and a b within a factor 2).
  [[gnu::always_inline]] static double ExactDifference(double c, double a, double b) {
    const TDoublePair product = Of(a, b);
    return (c - product.Hi) - product.Lo;
  }
};

// Ziv's rounding test for a result near a double: the true value v lies within bound of
// hi + lo, with lo's exponent at most hi's and 2^-958 <= abs(hi + lo) <= 2^1022. Sets rounded
// to the extended value nearest to v and answers true when every value of that interval
// rounds to it; answers false when the interval may straddle a midpoint between two extended
// values.
//
// Renormalised exactly, hi + lo = Hi + Lo with abs(Lo) at most half a double ulp of Hi, 1024
// extended ulps g: so the nearest extended value is Hi + R with R = Lo rounded to a multiple
// of g, when Hi is not a power of two and g spaces the extended values on both sides of it.
// (Lo + S) - S with S = 1.5 2^52 g gives R exactly, Lo - R is exact, and every value within
// bound rounds to Hi + R when abs(Lo - R) + bound < g/2: monotonic rounding and the power of
// two g/2 make the rounded compare sound.
[[gnu::always_inline]] inline bool RoundsSurely(TDoublePair value, double bound,
                                                TExtended& rounded) {
  const TDoublePair sum = FastTwoSum(value.Hi, value.Lo);
  constexpr uint64_t kExponentBits = uint64_t{0x7FF} << 52;
  constexpr uint64_t kFractionBits = (uint64_t{1} << 52) - 1;
  const uint64_t bits = std::bit_cast<uint64_t>(sum.Hi);
  const uint64_t exponent = bits & kExponentBits;
  double shifter = std::bit_cast<double>((exponent - (uint64_t{11} << 52)) | (uint64_t{1} << 51));
  double halfGap = std::bit_cast<double>(exponent - (uint64_t{64} << 52));
  double nearest;
  if ((bits & kFractionBits) != 0) [[likely]] {
    nearest = (sum.Lo + shifter) - shifter;
  } else {
    // Towards zero from a power of two the extended values lie g/2 apart, with half gaps of
    // g/4: Lo that way rounds on that grid. Lo away from zero rounds on the grid g, but when
    // it rounds to Hi itself the interval may still reach below Hi, by less than g/4.
    const bool towardZero = std::signbit(sum.Lo) != std::signbit(sum.Hi);
    if (towardZero) {
      shifter *= 0.5;
      halfGap *= 0.5;
    }
    nearest = (sum.Lo + shifter) - shifter;
    if (nearest == 0 && !towardZero) {
      const double away = std::fabs(sum.Lo);
      if (away + bound < halfGap && bound - away < 0.5 * halfGap) {
        rounded = sum.Hi;
        return true;
      }
      return false;
    }
  }
  if (std::fabs(sum.Lo - nearest) + bound < halfGap) {
    rounded = static_cast<TExtended>(sum.Hi) + nearest;
    return true;
  }
  return false;
}
