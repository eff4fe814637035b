// The integer power and the wrapped factorial.
#include "formula/power_factorial.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "fp/cancel.h"
#include "fp/extended.h"
#include "tests/support/bits.h"

namespace {

TEST(IntPower, MultipliesRepeatedly) {
  struct Case {
    double X;
    int32_t N;
    double Expected;  // compared bit for bit, sign of zero included
  };
  const Case cases[] = {
      {2, 10, 1024},
      {2, -1, 0.5},
      {-2, 3, -8},
      {-8, 3, -512},
      {0, 0, 1},
      {-3, 0, 1},
      {0, 3, 0},
      {-0.0, 3, -0.0},
      {-0.0, 2, 0.0},
      {1, INT32_MAX, 1},
      {1, INT32_MIN, 1},
      {-1, INT32_MAX, -1},
      {-1, INT32_MIN, 1},
      {0.5, 1074, 0x1p-1074},
      {0.5, INT32_MAX, 0.0},  // underflows to 0 and stays there
      {-0.5, INT32_MAX, -0.0},
      {-0.5, INT32_MAX - 1, 0.0},
      {2, -1022, 0x1p-1022},
      {2, 1023, 0x1p1023},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << " ^ " << c.N);
    EXPECT_EQ(Bits(IntPower(c.X, c.N)), Bits(c.Expected));
  }
}

// The plain definition: every one of the abs(n) steps, with no stop. NaN where a product
// leaves the double range, which IntPower raises as a fault instead.
double EveryStep(double x, int32_t n) {
  double r = 1.0;
  for (int64_t i = 0; i < std::abs(static_cast<int64_t>(n)); ++i) {
    r = static_cast<double>(static_cast<TExtended>(r) * x);
    if (std::isinf(r)) return std::nan("");
  }
  return n < 0 ? static_cast<double>(1.0L / r) : r;
}

TEST(IntPower, StoppingEarlyGivesWhatEveryStepWouldGive) {
  const double bases[] = {1.0000001,    -1.0000001, 0.9999999, 1 + 0x1p-52, 1 - 0x1p-53,
                          -1 - 0x1p-52, 1.1,        -0.7,      3,           1e-10,
                          -1e-10,       1e-160,     1.5e-300,  0x1p-1070,   -0x1p-1074};
  const int32_t exponents[] = {1, 2, 3, 17, 64, 999, 1000, 4001, -1, -3, -64, -999};
  for (double x : bases) {
    for (int32_t n : exponents) {
      SCOPED_TRACE(testing::Message() << x << " ^ " << n);
      const double expected = EveryStep(x, n);
      if (std::isinf(expected) || std::isnan(expected)) continue;  // faults, tested below
      EXPECT_EQ(Bits(IntPower(x, n)), Bits(expected));
    }
  }
}

TEST(IntPower, RaisesOverflowAndDivisionByZero) {
  struct Case {
    double X;
    int32_t N;
    TFloatFaultKind Kind;
  };
  const Case cases[] = {
      {10, 400, TFloatFaultKind::Overflow},
      {-10, 309, TFloatFaultKind::Overflow},
      {2, 1024, TFloatFaultKind::Overflow},
      {0.5, -1074, TFloatFaultKind::Overflow},  // the reciprocal of the smallest subnormal
      {1e-160, -2, TFloatFaultKind::Overflow},  // 1 / 1e-320
      {0, -1, TFloatFaultKind::DivisionByZero},
      {-0.0, -3, TFloatFaultKind::DivisionByZero},
      {1e-200, -2, TFloatFaultKind::DivisionByZero},  // the product underflowed to 0
      {0.5, INT32_MIN, TFloatFaultKind::DivisionByZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << " ^ " << c.N);
    try {
      IntPower(c.X, c.N);
      ADD_FAILURE() << "no fault";
    } catch (const TFloatFault& fault) {
      EXPECT_EQ(fault.Kind(), c.Kind);
    }
  }
}

// A base next to 1 takes every one of the 2^31 steps, seconds of work; a cancelled Draw
// stops within the first few thousand.
TEST(IntPower, ACancelledDrawStopsTheLongestPowers) {
  TCancelToken token;
  token.Cancel();
  const TCancelScope scope(token);
  for (const int32_t n : {INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(n);
    EXPECT_THROW(IntPower(1.0000001, n), TDrawCancelled);
  }
}

TEST(Factorial, WrapsAroundIn32Bits) {
  const std::pair<int32_t, int32_t> cases[] = {
      {INT32_MIN, 1},    {-5, 1},          {0, 1},           {1, 1},           {2, 2},
      {12, 479001600},   {13, 1932053504}, {14, 1278945280}, {16, 2004189184}, {17, -288522240},
      {20, -2102132736}, {32, INT32_MIN},  {33, INT32_MIN},  {34, 0},          {35, 0},
      {INT32_MAX, 0}};
  for (const auto& [n, expected] : cases) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Factorial(n), expected);
  }
}

}  // namespace
