// The sine, the cosine and the arc tangent: a fast path in double pairs (SSE) with a proven
// error bound, the rounding test on it, and MPFR where the test cannot decide or the argument
// lies beyond the fast path's range.
//
// Sine and cosine. x = k * h + r with h = pi/256, k the integer nearest to x/h and abs(r) <=
// rmax = h/2 * (1 + 2^-14) (k comes from x * 256/pi rounded, which is off by at most 2^-15.6
// for abs(x) < 2^30). With theta = k * h and A = sin theta, B = cos theta from the table,
//   sin x = A * cos r + B * sin r,
// and the cosine is the sine of k + 128 steps. With z = r^2 <= 2^-14.7,
//   sin r = r + r * z * (-1/6 + z * (1/5! - z/7! + z^2/9!))  (rest below 2^-98 abs(r)),
//   cos r = 1 - z/2 + z^2 * (1/4! - z/6! + z^2/8!)            (rest below 2^-95).
// The leading terms are carried as pairs, the inner polynomials in plain double.
//
// Error of the sine part: the inner sum z * (1/5! ...) is at most 2^-21.6 with four roundings
// (2^-51 relative), 2^-72.6 absolute, so -1/6 + ... is within 2^-72.5 and r * z times it within
// 2^-87.2 abs(r); the pair products and sums add 2^-103 abs(r). The cosine part: z^2 * (1/4!
// ...) is at most 2^-34 with about 4.5 roundings (2^-84.8 absolute), and the two plain additions
// that gather the low part add 2^-87 each: 2^-84.1 in all. The result M = abs(sin x) is at least
// abs(A)/2 (theta is a multiple of h away from the zeros of the sine and r at most h/2 away
// from it) and at least abs(B * sin r) / 1.0001, so the two parts give 2 * 2^-84.1 + 2^-87.1 =
// 2^-83.0 of M, and the table, the products and the final sum below 2^-100 of M: 2^-82 of M is
// claimed.
//
// The reduction: with k * h1 = p1 and k * h2 = p2 exactly (pairs), x - p1.Hi exact (Sterbenz),
// m = p1.Lo + p2.Hi and s = (x - p1.Hi) - m.Hi exactly (pairs),
//   x - k * (h1 + h2) = s.Hi + s.Lo - m.Lo - p2.Lo exactly,
// and the three roundings of the low sum, the rounded k * h3 and the tail tau of pi/256 beyond
// h3 (abs(tau) <= 2^-170) leave r within 2^-51 * L + abs(k) * 2^-169, where L is the sum of the
// magnitudes of the four low terms. r's error reaches the result at most once (abs(B cos r) +
// abs(A sin r) <= 1.01); the bound doubles it. Near a zero of the result (x close to a multiple
// of pi, or of pi/2 for the cosine) it dominates and the rounding test sends the argument to
// MPFR; for k = 0 it is zero, as r = x exactly.
//
// Arc tangent. For abs(x) <= 1, with c = j/128 the nearest such to x, atan x = atan c + atan u,
// u = (x - c) / (1 + c * x); for abs(x) > 1, with c = j/128 nearest to 1/x,
// atan x = pi/2 - atan c - atan u, u = (1 - c * x) / (x + c). Either way abs(u) <= 2^-8 *
// (1 + 2^-40), v = u^2 <= 2^-16, and
//   atan u = u + u * v * (-1/3 + v * (1/5 - v/7 + v^2/9 - v^3/11))  (rest below 2^-99 abs(u)).
// Error: the inner sum v * (1/5 ...) is at most 2^-18.3 with four roundings, 2^-69.3 absolute,
// so u * v times the bracket is within 2^-85.3 abs(u); the quotient u is within 2^-102 of
// itself, the base atan c (or pi/2 - atan c) within 2^-105, the products and sums 2^-103. The
// result M is at least abs(u) and at least half the base: 2^-85 of M in all, 2^-83 claimed.
#include <bit>
#include <cmath>
#include <cstdint>

