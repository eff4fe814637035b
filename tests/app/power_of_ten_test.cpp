// The extended powers of ten behind the number fields, against the C library's reading.
#include "app/power_of_ten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// strtold reads "1e<k>" correctly rounded to extended; the powers must agree with it bit for
// bit, the exact ones up to 10^27 and the rounded ones beyond (where powl is off for some).
// Every power up to 10^+-400, then every 11th, so that the bit lengths of 5^k fall on every
// place in a word, and the two ends.
TEST(NearestPowerOfTen, PowersAreTheCorrectlyRoundedOnes) {
  int wrong = 0;
  for (int k = kLowestPowerOfTen; k <= kHighestPowerOfTen; ++k) {
    if (std::abs(k) > 400 && k % 11 != 0 && k != kLowestPowerOfTen && k != kHighestPowerOfTen) {
      continue;
    }
    const std::string text = "1e" + std::to_string(k);
    const TExtended expected = std::strtold(text.c_str(), nullptr);
    if (NearestPowerOfTen(k) != expected && ++wrong <= 5) ADD_FAILURE() << text;
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
