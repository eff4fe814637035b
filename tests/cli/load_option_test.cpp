// --load FILE: the twelve fields and the view options of a lesson file, in the order of the
// arguments, and the same picture as the options it holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/examples.h"
#include "app/lesson.h"
#include "tests/support/command_run.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory for the test's files, removed afterwards.
class LoadOption : public testing::Test {
 protected:
  LoadOption() {
    Directory = fs::path(testing::TempDir()) /
                ("nlt_load_" + std::to_string(getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Directory);
    fs::create_directories(Directory);
  }
  ~LoadOption() override { fs::remove_all(Directory); }

  // Writes text as the lesson file name and returns its path.
  std::string Lesson(const std::string& name, const std::string& text) const {
    const std::string path = (Directory / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Renders with args and returns the PNG file's bytes.
  std::string Render(std::vector<std::string> args) const {
    const std::string file = (Directory / "picture.png").string();
    fs::remove(file);
    args.insert(args.begin(), "render");
    args.insert(args.end(), {"-o", file});
    const TCommandRun run = RunCommand(args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path Directory;
};

TEST_F(LoadOption, ASavedLessonDrawsTheSamePictureAsItsOptions) {
  TLesson joukowski;
  ApplyExample(*FindExample("joukowski"), joukowski.Texts);
  joukowski.View.Grid = 5;
  joukowski.View.Labels = true;
  TLesson morph;
  morph.View.Morph = 1.0 / 3;
  morph.View.Smooth = true;
  morph.View.Fit = true;
  morph.View.Equal = true;
  morph.Texts[TPanelField::EditEq2] = "P[2] + 1";
  struct TCase {
    const char* Name;
    TLesson Lesson;
    std::vector<std::string> Args;
  };
  const TCase cases[] = {
      {"joukowski", joukowski, {"--example", "joukowski", "--grid", "5", "--labels"}},
      {"morph",
       morph,
       {"--morph", "0.3333333333333333", "--smooth", "--fit", "--equal", "--eq2", "P[2] + 1"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = (Directory / "lesson.nlt").string();
    std::string error;
    ASSERT_TRUE(SaveLesson(c.Lesson, path, error)) << error;
    const std::string loaded = Render({"--load", path});
    EXPECT_FALSE(loaded.empty());
    EXPECT_TRUE(loaded == Render(c.Args)) << "the pictures differ";
    EXPECT_FALSE(loaded == Render({})) << "the lesson changed nothing";
  }
}

// The second line of points' CSV: the first sampled point of edge 1, which is vertex A.
std::string FirstRow(const std::string& csv) {
  const size_t start = csv.find('\n') + 1;
  return csv.substr(start, csv.find('\n', start) - start);
}

// The number of grid lines x = const in points' CSV.
int GridLines(const std::string& csv) {
  int lines = 0;
  while (csv.find("\nv" + std::to_string(lines) + ",") != std::string::npos) ++lines;
  return lines;
}

TEST_F(LoadOption, OptionsAfterItOverrideTheFileAndThoseBeforeAreOverwritten) {
  const std::string lesson = Lesson("a.nlt", "a1 = 2\neq1 = P[1]\neq2 = 7\ngrid = 2\n");
  const std::string plain = Lesson("b.nlt", "# nothing but the defaults\n");
  struct TCase {
    std::vector<std::string> Args;
    std::string Row;  // edge,i,t,x,y,px,py
    int Grid;         // lines x = const: with grid 2 and 4 on [-3, 20], at steps 10 and 5
  };
  const TCase cases[] = {
      {{"--load", lesson}, "1,0,0,2,0,2,7", 3},
      {{"--load=" + lesson}, "1,0,0,2,0,2,7", 3},
      {{"--load", lesson, "--a1", "3", "--grid", "4"}, "1,0,0,3,0,3,7", 5},
      {{"--a1", "3", "--grid", "4", "--load", lesson}, "1,0,0,2,0,2,7", 3},
      // The example's window [-3, 4] holds one multiple of the grid's step 5.
      {{"--load", lesson, "--example", "polar"}, "1,0,0,1,0,1,0", 1},
      {{"--example", "polar", "--load", lesson}, "1,0,0,2,0,2,7", 3},
      // Keys the file lacks take their defaults, whatever came before.
      {{"--a1", "3", "--grid", "4", "--load", plain}, "1,0,0,0,0,2,-1", 0},
      {{"--load", lesson, "--load", plain}, "1,0,0,0,0,2,-1", 0},
  };
  // A text before the file that no option takes is refused all the same.
  for (const std::string command : {"points", "render"}) {
    std::vector<std::string> args = {command, "--grid", "abc", "--load", lesson};
    if (command == "render") args.insert(args.end(), {"-o", (Directory / "x.png").string()});
    const TCommandRun run = RunCommand(args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err.rfind("nltransform " + command +
                                ": option --grid: 'abc' is not a whole number from 1 to 100\n",
                            0),
              0u)
        << run.Err;
  }
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    std::vector<std::string> args = {"points"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const TCommandRun run = RunCommand(args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(FirstRow(run.Out), c.Row);
    EXPECT_EQ(GridLines(run.Out), c.Grid);
  }
}

TEST_F(LoadOption, ARefusedFileIsAUsageErrorThatNamesItAndTheLine) {
  const std::string bad = Lesson("bad.nlt", "a1 = 1\ngrid = many\n");
  const std::string missing = (Directory / "missing.nlt").string();
  struct TCase {
    std::string File;
    std::string Says;
  };
  const TCase cases[] = {
      {bad, "option --load: Cannot use the lesson \"" + bad +
                "\": line 2: grid: 'many' is not a whole number from 1 to 100, or off\n"},
      {missing,
       "option --load: Cannot open the lesson \"" + missing + "\": No such file or directory\n"},
  };
  for (const TCase& c : cases) {
    for (const std::string command : {"points", "render"}) {
      SCOPED_TRACE(command + " " + c.File);
      const TCommandRun run =
          RunCommand({command, "--load", c.File, "-o", (Directory / "x.png").string()});
      EXPECT_EQ(run.Status, 2);
      EXPECT_EQ(run.Out, "");
      EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
      EXPECT_FALSE(fs::exists(Directory / "x.png"));
    }
  }
  const TCommandRun help = RunCommand({"render", "--help"});
  EXPECT_NE(help.Out.find("  --load FILE "), std::string::npos) << help.Out;
}

}  // namespace