#include "fp/double_pair.h"
#include "fp/elementary.h"
#include "fp/elementary_slow.h"
#include "fp/elementary_trig_internal.h"
#include "fp/elementary_trig_tables.h"

namespace {

using namespace NDoublePair;
using namespace NTrigTables;

constexpr double kSinCosRelativeBound = 0x1p-82;
constexpr double kArcTanRelativeBound = 0x1p-83;

// The sign bit of a double, to flip signs by exclusive or.
constexpr uint64_t kSignBit = uint64_t{1} << 63;

[[gnu::always_inline]] inline double FlipSign(double value, uint64_t signMask) {
  return std::bit_cast<double>(std::bit_cast<uint64_t>(value) ^ signMask);
}

[[gnu::always_inline]] inline TDoublePair FlipSign(TDoublePair value, uint64_t signMask) {
  return {FlipSign(value.Hi, signMask), FlipSign(value.Lo, signMask)};
}

// sin(x + quarterTurns * pi/2) for abs(x) < 2^30, as a pair with its bound.
template <bool kFused>
[[gnu::always_inline]] inline TPairApproximation SinOfShifted(double x, uint32_t quarterTurns) {
  const double shifted = x * kStepsPerRadian + kRoundingShifter;
  const double k = shifted - kRoundingShifter;
  const uint32_t steps = static_cast<uint32_t>(std::bit_cast<uint64_t>(shifted)) +
                         quarterTurns * 128;  // k modulo 2^32, two's complement

  // r = x - k * pi/256 as a pair.
  const TDoublePair p1 = TwoProduct<kFused>(k, kStepParts[0]);
  const TDoublePair p2 = TwoProduct<kFused>(k, kStepParts[1]);
  const double t = x - p1.Hi;
  const TDoublePair m = TwoSum(p1.Lo, p2.Hi);  // beside t, off its chain
  const TDoublePair s = TwoSum(t, -m.Hi);
  const double kh3 = k * kStepParts[2];
  const TDoublePair r = TwoSum(s.Hi, ((s.Lo - m.Lo) - p2.Lo) - kh3);
  const double lowSum = (std::fabs(s.Lo) + std::fabs(m.Lo)) + (std::fabs(p2.Lo) + std::fabs(kh3));
  const double reductionError = 0x1p-51 * lowSum + std::fabs(k) * 0x1p-169;

  // theta = (steps mod 512) * pi/256 = quadrant * pi/2 + j * pi/256.
  const uint32_t quadrant = (steps >> 7) & 3;
  const uint32_t j = steps & 127;
  const bool odd = (quadrant & 1) != 0;
  const TDoublePair a = FlipSign(kSinOfStep[odd ? 128 - j : j], uint64_t{quadrant >> 1} << 63);
  const TDoublePair b =
      FlipSign(kSinOfStep[odd ? j : 128 - j], uint64_t{((quadrant + 1) >> 1) & 1} << 63);

  const TDoublePair zProduct = TwoProduct<kFused>(r.Hi, r.Hi);
  const TDoublePair z = {zProduct.Hi, zProduct.Lo + 2 * r.Hi * r.Lo};

  // sin r = r + r * z * (-1/6 + z * sinTail).
  const double sinTail = kSinTail[0] + z.Hi * (kSinTail[1] + z.Hi * kSinTail[2]);
  TDoublePair sinBracket = FastTwoSum(kMinusSixth.Hi, z.Hi * sinTail);
  sinBracket.Lo += kMinusSixth.Lo;
  const TDoublePair sinRest = Product<kFused>(Product<kFused>(r, z), sinBracket);
  TDoublePair sinR = FastTwoSum(r.Hi, sinRest.Hi);
  sinR.Lo += r.Lo + sinRest.Lo;

  // cos r = 1 - z/2 + z^2 * cosTail.
  const double cosTail = kCosTail[0] + z.Hi * (kCosTail[1] + z.Hi * kCosTail[2]);
  TDoublePair cosR = FastTwoSum(1, -0.5 * z.Hi);
  cosR.Lo += (z.Hi * z.Hi) * cosTail - 0.5 * z.Lo;
  cosR = FastTwoSum(cosR.Hi, cosR.Lo);

  const TDoublePair aPart = Product<kFused>(a, cosR);
  const TDoublePair bPart = Product<kFused>(b, sinR);
  const TDoublePair sum = TwoSum(aPart.Hi, bPart.Hi);
  const TDoublePair value = FastTwoSum(sum.Hi, sum.Lo + (aPart.Lo + bPart.Lo));
  return {value, kSinCosRelativeBound * std::fabs(value.Hi) + 2 * reductionError};
}

// atan x for kArcTanSmallest <= abs(x) < kArcTanLargest, as a pair with its bound.
template <bool kFused>
[[gnu::always_inline]] inline TPairApproximation ArcTanOf(TExtended x) {
  const TExtended magnitude = std::fabs(x);
  // The magnitude as a pair, exactly: 64 bits split into 53 and the 11 left.
  const double xHi = static_cast<double>(magnitude);
  const double xLo = static_cast<double>(magnitude - xHi);

  TDoublePair numerator;
  TDoublePair denominator;
  TDoublePair base;
  const bool beyondOne = xHi > 1;
  if (!beyondOne) {
    // u = (x - c) / (1 + c * x); x - c is exact as c is within a factor 2 of x or zero.
    const double j = (xHi * 128 + kRoundingShifter) - kRoundingShifter;
    const double c = j / 128;
    numerator = FastTwoSum(xHi - c, xLo);
    const TDoublePair cx = TwoProduct<kFused>(c, xHi);
    denominator = FastTwoSum(1, cx.Hi);
    denominator.Lo += cx.Lo + c * xLo;
    base = kArcTanOfStep[static_cast<int>(j)];
  } else {
    // u = (1 - c * x) / (x + c); 1 - c * x.Hi is exact as c * x lies in [1/2, 2] or c is zero.
    const double j = (128 / xHi + kRoundingShifter) - kRoundingShifter;
    const double c = j / 128;
    const TDoublePair cx = TwoProduct<kFused>(c, xHi);
    numerator = TwoSum(1 - cx.Hi, -(cx.Lo + c * xLo));
    denominator = FastTwoSum(xHi, c);
    denominator.Lo += xLo;
    const TDoublePair& step = kArcTanOfStep[static_cast<int>(j)];
    base = TwoSum(kPiHalf.Hi, -step.Hi);
    base.Lo += kPiHalf.Lo - step.Lo;
  }

  // The quotient: one division for the reciprocal, the remainder from an exact product.
  const double reciprocal = 1 / denominator.Hi;
  const double quotient = numerator.Hi * reciprocal;
  const TDoublePair back = TwoProduct<kFused>(quotient, denominator.Hi);
  const double remainder =
      (((numerator.Hi - back.Hi) - back.Lo) + numerator.Lo) - quotient * denominator.Lo;
  const TDoublePair u = FastTwoSum(quotient, remainder * reciprocal);

  const TDoublePair vProduct = TwoProduct<kFused>(u.Hi, u.Hi);
  const TDoublePair v = {vProduct.Hi, vProduct.Lo + 2 * u.Hi * u.Lo};
  const double tail =
      kArcTanTail[0] + v.Hi * (kArcTanTail[1] + v.Hi * (kArcTanTail[2] + v.Hi * kArcTanTail[3]));
  TDoublePair bracket = FastTwoSum(kMinusThird.Hi, v.Hi * tail);
  bracket.Lo += kMinusThird.Lo;
  const TDoublePair rest = Product<kFused>(Product<kFused>(u, v), bracket);
  TDoublePair atanU = FastTwoSum(u.Hi, rest.Hi);
  atanU.Lo += u.Lo + rest.Lo;
  if (beyondOne) atanU = FlipSign(atanU, kSignBit);

  const TDoublePair sum = FastTwoSum(base.Hi, atanU.Hi);
  TDoublePair value = FastTwoSum(sum.Hi, sum.Lo + (base.Lo + atanU.Lo));
  if (x < 0) value = FlipSign(value, kSignBit);
  return {value, kArcTanRelativeBound * std::fabs(value.Hi)};
}

[[gnu::target("fma")]] TPairApproximation SinFused(double x, uint32_t quarterTurns) {
  return SinOfShifted<true>(x, quarterTurns);
}
TPairApproximation SinSplit(double x, uint32_t quarterTurns) {
  return SinOfShifted<false>(x, quarterTurns);
}
[[gnu::target("fma")]] TPairApproximation ArcTanFused(TExtended x) {
  return ArcTanOf<true>(x);
}
TPairApproximation ArcTanSplit(TExtended x) {
  return ArcTanOf<false>(x);
}

TPairApproximation SinOfShiftedWith(TPairProducts products, double x, uint32_t quarterTurns) {
  return products == TPairProducts::Fused ? SinFused(x, quarterTurns) : SinSplit(x, quarterTurns);
}

}  // namespace

