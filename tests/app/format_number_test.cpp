// The text of numbers on the command line.
#include "app/format_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

TEST(FormatNumber, GivesTheShortestTextThatReadsBack) {
  struct Case {
    double Value;
    const char* Text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.0, "1"},
      {-1.0, "-1"},
      {0.25, "0.25"},
      {0.1, "0.1"},
      {3.141592653589793, "3.141592653589793"},
      {999999999999999.875, "999999999999999.9"},
      {1e15, "1e+15"},
      {1932053504, "1932053504"},
      {1e300, "1e+300"},
      {DBL_MAX, "1.7976931348623157e+308"},
      {4.9406564584124654e-324, "5e-324"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "nan"},
      {std::numeric_limits<double>::signaling_NaN(), "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FormatNumber(c.Value), c.Text);
  }
}

TEST(FormatBrief, KeepsAtMostFourSignificantDigitsAndAPlainExponent) {
  struct Case {
    double Value;
    const char* Text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {0.35000000000000026, "0.35"},
      {0.9950000000000008, "0.995"},
      {0.12345, "0.1235"},
      {1.0000000000000007, "1"},
      {3.2e10, "3.2e10"},
      {-1234567e6, "-1.235e12"},
      {2e8, "2e8"},
      {123456, "1.235e5"},
      {1e-5, "1e-5"},
      {2.5e-300, "2.5e-300"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FormatBrief(c.Value), c.Text);
  }
}

}  // namespace
