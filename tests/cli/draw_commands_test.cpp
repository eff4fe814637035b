// nltransform render and points: pictures, CSV rows, reports and exit statuses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "tests/support/command_run.h"
#include "tests/support/pixels.h"
#include "tests/support/png_reader.h"

namespace {

// Breaks text at each newline. getline drops the newline and yields no empty line after a final
// one, so "h\nr\n" gives two lines; that is why a header and 600 rows count as 601.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A fresh directory for the test's files, removed afterwards.
class RenderCommand : public testing::Test {
 protected:
  // The directory is named after the running test so no two tests share files. Any leftover from
  // an earlier run is removed before the directory is recreated empty, which the tests that count
  // or check for its entries rely on.
  RenderCommand() {
    Directory = std::filesystem::path(testing::TempDir()) /
                ("nlt_render_" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(Directory);
    std::filesystem::create_directories(Directory);
  }
  ~RenderCommand() override { std::filesystem::remove_all(Directory); }

  std::filesystem::path Directory;
};

TEST_F(RenderCommand, WritesTheDefaultPicture) {
  const std::string file = (Directory / "default.png").string();
  // Only an output path is given, so every field takes the default listed in the help text checked
  // at the end of this file.
  const TCommandRun run = RunCommand({"render", "-o", file});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  TBitmap picture;
  std::string error;
  ASSERT_TRUE(ReadPng(file, picture, error)) << error;
  ASSERT_EQ(picture.Width(), 500);
  ASSERT_EQ(picture.Height(), 500);
  // The x axis on row 400; vertex B = (4, 1) at (152, 350); the images of A = (2, -1) at
  // (109, 450) and of B = (16, 5) at (413, 150).
  EXPECT_EQ(picture.Pixel(250, 400), RGBColor(255, 0, 0));
  // The expected pixels agree with a 500-pixel square over the default window x −3 to 20, y −2 to
  // 8, taking column (x + 3) / 23 · 500 and row (8 − y) / 10 · 500: B's x = 4 gives 152.2 and its
  // y = 1 gives 350, and A's image (2, −1) gives 108.7 and 450. Only the axis pixel is compared
  // exactly; the vertex pixels go through ColorNear.
  EXPECT_TRUE(ColorNear(picture, 152, 350, RGBColor(0, 160, 160)));
  EXPECT_TRUE(ColorNear(picture, 109, 450, RGBColor(160, 0, 160)));
  EXPECT_TRUE(ColorNear(picture, 413, 150, RGBColor(160, 0, 160)));
}

TEST_F(RenderCommand, FieldOptionsTakeTheTextsAsTypedAndReportThem) {
  const std::string file = (Directory / "fields.png").string();
  // "-3 " with its trailing blank stays one argument and is taken as --a2's value although it
  // starts with a minus. --eq1=P[3] names a coordinate the point lacks, and -5 moves the window's
  // left edge.
  const TCommandRun run =
      RunCommand({"render", "--a2", "-3 ", "--eq1=P[3]", "--x1", "-5", "-o", file});
  EXPECT_EQ(run.Status, 0);
  // None of the three reports makes the run fail. They come in this order: eq1's diagnosis, then
  // the warning about the number, then eq1's compile failure.
  EXPECT_EQ(run.Err,
            "P'[1]: column 1: the point has only the coordinates P[1] and P[2]\n"
            "A y: '-3 ' is not a well-formed number; read as 3\n"
            "P'[1]: Chybny vyraz (malformed formula)\n");
  // With the left edge at −5 the window is 25 wide, so A = (0, 3), its y read as 3, lands at (0 +
  // 5) / 25 · 500 = 100 and (8 − 3) / 10 · 500 = 250.
  TBitmap picture;
  std::string error;
  ASSERT_TRUE(ReadPng(file, picture, error)) << error;
  // x from -5 to 20: vertex A = (0, 3) lies at column 100, row 250.
  EXPECT_TRUE(ColorNear(picture, 100, 250, RGBColor(0, 160, 160)));
}

TEST_F(RenderCommand, AFaultStillWritesThePictureAsFarAsItWasDrawn) {
  const std::string file = (Directory / "fault.png").string();
  // x1 = x2 = 1 leaves a window of no width. The run reports it, then stops on a floating-point
  // division by zero with status 3, apart from 2 for usage errors and 0 for success.
  const TCommandRun run = RunCommand({"render", "--x1", "1", "--x2", "1", "-o", file});
  EXPECT_EQ(run.Status, 3);
  EXPECT_EQ(run.Err,
            "x min and x max are equal: the window has no width\n"
            "nltransform render: Floating point division by zero\n");
  TBitmap picture;
  std::string error;
  ASSERT_TRUE(ReadPng(file, picture, error)) << error;
  // Every pixel must be pure white: the file is written, but nothing was drawn into it before the
  // fault.
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      ASSERT_EQ(picture.Pixel(x, y), RGBColor(255, 255, 255));
    }
  }
}

