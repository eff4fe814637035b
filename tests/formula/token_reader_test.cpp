// Reading numbers and single-character tokens.
#include "formula/token_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <string>

#include "formula/formula_code.h"

namespace {

// Positions count from 1, so 0, a negative number or anything past the length lies outside the
// text; the sentinels -7 and 'Q' show that no out-parameter is touched.
TEST(NextToken, ReturnsFalseOutsideTheTextAndSetsNothing) {
  const std::pair<std::string, int> cases[] = {{"", 1}, {"X", 2}, {"12", 3}, {"X", 0}, {"X", -5}};
  for (const auto& [text, position] : cases) {
    SCOPED_TRACE(text + " at " + std::to_string(position));
    double value = -7;
    uint8_t tag = 'Q';
    int length = -7;
    EXPECT_FALSE(NextToken(text, position, value, tag, length));
    EXPECT_EQ(value, -7);
    EXPECT_EQ(tag, 'Q');
    EXPECT_EQ(length, -7);
  }
}

TEST(NextToken, ReadsNumbers) {
  struct Case {
    std::string Text;
    int Position;
    uint8_t Tag;
    double Value;  // for tagNumber only
    // Characters taken from Position on; a bad number's Length still covers its whole malformed
    // run.
    int Length;
  };
  // Reading starts at Position, so "X+12)" at 3 reads "12" with length 2 and stops at ')', and the
  // 400 nines are one bad number that stops before '+'.
  const Case cases[] = {
      {"12.5+X", 1, tagNumber, 12.5, 4},
      {"X+12)", 3, tagNumber, 12, 2},
      {"2E-3", 1, tagNumber, 0.002, 4},
      {"2E+3*X", 1, tagNumber, 2000, 4},
      {"1E5", 1, tagNumber, 1e5, 3},
      {"12E3", 1, tagNumber, 12000, 4},
      {"5.", 1, tagNumber, 5, 2},
      {".5", 1, tagNumber, 0.5, 2},
      {"1e5", 1, tagNumber, 1, 1},  // only an upper-case E belongs to a number
      {"0.1", 1, tagNumber, 0.1, 3},
      // Correctly rounded: a tie goes to even, anything past it goes up.
      {"9007199254740993", 1, tagNumber, 9007199254740992.0, 16},
      {"9007199254740993.0000000001", 1, tagNumber, 9007199254740994.0, 27},
      {"1E-400", 1, tagNumber, 0.0, 6},  // below the range is 0, no failure
      {"4.9406564584124654E-324", 1, tagNumber, 4.9406564584124654e-324, 23},
      {"1.7976931348623157E308", 1, tagNumber, DBL_MAX, 22},
      {"2E", 1, tagBadNumber, 0, 2},
      {"2E+", 1, tagBadNumber, 0, 3},
      {"1..2", 1, tagBadNumber, 0, 4},
      {"1.2.3", 1, tagBadNumber, 0, 5},
      {"1E5E3", 1, tagBadNumber, 0, 5},
      {"2E-3.5", 1, tagBadNumber, 0, 6},
      {"..", 1, tagBadNumber, 0, 2},
      {"1E400", 1, tagBadNumber, 0, 5},  // beyond the double range
      {"1.7976931348623159E308", 1, tagBadNumber, 0, 22},
      {std::string(400, '9') + "+X", 1, tagBadNumber, 0, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    double value = -7;
    uint8_t tag = 0;
    int length = 0;
    // ASSERT_TRUE ends the test at the first case NextToken refuses.
    ASSERT_TRUE(NextToken(c.Text, c.Position, value, tag, length));
    EXPECT_EQ(tag, c.Tag);
    EXPECT_EQ(length, c.Length);
    if (c.Tag == tagNumber) {
      // Compared bit for bit, so a wrong rounding or a negative zero fails; "1E-400" must give
      // +0.0 exactly.
      EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(c.Value));
    }
  }
}

// Every byte that starts no number is returned as its own tag with length 1 implied, the non-ASCII
// byte 0xC8 included; value and length keep their sentinels.
TEST(NextToken, GivesAnyOtherCharacterAsItsTag) {
  const std::string text = "X(\xC8)+P";
  for (int position = 1; position <= static_cast<int>(text.size()); ++position) {
    SCOPED_TRACE(position);
    double value = -7;
    uint8_t tag = 0;
    int length = -7;
    ASSERT_TRUE(NextToken(text, position, value, tag, length));
    // The char is cast to uint8_t because 0xC8 may be a negative char and would otherwise not
    // match the tag.
    EXPECT_EQ(tag, static_cast<uint8_t>(text[position - 1]));
    EXPECT_EQ(value, -7);
    EXPECT_EQ(length, -7);
  }
}

}  // namespace
