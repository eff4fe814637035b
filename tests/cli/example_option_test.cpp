// --example NAME: the twelve fields from a classic map, in the order of the arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/command_run.h"

namespace {

// The second line of points' CSV: the first sampled point of edge 1, which is vertex A.
std::string FirstRow(const std::string& csv) {
  const size_t start = csv.find('\n') + 1;
  return csv.substr(start, csv.find('\n', start) - start);
}

TEST(ExampleOption, FillsTheFieldsAndLaterOptionsOverrideThem) {
  struct TCase {
    std::vector<std::string> Args;
    std::string Row;  // edge,i,t,x,y,px,py
  };
  // polar: A = (1, 0), P'[1] = P[1]*COS(P[2]), P'[2] = P[1]*SIN(P[2]).
  const TCase cases[] = {
      {{"--example", "polar"}, "1,0,0,1,0,1,0"},
      {{"--example=polar"}, "1,0,0,1,0,1,0"},
      {{"--example", "polar", "--a1", "2", "--eq2", "7"}, "1,0,0,2,0,2,7"},
      // An option before the example is overwritten by it.
      {{"--a1", "2", "--example", "polar"}, "1,0,0,1,0,1,0"},
      {{"--example", "shear", "--example", "polar"}, "1,0,0,1,0,1,0"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    std::vector<std::string> args = {"points"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TCommandRun run = RunCommand(args);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(FirstRow(run.Out), c.Row);
  }
}

TEST(ExampleOption, RefusesAnUnknownNameAndListsTheKnownOnes) {
  for (const std::string command : {"points", "render"}) {
    SCOPED_TRACE(command);
    const TCommandRun run = RunCommand({command, "--example", "Polar", "-o", "unused.png"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("option --example: no example 'Polar' (rotation, shear,"),
              std::string::npos)
        << run.Err;
  }
  const TCommandRun help = RunCommand({"render", "--help"});
  EXPECT_NE(help.Out.find("joukowski, swirl\n"), std::string::npos) << help.Out;
}

}  // namespace
