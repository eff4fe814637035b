// Round steps: the step for a window and a count, its multiples inside, their texts.
#include "view/round_steps.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(RoundStep, IsTheOneTwoFiveStepNearestToTheSpanOverTheCount) {
  struct TCase {
    double A, B;
    int Count;
    TRoundStep Step;
  };
  const TCase cases[] = {
      {0, 30, 5, {5, 0}},           // 6 is wanted: 5 rather than 10
      {-3, 20, 5, {5, 0}},          // 4.6: 5 rather than 2
      {-2, 8, 5, {2, 0}},           // exactly 2: 2 itself
      {-3.8, 6.1, 10, {1, 0}},      // 0.99: 1
      {0, 1, 3, {5, -1}},           // 0.333: 0.5
      {-0.004, 0.004, 5, {2, -3}},  // 0.0016: 0.002
      {0, 0.3, 3, {1, -1}},         // 0.1 as a double is a little above 0.1: 0.1 is enough
      {1e6, 1e6 + 7, 1, {5, 0}},    // 7 lies below sqrt(5 x 10); far from 0 all the same
      {8, -2, 5, {2, 0}},           // reversed
      {0, 1, 100, {1, -2}},
      {-DBL_MAX, DBL_MAX, 1, {1, kMaxStepExponent}},  // the span is beyond the doubles
      {-DBL_MAX, DBL_MAX, 100, {5, 306}},
      {0, 5e-324, 1, {1, kMinStepExponent}},       // below the smallest step
      {1, std::nextafter(1.0, 2.0), 1, {2, -16}},  // one ulp of 1
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.A << ", " << c.B << "] / " << c.Count);
    const std::optional<TRoundStep> step = RoundStep(c.A, c.B, c.Count);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->Digit, c.Step.Digit);
    EXPECT_EQ(step->Exponent, c.Step.Exponent);
  }
}

TEST(RoundStepAtLeast, IsTheSmallestOneTwoFiveStepAtLeastTheLength) {
  struct TCase {
    long double Length;
    TRoundStep Step;
  };
  const TCase cases[] = {
      {6, {1, 1}},       {2, {2, 0}},         {2.0000001L, {5, 0}},
      {0.0016, {2, -3}}, {1e-310, {1, -300}}, {1e300, {1, 300}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.Length));
    EXPECT_EQ(RoundStepAtLeast(c.Length), c.Step);
  }
  EXPECT_FALSE(RoundStepAtLeast(0));
  EXPECT_FALSE(RoundStepAtLeast(-1));
  EXPECT_FALSE(RoundStepAtLeast(std::numeric_limits<long double>::infinity()));
}

TEST(RoundStep, IsNoneForAnEmptyOrUnboundedWindow) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(RoundStep(1, 1, 5));
  EXPECT_FALSE(RoundStep(0, inf, 5));
  EXPECT_FALSE(RoundStep(nan, 1, 5));
  EXPECT_FALSE(RoundStep(0, 1, 0));
}

std::vector<std::string> Texts(double a, double b, TRoundStep step, bool exponent = false) {
  std::vector<std::string> texts;
  const TStepRange range = StepMultiples(a, b, step);
  for (int64_t k = range.First; k <= range.Last; ++k) {
    texts.push_back(StepMultipleText(step, k, exponent));
  }
  return texts;
}

TEST(StepMultiples, AreTheMultiplesInsideTheWindowInEitherOrder) {
  using TTexts = std::vector<std::string>;
  EXPECT_EQ(Texts(-3.8, 6.1, {1, 0}),
            (TTexts{"-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(Texts(6.1, -3.8, {2, 0}), (TTexts{"-2", "0", "2", "4", "6"}));
  EXPECT_EQ(Texts(0, 30, {1, 1}), (TTexts{"0", "10", "20", "30"}));
  // The bounds themselves count when they are multiples, also where the double of the decimal
  // lies above it (0.3) or below it (0.7).
  EXPECT_EQ(Texts(0.3, 0.7, {1, -1}), (TTexts{"0.3", "0.4", "0.5", "0.6", "0.7"}));
  EXPECT_EQ(Texts(-0.004, 0.004, {2, -3}, true), (TTexts{"-4e-3", "-2e-3", "0", "2e-3", "4e-3"}));
  EXPECT_EQ(Texts(1400, 2600, {5, 2}, true), (TTexts{"1.5e3", "2e3", "2.5e3"}));
  EXPECT_EQ(Texts(1e6, 1e6 + 3, {1, 0}), (TTexts{"1000000", "1000001", "1000002", "1000003"}));
  EXPECT_EQ(Texts(0.1, 0.19, {1, 0}), TTexts{});  // no multiple inside
  // Each multiple is the double nearest to its decimal.
  EXPECT_EQ(StepMultiple({1, -1}, 3), 0.3);
  EXPECT_EQ(StepMultiple({5, -3}, -7), -0.035);
}

TEST(StepMultiples, AreNoneWhereTheyWouldBeTooManyOrNotDistinct) {
  EXPECT_TRUE(StepMultiples(0, 1e6, {1, 0}).Empty());  // a million lines
  EXPECT_EQ(StepMultiples(0, 1e4 - 1, {1, 0}).Count(), kMaxStepMultiples);
  EXPECT_TRUE(StepMultiples(1e17, 1e17 + 64, {1, 0}).Empty());  // beyond 2^53 steps
  EXPECT_TRUE(StepMultiples(0, std::numeric_limits<double>::infinity(), {1, 0}).Empty());
  // The widest window: -1e308, 0 and 1e308, and no endless count past the largest double.
  const TStepRange widest = StepMultiples(-DBL_MAX, DBL_MAX, {1, kMaxStepExponent});
  EXPECT_EQ(widest.First, -1);
  EXPECT_EQ(widest.Last, 1);
}

TEST(CoarserMultiple, KeepsEveryCoarseMultipleOnAFineOne) {
  struct TCase {
    TRoundStep Step, AtLeast, Expected;
  };
  const TCase cases[] = {
      {{1, 0}, {2, 0}, {2, 0}},  {{2, 0}, {5, 0}, {1, 1}},  // 5 is no multiple of 2
      {{5, 0}, {2, 0}, {5, 0}},  {{5, 0}, {6, 0}, {1, 1}}, {{5, -1}, {2, 0}, {2, 0}},
      {{2, 0}, {1, -3}, {2, 0}}, {{5, 0}, {2, 1}, {2, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Step.Digit << "e" << c.Step.Exponent
                                    << " >= " << c.AtLeast.Digit << "e" << c.AtLeast.Exponent);
    EXPECT_EQ(CoarserMultiple(c.Step, c.AtLeast), c.Expected);
  }
}

TEST(NearestMultiple, RoundsToTheNearestDecimalMultiple) {
  EXPECT_EQ(NearestMultiple(4.41199999, {1, -1}), 4.4);
  EXPECT_EQ(NearestMultiple(-2.6, {1, 0}), -3);
  EXPECT_EQ(NearestMultiple(0.25, {5, -1}), 0.5);  // a tie, away from 0
  EXPECT_EQ(NearestMultiple(1234, {2, 2}), 1200);
  EXPECT_EQ(NearestMultiple(1e300, {1, 0}), 1e300);  // too far out to move
}

}  // namespace
