// --complex: the complex mode of points and render, the examples' complex forms against their
// real pairs, and eval --complex.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/examples.h"
#include "complex/complex_help.h"
#include "tests/support/command_run.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream in(row);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

// Whether two coordinates of an image agree: within 1e-12 relative, or both without a value.
bool Agree(const std::string& a, const std::string& b) {
  if (a == "nan" || b == "nan") return a == b;
  const double x = std::stod(a);
  const double y = std::stod(b);
  return std::fabs(x - y) <= 1e-12 * std::max(std::fabs(x), std::fabs(y));
}

// R for the rotation's complex form, EXP(i*R)*z: the real pair turns by PI/6.
constexpr const char* kRotationAngle = "R=0.52359877559829882";

TEST(ComplexOption, ExamplesAgreeWithTheirRealPairs) {
  int compared = 0;
  for (const TExample& example : kExamples) {
    if (example.Complex.empty()) continue;
    SCOPED_TRACE(std::string(example.Name));
    const std::vector<std::string> base = {"points", "--example", std::string(example.Name),
                                           "--param", kRotationAngle};
    std::vector<std::string> complexArgs = base;
    complexArgs.push_back("--complex");
    const TCommandRun real = RunCommand(base);
    const TCommandRun complex = RunCommand(complexArgs);
    ASSERT_EQ(real.Status, 0);
    ASSERT_EQ(complex.Status, 0) << complex.Err;
    EXPECT_EQ(complex.Err, "");
    const std::vector<std::string> realRows = Lines(real.Out);
    const std::vector<std::string> complexRows = Lines(complex.Out);
    ASSERT_EQ(realRows.size(), complexRows.size());
    ASSERT_EQ(realRows.size(), 601u);
    for (size_t i = 1; i < realRows.size(); ++i) {
      const std::vector<std::string> r = Cells(realRows[i]);
      const std::vector<std::string> c = Cells(complexRows[i]);
      ASSERT_EQ(r.size(), 7u);
      ASSERT_EQ(c.size(), 7u);
      // The same point sampled at the same T.
      EXPECT_TRUE(std::equal(r.begin(), r.begin() + 5, c.begin())) << realRows[i];
      EXPECT_TRUE(Agree(r[5], c[5]) && Agree(r[6], c[6]))
          << realRows[i] << " against " << complexRows[i];
      ++compared;
    }
  }
  EXPECT_EQ(compared, 7 * 600);
}