namespace NTrigFastPath {

bool SinApproximation(double x, TPairProducts products, TPairApproximation& result) {
  const double magnitude = std::fabs(x);
  if (!(magnitude >= kSinSmallest && magnitude < kSinCosLimit)) return false;
  result = SinOfShiftedWith(products, x, 0);
  return true;
}

bool CosApproximation(double x, TPairProducts products, TPairApproximation& result) {
  const double magnitude = std::fabs(x);
  if (!(magnitude >= kCosSmallest && magnitude < kSinCosLimit)) return false;
  result = SinOfShiftedWith(products, x, 1);
  return true;
}

bool ArcTanApproximation(TExtended x, TPairProducts products, TPairApproximation& result) {
  const TExtended magnitude = std::fabs(x);
  if (!(magnitude >= kArcTanSmallest && magnitude < kArcTanLargest)) return false;
  result = products == TPairProducts::Fused ? ArcTanFused(x) : ArcTanSplit(x);
  return true;
}

}  // namespace NTrigFastPath

TExtended SinExtended(double x) {
  // sin x = x (1 - x^2/6 + ...) with x^2/6 below half the spacing under x.
  if (std::fabs(x) < NTrigFastPath::kSinSmallest) return x;
  TPairApproximation approximation;
  TExtended rounded;
  if (NTrigFastPath::SinApproximation(x, FastestProducts(), approximation) &&
      RoundsToExtendedSurely(approximation.Value, approximation.Bound, rounded)) [[likely]]
    return rounded;
  return NElementarySlow::Sin(x);
}

