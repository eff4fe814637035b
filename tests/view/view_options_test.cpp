// The view options' values as the command line and the panel give them.
#include "view/view_options.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every name the tests pass is one of kViewOptionRows; the row found is dereferenced as it is.
const TViewOptionRow& Row(std::string_view name) {
  return *std::find_if(kViewOptionRows.begin(), kViewOptionRows.end(),
                       [name](const TViewOptionRow& row) { return row.Name == name; });
}

// Grid and Morph build the expected options: defaults with the one field set.
TViewOptions Grid(int n) {
  TViewOptions options;
  options.Grid = n;
  return options;
}
TViewOptions Morph(double s) {
  TViewOptions options;
  options.Morph = s;
  return options;
}
// Takes a pointer to a bool member, so one helper builds the expected options of each switch:
// labels, smooth, fit and equal.
TViewOptions Switch(bool TViewOptions::*option) {
  TViewOptions options;
  options.*option = true;
  return options;
}

TEST(ViewOptions, ValuesWithinTheirRangeTurnTheOptionOnAndOthersAreRefused) {
  struct TCase {
    std::string_view Option, Text;
    bool Accepted;
    TViewOptions Expected;
  };
  const TCase cases[] = {
      {"grid", "1", true, Grid(1)},
      {"grid", "100", true, Grid(100)},
      {"grid", "20", true, Grid(20)},
      {"grid", "0", false, {}},
      {"grid", "101", false, {}},
      {"grid", "2.5", false, {}},
      {"grid", "", false, {}},
      {"grid", "10x", false, {}},
      {"grid", "1e1", true, Grid(10)},
      {"grid", "50.0", true, Grid(50)},
      // The pattern of the number fields: no hexadecimal, no blanks at either end, and a whole
      // number is whole in its digits, whatever the double nearest to it.
      {"grid", "0x64", false, {}},
      {"grid", "0X1p3", false, {}},
      {"grid", " 5", false, {}},
      {"grid", "5 ", false, {}},
      {"grid", "99.99999999999999999", false, {}},
      {"morph", "0x1p-1", false, {}},
      {"morph", " 0.5", false, {}},
      {"morph", "0", true, Morph(0.0)},
      {"morph", "1", true, Morph(1.0)},
      {"morph", "0.25", true, Morph(0.25)},
      {"morph", "1.0001", false, {}},
      {"morph", "-0.5", false, {}},
      {"morph", "nan", false, {}},
      {"labels", "", true, Switch(&TViewOptions::Labels)},
      {"smooth", "", true, Switch(&TViewOptions::Smooth)},
      {"fit", "", true, Switch(&TViewOptions::Fit)},
      {"equal", "", true, Switch(&TViewOptions::Equal)},
  };
  // Each case starts from default options, so a refused text must leave them equal to
  // TViewOptions{} and an accepted one must set exactly its one field.
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Option << " '" << c.Text << "'");
    TViewOptions options;
    std::string error;
    EXPECT_EQ(SetViewOption(options, Row(c.Option), c.Text, error), c.Accepted);
    EXPECT_EQ(options, c.Expected);
    // An accepted text leaves error empty; a refused one must explain itself there.
    EXPECT_EQ(error.empty(), c.Accepted) << error;
    // Morph(0.0) is among the accepted cases, so AnyOn must count morph 0 as on.
    EXPECT_EQ(options.AnyOn(), c.Accepted);
  }
}

// Setting each row to its Max must turn it on, only fit and equal leave ChangesDrawing false, and
// Clear must bring the options back to their defaults.
TEST(ViewOptions, OnlyTheWindowOptionsLeaveTheDrawingAsItIs) {
  for (const TViewOptionRow& row : kViewOptionRows) {
    SCOPED_TRACE(row.Name);
    TViewOptions options;
    row.Set(options, row.Max);
    EXPECT_TRUE(row.On(options));
    EXPECT_EQ(options.ChangesDrawing(), row.Name != "fit" && row.Name != "equal");
    row.Clear(options);
    EXPECT_EQ(options, TViewOptions{});
  }
}

}  // namespace
