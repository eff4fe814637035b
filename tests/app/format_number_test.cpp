// The text of numbers on the command line.
#include "app/format_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// FormatNumber gives the fewest digits that read back to the same double. For example,
// 999999999999999.875 needs 16 digits, giving "999999999999999.9", while 1e15 is written in
// exponent form with "e+". The sign of -0 is kept, and every NaN, whatever its sign or kind, reads
// "nan".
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

// FormatBrief rounds to four significant digits and drops trailing zeros, so 0.9950000000000008
// gives "0.995". Its exponents have no '+' and no leading zeros, so 123456 gives "1.235e5" and
// 1e-5 gives "1e-5".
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

namespace {

// FormatWithinPixel picks the decimal with the fewest significant digits that lies less than
// Pixel/2 from Value. For 4.412 with a pixel of 0.046, the error must be under 0.023, so "4.4"
// (0.012 off) is chosen over "4" (0.412 off). With a pixel of 0 it falls back to the text that
// reads back exactly.
TEST(FormatWithinPixel, GivesTheShortestDecimalWithinHalfAPixel) {
  struct TCase {
    double Value, Pixel;
    const char* Text;
  };
  const TCase cases[] = {
      {4.411999999999999, 0.046, "4.4"},  // a 500 px picture of a window 23 wide
      {4.411999999999999, 0.001, "4.412"},
      {-4.411999999999999, 0.001, "-4.412"},
      {0.9999997, 0.001, "1"},  // up to the next power of ten
      {9.9996, 0.001, "10"},
      {-0.0999999, 0.001, "-0.1"},
      {0.0004, 0.001, "0"},  // 0 itself is within half a pixel
      {-0.0004, 0.001, "0"},
      {0.0006, 0.001, "0.001"},
      {1234567.89, 10, "1234570"},
      {1e-7 + 3e-15, 1e-12, "1e-7"},
      {1.23456789e-9, 1e-12, "1.235e-9"},
      {3.7e20, 1e10, "3.7e20"},
      {2.5, 1, "2.5"},  // 2 and 3 lie half a pixel away, not less
      {0.1 + 0.2, 1e-3, "0.3"},
      {5, 0, "5"},  // no pixel: the shortest text that reads back
      {0.30000000000000004, 0, "0.30000000000000004"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Value << " within " << c.Pixel);
    const std::string text = FormatWithinPixel(c.Value, c.Pixel);
    EXPECT_EQ(text, c.Text);
    // The bound is strict, which the 2.5 case relies on. It is skipped for a pixel of 0, because
    // nothing is less than 0 away, not even the exact text.
    if (c.Pixel > 0) {
      EXPECT_LT(std::fabs(std::strtod(text.c_str(), nullptr) - c.Value), c.Pixel / 2);
    }
  }
}

}  // namespace
