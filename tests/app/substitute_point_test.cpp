// Point substitution: P[1] and P[2] become X and Y, everything else only changes case.
#include "app/substitute_point.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SubstitutePoint, RewritesTheCoordinatesAndRaisesLowerCase) {
  struct Case {
    std::string Text;
    std::string Expected;
  };
  const Case cases[] = {
      {"P[1]", "X"},
      {"P[2]", "Y"},
      {"2*P[1]", "2*X"},
      {"p[1]*p[2]", "X*Y"},
      {"P[1]^2-2*sqrt(P[2])+2", "X^2-2*SQRT(Y)+2"},
      {"sqrt(P[1])+P[1]*P[2]-1", "SQRT(X)+X*Y-1"},
      {"P[1]P[2]", "XY"},
      {"PP[1]]", "PX]"},
      {"P[P[1]]", "P[X]"},  // the scan goes on after the inserted letter, never before it
      {"P[3]+P [1]+P(1)", "P[3]+P [1]+P(1)"},
      {"abc", "abc"},  // three characters: unchanged, still in lower case
      {"p[1", "p[1"},
      {"", ""},
      {"abcd", "ABCD"},
      {"x\xE1y\xC8", "X\xE1Y\xC8"},  // only a-z change
      {std::string("P[1]\0P[2]", 9), std::string("X\0Y", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(SubstitutePoint(c.Text), c.Expected);
  }
}

}  // namespace
