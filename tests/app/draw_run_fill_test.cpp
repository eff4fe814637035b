// The Draw with Fill: the shaded image under the classic lines, its colours, coverage, fold,
// report line and cancel.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/draw_control.h"
#include "app/draw_run.h"
#include "canvas/color.h"
#include "fp/float_fault.h"
#include "tests/support/white_draw2d.h"
#include "view/fill_picture.h"

namespace {

constexpr TColorRef kImage = RGBColor(160, 0, 160);

struct TFilled {
  TBitmap Classic;  // the same Draw without Fill
  TBitmap Picture;
  std::vector<std::string> Report;
  std::string Fault;
};

TPanelTexts Texts(const std::string& eq1, const std::string& eq2, std::vector<std::string> fields) {
  TPanelTexts texts;
  texts[TPanelField::EditEq1] = eq1;
  texts[TPanelField::EditEq2] = eq2;
  // A, B, C, then the window: x min, x max, y min, y max.
  const TPanelField order[] = {TPanelField::EditA1, TPanelField::EditA2, TPanelField::EditB1,
                               TPanelField::EditB2, TPanelField::EditC1, TPanelField::EditC2,
                               TPanelField::EditX1, TPanelField::EditX2, TPanelField::EditY1,
                               TPanelField::EditY2};
  for (size_t i = 0; i < fields.size(); ++i) texts[order[i]] = fields[i];
  return texts;
}

TFilled Draw(const TPanelTexts& texts) {
  TFilled filled;
  for (const bool fill : {false, true}) {
    TWhiteDraw2D draw2d;
    TDrawReport report;
    TViewOptions view;
    view.Fill = fill;
    try {
      Triangle(draw2d, texts, report, {.View = view});
    } catch (const TFloatFault& fault) {
      filled.Fault = fault.what();
    }
    (fill ? filled.Picture : filled.Classic) = draw2d.Picture();
    if (fill) {
      for (const TReportItem& item : report.Items) filled.Report.push_back(item.Text);
    }
  }
  return filled;
}

// How many pixels of each colour the fill added: those that differ from the classic picture,
// away from the legend in the lower left corner.
std::map<TColorRef, int> FillColors(const TFilled& filled) {
  std::map<TColorRef, int> colors;
  for (int y = 0; y < 440; ++y) {
    for (int x = 0; x < 500; ++x) {
      if (filled.Picture.Pixel(x, y) != filled.Classic.Pixel(x, y)) {
        ++colors[filled.Picture.Pixel(x, y)];
      }
    }
  }
  return colors;
}

int CountOf(const std::map<TColorRef, int>& colors, bool reversed, bool twice) {
  int count = 0;
  for (int shade = 0; shade < kFillShades; ++shade) {
    const auto found = colors.find(FillColor(kImage, reversed, shade, twice));
    if (found != colors.end()) count += found->second;
  }
  return count;
}

// The unit square's corners as the window, the triangle around the origin.
const std::vector<std::string> kAroundZero = {"-1",  "-1", "1.2", "-0.8", "0",
                                              "1.2", "-3", "3",   "-3",   "3"};

TEST(DrawWithFill, TheClassicLinesStayOnTopAndTheSamplesAreTheClassicOnes) {
  const TFilled filled = Draw(TPanelTexts{});
  int changed = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 500; ++x) {
      const TColorRef classic = filled.Classic.Pixel(x, y);
      if (classic != RGBColor(255, 255, 255)) {
        ASSERT_EQ(filled.Picture.Pixel(x, y), classic) << x << ", " << y;
      } else {
        changed += filled.Picture.Pixel(x, y) != classic;
      }
    }
  }
  EXPECT_GT(changed, 30'000);
  EXPECT_EQ(filled.Report,
            std::vector<std::string>{"Fill: the image's area is 65.03, the triangle's 7.5"});
}

