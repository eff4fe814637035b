// --param NAME=V: a parameter reads the double its text gives, in every command that evaluates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/command_run.h"

namespace {

// A formula with a parameter, and the same formula with the parameter's text in its place.
struct TParameterCase {
  // The text given to --param, NAME=V.
  std::string Param;
  std::string WithName;
  // A negative value is written in parentheses, so "R*P[1]" becomes "(-0.3)*P[1]".
  std::string WithNumber;
};

// R appears twice with different values; together the six cases use all five names R, S, Z, K and
// N.
const TParameterCase kParameterCases[] = {
    {"R=0.5", "P[1]*COS(R)", "P[1]*COS(0.5)"},   {"R=-0.3", "R*P[1]", "(-0.3)*P[1]"},
    {"S=1.25", "P[2]+S^2", "P[2]+1.25^2"},       {"Z=0.1", "SIN(Z*P[1])", "SIN(0.1*P[1])"},
    {"K=0.7", "K/(1+P[1]^2)", "0.7/(1+P[1]^2)"}, {"N=3.3", "N*P[2]", "3.3*P[2]"},
};

// A file that could not be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each parameter gives exactly what its number written into the formula gives: the Draw's rows,
// the curves of the view options, the window that fit finds, and no warning that it reads 0.
TEST(ParamOption, PointsPrintTheBytesOfTheNumberWrittenIn) {
  // The second view adds smooth curves, a grid, a fitted window and a size, so the parameter must
  // also reach everything those options evaluate.
  const std::vector<std::vector<std::string>> views = {
      {}, {"--smooth", "--grid", "2", "--fit", "--size", "120"}};
  for (const TParameterCase& c : kParameterCases) {
    for (const std::vector<std::string>& view : views) {
      SCOPED_TRACE(c.WithName + " " + testing::PrintToString(view));
      std::vector<std::string> named = {"points", "--param", c.Param, "--eq2", c.WithName};
      std::vector<std::string> written = {"points", "--eq2", c.WithNumber};
      named.insert(named.end(), view.begin(), view.end());
      written.insert(written.end(), view.begin(), view.end());
      const TCommandRun withName = RunCommand(named);
      const TCommandRun withNumber = RunCommand(written);
      EXPECT_EQ(withName.Status, 0);
      // Output and stderr must match byte for byte, so naming a parameter adds no report the
      // written number lacks.
      EXPECT_EQ(withName.Out, withNumber.Out);
      EXPECT_EQ(withName.Err, withNumber.Err);
    }
  }
}

// The picture, and every frame of an animation.
TEST(ParamOption, RenderDrawsThePictureOfTheNumberWrittenIn) {
  const std::filesystem::path directory =
      std::filesystem::path(testing::TempDir()) / "nlt_param_render";
  std::filesystem::create_directories(directory);
  // The last element is the output name. It is replaced by a path in the directory with a "named-"
  // or "written-" prefix, and the second entry renders three frames into a GIF.
  const std::vector<std::vector<std::string>> outputs = {{"--smooth", "-o", "picture.png"},
                                                         {"--frames", "3", "-o", "morph.gif"}};
  for (const std::vector<std::string>& output : outputs) {
    SCOPED_TRACE(output.back());
    const std::string named = (directory / ("named-" + output.back())).string();
    const std::string written = (directory / ("written-" + output.back())).string();
    std::vector<std::string> withName = {"render", "--param", "R=0.5", "--eq1", "P[1]*COS(R)"};
    std::vector<std::string> withNumber = {"render", "--eq1", "P[1]*COS(0.5)"};
    // end() − 1 leaves out the bare file name, which is pushed back below as a full path.
    withName.insert(withName.end(), output.begin(), output.end() - 1);
    withNumber.insert(withNumber.end(), output.begin(), output.end() - 1);
    withName.push_back(named);
    withNumber.push_back(written);
    const TCommandRun namedRun = RunCommand(withName);
    const TCommandRun writtenRun = RunCommand(withNumber);
    EXPECT_EQ(namedRun.Status, 0);
    EXPECT_EQ(namedRun.Err, writtenRun.Err);
    // The PNG and the three-frame GIF must be identical byte for byte.
    EXPECT_TRUE(ReadFile(named) == ReadFile(written));
  }
  std::filesystem::remove_all(directory);
}

TEST(ParamOption, EvalAndJacobianReadTheParameters) {
  struct TCase {
    std::vector<std::string> Args;
    std::string Out;
  };
  // eval prints each value on its own line followed by a tab; the first case compares against the
  // same run with the number written in.
  const TCase cases[] = {
      {{"eval", "--param", "R=0.5", "COS(R)", "COS(0.5)"},
       RunCommand({"eval", "COS(0.5)", "COS(0.5)"}).Out},
      // Read as the option's other numbers are: exponents, -0, and the last one of a name.
      {{"eval", "--param=K=1e-3", "--param", "N=-0", "--param", "R=2", "--param", "R=3", "K", "N",
        "R", "S+Z"},
       "0.001\t\n-0\t\n3\t\n0\t\n"},
      {{"jacobian", "--x", "1", "--y", "2", "--param", "K=3", "--param", "N=0.5", "--", "K*P[1]^2",
        "N*P[2]+S"},
       "6\t0\t\n0\t0.5\t\ndet\t3\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const TCommandRun run = RunCommand(c.Args);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, c.Out);
    EXPECT_EQ(run.Err, "");
  }
}

TEST(ParamOption, AnythingButNameEqualsNumberIsAUsageError) {
  struct TCase {
    std::string Value;
    std::string Message;
  };
  // Names are case-sensitive and limited to R, S, Z, K and N. The value must be a finite decimal
  // number with no blank and no comma; 1e999 exceeds the double range.
  const TCase cases[] = {
      {"r=1", "'r' is no parameter (R, S, Z, K, N)"},
      {"X=1", "'X' is no parameter (R, S, Z, K, N)"},
      {"=1", "'' is no parameter (R, S, Z, K, N)"},
      {"R", "'R' is not NAME=V"},
      {"R=", "'' is not a finite decimal number"},
      {"R=abc", "'abc' is not a finite decimal number"},
      {"R=1e999", "'1e999' is not a finite decimal number"},
      {"R=0,5", "'0,5' is not a finite decimal number"},
      {"R= 1", "' 1' is not a finite decimal number"},
  };
  // Each command gets its own arguments after the option, render an output file and eval and
  // jacobian their formulas.
  const std::vector<std::vector<std::string>> commands = {
      {"points"}, {"render", "-o", "unwritten.png"}, {"eval", "R"}, {"jacobian", "R", "S"}};
  for (const std::vector<std::string>& command : commands) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(command[0] + " --param " + c.Value);
      std::vector<std::string> args = {command[0], "--param", c.Value};
      args.insert(args.end(), command.begin() + 1, command.end());
      const TCommandRun run = RunCommand(args);
      EXPECT_EQ(run.Status, 2);
      EXPECT_EQ(run.Out, "");
      // The whole stderr is pinned: the command, the option, the reason, then the pointer to
      // --help.
      EXPECT_EQ(run.Err, "nltransform " + command[0] + ": option --param: " + c.Message +
                             "\nTry 'nltransform " + command[0] + " --help'.\n");
    }
  }
  // The path is relative to the working directory; no refused render may create it.
  EXPECT_FALSE(std::filesystem::exists("unwritten.png"));
}