TEST_F(RenderCommand, UsageErrorsWriteNoFile) {
  const std::string file = (Directory / "out.png").string();
  // The parent "missing" is never created, so opening this path fails; the case only checks that
  // the message contains the path.
  const std::string unwritable = (Directory / "missing" / "out.png").string();
  struct TCase {
    std::vector<std::string> Args;
    std::string Says;
  };
  // Each message is matched as a substring, so only its telling part is pinned. "--labels" takes
  // no value, and "--eq1" or "--grid" at the end has none. "99999999999x2" gets the shape message
  // rather than the range message that 10001 gets.
  const TCase cases[] = {
      {{"render"}, "no output file given"},
      {{"render", "--a3", "1", "-o", file}, "unknown option '--a3'"},
      {{"render", "-o", file, "--eq1"}, "option --eq1 needs a value"},
      {{"render", "-o", file, "extra"}, "unexpected argument 'extra'"},
      {{"render", "-o", unwritable}, unwritable},
      {{"render", "-o", file, "--grid", "0"}, "--grid: '0' is not a whole number from 1 to 100"},
      {{"render", "-o", file, "--morph=1.5"}, "--morph: '1.5' is not a number from 0 to 1"},
      {{"render", "-o", file, "--labels=yes"}, "option --labels takes no value"},
      {{"render", "-o", file, "--grid"}, "option --grid needs a value"},
      {{"render", "-o", file, "--axes", "on"}, "--axes: 'on' is not readable or classic"},
      {{"render", "-o", file, "--size", "0"}, "--size: '0' is not W or WxH with whole numbers"},
      {{"render", "-o", file, "--size", "10001"}, "from 1 to 10000"},
      {{"render", "-o", file, "--size", "500x"}, "'500x' is not W or WxH"},
      {{"render", "-o", file, "--size", "x500"}, "'x500' is not W or WxH"},
      {{"render", "-o", file, "--size", "-5x5"}, "'-5x5' is not W or WxH"},
      {{"render", "-o", file, "--size", "5e2"}, "'5e2' is not W or WxH"},
      {{"render", "-o", file, "--size", "99999999999x2"}, "is not W or WxH"},
      {{"render", "-o", file, "--size", "2x3x4"}, "'2x3x4' is not W or WxH"},
      {{"render", "-o", file, "--scale", "0"}, "--scale: '0' is not a number from 0.25 to 20"},
      {{"render", "-o", file, "--scale", "21"}, "'21' is not a number from 0.25 to 20"},
      {{"render", "-o", file, "--scale", "nan"}, "'nan' is not a number"},
      {{"render", "-o", file, "--scale", "large"}, "nor presentation"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const TCommandRun run = RunCommand(c.Args);
    EXPECT_EQ(run.Status, 2);
    // Every case must end with status 2 and nothing on stdout; SCOPED_TRACE names the failing
    // arguments.
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");
  }
  // After all the runs the directory must still be empty: no usage error creates the output file,
  // and none makes the "missing" subdirectory.
  EXPECT_TRUE(std::filesystem::is_empty(Directory));
}

TEST_F(RenderCommand, WithoutASizeItWritesTheClassicBytesAndASizeSetsThePicture) {
  // Prepends the command, appends -o with a file in the test directory, checks for a clean run and
  // returns the file's bytes. A file that could not be opened reads as an empty string.
  const auto render = [this](const std::string& name, std::vector<std::string> args) {
    const std::string file = (Directory / name).string();
    args.insert(args.begin(), "render");
    args.insert(args.end(), {"-o", file});
    const TCommandRun run = RunCommand(args);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The guide's first picture is the committed classic one.
  std::ifstream reference(std::string(NLT_SOURCE_DIR) + "/docs/pictures/first-draw.png",
                          std::ios::binary);
  ASSERT_TRUE(reference);
  // With no size or scale the bytes must match the committed reference exactly. --size 500 --scale
  // 1 must give those same bytes, so the plain run equals a 500-pixel square at scale 1.
  const std::string classic = render("classic.png", {});
  EXPECT_EQ(classic, std::string(std::istreambuf_iterator<char>(reference), {}));
  EXPECT_EQ(render("500.png", {"--size", "500", "--scale", "1"}), classic);

  struct TCase {
    std::vector<std::string> Args;
    int Width, Height;
  };
  // The size also takes an upper-case "X" and the "=" form, and the picture keeps its exact pixel
  // size whatever the scale.
  const TCase cases[] = {
      {{"--size", "900x500"}, 900, 500},
      {{"--size=300X700", "--scale", "presentation"}, 300, 700},
      {{"--size", "1000", "--scale", "2"}, 1000, 1000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    // All cases write the same file, each run replacing the last.
    render("sized.png", c.Args);
    TBitmap picture;
    std::string error;
    ASSERT_TRUE(ReadPng((Directory / "sized.png").string(), picture, error)) << error;
    // For the three cases the first red row is expected at 500 · 4/5 = 400, 700 · 4/5 = 560 and
    // 1000 · 4/5 = 800.
    EXPECT_EQ(picture.Width(), c.Width);
    EXPECT_EQ(picture.Height(), c.Height);
    // The window's corners are the picture's: the x axis (y = 0 of -2 ... 8) 4/5 of the way down.
    EXPECT_EQ(RowsOfColor(picture, c.Width / 2 + 1, RGBColor(255, 0, 0)).front(), c.Height * 4 / 5);
  }
}

TEST_F(RenderCommand, AnOutputThatIsNoWritableRegularFileIsLeftAlone) {
  const std::filesystem::path fifo = Directory / "fifo.png";
  // Mode 0644 lets the owner write to the FIFO, so this run is refused because the path is not a
  // regular file, not because it lacks write permission.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const std::filesystem::path readOnly = Directory / "read-only.png";
  std::ofstream(readOnly) << "keep";
  // Only the owner's read bit is kept, and the text "keep" shows later whether the file was
  // touched.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  for (const std::filesystem::path& file : {fifo, readOnly}) {
    SCOPED_TRACE(file.string());
    const TCommandRun run = RunCommand({"render", "-o", file.string()});
    // Both refusals are usage errors whose message names the path.
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find(file.string()), std::string::npos) << run.Err;
  }
  // The FIFO must still be a FIFO, not replaced by a regular file, and the read-only file must
  // still hold "keep".
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  std::ifstream kept(readOnly);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
  // Exactly the two prepared entries remain, so the refused runs left no other file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Directory), {}), 2);
}

TEST(PointsCommand, PrintsAHeaderAndOneRowPerSampledPoint) {
  const TCommandRun run = RunCommand({"points"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  const std::vector<std::string> lines = SplitLines(run.Out);
  // 601 is the header plus three edges of 200 rows each, with i running from 0 to 199.
  ASSERT_EQ(lines.size(), 601u);
  EXPECT_EQ(lines[0], "edge,i,t,x,y,px,py");
  EXPECT_EQ(lines[1], "1,0,0,0,0,2,-1");
  // On edge 1 from A = (0, 0) toward B = (4, 1), i = 1 gives t = 1/200 = 0.005, so x = 4t = 0.02
  // and y = t = 0.005.
  EXPECT_EQ(lines[2], "1,1,0.005,0.02,0.005,1.8589786437626905,-0.8584786437626906");
  // Only the prefix is pinned for i = 199. Its t prints as 0.9950000000000008 rather than 0.995,
  // so values are written at full precision.
  EXPECT_EQ(lines[200].rfind("1,199,0.9950000000000008,3.980000000000003,", 0), 0u);
  // Edge 2 starts at B = (4, 1), whose image follows from the default formulas: 4² − 2·√1 + 2 = 16
  // and √4 + 4·1 − 1 = 5.
  EXPECT_EQ(lines[201], "2,0,0,4,1,16,5");
  // Edge 3's first row is at (0, 0), whose image is 0 − 0 + 2 = 2 and 0 + 0 − 1 = −1.
  EXPECT_EQ(lines[401], "3,0,0,0,0,2,-1");
  EXPECT_EQ(lines[600].rfind("3,199,", 0), 0u);
}

TEST(PointsCommand, TheSizeSetsTheEqualWindowAndNotTheDrawsOwnRows) {
  const TCommandRun classic = RunCommand({"points"});
  // Without --equal the size changes nothing, and the rows are identical to the plain run's.
  EXPECT_EQ(RunCommand({"points", "--size", "900x300"}).Out, classic.Out);
  // With --equal, the window fields follow the picture's shape, and so do the smooth rows.
  const TCommandRun square = RunCommand({"points", "--equal", "--smooth"});
  const TCommandRun wide = RunCommand({"points", "--equal", "--smooth", "--size", "900x300"});
  EXPECT_EQ(wide.Status, 0);
  // Only that the rows differ is checked, not what they hold.
  EXPECT_NE(wide.Out, square.Out);
  // --scale belongs to render alone; points rejects it as an unknown option, a usage error.
  const TCommandRun refused = RunCommand({"points", "--scale", "2"});
  EXPECT_EQ(refused.Status, 2);
  EXPECT_NE(refused.Err.find("unknown option '--scale'"), std::string::npos) << refused.Err;
}

TEST(PointsCommand, NoValueIsNanAndTheReportGoesToStderr) {
  // 1/P[1] has no value where P[1] = 0. Of the 600 points that happens twice, since rows 1 and 401
  // both sit at (0, 0), so the report counts 2 and names the first.
  const TCommandRun run = RunCommand({"points", "--eq1", "1/P[1]", "--eq2", "P[2]"});
  // A point without a value is no fault: the status stays 0, px is written as nan, and py still
  // gets P[2] = 0.
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err,
            "P'[1]: Dělení nulou (division by zero) at 2 of 600 points, first on edge AB at "
            "T = 0\n");
  const std::vector<std::string> lines = SplitLines(run.Out);
  ASSERT_EQ(lines.size(), 601u);
  EXPECT_EQ(lines[1], "1,0,0,0,0,nan,0");
  // At B = (4, 1) the formulas give 1/4 = 0.25 and 1.
  EXPECT_EQ(lines[201], "2,0,0,4,1,0.25,1");
}

// The diagnosis comes first, then the Draw's own findings; the flagged values are gaps.
TEST(PointsCommand, TheDiagnosisLeadsStderrAndAFlaggedValueIsNan) {
  // The diagnosis of eq1 is the same in both runs below and leads their stderr.
  const std::string product =
      "P'[1]: column 2: '2' is followed by 'P' with no operator; write 2*P[1]; use: "
      "2*P[1]*P[2]\n";
  // eq2's trailing blank keeps P'[2] from compiling, so P'[1] is not evaluated either and both
  // columns are nan in every row.
  const TCommandRun run = RunCommand({"points", "--eq1", "2P[1]*P[2]", "--eq2", "P[2] "});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, product +
                         "P'[2]: column 5: blanks are not allowed in a formula; use: P[2]\n"
                         "P'[2]: Chybny vyraz (malformed formula)\n"
                         "P'[1]: not evaluated, since P'[2] did not compile\n");
  const std::vector<std::string> lines = SplitLines(run.Out);
  ASSERT_EQ(lines.size(), 601u);
  EXPECT_EQ(lines[1], "1,0,0,0,0,nan,nan");

  // With a well-formed eq2, P'[2] evaluates, while P'[1], flagged by the diagnosis, is nan at all
  // 600 points.
  const TCommandRun flagged = RunCommand({"points", "--eq1", "2P[1]*P[2]", "--eq2", "P[2]"});
  EXPECT_EQ(flagged.Err,
            product +
                "P'[1]: Chybný výraz (malformed formula) at 600 of 600 points, first on edge AB at "
                "T = 0\n");
  const std::vector<std::string> rows = SplitLines(flagged.Out);
  ASSERT_EQ(rows.size(), 601u);
  // At i = 1 on edge 1 the point is (0.02, 0.005), so py = P[2] = 0.005.
  EXPECT_EQ(rows[2], "1,1,0.005,0.02,0.005,nan,0.005");
  EXPECT_EQ(rows[201], "2,0,0,4,1,nan,1");
}

TEST(PointsCommand, AFaultEndsTheRowsWhereItHappened) {
  // The zero-width window fails before any point, so only the header is printed.
  const TCommandRun empty = RunCommand({"points", "--x1", "1", "--x2", "1"});
  EXPECT_EQ(empty.Status, 3);
  EXPECT_EQ(empty.Out, "edge,i,t,x,y,px,py\n");
  EXPECT_EQ(empty.Err,
            "x min and x max are equal: the window has no width\n"
            "nltransform points: Floating point division by zero\n");

  // EXP(1000 T) leaves the double range at the point with T = 0.71, the 143rd of edge 1.
  const TCommandRun partial = RunCommand({"points", "--eq1", "EXP(T*1000)"});
  EXPECT_EQ(partial.Status, 3);
  // exp overflows a double above about 709.78. T = 0.705 (i = 141, exp(705)) still fits and T =
  // 0.71 (i = 142) does not, so the header plus i = 0 to 141 makes 143 lines.
  EXPECT_EQ(SplitLines(partial.Out).size(), 1u + 142u);
  EXPECT_EQ(partial.Err,
            "P'[1]: column 5: T runs from 0 to 1 along each edge\n"
            "P'[1] overflows on edge AB at T = 0.71\n"
            "nltransform points: Floating point overflow\n");
}

TEST(PointsCommand, FillAddsTheMeshsVertexImagesLastAndItsAreaLine) {
  // The plain grid run is the baseline that --fill must keep unchanged at the start of its output.
  const std::vector<std::string> grid = SplitLines(RunCommand({"points", "--grid", "2"}).Out);
  const TCommandRun run = RunCommand({"points", "--grid", "2", "--fill"});
  EXPECT_EQ(run.Status, 0);
  // The triangle's area: A = (0, 0), B = (4, 1), C = (1, 4) give |4·4 − 1·1| / 2 = 7.5.
  EXPECT_EQ(run.Err, "Fill: the image's area is 65.03, the triangle's 7.5\n");
  const std::vector<std::string> lines = SplitLines(run.Out);
  // The barycentric mesh of 64 steps a side has 65 * 66 / 2 vertices, A, B and C first.
  ASSERT_EQ(lines.size(), grid.size() + 65 * 66 / 2);
  // --fill only appends: every line of the grid run comes first, unchanged.
  EXPECT_TRUE(std::equal(grid.begin(), grid.end(), lines.begin()));
  EXPECT_EQ(lines[grid.size()], "m,0,0,0,0,2,-1");
  EXPECT_EQ(lines[grid.size() + 1], "m,1,0,4,1,16,5");
  // C = (1, 4) maps to 1 − 2·2 + 2 = −1 and √1 + 1·4 − 1 = 4.
  EXPECT_EQ(lines[grid.size() + 2], "m,2,0,1,4,-1,4");
  // Every mesh row is named m, numbered from 0 in order, with 0 in the t column.
  for (size_t i = grid.size(); i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].rfind("m," + std::to_string(i - grid.size()) + ",0,", 0), 0u) << lines[i];
  }
}