TExtended CosExtended(double x) {
  // cos x = 1 - x^2/2 + ... with x^2/2 below a quarter of the spacing under 1.
  if (std::fabs(x) < NTrigFastPath::kCosSmallest) return 1;
  TPairApproximation approximation;
  TExtended rounded;
  if (NTrigFastPath::CosApproximation(x, FastestProducts(), approximation) &&
      RoundsToExtendedSurely(approximation.Value, approximation.Bound, rounded)) [[likely]]
    return rounded;
  return NElementarySlow::Cos(x);
}

TExtended ArcTanExtended(TExtended x) {
  const TExtended magnitude = std::fabs(x);
  // atan x = x (1 - x^2/3 + ...) with x^2/3 below half the spacing under x.
  if (magnitude < NTrigFastPath::kArcTanSmallest) return x;
  // atan x = pi/2 - 1/x + ... with 1/x below the 0.268 spacing from pi/2 to the nearest
  // midpoint between extended values (pi/2 lies 0.768 of a spacing above the value below it);
  // also for the infinities.
  if (magnitude >= NTrigFastPath::kArcTanLargest) return x < 0 ? -kPiHalfExtended : kPiHalfExtended;
  TPairApproximation approximation;
  TExtended rounded;
  if (NTrigFastPath::ArcTanApproximation(x, FastestProducts(), approximation) &&
      RoundsToExtendedSurely(approximation.Value, approximation.Bound, rounded)) [[likely]]
    return rounded;
  return NElementarySlow::ArcTan(x);
}