TEST(DrawWithFill, EachMapShowsItsOrientationStretchAndCoverage) {
  struct TCase {
    const char* Name;
    TPanelTexts Texts;
    bool Kept, Reversed;  // whether pieces of each orientation show
    bool Twice;           // whether some pixel is covered twice
    int Colors;           // how many colours the fill has, or 0 for any
    const char* Report;
  };
  const TCase cases[] = {
      {"rotation", Texts("P[1]*COS(1)-P[2]*SIN(1)", "P[1]*SIN(1)+P[2]*COS(1)", kAroundZero), true,
       false, false, 1, "Fill: the image's area is 2.32, the triangle's 2.32"},
      {"reflection", Texts("P[1]", "-P[2]", kAroundZero), false, true, false, 1,
       "Fill: the image's area is 2.32, the triangle's 2.32; the map reverses orientation"},
      {"fold", Texts("P[1]", "P[2]^2", {"-1", "-1", "1", "-0.5", "0", "1", "-2", "2", "-2", "2"}),
       true, true, true, 0,
       "Fill: the image's area is 1.361, the triangle's 1.75; the map folds along a curve "
       "through (0, 0)"},
      {"z squared", Texts("P[1]^2-P[2]^2", "2*P[1]*P[2]", kAroundZero), true, false, true, 0,
       "Fill: the image's area is 4.577, the triangle's 2.32"},
      // Cut finer where its image is large, and still one-to-one to the pixel.
      {"exp", Texts("EXP(P[1])*COS(P[2])", "EXP(P[1])*SIN(P[2])", kAroundZero), true, false, false,
       0, "Fill: the image's area is 3.948, the triangle's 2.32"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TFilled filled = Draw(c.Texts);
    const std::map<TColorRef, int> colors = FillColors(filled);
    EXPECT_EQ(CountOf(colors, false, false) > 0, c.Kept);
    EXPECT_EQ(CountOf(colors, true, false) > 0, c.Reversed);
    EXPECT_EQ(CountOf(colors, false, true) + CountOf(colors, true, true) > 0, c.Twice);
    if (c.Colors > 0) {
      EXPECT_EQ(colors.size(), static_cast<size_t>(c.Colors));
    }
    EXPECT_EQ(filled.Report, std::vector<std::string>{c.Report});
    EXPECT_EQ(filled.Fault, "");
  }
}

// In the complex mode det J is |f'(z)|^2: f = z^2 shades, covers and measures as its real pair,
// and a map without a complex derivative (CONJ) still shows its reversal by the mapped corners.
TEST(DrawWithFill, TheComplexModeFillsAsTheRealPair) {
  TPanelTexts complexTexts = Texts("P[1]", "P[2]", kAroundZero);
  complexTexts.ComplexMode = true;
  complexTexts.ComplexFormula = "z^2";
  const TFilled complexFill = Draw(complexTexts);
  const TFilled realFill = Draw(Texts("P[1]^2-P[2]^2", "2*P[1]*P[2]", kAroundZero));
  EXPECT_EQ(complexFill.Report, realFill.Report);
  const std::map<TColorRef, int> colors = FillColors(complexFill);
  EXPECT_GT(CountOf(colors, false, true), 0);
  EXPECT_EQ(CountOf(colors, true, false) + CountOf(colors, true, true), 0);

  complexTexts.ComplexFormula = "CONJ(z)";
  EXPECT_EQ(
      Draw(complexTexts).Report,
      std::vector<std::string>{
          "Fill: the image's area is 2.32, the triangle's 2.32; the map reverses orientation"});
}

TEST(DrawWithFill, TheFoldAndItsImageAreDashed) {
  // y' = (y - 0.5)^2 folds along y = 0.5 onto y' = 0, both clear of the axes.
  const TFilled filled = Draw(
      Texts("P[1]+2", "(P[2]-0.5)^2-1", {"-1", "-1", "1", "-0.5", "0", "2", "-2", "4", "-2", "3"}));
  // Rows of y = 0.5 and y' = -1 in a window of 5 units on 500 pixels.
  for (const int row : {250, 400}) {
    SCOPED_TRACE(row);
    int fold = 0, gaps = 0;
    for (int x = 0; x < 500; ++x) {
      const bool on = filled.Picture.Pixel(x, row) == kFoldColor;
      fold += on;
      gaps += x > 0 && on != (filled.Picture.Pixel(x - 1, row) == kFoldColor);
    }
    EXPECT_GT(fold, 30);
    EXPECT_GT(gaps, 10);  // dashes, not one line
  }
}

TEST(DrawWithFill, PointsWithoutValueLeaveAHoleAndNoFault) {
  const TFilled filled = Draw(Texts("SQRT(P[1])", "P[2]", kAroundZero));
  EXPECT_EQ(filled.Fault, "");
  // The left of the triangle has no image; its right is filled.
  const std::map<TColorRef, int> colors = FillColors(filled);
  EXPECT_GT(CountOf(colors, false, false), 1000);
  ASSERT_FALSE(filled.Report.empty());
  EXPECT_EQ(filled.Report.back().rfind("Fill: the image's area is ", 0), 0u);
}

TEST(DrawWithFill, AFormulaThatDoesNotCompileFillsNothing) {
  const TFilled filled = Draw(Texts("P[1]", "(P[2]", {}));
  EXPECT_TRUE(filled.Picture == filled.Classic);
  for (const std::string& line : filled.Report) EXPECT_EQ(line.find("Fill"), std::string::npos);
}

TEST(DrawWithFill, PiecesSpreadOverThePictureManyTimesAreCutShortAndSaidSo) {
  // Each piece's image runs across the picture, and there are tens of thousands of them.
  const TFilled filled = Draw(Texts("SIN(1000*P[1])*1000", "COS(1000*P[2])*1000", {}));
  EXPECT_EQ(filled.Fault, "");
  ASSERT_FALSE(filled.Report.empty());
  EXPECT_EQ(filled.Report.back(),
            "Fill: the pieces' images cover the picture too many times over; some are left out");
}

TEST(DrawWithFill, ACancelDuringTheFillSaysSo) {
  TWhiteDraw2D draw2d;
  TDrawReport report;
  TDrawControl control;
  control.Cancel();
  TViewOptions view;
  view.Fill = true;
  EXPECT_THROW(Triangle(draw2d, TPanelTexts{}, report, {.View = view, .Control = &control}),
               TDrawCancelled);
  ASSERT_FALSE(report.Items.empty());
  EXPECT_EQ(report.Items.back().Text, "Draw cancelled while filling the image");
}

}  // namespace