TEST(PointsCommand, ViewOptionsAddTheirCurvesAfterTheDrawsOwnRows) {
  const std::vector<std::string> classic = SplitLines(RunCommand({"points"}).Out);
  const TCommandRun run = RunCommand({"points", "--grid", "2", "--morph", "1", "--labels"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  const std::vector<std::string> lines = SplitLines(run.Out);
  ASSERT_GT(lines.size(), classic.size());
  EXPECT_TRUE(std::equal(classic.begin(), classic.end(), lines.begin()));
  // Then the curves in the order they are drawn, each from its index 0.
  std::vector<std::string> curves;
  for (size_t i = classic.size(); i < lines.size(); ++i) {
    // The first CSV field names the curve, and a change of name starts a new entry, so a curve
    // that came back after another would show up twice.
    const std::string name = lines[i].substr(0, lines[i].find(','));
    if (curves.empty() || curves.back() != name) curves.push_back(name);
    // A row past index 0 must follow a row of the same curve, so each curve's rows stand together
    // and begin at 0.
    if (lines[i].rfind(name + ",0,", 0) == 0) continue;
    ASSERT_NE(lines[i - 1].rfind(name + ",", 0), std::string::npos) << lines[i];
  }
  // The grid of 2 on [-3, 20] x [-2, 8] has steps of 10 and 5: lines at x = 0, 10, 20, y = 0, 5.
  EXPECT_EQ(curves, (std::vector<std::string>{"v0", "v1", "v2", "h0", "h1", "e1", "e2", "e3"}));
  // With morph 1 an edge's rows are the Draw's own rows.
  EXPECT_EQ(lines[lines.size() - 200], "e3" + classic[401].substr(1));

  // With smooth, each edge's curve closes at T = 1: edge 3 ends at C = (1, 4), image (-1, 4).
  const std::vector<std::string> smooth = SplitLines(RunCommand({"points", "--smooth"}).Out);
  // last.find(',', 3) skips the curve name and its index, so the comparison covers t, x, y, px and
  // py: t = 1 at x = 1, y = 4.
  const std::string& last = smooth.back();
  EXPECT_EQ(last.rfind("e3,", 0), 0u) << last;
  EXPECT_EQ(last.substr(last.find(',', 3)), ",1,1,4,-1,4");
}

TEST(DrawCommands, HelpListsTheFieldOptions) {
  // Both commands must print the same block of field options.
  for (const char* command : {"render", "points"}) {
    SCOPED_TRACE(command);
    const TCommandRun run = RunCommand({command, "--help"});
    EXPECT_EQ(run.Status, 0);
    // rfind at position 0 tests only that the output begins with the usage line.
    EXPECT_EQ(run.Out.rfind(std::string("Usage: nltransform ") + command, 0), 0u);
    EXPECT_NE(run.Out.find(
                  "  --a1 TEXT, --a2 TEXT    vertex A (default 0, 0)\n"
                  "  --b1 TEXT, --b2 TEXT    vertex B (default 4, 1)\n"
                  "  --c1 TEXT, --c2 TEXT    vertex C (default 1, 4)\n"
                  "  --x1 TEXT, --x2 TEXT    left and right edge of the window (default -3, 20)\n"
                  "  --y1 TEXT, --y2 TEXT    bottom and top edge of the window (default -2, 8)\n"
                  "  --eq1 TEXT              formula P'[1] in P[1], P[2] (default "
                  "P[1]^2-2*sqrt(P[2])+2)\n"
                  "  --eq2 TEXT              formula P'[2] (default sqrt(P[1])+P[1]*P[2]-1)\n"
                  "Each may also be written --a1=TEXT.\n"),
              std::string::npos)
        << run.Out;
    EXPECT_NE(run.Out.find("--grid N"), std::string::npos);
    EXPECT_NE(run.Out.find("--morph AMOUNT"), std::string::npos);
    EXPECT_EQ(run.Err, "");
  }
}

}  // namespace