TEST(ParamOption, EveryCommandThatEvaluatesListsItInItsHelp) {
  for (const char* command : {"render", "points", "eval", "jacobian"}) {
    SCOPED_TRACE(command);
    const TCommandRun run = RunCommand({command, "--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Out.find("  --param NAME=V "), std::string::npos) << run.Out;
  }
}

// A lesson's parameters reach points and render; --param overrides them wherever it stands.
TEST(ParamOption, ALessonGivesItsParametersAndParamOverridesThem) {
  const std::filesystem::path lesson =
      std::filesystem::path(testing::TempDir()) / "nlt_param_lesson.nlt";
  {
    std::ofstream out(lesson, std::ios::binary);
    // The lesson sets eq1, eq2, R, a range for R and S, so its rows must equal those with 0.5 and
    // 2 written in.
    out << "eq1 = P[1]*COS(R)\neq2 = P[2]+S\nR = 0.5\nR.range = -1 1\nS = 2\n";
  }
  const TCommandRun written = RunCommand({"points", "--eq1", "P[1]*COS(0.5)", "--eq2", "P[2]+2"});
  const TCommandRun loaded = RunCommand({"points", "--load", lesson.string()});
  EXPECT_EQ(loaded.Status, 0) << loaded.Err;
  EXPECT_EQ(loaded.Out, written.Out);
  EXPECT_EQ(loaded.Err, "");
  // The same formulas with R = 0.25 written in are what --param R=0.25 must produce.
  const TCommandRun overridden =
      RunCommand({"points", "--eq1", "P[1]*COS(0.25)", "--eq2", "P[2]+2"});
  // --param overrides the lesson in both orders, whereas --a1 or --grid given before --load is
  // overwritten by the file.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"points", "--param", "R=0.25", "--load", lesson.string()},
        std::vector<std::string>{"points", "--load", lesson.string(), "--param", "R=0.25"}}) {
    SCOPED_TRACE(args[1]);
    EXPECT_EQ(RunCommand(args).Out, overridden.Out);
  }
}

// What the diagnosis says of a parameter the formula reads, unless --param gives it.
TEST(ParamOption, TheDiagnosisSaysAParameterIsThereToBeSet) {
  // Column 10 is where R stands in "P[1]*COS(R)", and the note leaves the status at 0.
  const TCommandRun unset = RunCommand({"points", "--eq1", "P[1]*COS(R)"});
  EXPECT_EQ(unset.Status, 0);
  EXPECT_NE(unset.Err.find("P'[1]: column 10: R is a parameter: set it below\n"), std::string::npos)
      << unset.Err;
  const TCommandRun set = RunCommand({"points", "--eq1", "P[1]*COS(R)", "--param", "R=1"});
  // Once --param gives R, the note about R is gone.
  EXPECT_EQ(set.Err.find("R is a parameter"), std::string::npos) << set.Err;
}

}  // namespace
