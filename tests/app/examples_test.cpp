// The classic maps: each draws without a fault or a finding, inside its own window.
#include "app/examples.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/draw_run.h"
#include "plot/headless_plot_window.h"
#include "tests/support/white_draw2d.h"

namespace {

using enum TPanelField;

double Number(const TExample& example, TPanelField field) {
  return std::stod(std::string(example.Texts[static_cast<size_t>(field)]));
}

TEST(Examples, EachDrawsWithoutFindingsAndStaysInsideItsWindow) {
  std::set<std::string_view> names;
  for (const TExample& example : kExamples) {
    SCOPED_TRACE(example.Name);
    EXPECT_TRUE(names.insert(example.Name).second) << "the name is taken twice";
    EXPECT_EQ(FindExample(example.Name), &example);

    TPanelTexts texts;
    ApplyExample(example, texts);
    for (const TPanelFieldRow& row : kPanelFields) {
      EXPECT_EQ(texts[row.Field], example.Texts[static_cast<size_t>(row.Field)]);
    }
    THeadlessPlotWindow window;
    TWhiteDraw2D draw2d(window);
    TDrawReport report;
    int samples = 0;
    const double xMin = Number(example, EditX1), xMax = Number(example, EditX2);
    const double yMin = Number(example, EditY1), yMax = Number(example, EditY2);
    // The triangle and the whole of its image show: every sampled point and image lies inside.
    const auto inside = [&](const TPoint3& p) {
      return p.x > xMin && p.x < xMax && p.y > yMin && p.y < yMax;
    };
    ASSERT_NO_THROW(Triangle(draw2d, texts, report, {.Samples = [&](const TSample& sample) {
                               ++samples;
                               EXPECT_TRUE(inside(sample.Point))
                                   << "edge " << sample.Edge << " point " << sample.Index;
                               EXPECT_TRUE(inside(sample.Image))
                                   << "edge " << sample.Edge << " image " << sample.Index;
                             }}));
    EXPECT_EQ(samples, 600);
    for (const TReportItem& item : report.Items) ADD_FAILURE() << item.Text;
  }
  EXPECT_EQ(FindExample("no such map"), nullptr);
}

}  // namespace
