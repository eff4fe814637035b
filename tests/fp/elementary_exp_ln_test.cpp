// The exponential and the logarithm against MPFR: every table entry and constant is the true
// value rounded to its stored precision, the fast path's error stays within the bound it
// claims, and the rounded results are MPFR's. The rounding test they share with the sine, the
// cosine and the arc tangent is tested beside those.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "fp/double_pair.h"
#include "fp/elementary.h"
#include "fp/elementary_exp_ln_fast.h"
#include "fp/elementary_exp_ln_tables.h"
#include "fp/elementary_slow.h"
#include "tests/fp/big_number.h"

namespace {

using namespace NExpLnTables;

// v rounded to nearest to bits significant bits.
double RoundedTo(mpfr_ptr v, mpfr_prec_t bits) {
  mpfr_t r;
  mpfr_init2(r, bits);
  mpfr_set(r, v, MPFR_RNDN);
  const double d = mpfr_get_d(r, MPFR_RNDN);
  mpfr_clear(r);
  return d;
}

// Whether pair is v as a table stores it: Hi = v rounded to double, Lo = the rest rounded.
bool IsRoundedPair(const TDoublePair& pair, mpfr_ptr v) {
  TBig rest;
  mpfr_sub_d(*rest, v, pair.Hi, MPFR_RNDN);
  return pair.Hi == RoundedTo(v, 53) && pair.Lo == RoundedTo(*rest, 53);
}

// Whether the true value lies within result.Bound of result.Hi + result.Lo.
::testing::AssertionResult WithinBound(const TFastResult& result, mpfr_ptr truth) {
  TBig sum;
  TBig error;
  mpfr_set_ld(*sum, result.Hi, MPFR_RNDN);  // exact, as are the sums at this precision
  TBig lo;
  mpfr_set_ld(*lo, result.Lo, MPFR_RNDN);
  mpfr_add(*sum, *sum, *lo, MPFR_RNDN);
  mpfr_sub(*error, *sum, truth, MPFR_RNDN);
  mpfr_abs(*error, *error, MPFR_RNDN);
  TBig bound;
  mpfr_set_ld(*bound, result.Bound, MPFR_RNDN);
  if (mpfr_lessequal_p(*error, *bound)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "error " << mpfr_get_d(*error, MPFR_RNDN)
                                       << " above the bound " << static_cast<double>(result.Bound);
}

std::vector<TPairProducts> ProductKinds() {
  std::vector<TPairProducts> kinds{TPairProducts::Split};
  if (HasFusedMultiplyAdd()) kinds.push_back(TPairProducts::Fused);
  return kinds;
}

// Arguments of the exponential: random ones over the fast range and its ends, tiny ones, and
// ones next to the reduction's steps and to their midpoints, where r is near 0 or largest.
std::vector<TExtended> ExpArguments() {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> wide(-11000, 11000);
  std::uniform_real_distribution<double> moderate(-40, 40);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::vector<TExtended> arguments;
  for (int i = 0; i < 4000; ++i) {
    arguments.push_back(wide(random));
    // A real power's argument y ln x: all 64 bits in use.
    arguments.push_back(static_cast<TExtended>(moderate(random)) *
                        NElementarySlow::Ln(std::exp(moderate(random))));
    arguments.push_back(std::ldexp(unit(random), -static_cast<int>(random() % 69)));
    const TExtended step = 0x1.62e42fefa39ef358p-13L;  // ln 2/4096 to 64 bits
    const TExtended n = std::round(wide(random) / 0x1.62e42fefa39efp-13);
    arguments.push_back(n * step + unit(random) * 0x1p-60L);
    arguments.push_back((n + 0.5L) * step + unit(random) * 0x1p-40L);
  }
  for (const TExtended x : {0x1p-70L, -0x1p-70L, 0x1.0000000000001p-70L, 0.5L, 1.0L, -1.0L,
                            std::nextafter(11000.0L, 0.0L), std::nextafter(-11000.0L, 0.0L),
                            709.78L, 710.5L, -745.2L, -746.0L, 1000.0L, -1000.0L}) {
    arguments.push_back(x);
  }
  return arguments;
}

// Arguments of the logarithm: random bit patterns over every positive double (subnormals
// included), values near 1 at every scale, and the table's bucket edges.
std::vector<double> LnArguments() {
  std::mt19937_64 random(23);
  std::uniform_int_distribution<uint64_t> bits(1, std::bit_cast<uint64_t>(1.7e308));
  std::uniform_real_distribution<double> unit(-1, 1);
  std::vector<double> arguments;
  for (int i = 0; i < 6000; ++i) {
    arguments.push_back(std::bit_cast<double>(bits(random)));
    arguments.push_back(1 + std::ldexp(unit(random), -static_cast<int>(random() % 53)));
    arguments.push_back(std::exp(unit(random) * 30));
  }
  for (int i = 0; i <= 128; ++i) {
    const double edge = 1 + i / 128.0;
    for (const double x : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 4.0)}) {
      arguments.push_back(x);
      arguments.push_back(x / 2);
    }
  }
  for (const double x :
       {std::numeric_limits<double>::denorm_min(), 0x1p-1022, 0x1p-1000, 1e-15, 0.5, 2.0,
        std::sqrt(2.0), std::numeric_limits<double>::max(), std::nextafter(1.0, 0.0),
        std::nextafter(1.0, 2.0), 1 - 0x1p-40, 1 + 0x1p-40}) {
    arguments.push_back(x);
  }
  return arguments;
}

