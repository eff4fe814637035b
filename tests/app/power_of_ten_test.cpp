// The extended powers of ten behind the number fields, against the C library's reading.
#include "app/power_of_ten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// strtold reads "1e<k>" correctly rounded to extended; every power must agree with it bit for
// bit, the exact ones up to 10^27 and the rounded ones beyond (where powl is off for some).
TEST(NearestPowerOfTen, EveryPowerIsTheCorrectlyRoundedOne) {
  int wrong = 0;
  for (int k = kLowestPowerOfTen; k <= kHighestPowerOfTen; ++k) {
    const std::string text = "1e" + std::to_string(k);
    const TExtended expected = std::strtold(text.c_str(), nullptr);
    if (NearestPowerOfTen(k) != expected && ++wrong <= 5) ADD_FAILURE() << text;
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
