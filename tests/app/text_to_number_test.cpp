// The panel's reading of number texts: well-formed values, ill-formed texts, the double range.
#include "app/text_to_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

struct TCase {
  std::string Text;
  double Value;
  bool WellFormed;
  bool HasDigits = true;
};

void ExpectReadings(const TCase* begin, const TCase* end) {
  for (const TCase* c = begin; c != end; ++c) {
    SCOPED_TRACE("text '" + c->Text.substr(0, 40) + "', " + std::to_string(c->Text.size()) +
                 " bytes");
    const TNumberReading reading = ReadNumberText(c->Text);
    EXPECT_EQ(reading.Value, c->Value);
    EXPECT_EQ(std::signbit(reading.Value), std::signbit(c->Value));
    EXPECT_EQ(reading.WellFormed, c->WellFormed);
    EXPECT_EQ(reading.HasDigits, c->HasDigits);
    EXPECT_FALSE(reading.OutOfRange);
    EXPECT_EQ(TextToNumber(c->Text), reading.Value);
  }
}

TEST(TextToNumber, ReadsThePanelsTableOfTexts) {
  const TCase cases[] = {
      {"", 0, false, false}, {"abc", 0, false, false}, {"+", 0, false, false}, {" 7", 7, true},
      {"12 ", 12, false},    {"-3 ", 3, false},        {"2,5", 2, false},      {"1.5x", 15, false},
      {"2.5e", 25, false},   {"1e5x", 1, false},       {".5", 0.5, true},      {"5.", 5, true},
      {"5.e3", 5000, true},  {"1E+2", 100, true},      {"e5", 0, true, false},
  };
  ExpectReadings(std::begin(cases), std::end(cases));
}

TEST(TextToNumber, IllFormedTextsReadTheirDigitsSoFarAsOneWholeNumber) {
  const TCase cases[] = {
      {"-", 0, false, false},        {"   ", 0, false, false},
      {"-12.5e+", 125, false},       {"-1.25e-", 125, false},
      {"\t5", 0, false, false},      {"1-2", 1, false},
      {"0.001x", 1, false},          {"+-1", 0, false, false},
      {"1e2.5", 1, false},           {"3.14.15", 314, false},
      {"1 000", 1, false},           {"9e9e9", 9, false},
      {"\xC3\xA9", 0, false, false}, {std::string("12\0", 3), 12, false},
      {"e5x", 0, false, false},
  };
  ExpectReadings(std::begin(cases), std::end(cases));
}

TEST(TextToNumber, WellFormedTextsGiveTheirValue) {
  const TCase cases[] = {
      {"0", 0, true},
      {"-0", -0.0, true},
      {"+4", 4, true},
      {"  -2.5", -2.5, true},
      {"1e-2", 0.01, true},
      {"-3E2", -300, true},
      {"0.1", 0.1, true},
      {"007", 7, true},
      {"1e0", 1, true},
      // The digits form the mantissa in extended precision, so 2^53 + 1 rounds once, to even.
      {"9007199254740993", 9007199254740992.0, true},
      {"123456789012345678", 123456789012345678.0, true},
      {"1.7976931348623157e308", DBL_MAX, true},
      {"1e308", 1e308, true},        // the highest power of ten in the range
      {"4.9e-324", 4.9e-324, true},  // the smallest subnormal: underflow is no fault
      {"1e-400", 0, true},
      {"-1e-400", -0.0, true},
      // The digits times the extended number nearest to 10^(e - f), rounded to extended and
      // then to double: neither a quotient by 10^7 nor the nearest double 2.4496502.
      {"2.4496502", 2.4496501999999998, true},
      // Beyond 10^27 the power itself is rounded, correctly, where powl is a unit off.
      {"88444e-225", 8.8443999999999995e-221, true},
      {"19286e216", 1.9285999999999999e+220, true},
      {"1e27", 1e27, true},
      {"1e-27", 1e-27, true},
      // The digits are optional: "." and a bare exponent fit the pattern with m = 0.
      {".", 0, true, false},
      {"-.", -0.0, true, false},
      {"-e5", -0.0, true, false},
      {"+.e-7", 0, true, false},
  };
  ExpectReadings(std::begin(cases), std::end(cases));
}

TEST(TextToNumber, ValuesBeyondTheDoubleRangeReadAsZero) {
  struct TRangeCase {
    std::string Text;
    bool WellFormed;
  };
  const TRangeCase cases[] = {
      {"1.8e308", true},
      {"-1e309", true},
      {"1e99999999999999999999999", true},
      {std::string(400, '9'), true},
      {std::string(400, '9') + "x", false},  // the digits so far, as one number, are too large
      {std::string(5000, '1'), true},
  };
  for (const TRangeCase& c : cases) {
    SCOPED_TRACE("text '" + c.Text.substr(0, 30) + "'");
    const TNumberReading reading = ReadNumberText(c.Text);
    EXPECT_EQ(reading.Value, 0.0);
    EXPECT_FALSE(std::signbit(reading.Value));
    EXPECT_TRUE(reading.OutOfRange);
    EXPECT_EQ(reading.WellFormed, c.WellFormed);
  }
}

TEST(TextToNumber, LongTextsStayFiniteAndExact) {
  const std::string zeros(1000000, '0');
  const TCase cases[] = {
      // More digits than an extended mantissa can hold, scaled back into range by the exponent
      // or by as many fraction digits.
      {"1" + std::string(5000, '0') + "e-5000", 1, true},
      {"2" + std::string(5000, '0') + "." + std::string(5000, '0') + "e-5000", 2, true},
      {"0." + std::string(6000, '0') + "1", 0, true},
      {"1e-99999999999999999999", 0, true},
      // A million-digit text: its exponent is read to the end, so a million fraction digits, or
      // integer digits beyond the mantissa's reach, still cancel it.
      {"0." + zeros.substr(1) + "1e1000000", 1, true},
      {"1" + zeros + "e-1000000", 1, true},
      {std::string(1000000, ' '), 0, false, false},
  };
  ExpectReadings(std::begin(cases), std::end(cases));

  const TNumberReading digits = ReadNumberText(std::string(1000000, '7'));
  EXPECT_TRUE(digits.OutOfRange);
  EXPECT_EQ(digits.Value, 0.0);
}

}  // namespace
