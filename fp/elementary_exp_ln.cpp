// The exponential and the logarithm: a fast path in pairs of doubles (SSE, with exact products
// by fused multiply-add where the processor has it, by Dekker's splitting where not, the same
// bits either way), accepted by the rounding test, and MPFR for the rest.
//
// Errors below are relative to the result unless said otherwise; u = 2^-53. A double pair's
// table entry is off by at most u^2 of itself, a rounded sum or product by u of itself.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "fp/double_pair.h"
#include "fp/elementary.h"
#include "fp/elementary_exp_ln_fast.h"
#include "fp/elementary_exp_ln_tables.h"
#include "fp/elementary_slow.h"

namespace {

using namespace NExpLnTables;
using NDoublePair::FastTwoSum;
using NDoublePair::kRoundingShifter;
using NDoublePair::TwoProduct;
using NDoublePair::TwoSum;

// c - a b, for a difference that is a double (and so exact): by a fused multiply-add, or by
// the exact product and two subtractions, when c - (a b rounded) is exact too (as for
// Sterbenz's c and a b within a factor 2).
template <bool kFused>
[[gnu::always_inline]] inline double ExactDifference(double c, double a, double b) {
  if constexpr (kFused) {
    return std::fma(-a, b, c);
  } else {
    const TDoublePair product = TwoProduct<false>(a, b);
    return (c - product.Hi) - product.Lo;
  }
}

// 2^e as an extended value, for a normal e (-16382 ... 16383).
TExtended ExtendedPowerOfTwo(int e) {
  const uint64_t significand = uint64_t{1} << 63;
  const uint16_t biased = static_cast<uint16_t>(e + 16383);
  TExtended power = 0;
  std::memcpy(&power, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&power) + sizeof significand, &biased, sizeof biased);
  return power;
}

// e^x = (Value.Hi + Value.Lo) 2^Exponent.
struct TExpParts {
  TDoublePair Value;
  int Exponent;
};

// The fast paths' error bounds for their results, unscaled (derived below): 2^-87 and
// 2^-85 of them. The rounding tests and the checks take them from here.
double ExpBound(const TDoublePair& value) {
  return std::fabs(value.Hi) * 0x1p-87;
}
double LnBound(const TDoublePair& value) {
  return std::fabs(value.Hi) * 0x1p-85;
}

// e^x = 2^(n/4096) e^r with n the integer nearest x 4096/ln 2 and abs(r) <= ln 2/8192 (about
// 2^-13.5, a little more as n comes from the rounded xHi).
// - x = xHi + xLo exactly; abs(xLo) < 2^-39, an ulp of xHi, as abs(x) < 11000 < 2^14.
// - r = x - n (kExpStep1 + kExpStep2). For n != 0, abs(xHi) >= 2^-14 and n kExpStep1
//   (kExpStep1 in [2^-13, 2^-12)) are multiples of 2^-66, as is n kExpStep1 rounded, and
//   their differences stay below 2^-13: so a = xHi - n kExpStep1 is a double, which the fused
//   product gives exactly, and the split one too, as xHi minus the rounded product is exact.
//   The two parts miss ln 2/4096 by u^2 of it, n (below 2^26) times: 2^-93;
//   n kExpStep2 (2^-40) and xLo - n kExpStep2 (2^-38.4) round by 2^-93 and 2^-91.4; the sum
//   of a and the rest is exact. rHi + rLo is r within 2^-90.6 (absolute), and so e^r.
// - e^r - 1 = r + r^2/2 + r^3/6 + ... + r^6/720 + (below 2^-107). r^2 = (rHi^2 exact) +
//   2 rHi rLo; the tail from r^3/6 on is below 2^-43 and computed in doubles within 5u of
//   itself: 2^-93. The low sum pLo is below 2^-42 and rounds 4 times: 2^-93.
// - 2^(n/4096) = 2^e 2^(j/64) 2^(k/4096), the two from pair tables; their product as a pair
//   is within about 4u^2.
// - T (1 + P) = THi + THi PHi (exact) + the rest, the rest below 2^-40 (THi pLo) and
//   rounding 5 times: 2^-92.
// In all below 2^-89.5; the claimed bound is ExpBound, 2^-87 of the result.
//
// e^(xHi + xLo) for x split by SplitToDoubles (or a double x and xLo = 0).
template <bool kFused>
[[gnu::always_inline]] inline TExpParts ExpPair(double xHi, double xLo) {
  const double shifted = xHi * kExpInverseStep + kRoundingShifter;
  const double n = shifted - kRoundingShifter;
  const int64_t index = std::bit_cast<int64_t>(shifted) - std::bit_cast<int64_t>(kRoundingShifter);

  const TDoublePair r = TwoSum(ExactDifference<kFused>(xHi, n, kExpStep1), xLo - n * kExpStep2);
  const double rHi = r.Hi;
  const double rLo = r.Lo;

  const TDoublePair square = TwoProduct<kFused>(rHi, rHi);
  const double tail =
      square.Hi * rHi *
      ((kExpTaylor[0] + rHi * kExpTaylor[1]) + square.Hi * (kExpTaylor[2] + rHi * kExpTaylor[3]));
  const TDoublePair p = FastTwoSum(rHi, 0.5 * square.Hi);
  const double pLo = p.Lo + (rLo + (0.5 * square.Lo + (rHi * rLo + tail)));

  const TDoublePair& coarse = kExpCoarse[(index >> 6) & 63];
  const TDoublePair& fine = kExpFine[index & 63];
  const TDoublePair t = NDoublePair::Product<kFused>(coarse, fine);

  const TDoublePair u = TwoProduct<kFused>(t.Hi, p.Hi);
  const TDoublePair sum = FastTwoSum(t.Hi, u.Hi);
  const double lo = sum.Lo + (u.Lo + (t.Lo + (t.Hi * pLo + t.Lo * p.Hi)));

  return {{sum.Hi, lo}, static_cast<int>(index >> 12)};
}