TEST(ExpLnTables, ExponentialEntriesAreTheRoundedTrueValues) {
  TBig ln2;
  TBig v;
  mpfr_const_log2(*ln2, MPFR_RNDN);
  mpfr_ui_div(*v, 4096, *ln2, MPFR_RNDN);
  EXPECT_EQ(kExpInverseStep, RoundedTo(*v, 53));
  mpfr_div_ui(*v, *ln2, 4096, MPFR_RNDN);
  EXPECT_EQ(kExpStep1, RoundedTo(*v, 53));
  mpfr_sub_d(*v, *v, kExpStep1, MPFR_RNDN);
  EXPECT_EQ(kExpStep2, RoundedTo(*v, 53));
  for (int j = 0; j < 64; ++j) {
    SCOPED_TRACE(j);
    mpfr_set_si(*v, j, MPFR_RNDN);
    mpfr_div_ui(*v, *v, 64, MPFR_RNDN);
    mpfr_exp2(*v, *v, MPFR_RNDN);
    EXPECT_TRUE(IsRoundedPair(kExpCoarse[j], *v));
    mpfr_set_si(*v, j, MPFR_RNDN);
    mpfr_div_ui(*v, *v, 4096, MPFR_RNDN);
    mpfr_exp2(*v, *v, MPFR_RNDN);
    EXPECT_TRUE(IsRoundedPair(kExpFine[j], *v));
  }
  double factorial = 2;
  for (int n = 3; n <= 6; ++n) {
    factorial *= n;
    mpfr_set_d(*v, factorial, MPFR_RNDN);
    mpfr_ui_div(*v, 1, *v, MPFR_RNDN);
    EXPECT_EQ(kExpTaylor[n - 3], RoundedTo(*v, 53)) << "1/" << n << "!";
  }
}

TEST(ExpLnTables, LogarithmEntriesAreTheRoundedTrueValues) {
  TBig ln2;
  TBig v;
  mpfr_const_log2(*ln2, MPFR_RNDN);
  // The first part's 42 bits keep its products with every exponent exact.
  EXPECT_EQ(kLn2Part1, RoundedTo(*ln2, 42));
  mpfr_sub_d(*v, *ln2, kLn2Part1, MPFR_RNDN);
  EXPECT_EQ(kLn2Part2, RoundedTo(*v, 53));
  EXPECT_EQ(kLnCoarse[0].Reciprocal, 1.0);
  EXPECT_EQ(kLnCoarse[127].Reciprocal, 0.5);
  for (int i = 0; i < 128; ++i) {
    SCOPED_TRACE(i);
    const TLnCoarseEntry& entry = kLnCoarse[i];
    // m C - 1 stays within 2^-7 over the bucket, the fine step's range.
    const double low = 1 + i / 128.0;
    const double high = 1 + (i + 1) / 128.0;
    EXPECT_LE(std::fabs(low * entry.Reciprocal - 1), 0x1p-7);
    EXPECT_LE(std::fabs(high * entry.Reciprocal - 1), 0x1p-7);
    mpfr_set_d(*v, entry.Reciprocal, MPFR_RNDN);
    mpfr_mul_2si(*v, *v, i >= kLnShiftFrom ? 1 : 0, MPFR_RNDN);
    mpfr_log(*v, *v, MPFR_RNDN);
    mpfr_neg(*v, *v, MPFR_RNDN);
    EXPECT_TRUE(IsRoundedPair(entry.MinusLn, *v));
  }
  for (int j = -64; j <= 64; ++j) {
    SCOPED_TRACE(j);
    mpfr_set_si(*v, -j, MPFR_RNDN);
    mpfr_div_2ui(*v, *v, 13, MPFR_RNDN);
    mpfr_log1p(*v, *v, MPFR_RNDN);
    mpfr_neg(*v, *v, MPFR_RNDN);
    EXPECT_TRUE(IsRoundedPair(kLnFine[j + 64], *v));
  }
  mpfr_set_ui(*v, 1, MPFR_RNDN);
  mpfr_div_ui(*v, *v, 3, MPFR_RNDN);
  EXPECT_TRUE(IsRoundedPair(kLnThird, *v));
  for (int n = 4; n <= 7; ++n) {
    mpfr_set_si(*v, n % 2 == 0 ? -1 : 1, MPFR_RNDN);
    mpfr_div_ui(*v, *v, n, MPFR_RNDN);
    EXPECT_EQ(kLnTaylor[n - 4], RoundedTo(*v, 53)) << "1/" << n;
  }
}

