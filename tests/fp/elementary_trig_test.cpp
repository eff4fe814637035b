// The sine, cosine and arc tangent: their tables against MPFR, the fast paths' claimed error
// bounds against MPFR's values, the rounding test of double pairs, and the rounded results.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "fp/double_pair.h"
#include "fp/elementary.h"
#include "fp/elementary_slow.h"
#include "fp/elementary_trig_internal.h"
#include "fp/elementary_trig_tables.h"
#include "tests/fp/big_number.h"

namespace {

// numerator * pi / denominator.
void SetPiTimes(TBig& result, long numerator, long denominator) {
  mpfr_const_pi(*result, MPFR_RNDN);
  mpfr_mul_si(*result, *result, numerator, MPFR_RNDN);
  mpfr_div_si(*result, *result, denominator, MPFR_RNDN);
}

// A pair as the tables store a value: hi the value rounded, lo the rest rounded.
void ExpectPairOf(const TDoublePair& pair, const TBig& value) {
  TBig rest;
  const double hi = mpfr_get_d(*value, MPFR_RNDN);
  mpfr_sub_d(*rest, *value, hi, MPFR_RNDN);
  EXPECT_EQ(pair.Hi, hi);
  EXPECT_EQ(pair.Lo, mpfr_get_d(*rest, MPFR_RNDN));
}

TEST(TrigTables, EveryEntryIsTheTrueValueRounded) {
  TBig value;
  for (int j = 0; j <= 128; ++j) {
    SCOPED_TRACE(j);
    SetPiTimes(value, j, 256);
    mpfr_sin(*value, *value, MPFR_RNDN);
    ExpectPairOf(NTrigTables::kSinOfStep[j], value);
    mpfr_set_si(*value, j, MPFR_RNDN);
    mpfr_div_si(*value, *value, 128, MPFR_RNDN);
    mpfr_atan(*value, *value, MPFR_RNDN);
    ExpectPairOf(NTrigTables::kArcTanOfStep[j], value);
  }
}

TEST(TrigTables, ReductionConstantsCarryPiToTheirFullPrecision) {
  TBig rest;
  SetPiTimes(rest, 1, 256);
  for (double part : NTrigTables::kStepParts) {
    EXPECT_EQ(part, mpfr_get_d(*rest, MPFR_RNDN));
    mpfr_sub_d(*rest, *rest, part, MPFR_RNDN);
  }
  EXPECT_LE(std::fabs(mpfr_get_d(*rest, MPFR_RNDN)), 0x1p-170);

  TBig value;
  mpfr_const_pi(*value, MPFR_RNDN);
  mpfr_si_div(*value, 256, *value, MPFR_RNDN);
  EXPECT_EQ(NTrigTables::kStepsPerRadian, mpfr_get_d(*value, MPFR_RNDN));
  SetPiTimes(value, 1, 2);
  ExpectPairOf(NTrigTables::kPiHalf, value);
  mpfr_t extended;
  mpfr_init2(extended, 64);
  mpfr_set(extended, *value, MPFR_RNDN);
  EXPECT_EQ(NTrigTables::kPiHalfExtended, mpfr_get_ld(extended, MPFR_RNDN));
  mpfr_clear(extended);
}

TEST(TrigTables, PolynomialCoefficientsAreTheTaylorCoefficientsRounded) {
  TBig value;
  const auto expectReciprocal = [&value](double coefficient, long denominator, int sign) {
    SCOPED_TRACE(denominator);
    mpfr_set_si(*value, sign, MPFR_RNDN);
    mpfr_div_si(*value, *value, denominator, MPFR_RNDN);
    EXPECT_EQ(coefficient, mpfr_get_d(*value, MPFR_RNDN));
  };
  const auto expectReciprocalPair = [&value](const TDoublePair& pair, long denominator) {
    SCOPED_TRACE(denominator);
    mpfr_set_si(*value, -1, MPFR_RNDN);
    mpfr_div_si(*value, *value, denominator, MPFR_RNDN);
    ExpectPairOf(pair, value);
  };
  expectReciprocalPair(NTrigTables::kMinusSixth, 6);
  expectReciprocalPair(NTrigTables::kMinusThird, 3);
  // The sine's from 1/5!, the cosine's from 1/4!, alternating in sign.
  const long factorials[] = {24, 120, 720, 5040, 40320, 362880};
  for (int n = 0; n < 3; ++n) {
    const int sign = n % 2 == 0 ? 1 : -1;
    expectReciprocal(NTrigTables::kSinTail[n], factorials[2 * n + 1], sign);
    expectReciprocal(NTrigTables::kCosTail[n], factorials[2 * n], sign);
  }
  for (int n = 0; n < 4; ++n) {
    expectReciprocal(NTrigTables::kArcTanTail[n], 2 * n + 5, n % 2 == 0 ? 1 : -1);
  }
}

// The rounding test on pairs near 1.5, where extended values lie q = 2^-63 apart, and near the
// power of two 1, with 2^-64 below it and 2^-63 above it.
TEST(RoundsToExtendedSurely, DecidesOnlyWhenNoMidpointLiesWithinTheBound) {
  constexpr double q = 0x1p-63;
  struct Case {
    double Hi;
    double Lo;
    double Bound;
    bool Decides;
    TExtended Rounded;
  };
  const Case cases[] = {
      {1.5, 0.25 * q, 0.2 * q, true, 1.5L},
      {1.5, 0.25 * q, 0.26 * q, false, 0},
      {1.5, 0.25 * q, 0.25 * q, false, 0},  // reaches the midpoint itself
      {1.5, 0.25 * q, 0.2499 * q, true, 1.5L},
      {1.5, 3.7 * q, 0.1 * q, true, 1.5L + 4 * q},
      {1.5, -3.7 * q, 0.1 * q, true, 1.5L - 4 * q},
      {1.5, -3.7 * q, 0.21 * q, false, 0},
      {-1.5, 3.7 * q, 0.1 * q, true, -1.5L + 4 * q},
      {-1.5, -1.45 * q, 0.1 * q, false, 0},
      {1.5, 0.5 * q, 0, false, 0},  // a tie
      {1.0, -0.2 * q, 0.04 * q, true, 1.0L},
      {1.0, -0.2 * q, 0.06 * q, false, 0},  // crosses 1 - q/4
      {1.0, 0.4 * q, 0.09 * q, true, 1.0L},
      {1.0, 0.4 * q, 0.11 * q, false, 0},
      {1.0, -0.3 * q, 0.04 * q, true, 1.0L - q / 2},
      {1.0, -0.8 * q, 0.04 * q, true, 1.0L - q},
      {1.0, -0.8 * q, 0.06 * q, false, 0},  // crosses 1 - 3q/4
      {1.0, 1.3 * q, 0.1 * q, true, 1.0L + q},
      {-1.0, 0.3 * q, 0.04 * q, true, -1.0L + q / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Hi << " + " << c.Lo / q << " q, bound " << c.Bound / q);
    TExtended rounded = 7;
    EXPECT_EQ(NDoublePair::RoundsToExtendedSurely({c.Hi, c.Lo}, c.Bound, rounded), c.Decides);
    EXPECT_EQ(rounded, c.Decides ? c.Rounded : 7);
  }
}

// Arguments for the fast paths: random over the whole range of each, and the awkward places.
std::vector<double> SinCosArguments() {
  std::vector<double> arguments;
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> exponent(-32, 29);
  for (int i = 0; i < 30000; ++i) {
    const uint64_t bits = random();
    const double significand = 1 + static_cast<double>(bits >> 12) * 0x1p-52;
    const double x = std::ldexp(significand, exponent(random));
    arguments.push_back((bits & 1) != 0 ? -x : x);
  }
  for (int i = -2000; i <= 2000; ++i) arguments.push_back(i / 100.0);
  // Next to multiples of pi/2 (the zeros) and to odd multiples of pi/512 (the ends of each
  // table step), up to the fast path's limit.
  TBig point;
  const long multiples[] = {1, 2, 3, 4, 5, 7, 100, 355, 1000, 12345, 102943, 1 << 20, 683565275};
  for (long m : multiples) {
    for (const auto& [numerator, denominator] :
         {std::pair{m, 2L}, std::pair{2 * m + 1, 512L}, std::pair{2 * m - 1, 512L}}) {
      SetPiTimes(point, numerator, denominator);
      const double x = mpfr_get_d(*point, MPFR_RNDN);
      if (!(x < NTrigFastPath::kSinCosLimit)) continue;
      double near = x;
      for (int step = 0; step < 4; ++step) near = std::nextafter(near, 0.0);
      for (int step = 0; step < 9; ++step) {
        arguments.push_back(near);
        arguments.push_back(-near);
        near = std::nextafter(near, HUGE_VAL);
      }
    }
  }
  arguments.push_back(std::nextafter(NTrigFastPath::kSinCosLimit, 0.0));
  arguments.push_back(-std::nextafter(NTrigFastPath::kSinCosLimit, 0.0));
  arguments.push_back(NTrigFastPath::kSinSmallest);
  arguments.push_back(0x1p-26);
  // Only those of the fast path's range; the rounded results are checked beyond it too.
  std::erase_if(arguments, [](double x) { return !(std::fabs(x) >= NTrigFastPath::kSinSmallest); });
  return arguments;
}

std::vector<TExtended> ArcTanArguments() {
  std::vector<TExtended> arguments;
  std::mt19937_64 random(17);
  std::uniform_int_distribution<int> exponent(-32, 65);
  for (int i = 0; i < 30000; ++i) {
    const uint64_t bits = random() | (uint64_t{1} << 63);
    const TExtended x = std::ldexp(static_cast<TExtended>(bits), exponent(random) - 64);
    arguments.push_back(i % 2 != 0 ? -x : x);
  }
  // x / sqrt(1 - x*x), as ARCSIN and ARCCOS ask.
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 5000; ++i) {
    const TExtended v = unit(random);
    arguments.push_back(v / sqrtl(1 - v * v));
  }
  // Where the table step changes: j/128 +- 1/256 below 1, 128/(j +- 1/2) beyond it; and 1.
  for (int j = 1; j <= 256; j += 2) {
    for (const TExtended centre : {j / 256.0L, 256.0L / j, 1.0L}) {
      TExtended near = centre;
      for (int step = 0; step < 3; ++step) near = std::nextafter(near, 0.0L);
      for (int step = 0; step < 7; ++step) {
        arguments.push_back(near);
        near = std::nextafter(near, HUGE_VALL);
      }
    }
  }
  arguments.push_back(std::nextafter(NTrigFastPath::kArcTanLargest, 0.0L));
  arguments.push_back(-std::nextafter(NTrigFastPath::kArcTanLargest, 0.0L));
  arguments.push_back(NTrigFastPath::kArcTanSmallest);
  std::erase_if(arguments,
                [](TExtended x) { return !(std::fabs(x) >= NTrigFastPath::kArcTanSmallest); });
  return arguments;
}

using TMpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The fast path on x: within its range, the same bits from both kinds of products, and the
// true value within the claimed bound of the pair.
template <typename TArgument>
void ExpectWithinBound(TArgument x,
                       bool (*approximate)(TArgument, TPairProducts, TPairApproximation&),
                       TMpfrFunction trueFunction) {
  SCOPED_TRACE(testing::Message() << std::hexfloat << static_cast<long double>(x));
  TPairApproximation split;
  ASSERT_TRUE(approximate(x, TPairProducts::Split, split));
  if (HasFusedMultiplyAdd()) {
    TPairApproximation fused;
    ASSERT_TRUE(approximate(x, TPairProducts::Fused, fused));
    EXPECT_EQ(fused.Value.Hi, split.Value.Hi);
    EXPECT_EQ(fused.Value.Lo, split.Value.Lo);
    EXPECT_EQ(fused.Bound, split.Bound);
  }
  TBig argument;
  TBig error;
  mpfr_set_ld(*argument, x, MPFR_RNDN);
  trueFunction(*error, *argument, MPFR_RNDN);
  mpfr_sub_d(*error, *error, split.Value.Hi, MPFR_RNDN);
  mpfr_sub_d(*error, *error, split.Value.Lo, MPFR_RNDN);
  mpfr_abs(*error, *error, MPFR_RNDN);
  EXPECT_LE(mpfr_cmp_d(*error, split.Bound), 0)
      << "error " << mpfr_get_d(*error, MPFR_RNDN) << ", bound " << split.Bound;
  EXPECT_EQ(split.Value.Hi, split.Value.Hi + split.Value.Lo);
}