TEST(ComplexOption, WhereFTakesItsText) {
  struct TCase {
    std::vector<std::string> Args;
    std::string Row;  // the first sampled point: edge,i,t,x,y,px,py
  };
  const TCase cases[] = {
      // A is 2 + i; f is z^2 unless given.
      {{"--a1", "2", "--a2", "1", "--complex"}, "1,0,0,2,1,3,4"},
      {{"--a1", "2", "--a2", "1", "--complex", "z^3"}, "1,0,0,2,1,2,11"},
      {{"--a1", "2", "--a2", "1", "--complex=-z"}, "1,0,0,2,1,-2,-1"},
      {{"--a1", "2", "--a2", "1", "--complex", "-z"}, "1,0,0,2,1,-2,-1"},
      // Alone, before or after --example, it takes the example's complex form; a later
      // --example replaces a text given before it.
      {{"--example", "exp", "--complex"}, "1,0,0,-1,0,0.36787944117144233,0"},
      {{"--complex", "--example", "exp"}, "1,0,0,-1,0,0.36787944117144233,0"},
      {{"--complex", "z^3", "--example", "inverse"}, "1,0,0,0.5,0.25,1.6,-0.8"},
      {{"--example", "inverse", "--complex", "--size", "50"}, "1,0,0,0.5,0.25,1.6,-0.8"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    std::vector<std::string> args = {"points"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TCommandRun run = RunCommand(args);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> rows = Lines(run.Out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1], c.Row);
  }
}

TEST(ComplexOption, ReportsAndRefusals) {
  const TCommandRun shear = RunCommand({"points", "--example", "shear", "--complex"});
  EXPECT_EQ(shear.Status, 2);
  EXPECT_NE(shear.Err.find("--complex without TEXT needs an --example with a complex form"),
            std::string::npos)
      << shear.Err;

  // A malformed f: every point without a value, and one line that says where f is wrong.
  const TCommandRun bad = RunCommand({"points", "--complex", "2z"});
  EXPECT_EQ(bad.Status, 0);
  EXPECT_NE(bad.Err.find("f(z): column 2: an operator is missing before 'z'"), std::string::npos)
      << bad.Err;
  // The diagnosis before the run offers the mend.
  EXPECT_NE(bad.Err.find("(write * between factors); use: 2*z\n"), std::string::npos) << bad.Err;
  EXPECT_EQ(bad.Err.find("no value at"), std::string::npos) << bad.Err;
  EXPECT_EQ(Lines(bad.Out)[1], "1,0,0,0,0,nan,nan");

  // 1/z with A at the origin: no value there, and the run goes on.
  const TCommandRun pole =
      RunCommand({"points", "--complex", "1/z", "--a1", "0", "--a2", "0", "--size", "60"});
  EXPECT_EQ(pole.Status, 0);
  EXPECT_NE(pole.Err.find("f(z): no value at 2 of 600 points, first on edge AB at T = 0"),
            std::string::npos)
      << pole.Err;
  EXPECT_NE(pole.Err.find("f(z): f has no value at z = 0, which lies in the triangle"),
            std::string::npos)
      << pole.Err;
  EXPECT_EQ(Lines(pole.Out).size(), 601u);
}

TEST(ComplexOption, ViewOptionsDrawTheComplexMap) {
  // The grid's and the smooth edges' rows follow the Draw's, mapped by f.
  const TCommandRun run = RunCommand(
      {"points", "--example", "square", "--complex", "--grid", "2", "--smooth", "--size", "100"});
  EXPECT_EQ(run.Status, 0);
  bool sawGrid = false;
  bool sawEdge = false;
  for (const std::string& row : Lines(run.Out)) {
    const std::vector<std::string> c = Cells(row);
    if (c.size() != 7 || (c[0][0] != 'v' && c[0][0] != 'h' && c[0][0] != 'e')) continue;
    if (c[0] == "edge") continue;
    const double x = std::stod(c[3]);
    const double y = std::stod(c[4]);
    // px + i py = (x + iy)^2.
    EXPECT_NEAR(std::stod(c[5]), x * x - y * y, 1e-12 * (1 + x * x + y * y)) << row;
    EXPECT_NEAR(std::stod(c[6]), 2 * x * y, 1e-12 * (1 + x * x + y * y)) << row;
    sawGrid = sawGrid || c[0][0] != 'e';
    sawEdge = sawEdge || c[0][0] == 'e';
  }
  EXPECT_TRUE(sawGrid && sawEdge);
}

TEST(ComplexOption, Eval) {
  struct TCase {
    std::vector<std::string> Args;
    std::string Out;
  };
  const TCase cases[] = {
      {{"--complex", "--x", "1", "--y", "2", "z^2"}, "-3\t4\t\n"},
      {{"--x", "1", "--complex", "--y", "2", "--", "-z", "CONJ(z)"}, "-1\t-2\t\n1\t-2\t\n"},
      {{"--complex", "--x", "-1", "LN(z)"}, "0\t3.141592653589793\t\n"},
      {{"--complex", "--x", "-1", "--y", "-0", "LN(z)"}, "0\t-3.141592653589793\t\n"},
      {{"--complex", "--param", "R=2", "R*z+N"}, "0\t0\t\n"},
      {{"--complex", "--param", "R=2", "--x", "1", "R*z"}, "2\t0\t\n"},
      {{"--complex", "1/z", "LN(0)"}, "nan\tnan\tno value\nnan\tnan\tno value\n"},
      {{"--complex", "2z"},
       "nan\tnan\tcolumn 2: an operator is missing before 'z' (write * between factors)\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    std::vector<std::string> args = {"eval"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TCommandRun run = RunCommand(args);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, c.Out);
    EXPECT_EQ(run.Err, "");
  }
}

TEST(ComplexOption, HelpComplexIsTheCheatSheet) {
  const TCommandRun run = RunCommand({"help", "complex"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, ComplexHelpText());
  EXPECT_NE(run.Out.find("LN(-1) = i*PI"), std::string::npos);
}

}  // namespace
