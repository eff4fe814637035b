// Unevaluated sums of two doubles, about 106 bits, for the fast paths of the elementary
// functions that work in SSE, and the rounding test that turns such a sum into the extended
// value nearest to the true one when its last bit is sure.
//
// Every step here is exact or rounds once in IEEE double, so it gives the same bits on every
// x86-64 processor. The products come in two kinds with identical results: Fused uses the
// processor's fused multiply-add and must run inside a function compiled for it, Split uses
// Dekker's splitting and runs anywhere.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "fp/extended.h"

// Hi + Lo, with Hi the sum rounded to double when the pair is normalised.
struct TDoublePair {
  double Hi;
  double Lo;
};

// How a fast path forms its exact products: with the processor's fused multiply-add (only on a
// processor that has one) or by splitting. Both give the same bits.
enum class TPairProducts { Fused, Split };

// The kind that is fast on this processor.
inline TPairProducts FastestProducts() {
  return HasFusedMultiplyAdd() ? TPairProducts::Fused : TPairProducts::Split;
}

namespace NDoublePair {

// a + b exactly, for a = 0 or an exponent of a at least that of b (so for abs(a) >= abs(b)).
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

// a * b exactly, while the product neither overflows nor falls below 2^-969.
template <bool kFused>
[[gnu::always_inline]] inline TDoublePair TwoProduct(double a, double b) {
  const double product = a * b;
  if constexpr (kFused) {
    return {product, std::fma(a, b, -product)};
  } else {
    // Veltkamp's split into halves of 26 and 27 bits, whose products are exact.
    constexpr double kSplitter = 0x1p27 + 1;
    const double aGamma = kSplitter * a;
    const double aHi = aGamma - (aGamma - a);
    const double aLo = a - aHi;
    const double bGamma = kSplitter * b;
    const double bHi = bGamma - (bGamma - b);
    const double bLo = b - bHi;
    return {product, ((aHi * bHi - product) + aHi * bLo + aLo * bHi) + aLo * bLo};
  }
}

// a * b for pairs with abs(Lo) <= 2^-52 abs(Hi): Hi * Hi exactly, the cross terms rounded, the
// Lo * Lo term left out; relative error below 2^-102. The result is not normalised.
template <bool kFused>
[[gnu::always_inline]] inline TDoublePair Product(TDoublePair a, TDoublePair b) {
  const TDoublePair product = TwoProduct<kFused>(a.Hi, b.Hi);
  return {product.Hi, product.Lo + (a.Hi * b.Lo + a.Lo * b.Hi)};
}

// Adding it to a double below 2^51 in magnitude rounds it to an integer, ties to even (or,
// scaled by a power of two, to a multiple of that power); the integer, modulo 2^32, stays in
// the low bits of the sum's significand.
inline constexpr double kRoundingShifter = 0x1.8p52;

namespace pair_detail {

constexpr uint64_t kExponentMask = 0x7ff0000000000000;
constexpr uint64_t kSignificandMask = 0x000fffffffffffff;

// lo rounded to a multiple of spacing (a power of two, lo at most 2^51 of it), ties to even.
[[gnu::always_inline]] inline double NearestMultiple(double lo, double spacing) {
  const double shifter = kRoundingShifter * spacing;
  return (lo + shifter) - shifter;
}

// The test for a power of two hi, where the extended values lie q apart away from zero and
// q / 2 apart towards it: hi itself takes the values from q/4 below it to q/2 above it.
[[gnu::cold, gnu::noinline]] inline bool RoundsNearPowerOfTwo(TDoublePair value, double bound,
                                                              double spacing, TExtended& rounded) {
  const double away = std::signbit(value.Hi) ? -value.Lo : value.Lo;
  if (away - bound > -spacing / 4 && away + bound < spacing / 2) {
    rounded = value.Hi;
    return true;
  }
  const double local = away > 0 ? spacing : spacing / 2;
  const double multiple = NearestMultiple(value.Lo, local);
  if (multiple == 0 || !(std::fabs(value.Lo - multiple) + bound < local / 2)) return false;
  rounded = static_cast<TExtended>(value.Hi) + static_cast<TExtended>(multiple);
  return true;
}

}  // namespace pair_detail

// The rounding test for a pair. The true value v lies within bound of hi + lo, where hi is
// hi + lo rounded to double, a normal double of magnitude 2^-960 or more. Sets rounded to the
// extended value nearest to v and answers true when every value of that interval rounds to it;
// answers false (leaving rounded alone) when the interval may hold a midpoint between two
// extended values.
//
// Near hi the extended values lie q = ulp(hi) / 2^11 apart; lo (at most 2^10 q) is rounded to a
// multiple m of q with the usual 1.5 * 2^52 * q addition, and the rest t = lo - m is exact. All
// of [v - bound, v + bound] rounds to hi + m when abs(t) + bound < q / 2, which rounded double
// arithmetic decides safely since q / 2 is a power of two. hi + m stays in hi's binade, so it
// is an extended value. A hi that is a power of two is taken apart.
inline bool RoundsToExtendedSurely(TDoublePair value, double bound, TExtended& rounded) {
  using namespace pair_detail;
  const uint64_t bits = std::bit_cast<uint64_t>(value.Hi);
  // q = 2^(exponent of hi - 63): the exponent field less 63.
  const double spacing = std::bit_cast<double>((bits & kExponentMask) - (uint64_t{63} << 52));
  if ((bits & kSignificandMask) == 0) [[unlikely]]
    return RoundsNearPowerOfTwo(value, bound, spacing, rounded);
  const double multiple = NearestMultiple(value.Lo, spacing);
  if (!(std::fabs(value.Lo - multiple) + bound < spacing / 2)) return false;
  rounded = static_cast<TExtended>(value.Hi) + static_cast<TExtended>(multiple);
  return true;
}

}  // namespace NDoublePair
