// The Draw in the complex mode: f(z) maps the Draw's samples, the view options' curves and the
// fit, and the diagnosis offers its mends as one-click items of f(z).
#include "app/complex_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/draw_run.h"
#include "app/examples.h"
#include "app/view_window.h"
#include "canvas/color.h"
#include "tests/support/pixels.h"
#include "tests/support/white_draw2d.h"

namespace {

// The shear's triangle and real formulas, which the complex mode must not read, and f.
TPanelTexts Complex(const std::string& formula) {
  TPanelTexts texts;
  ApplyExample(*FindExample("shear"), texts);
  texts.ComplexMode = true;
  texts.ComplexFormula = formula;
  return texts;
}

TEST(ComplexMode, EveryCurveOfTheDrawIsMappedByF) {
  // Smooth and the grid sample their curves on two threads, each with the map's own state.
  const TViewOptions view{.Smooth = true, .Grid = 4, .Morph = 1.0};
  TWhiteDraw2D draw2d;
  TDrawReport report;
  int samples = 0;
  int curvePoints = 0;
  const auto square = [](double x, double y) { return std::array{x * x - y * y, 2 * x * y}; };
  Triangle(draw2d, Complex("z^2"), report,
           {.Samples =
                [&](const TSample& sample) {
                  const auto w = square(sample.Point.x, sample.Point.y);
                  EXPECT_NEAR(sample.Image.x, w[0], 1e-12 * (1 + std::fabs(w[0])));
                  EXPECT_NEAR(sample.Image.y, w[1], 1e-12 * (1 + std::fabs(w[1])));
                  ++samples;
                },
            .View = view,
            .Curves =
                [&](const std::string&, int, const TCurveRow& row) {
                  const auto w = square(row.Point.x, row.Point.y);
                  EXPECT_NEAR(row.Drawn.x, w[0], 1e-12 * (1 + std::fabs(w[0])));
                  EXPECT_NEAR(row.Drawn.y, w[1], 1e-12 * (1 + std::fabs(w[1])));
                  ++curvePoints;
                }});
  EXPECT_TRUE(report.Empty()) << report.Items.front().Text;
  EXPECT_EQ(samples, 600);
  EXPECT_GT(curvePoints, 1000);
  EXPECT_GT(CountPixels(draw2d.Picture(), RGBColor(160, 0, 160)), 500);
}

TEST(ComplexMode, FitHoldsTheImageOfF) {
  // 10/z and its real pair fit the same window.
  TViewOptions fit;
  fit.Fit = true;
  TPanelTexts fitted = Complex("10/z");
  EXPECT_FALSE(ApplyWindowOptions(fitted, fit).has_value());
  TPanelTexts real = Complex("10/z");
  real.ComplexMode = false;
  real[TPanelField::EditEq1] = "10*P[1]/(P[1]^2+P[2]^2)";
  real[TPanelField::EditEq2] = "-10*P[2]/(P[1]^2+P[2]^2)";
  ApplyWindowOptions(real, fit);
  for (const TPanelField field :
       {TPanelField::EditX1, TPanelField::EditX2, TPanelField::EditY1, TPanelField::EditY2}) {
    EXPECT_EQ(fitted[field], real[field]);
  }
  EXPECT_NE(fitted[TPanelField::EditX2], Complex("10/z")[TPanelField::EditX2]);
}

TEST(ComplexMode, TheDiagnosisOffersItsMendForF) {
  const std::vector<TReportItem> items = DiagnoseFormulas(Complex("2z"));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(
      items[0].Text,
      "f(z): column 2: an operator is missing before 'z' (write * between factors); use: 2*z");
  EXPECT_TRUE(items[0].Fields.empty());
  EXPECT_EQ(items[0].Action, TReportAction::UseText);
  EXPECT_EQ(items[0].UseText, "2*z");
  // The classic mode diagnoses P'[1] and P'[2], whatever f holds.
  TPanelTexts classic = Complex("2z");
  classic.ComplexMode = false;
  EXPECT_TRUE(DiagnoseFormulas(classic).empty());
}

}  // namespace
