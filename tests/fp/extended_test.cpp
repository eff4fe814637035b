// Rounding to double and to 32-bit integers, and the faults they raise.
#include "fp/extended.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. For -2147483648.5 the
// tie is between INT32_MIN and -2147483649, and the even one, INT32_MIN, is in range, so it is
// returned with no fault.
TEST(RoundToInt32, RoundsToNearestWithTiesToEven) {
  struct Case {
    TExtended Value;
    int32_t Expected;
  };
  const Case cases[] = {{2.5L, 2},
                        {3.5L, 4},
                        {-2.5L, -2},
                        {-0.5L, 0},
                        {0.49L, 0},
                        {-1.51L, -2},
                        {2147483647.4L, 2147483647},
                        {-2147483648.0L, INT32_MIN},
                        {-2147483648.5L, INT32_MIN}};
  for (const Case& c : cases) {
    // The value is narrowed to double only so that the trace can name the failing case.
    SCOPED_TRACE(static_cast<double>(c.Value));
    EXPECT_EQ(RoundToInt32(c.Value), c.Expected);
  }
}

// 2147483647.5 ties between 2147483647 and the even 2147483648, so rounding picks the out-of-range
// value and faults, unlike 2147483647.4.
TEST(RoundToInt32, OutOfRangeOrNotFiniteIsInvalidOperation) {
  const TExtended bad[] = {2147483647.5L,
                           2147483648.0L,
                           -2147483649.0L,
                           1e300L,
                           std::numeric_limits<TExtended>::quiet_NaN(),
                           std::numeric_limits<TExtended>::infinity()};
  for (TExtended value : bad) {
    SCOPED_TRACE(static_cast<double>(value));
    try {
      RoundToInt32(value);
      // Reached only when the call returns instead of throwing.
      ADD_FAILURE() << "no fault";
    } catch (const TFloatFault& fault) {
      EXPECT_EQ(fault.Kind(), TFloatFaultKind::InvalidOperation);
      EXPECT_STREQ(fault.what(), "Invalid floating point operation");
    }
  }
}

TEST(StoreDouble, RoundsAndRaisesOverflowBeyondTheDoubleRange) {
  EXPECT_EQ(StoreDouble(0.1L), 0.1);
  EXPECT_EQ(StoreDouble(static_cast<TExtended>(DBL_MAX)), DBL_MAX);
  EXPECT_EQ(StoreDouble(1e-320L), 1e-320);  // underflow is no fault
  try {
    // Doubling DBL_MAX gives a value beyond what a double can hold, so the store must throw.
    StoreDouble(static_cast<TExtended>(DBL_MAX) * 2);
    ADD_FAILURE() << "no fault";
  } catch (const TFloatFault& fault) {
    EXPECT_STREQ(fault.what(), "Floating point overflow");
  }
}

TEST(DivideExtended, ZeroDivisorRaisesDivisionByZero) {
  // A quarter is exact in binary, so exact equality holds.
  EXPECT_EQ(DivideExtended(1, 4), 0.25L);
  try {
    DivideExtended(1, 0);
    ADD_FAILURE() << "no fault";
  } catch (const TFloatFault& fault) {
    EXPECT_STREQ(fault.what(), "Floating point division by zero");
  }
}

}  // namespace