TEST(TrigFastPath, SineIsWithinItsBound) {
  for (double x : SinCosArguments())
    ExpectWithinBound(x, NTrigFastPath::SinApproximation, mpfr_sin);
}

TEST(TrigFastPath, CosineIsWithinItsBound) {
  for (double x : SinCosArguments())
    ExpectWithinBound(x, NTrigFastPath::CosApproximation, mpfr_cos);
}

TEST(TrigFastPath, ArcTangentIsWithinItsBound) {
  for (TExtended x : ArcTanArguments()) {
    ExpectWithinBound(x, NTrigFastPath::ArcTanApproximation, mpfr_atan);
  }
}

// The rounded results equal MPFR's, on the fast path's arguments and on those each function
// answers without it: tiny, huge, beyond the fast range, zeros and infinities.
TEST(TrigRounded, EqualsTheTrueValueRounded) {
  std::vector<double> sinCos = SinCosArguments();
  for (double x : {0.0, -0.0, 0x1p-1074, -0x1p-1022, 0x1p-40, 0x1p-33, std::nextafter(0x1p-33, 0.0),
                   0x1p30, -0x1p30, 0x1p40, 1e22, 0x1p62, 0x1.fffffffffffffp1023}) {
    sinCos.push_back(x);
  }
  for (double x : sinCos) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << x);
    const TExtended sine = SinExtended(x);
    const TExtended cosine = CosExtended(x);
    EXPECT_EQ(sine, NElementarySlow::Sin(x));
    EXPECT_EQ(std::signbit(sine), std::signbit(NElementarySlow::Sin(x)));
    EXPECT_EQ(cosine, NElementarySlow::Cos(x));
  }
  std::vector<TExtended> arcTan = ArcTanArguments();
  for (TExtended x :
       {0.0L, -0.0L, 0x1p-16445L, 0x1p-40L, 0x1p66L, -0x1p66L, 0x1.8p66L, 1e4000L,
        std::numeric_limits<TExtended>::infinity(), -std::numeric_limits<TExtended>::infinity()}) {
    arcTan.push_back(x);
  }
  for (TExtended x : arcTan) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << static_cast<long double>(x));
    const TExtended angle = ArcTanExtended(x);
    EXPECT_EQ(angle, NElementarySlow::ArcTan(x));
    EXPECT_EQ(std::signbit(angle), std::signbit(x));
  }
}

}  // namespace