// v 2^exponent, exactly for a normal result. Most results are scaled by a double, with no
// trip of the power of two through memory.
[[gnu::always_inline]] inline TExtended Scaled(TExtended v, int exponent) {
  if (exponent >= -1000 && exponent <= 1000) [[likely]] {
    return v * std::bit_cast<double>(static_cast<uint64_t>(exponent + 1023) << 52);
  }
  return v * ExtendedPowerOfTwo(exponent);
}

// ln x = e ln 2 - ln C - ln(1 + d) + ln(1 + r2) with x = 2^e m, m in [1, 2):
// - C from the top 7 bits of m's fraction, about 1/m; r1 = m C - 1 exactly as a pair
//   (m C - 1 exact by Sterbenz, the product's low part below an ulp of it), abs(r1) <= 2^-7.
//   Next to 1 C is 1 or 1/2 with -ln C = 0, so that x near 1 meets no cancellation.
// - d = -j/8192 with j the integer nearest 8192 r1Hi; r2 = r1 + d + r1 d, with r1Hi + d exact
//   (Sterbenz) and the product exact as a pair; abs(r2) <= 2^-13.
// - ln(1 + r2) = r2 - r2^2/2 + r2^3/3 - ... + r2^7/7, off by below 2^-94 of r2. The square and
//   the cube with 1/3 are exact pairs, the first-order parts of r2Lo are kept, the rest from
//   r2^4/4 on (below 2^-41 of r2) is within 6u of itself; the head r2Hi - r2Hi^2/2 + r2Hi^3/3
//   sums exactly and the low parts (below 2^-51 of r2) round 8 times: within 2^-92 of r2.
// - The sum: e kLn2Part1 exact (42 bits and e below 2^11); the three big sums exact; the low
//   parts add the tables' errors (u^2 of entries at most 2^7 times the result, which is at
//   least 2^-8 unless e = 0 and C = 1, and then at least half of the table's term) and
//   roundings below 2^-91. The claimed bound is LnBound, 2^-85 of the result.
template <bool kFused>
[[gnu::always_inline]] inline TDoublePair LnPair(double x) {
  uint64_t bits = std::bit_cast<uint64_t>(x);
  int exponent = static_cast<int>(bits >> 52) - 1023;
  if (exponent == -1023) [[unlikely]] {  // subnormal: scaled by 2^52, exactly
    bits = std::bit_cast<uint64_t>(x * 0x1p52);
    exponent = static_cast<int>(bits >> 52) - 1023 - 52;
  }
  constexpr uint64_t kFraction = (uint64_t{1} << 52) - 1;
  const double m = std::bit_cast<double>((bits & kFraction) | std::bit_cast<uint64_t>(1.0));
  const int i = static_cast<int>((bits >> 45) & 127);
  const TLnCoarseEntry& coarse = kLnCoarse[i];
  if (i >= kLnShiftFrom) ++exponent;

  const TDoublePair product = TwoProduct<kFused>(m, coarse.Reciprocal);
  const TDoublePair r1 = FastTwoSum(product.Hi - 1, product.Lo);

  const double j = (r1.Hi * 0x1p13 + kRoundingShifter) - kRoundingShifter;
  const double d = j * -0x1p-13;
  const TDoublePair& fine = kLnFine[static_cast<int>(j) + 64];
  const TDoublePair cross = TwoProduct<kFused>(r1.Hi, d);
  const TDoublePair r2Head = TwoSum(r1.Hi + d, cross.Hi);
  const TDoublePair r2 = TwoSum(r2Head.Hi, r2Head.Lo + (cross.Lo + (r1.Lo + r1.Lo * d)));
  const double rHi = r2.Hi;
  const double rLo = r2.Lo;

  const TDoublePair square = TwoProduct<kFused>(rHi, rHi);
  const TDoublePair cube = TwoProduct<kFused>(square.Hi, rHi);
  const TDoublePair third = TwoProduct<kFused>(cube.Hi, kLnThird.Hi);
  const double thirdLo =
      third.Lo + (cube.Hi * kLnThird.Lo + (cube.Lo + square.Lo * rHi) * kLnThird.Hi);
  const double rest =
      square.Hi * square.Hi *
      ((kLnTaylor[0] + rHi * kLnTaylor[1]) + square.Hi * (kLnTaylor[2] + rHi * kLnTaylor[3]));
  // r2^3/3 is 2^-27.6 of r2 at most: too large to round in the low part, so it joins the head.
  const TDoublePair quadratic = FastTwoSum(rHi, -0.5 * square.Hi);
  const TDoublePair p = FastTwoSum(quadratic.Hi, third.Hi);
  const double pLo = (quadratic.Lo + p.Lo) +
                     ((rLo - 0.5 * square.Lo) + ((square.Hi * rLo - rHi * rLo) + (thirdLo + rest)));

  const double e = exponent;
  const TDoublePair s1 = FastTwoSum(e * kLn2Part1, coarse.MinusLn.Hi);
  const TDoublePair s2 = TwoSum(s1.Hi, fine.Hi);
  const TDoublePair s3 = TwoSum(s2.Hi, p.Hi);
  const double lo =
      s3.Lo + ((s2.Lo + s1.Lo) + ((e * kLn2Part2 + coarse.MinusLn.Lo) + (fine.Lo + pLo)));
  return {s3.Hi, lo};
}

