// The "did you mean" rule: one slip, and no more, makes a name a likely meaning.
#include "text/slip.h"

#include <gtest/gtest.h>

namespace {

TEST(IsOneSlipApart, OneLetterChangedAddedLeftOutOrTwoNeighboursSwapped) {
  struct TCase {
    std::string_view Typed, Name;
    bool Slip;
  };
  const TCase cases[] = {
      {"SIM", "SIN", true},         // changed
      {"SQTR", "SQRT", true},       // neighbours swapped
      {"ARCSINE", "ARCSIN", true},  // added at the end
      {"gird", "grid", true},      {"lables", "labels", true},
      {"a12", "a1", true},         {"morp", "morph", true},  // left out at the end
      {"mrph", "morph", true},                               // left out inside
      {"xmorph", "morph", true},                             // added at the front
      {"grid", "grid", false},                               // the name itself
      {"z", "x", false},                                     // a one-letter name has no slips
      {"xy", "x", false},          {"", "", false},
      {"SQTRR", "SQRT", false},  // two slips
      {"RSQT", "SQRT", false},   // neighbours swapped twice over
      {"gd", "grid", false},     // two letters left out
      {"xy", "yz", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Typed << " / " << c.Name);
    EXPECT_EQ(IsOneSlipApart(c.Typed, c.Name), c.Slip);
    // Between names of two letters or more the rule is symmetric.
    if (c.Typed.size() >= 2 && c.Name.size() >= 2) {
      EXPECT_EQ(IsOneSlipApart(c.Name, c.Typed), c.Slip);
    }
  }
}

}  // namespace