TEST(ExpFastPath, StaysWithinItsBound) {
  TBig truth;
  TBig argument;
  for (const TPairProducts kind : ProductKinds()) {
    for (const TExtended x : ExpArguments()) {
      if (!(std::fabs(x) >= NElementaryFast::kExpFastMin &&
            std::fabs(x) < NElementaryFast::kExpFastLimit)) {
        continue;
      }
      mpfr_set_ld(*argument, x, MPFR_RNDN);
      mpfr_exp(*truth, *argument, MPFR_RNDN);
      ASSERT_TRUE(WithinBound(NElementaryFast::Exp(x, kind), *truth))
          << "e^" << static_cast<double>(x) << " (" << std::hexfloat << x << ")";
    }
  }
}

TEST(LnFastPath, StaysWithinItsBound) {
  TBig truth;
  TBig argument;
  for (const TPairProducts kind : ProductKinds()) {
    for (const double x : LnArguments()) {
      if (x == 1) continue;
      mpfr_set_d(*argument, x, MPFR_RNDN);
      mpfr_log(*truth, *argument, MPFR_RNDN);
      ASSERT_TRUE(WithinBound(NElementaryFast::Ln(x, kind), *truth)) << "ln " << std::hexfloat << x;
    }
  }
}

TEST(ExpExtended, IsMpfrsRoundedValue) {
  std::vector<TExtended> arguments = ExpArguments();
  // Beyond the fast range: overflow, subnormal results, underflow to 0, and 1 for tiny ones.
  for (const TExtended x : {11000.0L, 11356.0L, 11356.52L, 11357.0L, 1e300L, -11000.0L, -11355.0L,
                            -11390.0L, -11399.4L, -11399.6L, -11400.0L, -1e300L, 0.0L, -0.0L,
                            0x1p-71L, -0x1p-71L, 0x1p-16400L, -0x1.fffp-71L}) {
    arguments.push_back(x);
  }
  // e^x next to a midpoint between extended values, closer than the fast path's error: for
  // x = -k 2^-32 (k odd) 1 + x + x^2/2 is a midpoint below 1, and e^x lies k^3 2^-96/6 from
  // it; for x = k 2^-64 and -k 2^-65, 1 + x is one, and e^x lies x^2/2 from it.
  for (int k = 1; k <= 99; k += 2) {
    arguments.push_back(-k * 0x1p-32L);
    arguments.push_back(k * 0x1p-64L);
    arguments.push_back(-k * 0x1p-65L);
  }
  for (const TExtended x : arguments) {
    ASSERT_EQ(ExpExtended(x), NElementarySlow::Exp(x)) << std::hexfloat << x;
    // The double's own entry, whose argument has no low part.
    const double d = static_cast<double>(x);
    ASSERT_EQ(ExpExtended(d), NElementarySlow::Exp(d)) << std::hexfloat << d;
  }
  EXPECT_EQ(ExpExtended(11357.0L), std::numeric_limits<TExtended>::infinity());
  EXPECT_EQ(ExpExtended(-11400.0L), 0.0L);
  EXPECT_EQ(ExpExtended(0.0L), 1.0L);
}

TEST(LnExtended, IsMpfrsRoundedValue) {
  std::vector<double> arguments = LnArguments();
  // Next to 1 the true value lies near a midpoint between extended values; the rounding test
  // must hand these to the slow path rather than round them the wrong way.
  for (int k = 1; k <= 4000; k += 37) {
    arguments.push_back(1 - k * 0x1p-53);
    arguments.push_back(1 + k * 0x1p-52);
  }
  arguments.push_back(1.0);
  for (const double x : arguments) {
    ASSERT_EQ(LnExtended(x), NElementarySlow::Ln(x)) << std::hexfloat << x;
  }
  EXPECT_EQ(LnExtended(1.0), 0.0L);
}

}  // namespace