[[gnu::cold, gnu::noinline]] TExtended ExpSlow(TExtended x) {
  return NElementarySlow::Exp(x);
}
[[gnu::cold, gnu::noinline]] TExtended LnSlow(double x) {
  return NElementarySlow::Ln(x);
}

// x = Hi + Lo, Hi the top 53 bits of x's significand and Lo the last 11, from its bits and
// without the extended unit, for 2^-70 <= abs(x) < 2^14; Hi is 0 (refused by the range
// check) below, and NaN (refused too) from 2^14 on.
[[gnu::always_inline]] inline TDoublePair SplitToDoubles(TExtended x) {
  uint64_t significand;
  uint16_t signAndExponent;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + sizeof significand,
              sizeof signAndExponent);
  const int exponent = (signAndExponent & 0x7FFF) - 16383;
  if (exponent < -70 || exponent > 13) [[unlikely]] {
    return {exponent < -70 ? 0.0 : std::numeric_limits<double>::quiet_NaN(), 0.0};
  }
  const uint64_t sign = static_cast<uint64_t>(signAndExponent >> 15) << 63;
  const double hi = std::bit_cast<double>(sign | static_cast<uint64_t>(exponent + 1023) << 52 |
                                          ((significand >> 11) & ((uint64_t{1} << 52) - 1)));
  const double lowBits = static_cast<double>(static_cast<int64_t>(significand & 0x7FF));
  const double scale =
      std::bit_cast<double>(sign | static_cast<uint64_t>(exponent - 63 + 1023) << 52);
  return {hi, lowBits * scale};
}

