// The classic maps: each draws without a fault or a finding, inside its own window.
#include "app/examples.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <set>
#include <string>

#include "app/draw_run.h"
#include "app/substitute_point.h"
#include "plot/headless_plot_window.h"
#include "tests/support/white_draw2d.h"
#include "view/view_map.h"

namespace {

using enum TPanelField;

// Parses one field of the example's own texts, indexed by the field's underlying value, with
// std::stod, which throws if the text does not start with a number.
double Number(const TExample& example, TPanelField field) {
  return std::stod(std::string(example.Texts[static_cast<size_t>(field)]));
}

// For every example: its name is unique, it is found by name, applying it copies every panel
// field, and a classic Draw of it gives 600 samples inside its window with no report.
TEST(Examples, EachDrawsWithoutFindingsAndStaysInsideItsWindow) {
  std::set<std::string_view> names;
  for (const TExample& example : kExamples) {
    SCOPED_TRACE(example.Name);
    // std::set::insert returns false in .second when the name was already inserted, so a duplicate
    // name fails here.
    EXPECT_TRUE(names.insert(example.Name).second) << "the name is taken twice";
    EXPECT_EQ(FindExample(example.Name), &example);

    TPanelTexts texts;
    ApplyExample(example, texts);
    // Only the fields listed in kPanelFields are compared; the texts start as defaults, so this
    // checks that ApplyExample overwrote each of them.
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
      // The bounds are strict: a point lying exactly on the window's edge counts as outside.
      return p.x > xMin && p.x < xMax && p.y > yMin && p.y < yMax;
    };
    ASSERT_NO_THROW(Triangle(draw2d, texts, report, {.Samples = [&](const TSample& sample) {
                               ++samples;
                               EXPECT_TRUE(inside(sample.Point))
                                   << "edge " << sample.Edge << " point " << sample.Index;
                               EXPECT_TRUE(inside(sample.Image))
                                   << "edge " << sample.Edge << " image " << sample.Index;
                             }}));
    // The Draw reports each sample through the observer, so the count shows that no edge stopped
    // early.
    EXPECT_EQ(samples, 600);
    // Any report item, such as a message from a formula, fails the test and shows its text.
    for (const TReportItem& item : report.Items) ADD_FAILURE() << item.Text;
  }
  EXPECT_EQ(FindExample("no such map"), nullptr);
}

// Each map's image of one point, worked out by std::complex and the like: a sign or a swapped
// coordinate shows here, where the picture merely moves.
TEST(Examples, EachMapsAKnownPointWhereItsMathsSays) {
  using TComplex = std::complex<double>;
  // Rotates z by an angle equal to its squared magnitude; for 1 + 0.5i, std::norm gives 1.25, so
  // the turn is 1.25 radians.
  const auto turned = [](TComplex z) { return z * std::polar(1.0, std::norm(z)); };
  struct TCase {
    const char* Name;
    TComplex Point;
    TComplex Image;
  };
  const TCase cases[] = {
      {"rotation", {1, 2}, TComplex(1, 2) * std::polar(1.0, std::numbers::pi / 6)},
      {"shear", {1, 2}, {3, 2}},
      {"scaling", {1, 2}, {2, 1}},
      {"square", {1, 2}, TComplex(1, 2) * TComplex(1, 2)},
      {"cube", {1, 2}, TComplex(1, 2) * TComplex(1, 2) * TComplex(1, 2)},
      {"inverse", {1, 2}, 1.0 / TComplex(1, 2)},
      {"exp", {0.5, 1}, std::exp(TComplex(0.5, 1))},
      {"polar", {2, 1}, std::polar(2.0, 1.0)},
      {"joukowski", {1, 2}, TComplex(1, 2) + 1.0 / TComplex(1, 2)},
      {"swirl", {1, 0.5}, turned({1, 0.5})},
  };
  // One case per example, so a new example without a worked point fails here.
  ASSERT_EQ(std::size(cases), kExamples.size());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TExample* example = FindExample(c.Name);
    ASSERT_NE(example, nullptr);
    const TViewMap map(SubstitutePoint(std::string(example->Texts[static_cast<size_t>(EditEq1)])),
                       SubstitutePoint(std::string(example->Texts[static_cast<size_t>(EditEq2)])));
    const TPoint3 image = map.Image({c.Point.real(), c.Point.imag(), 0}, 0);
    // The tolerance is absolute, which suits these images because their coordinates are all small.
    EXPECT_NEAR(image.x, c.Image.real(), 1e-12);
    EXPECT_NEAR(image.y, c.Image.imag(), 1e-12);
  }
}

}  // namespace
