// render -o FILE.svg: the picture as an SVG document, and the suffix that chooses the format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/command_run.h"

namespace {

// A fresh directory for the test's files, removed afterwards.
class SvgRender : public testing::Test {
 protected:
  SvgRender() {
    Directory =
        std::filesystem::path(testing::TempDir()) /
        ("nlt_svg_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(Directory);
    std::filesystem::create_directories(Directory);
  }
  ~SvgRender() override { std::filesystem::remove_all(Directory); }

  // Renders with args into name in the directory and returns the file's content.
  std::string Render(const std::string& name, std::vector<std::string> args) {
    const std::string file = (Directory / name).string();
    args.insert(args.begin(), "render");
    args.insert(args.end(), {"-o", file});
    Run = RunCommand(args);
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path Directory;
  TCommandRun Run;
};

// How often element opens in document with attribute (empty: any).
int Count(const std::string& document, const std::string& element,
          const std::string& attribute = "") {
  int count = 0;
  for (size_t at = document.find("<" + element + " "); at != std::string::npos;
       at = document.find("<" + element + " ", at + 1)) {
    const std::string tag = document.substr(at, document.find('>', at) - at);
    count += tag.find(attribute) != std::string::npos;
  }
  return count;
}

TEST_F(SvgRender, DrawsTheAxesTriangleAndImagesAsTheBitmapDoes) {
  const std::string svg = Render("default.svg", {});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Err, "");
  ASSERT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u) << svg;
  EXPECT_NE(svg.find("width=\"500\" height=\"500\""), std::string::npos);
  EXPECT_NE(svg.find("<title>P'[1] = P[1]^2-2*sqrt(P[2])+2, P'[2] = sqrt(P[1])+P[1]*P[2]-1"
                     "</title>"),
            std::string::npos);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  // Two axis lines and 21 + 8 ticks in red; the triangle closed in one line through the pixels
  // of A (65, 400), B (152, 350) and C (87, 200), its pen of width 2 centred on them; the three
  // edges' images unbroken.
  EXPECT_EQ(Count(svg, "polyline", "stroke=\"#ff0000\""), 31);
  EXPECT_NE(svg.find("stroke=\"#00a0a0\" stroke-width=\"2\" stroke-linecap=\"square\" "
                     "points=\"66,401 153,351 88,201 66,401\"/>"),
            std::string::npos);
  EXPECT_EQ(Count(svg, "polyline", "stroke=\"#00a0a0\""), 1);
  EXPECT_EQ(Count(svg, "polyline", "stroke=\"#a000a0\""), 3);
  EXPECT_EQ(Count(svg, "polyline"), 35);
  // The tick labels -2 ... 18 and -1 ... 6, and each axis's "*10" with its exponent.
  EXPECT_EQ(Count(svg, "text"), 33);
  EXPECT_EQ(Count(svg, "text", "fill=\"#ff0000\""), 33);
}

TEST_F(SvgRender, TheDocumentsSizeAndViewBoxFollowThePicture) {
  const std::string svg = Render("wide.svg", {"--size", "900x500", "--scale", "2"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"500\" "
                     "viewBox=\"0 0 900 500\">"),
            std::string::npos);
  // The triangle's pen is 2 x 2 pixels wide; the axes' numbers are 20 pixels high.
  EXPECT_GT(Count(svg, "polyline", "stroke-width=\"4\""), 0);
  EXPECT_GT(Count(svg, "text", "font-size=\"17.2\""), 0);
}

TEST_F(SvgRender, GapsBreakTheImages) {
  // No value where |P[2] - 2| < 0.5: edges 2 and 3 cross that band, edge 1 stays below it.
  const std::string svg = Render("gaps.svg", {"--eq1", "SQRT(ABS(P[2]-2)-0.5)"});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Count(svg, "polyline", "stroke=\"#a000a0\""), 5);
  // The formulas are escaped in the title.
  const std::string escaped = Render("title.svg", {"--eq2", "P[1]<&>\"2"});
  EXPECT_NE(escaped.find(", P'[2] = P[1]&lt;&amp;&gt;&quot;2</title>"), std::string::npos);
}

TEST_F(SvgRender, TheFillIsOnePathPerShadeAndStaysSmall) {
  const std::vector<std::string> aroundZero = {
      "--a1", "-1",  "--a2", "-1", "--b1", "1.2", "--b2", "-0.8", "--c1", "0",
      "--c2", "1.2", "--x1", "-3", "--x2", "3",   "--y1", "-3",   "--y2", "3"};
  struct TCase {
    const char* Name;
    std::vector<std::string> Args;
  };
  std::vector<TCase> cases = {
      {"default", {"--fill"}},
      {"fold", {"--fill", "--eq1", "P[1]", "--eq2", "P[2]^2"}},
      {"z squared, large",
       {"--fill", "--size", "3000", "--eq1", "P[1]^2-P[2]^2", "--eq2", "2*P[1]*P[2]"}},
  };
  for (size_t i = 1; i < cases.size(); ++i) {
    cases[i].Args.insert(cases[i].Args.end(), aroundZero.begin(), aroundZero.end());
  }
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string svg = Render("fill.svg", c.Args);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_LT(svg.size(), 1'000'000u);
    const int paths = Count(svg, "path", "style=\"mix-blend-mode:multiply\"");
    EXPECT_GE(paths, 1);
    EXPECT_LE(paths, 19);  // nine shades each way and the pixels covered twice
    // Under the axes and the triangle.
    EXPECT_LT(svg.find("<path "), svg.find("stroke=\"#ff0000\""));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
  }
  // Without Fill, no path.
  EXPECT_EQ(Count(Render("plain.svg", {}), "path"), 0);
}

TEST_F(SvgRender, TheSuffixChoosesTheFormat) {
  struct TCase {
    std::string Name;
    int Status;
    std::string Start;  // the file's first bytes; empty: no file
  };
  const TCase cases[] = {
      {"a.png", 0, "\x89PNG"}, {"a.PNG", 0, "\x89PNG"}, {"a.svg", 0, "<?xml"},
      {"a.Svg", 0, "<?xml"},   {"a.jpg", 2, ""},        {"a", 2, ""},
      {"svg", 2, ""},          {"a.svg.txt", 2, ""},    {".svg", 0, "<?xml"},
      {"a.GIF", 0, "GIF89a"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string content = Render(c.Name, {});
    EXPECT_EQ(Run.Status, c.Status) << Run.Err;
    EXPECT_EQ(content.substr(0, c.Start.size()), c.Start);
    if (c.Start.empty()) {
      EXPECT_FALSE(std::filesystem::exists(Directory / c.Name));
      EXPECT_NE(Run.Err.find("must end in .png, .svg or .gif"), std::string::npos) << Run.Err;
    }
  }
}

}  // namespace