// e^x outside the fast range: 1 below 2^-70 (e^x is within 2^-70 of 1, nearer to it than to
// its neighbours), +inf above 11357 (e^11357 is beyond the largest extended value, about
// e^11356.52), 0 below -11400 (below half the smallest subnormal, 2^-16446 = e^-11399.5), and
// MPFR between, where the result overflows or is subnormal.
[[gnu::cold, gnu::noinline]] TExtended ExpOutsideFastRange(TExtended x) {
  if (std::fabs(x) < NElementaryFast::kExpFastMin) return 1;
  if (x > 11357) return std::numeric_limits<TExtended>::infinity();
  if (x < -11400) return 0;
  return NElementarySlow::Exp(x);
}

// The fast path and its rounding test in one piece, in a version for each kind of product.
// The test runs on the unscaled doubles; scaling the rounded value is exact. For an extended
// or a double x.
template <bool kFused, class TArgument>
[[gnu::always_inline]] inline TExtended ExpRounded(TArgument x) {
  double xHi;
  double xLo = 0;
  if constexpr (std::is_same_v<TArgument, double>) {
    xHi = x;
  } else {
    const TDoublePair split = SplitToDoubles(x);
    xHi = split.Hi;
    xLo = split.Lo;
  }
  // Decided on the double: it is inside the range only if x is.
  const double size = std::fabs(xHi);
  if (!(size < NElementaryFast::kExpFastLimit && size > NElementaryFast::kExpFastMin))
      [[unlikely]] {
    return ExpOutsideFastRange(x);
  }
  const TExpParts parts = ExpPair<kFused>(xHi, xLo);
  TExtended rounded;
  if (NDoublePair::RoundsToExtendedSurely(FastTwoSum(parts.Value.Hi, parts.Value.Lo),
                                          ExpBound(parts.Value), rounded)) [[likely]] {
    return Scaled(rounded, parts.Exponent);
  }
  return ExpSlow(x);
}
template <bool kFused>
[[gnu::always_inline]] inline TExtended LnRounded(double x) {
  const TDoublePair value = LnPair<kFused>(x);
  TExtended rounded;
  if (NDoublePair::RoundsToExtendedSurely(FastTwoSum(value.Hi, value.Lo), LnBound(value), rounded))
      [[likely]] {
    return rounded;
  }
  return LnSlow(x);
}

// The fused versions of the checks' entry points below.
[[gnu::target("fma")]] TExpParts ExpPairFused(double xHi, double xLo) {
  return ExpPair<true>(xHi, xLo);
}
[[gnu::target("fma")]] TDoublePair LnPairFused(double x) {
  return LnPair<true>(x);
}

[[gnu::target("fma")]] TExtended ExpFused(TExtended x) {
  return ExpRounded<true>(x);
}
TExtended ExpSplit(TExtended x) {
  return ExpRounded<false>(x);
}
[[gnu::target("fma")]] TExtended ExpFused(double x) {
  return ExpRounded<true>(x);
}
TExtended ExpSplit(double x) {
  return ExpRounded<false>(x);
}
[[gnu::target("fma")]] TExtended LnFused(double x) {
  return LnRounded<true>(x);
}
TExtended LnSplit(double x) {
  return LnRounded<false>(x);
}

}  // namespace

namespace NElementaryFast {

TFastResult Exp(TExtended x, TPairProducts kind) {
  const TDoublePair split = SplitToDoubles(x);
  const TExpParts parts = kind == TPairProducts::Fused ? ExpPairFused(split.Hi, split.Lo)
                                                       : ExpPair<false>(split.Hi, split.Lo);
  return {Scaled(parts.Value.Hi, parts.Exponent), Scaled(parts.Value.Lo, parts.Exponent),
          Scaled(ExpBound(parts.Value), parts.Exponent)};
}
TFastResult Ln(double x, TPairProducts kind) {
  const TDoublePair value = kind == TPairProducts::Fused ? LnPairFused(x) : LnPair<false>(x);
  return {value.Hi, value.Lo, LnBound(value)};
}

}  // namespace NElementaryFast

TExtended ExpExtended(TExtended x) {
  return HasFusedMultiplyAdd() ? ExpFused(x) : ExpSplit(x);
}
TExtended ExpExtended(double x) {
  return HasFusedMultiplyAdd() ? ExpFused(x) : ExpSplit(x);
}

TExtended LnExtended(double x) {
  if (x == 1) return 0;
  // Zero, negative, infinite and NaN arguments (never the evaluator's) go to MPFR.
  if (!(x > 0 && x <= std::numeric_limits<double>::max())) [[unlikely]] {
    return NElementarySlow::Ln(x);
  }
  return HasFusedMultiplyAdd() ? LnFused(x) : LnSplit(x);
}
