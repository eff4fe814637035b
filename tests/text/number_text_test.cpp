// Decimal numbers as options and lesson values give them: the number fields' pattern, without
// blanks, read in the "C" locale.
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>

namespace {

TEST(ReadDecimal, TakesTheFieldsPatternAndNothingElse) {
  struct TCase {
    std::string Text;
    std::optional<double> Value;
  };
  // The accepted form is an optional sign, digits with a point on either side or none, and an
  // exponent whose digits may follow a sign. Hex, blanks anywhere, a comma, inf, nan, a value past
  // DBL_MAX and a trailing NUL are refused.
  const TCase cases[] = {
      {"5", 5},
      {"-2.5", -2.5},
      {"+4", 4},
      {".5", 0.5},
      {"5.", 5},
      {"5.e3", 5000},
      {"1E+2", 100},
      {"1e-2", 0.01},
      {"1.7976931348623157e308", DBL_MAX},
      {"1e-400", 0},  // below the range it rounds to 0, as a field does
      {"0x64", std::nullopt},
      {"0X1p3", std::nullopt},
      {"0x1p-1", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"\t5", std::nullopt},
      {"\n5", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"e5", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"2,5", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e309", std::nullopt},
      {std::string("5\0", 2), std::nullopt},
  };
  for (const TCase& c : cases) {
    // The text is quoted so that leading and trailing blanks show in a failure.
    SCOPED_TRACE("'" + c.Text + "'");
    EXPECT_EQ(ReadDecimal(c.Text), c.Value);
  }
}

TEST(ScanDecimal, AWholeNumberIsWholeInItsDigits) {
  struct TCase {
    std::string_view Text;
    bool Whole;
  };
  // Wholeness is judged on the decimal digits, not on the double: 99.99999999999999999 rounds to
  // 100 yet is not whole. Exponents far past any double still count as well formed, and zero is
  // whole under any exponent.
  const TCase cases[] = {
      {"100", true},
      {"100.000", true},
      {"1.5e1", true},
      {"1e2", true},
      {"500e-1", true},
      {"0.001e3", true},
      {"1.25e1", false},
      {"2.5", false},
      {"99.99999999999999999", false},  // whose nearest double is 100
      {"100.00000000000000001", false},
      {"515e-1", false},
      {"5e-1", false},
      {"1e99999999999999999999", true},
      {"1e-99999999999999999999", false},
      {"0e-99999999999999999999", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    const TDecimalText number = ScanDecimal(c.Text);
    EXPECT_TRUE(number.WellFormed);
    EXPECT_EQ(number.IsWhole(), c.Whole);
  }
}

}  // namespace

namespace {

TEST(PlainDecimalText, PlacesThePointAndDropsSpareZeros) {
  struct TCase {
    bool Negative;
    const char* Digits;
    int Exponent;
    const char* Text;
  };
  // The value is the digits times ten to the exponent, written without an exponent: 1500 with -3
  // gives 1.5, and 00120 with -1 gives 12.0 and then 12. A negative zero loses its sign.
  const TCase cases[] = {
      {false, "25", -3, "0.025"}, {false, "15", 2, "1500"},    {true, "3", 0, "-3"},
      {false, "1500", -3, "1.5"}, {true, "0", 5, "0"},         {false, "00120", -1, "12"},
      {true, "5", -1, "-0.5"},    {false, "123", -3, "0.123"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(PlainDecimalText(c.Negative, c.Digits, c.Exponent), c.Text);
  }
}

}  // namespace
