// The Draw run: sampled points and images, the picture's pixels, faults and the report.
#include "app/draw_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/draw_control.h"
#include "app/formula_globals.h"
#include "canvas/color.h"
#include "fp/cancel.h"
#include "fp/extended.h"
#include "plot/headless_plot_window.h"
#include "tests/support/pixels.h"
#include "tests/support/white_draw2d.h"

namespace {

using enum TPanelField;

constexpr TColorRef kWhite = RGBColor(255, 255, 255);
constexpr TColorRef kAxes = RGBColor(255, 0, 0);
constexpr TColorRef kTriangle = RGBColor(0, 160, 160);
constexpr TColorRef kImages = RGBColor(160, 0, 160);

std::vector<std::string> Lines(const TDrawReport& report) {
  std::vector<std::string> lines;
  for (const TReportItem& item : report.Items) lines.push_back(item.Text);
  return lines;
}

// A plot window as start-up leaves it (white 500 x 500 picture) and the panel's initial texts.
class TriangleRun : public testing::Test {
 protected:
  TriangleRun() : Draw2D(Window) {}

  // One Draw with Texts, keeping every sampled point.
  void RunDraw() {
    Samples.clear();
    Triangle(Draw2D, Texts, Report,
             {.Samples = [this](const TSample& sample) { Samples.push_back(sample); }});
  }

  const TSample& SampleAt(int edge, int index) const {
    return Samples.at((edge - 1) * 200 + index);
  }

  // The pixel of a point of the plane.
  int Column(double x) const { return Draw2D.PixelX(x); }
  int Row(double y) const { return Draw2D.PixelY(y); }

  THeadlessPlotWindow Window;
  TWhiteDraw2D Draw2D;
  TPanelTexts Texts;
  TDrawReport Report;
  std::vector<TSample> Samples;
};

TEST_F(TriangleRun, DefaultInputsSample200PointsPerEdgeAndStopShortOfEachEnd) {
  RunDraw();
  ASSERT_EQ(Samples.size(), 600u);
  for (size_t k = 0; k < Samples.size(); ++k) {
    EXPECT_EQ(Samples[k].Edge, static_cast<int>(k / 200) + 1);
    EXPECT_EQ(Samples[k].Index, static_cast<int>(k % 200));
  }
  // Images of A, B and C are (2, -1), (16, 5) and (-1, 4); C is never sampled.
  EXPECT_EQ(SampleAt(1, 0).Image.x, 2);
  EXPECT_EQ(SampleAt(1, 0).Image.y, -1);
  EXPECT_EQ(SampleAt(2, 0).Image.x, 16);
  EXPECT_EQ(SampleAt(2, 0).Image.y, 5);
  EXPECT_EQ(SampleAt(3, 0).Image.x, 2);
  EXPECT_EQ(SampleAt(3, 0).Image.y, -1);
  struct TEnd {
    int Edge;
    double X, Y;
  };
  for (const TEnd& end :
       {TEnd{1, 15.8454, 4.9551}, TEnd{2, -0.9623, 4.0522}, TEnd{3, -0.99996, 3.9576}}) {
    SCOPED_TRACE(end.Edge);
    const TSample& last = SampleAt(end.Edge, 199);
    EXPECT_EQ(last.T, 0.9950000000000008);  // a running sum of 0.005, not 199 * 0.005
    EXPECT_NEAR(last.Image.x, end.X, 5e-5);
    EXPECT_NEAR(last.Image.y, end.Y, 5e-5);
  }
  EXPECT_EQ(SampleAt(1, 199).Point.x, 3.980000000000003);
  EXPECT_EQ(Draw2D.VarT, 1.0000000000000007);
  EXPECT_TRUE(Report.Empty()) << Report.Items[0].Text;
}

TEST_F(TriangleRun, LeavesThePlotStateAsTheThirdEdgeLeftIt) {
  RunDraw();
  EXPECT_TRUE(Window.Visible());
  EXPECT_EQ(Draw2D.StepT, 0.005);
  EXPECT_EQ(Draw2D.EdgePoints[199].x, SampleAt(3, 199).Point.x);
  EXPECT_EQ(Draw2D.EdgePoints[199].y, SampleAt(3, 199).Point.y);
  EXPECT_EQ(Draw2D.EdgePoints[199].z, 0);
  EXPECT_EQ(Draw2D.MappedPoints[199].x, SampleAt(3, 199).Image.x);
  EXPECT_EQ(Draw2D.VarX, SampleAt(3, 199).Point.x);
  EXPECT_EQ(Draw2D.VarY, SampleAt(3, 199).Point.y);
  EXPECT_EQ(RGBColor(Draw2D.ColorR, Draw2D.ColorG, Draw2D.ColorB), kImages);
  EXPECT_EQ(Draw2D.Canvas().PenWidth(), 2);
  EXPECT_EQ(Draw2D.Canvas().FontHeight(), 10);
}

TEST_F(TriangleRun, PaintsAxesTriangleAndImagesInTheirColours) {
  RunDraw();
  const TBitmap& picture = Draw2D.Picture();
  // The x axis lies on row 400 and the y axis on column 65 of the default window.
  int redInRow = 0;
  for (int x = 0; x < 500; ++x) redInRow += picture.Pixel(x, 400) == kAxes;
  EXPECT_GT(redInRow, 300);
  int redInColumn = 0;
  for (int y = 0; y < 500; ++y) redInColumn += picture.Pixel(65, y) == kAxes;
  EXPECT_GT(redInColumn, 300);
  // The triangle's vertex B and the middle of its side B-C.
  EXPECT_TRUE(ColorNear(picture, Column(4), Row(1), kTriangle));
  EXPECT_TRUE(ColorNear(picture, Column(2.5), Row(2.5), kTriangle));
  // The images of the sampled points, on every edge.
  for (int edge = 1; edge <= 3; ++edge) {
    for (int index : {0, 50, 100, 150, 199}) {
      SCOPED_TRACE(testing::Message() << "edge " << edge << ", point " << index);
      const TPoint3 image = SampleAt(edge, index).Image;
      EXPECT_TRUE(ColorNear(picture, Column(image.x), Row(image.y), kImages));
    }
  }
  // Nothing else: a corner far from everything stays white.
  EXPECT_EQ(picture.Pixel(480, 480), kWhite);
}

// Each coordinate is (E - S) T + S in extended precision, rounded once: in double these 30 of
// the 1,200 coordinates would come out a unit off in the last place.
TEST_F(TriangleRun, EdgePointsRoundOnceFromExtended) {
  RunDraw();
  struct TCase {
    int Edge, Index;
    double X, Y;
  };
  const TCase cases[] = {
      {2, 13, 3.8050000000000002, 1.1950000000000001},
      {2, 20, 3.6999999999999997, 1.3},
      {2, 199, 1.0149999999999977, 3.9850000000000021},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "edge " << c.Edge << ", point " << c.Index);
    EXPECT_EQ(SampleAt(c.Edge, c.Index).Point.x, c.X);
    EXPECT_EQ(SampleAt(c.Edge, c.Index).Point.y, c.Y);
  }
}

// The axes are drawn first and with a one-pixel pen: the triangle covers them at A = (0, 0),
// and the rows and columns beside an axis stay white away from its ticks.
TEST_F(TriangleRun, AxesComeFirstWithAOnePixelPen) {
  RunDraw();
  const TBitmap& picture = Draw2D.Picture();
  EXPECT_EQ(picture.Pixel(Column(0), Row(0)), kTriangle);
  struct TCase {
    const char* Name;
    int X, Y;
    TColorRef Color;
  };
  const TCase cases[] = {
      {"x axis between the ticks 17 and 18", 445, 400, kAxes},
      {"below it", 445, 401, kWhite},
      {"y axis between the scale label and the tick 6", 65, 40, kAxes},
      {"right of it", 66, 40, kWhite},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(picture.Pixel(c.X, c.Y), c.Color);
  }
}

// Where a colour lies in a picture: its bounding box and its count of pixels.
struct TColorSpread {
  int Left = INT_MAX, Top = INT_MAX, Right = -1, Bottom = -1;
  int Count = 0;
};

// Leaves out the columns and rows of the axis lines, of the pen's width from (axisX, axisY), so
// that the axes' spread is that of their ticks and texts.
TColorSpread SpreadOf(const TBitmap& picture, TColorRef color, int axisX = -1, int axisY = -1,
                      int pen = 0) {
  const auto onAxis = [&](int at, int axis) { return at >= axis && at < axis + pen; };
  TColorSpread spread;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.Pixel(x, y) != color || onAxis(x, axisX) || onAxis(y, axisY)) continue;
      spread = {std::min(spread.Left, x), std::min(spread.Top, y), std::max(spread.Right, x),
                std::max(spread.Bottom, y), spread.Count + 1};
    }
  }
  return spread;
}

TEST_F(TriangleRun, AtTwiceTheSizeAndScaleEverythingIsTwiceAsLargeAndThick) {
  RunDraw();
  const TBitmap classic = Draw2D.Picture();
  const std::vector<TSample> classicSamples = Samples;
  const int vertexColumn = Column(Draw2D.PointB.x), vertexRow = Row(Draw2D.PointB.y);

  TDraw2D large;
  large.SetPicture(1000, 1000);
  TDrawReport report;
  std::vector<TSample> samples;
  Triangle(large, Texts, report,
           {.Samples = [&](const TSample& sample) { samples.push_back(sample); }, .Scale = 2});
  EXPECT_EQ(report.Items.size(), 0u);
  // The same points of the plane, each on twice its pixel, within one.
  EXPECT_EQ(samples.size(), classicSamples.size());
  for (const TPoint3& vertex : {large.PointA, large.PointB, large.PointC}) {
    SCOPED_TRACE(testing::Message() << vertex.x << ", " << vertex.y);
    EXPECT_NEAR(large.PixelX(vertex.x), 2 * Column(vertex.x), 1);
    EXPECT_NEAR(large.PixelY(vertex.y), 2 * Row(vertex.y), 1);
  }
  EXPECT_TRUE(ColorNear(large.Picture(), 2 * vertexColumn, 2 * vertexRow, kTriangle));

  // Each colour covers twice the extent, and with pens twice as wide three to five times the
  // pixels; the axes' ticks and numbers are twice as long, high and wide, and twice as far from
  // them.
  for (const TColorRef color : {kAxes, kTriangle, kImages}) {
    SCOPED_TRACE(color);
    const bool axes = color == kAxes;
    const TColorSpread small =
        axes ? SpreadOf(classic, color, Column(0), Row(0), 1) : SpreadOf(classic, color);
    const TColorSpread big =
        axes ? SpreadOf(large.Picture(), color, large.PixelX(0), large.PixelY(0), 2)
             : SpreadOf(large.Picture(), color);
    EXPECT_NEAR(big.Left, 2 * small.Left, 3);
    EXPECT_NEAR(big.Top, 2 * small.Top, 3);
    EXPECT_NEAR(big.Right, 2 * small.Right, 3);
    EXPECT_NEAR(big.Bottom, 2 * small.Bottom, 3);
    EXPECT_GT(big.Count, 3 * small.Count);
    EXPECT_LT(big.Count, 5 * small.Count);
  }
  // The x axis's line is two rows thick, between ticks.
  std::vector<int> rows = RowsOfColor(large.Picture(), 500, kAxes);
  std::erase_if(rows, [](int row) { return row < 790 || row > 810; });
  EXPECT_EQ(rows, (std::vector<int>{800, 801}));
}

TEST_F(TriangleRun, TRestartsAtZeroOnEveryEdge) {
  Texts[EditEq1] = "P[1]+T";
  RunDraw();
  ASSERT_EQ(Samples.size(), 600u);
  for (int edge = 1; edge <= 3; ++edge) {
    double t = 0;
    for (int i = 0; i < 200; ++i) {
      const TSample& sample = SampleAt(edge, i);
      ASSERT_EQ(sample.T, t) << "edge " << edge << ", point " << i;
      EXPECT_EQ(sample.Image.x, StoreDouble(static_cast<TExtended>(sample.Point.x) + t));
      t += 0.005;
    }
  }
  // On edge 1, from A = (0, 0) to B = (4, 1), the first coordinate is A.x + (B.x - A.x) T + T.
  EXPECT_DOUBLE_EQ(SampleAt(1, 100).Image.x, 5 * 0.5);
}

TEST_F(TriangleRun, VariablesThatNothingSetsReadZero) {
  Texts[EditEq1] = "R+S+Z+K+N+1";
  Texts[EditEq2] = "R*S+Z-K*N";
  RunDraw();
  ASSERT_EQ(Samples.size(), 600u);
  for (const TSample& sample : Samples) {
    ASSERT_EQ(sample.Image.x, 1);
    ASSERT_EQ(sample.Image.y, 0);
  }
}

// Also on a plot state whose Draw before gave them values, as the windows' next Draw is.
TEST_F(TriangleRun, ParametersNotGivenReadZeroAfterADrawThatGaveThem) {
  Texts[EditEq1] = "R+S+Z+K+N+1";
  Texts[EditEq2] = "R*S+Z-K*N";
  TParameters given;
  for (const TParameterRow& parameter : kParameters) given.Set(parameter.Name, 2);
  Triangle(Draw2D, Texts, Report, {.Parameters = given});
  EXPECT_EQ(Draw2D.VarN, 2);
  RunDraw();
  ASSERT_EQ(Samples.size(), 600u);
  EXPECT_EQ(Samples.front().Image.x, 1);
  EXPECT_EQ(Samples.back().Image.y, 0);
}

TEST_F(TriangleRun, AnEmptyWindowEndsTheRunWithDivisionByZeroOnAWhitePicture) {
  struct TCase {
    const char* X1;
    const char* X2;
    const char* Y1;
    const char* Y2;
    const char* Cause;
  };
  for (const TCase& c :
       {TCase{"1", "1", "-2", "8", "x min and x max are equal: the window has no width"},
        TCase{"-3", "20", "5", "5.", "y min and y max are equal: the window has no height"}}) {
    SCOPED_TRACE(testing::Message() << c.X1 << " " << c.X2 << " " << c.Y1 << " " << c.Y2);
    Texts[EditX1] = c.X1;
    Texts[EditX2] = c.X2;
    Texts[EditY1] = c.Y1;
    Texts[EditY2] = c.Y2;
    try {
      RunDraw();
      ADD_FAILURE() << "no fault";
    } catch (const TFloatFault& fault) {
      EXPECT_EQ(fault.Kind(), TFloatFaultKind::DivisionByZero);
      EXPECT_STREQ(fault.what(), "Floating point division by zero");
    }
    EXPECT_EQ(CountPixels(Draw2D.Picture(), kWhite), 500 * 500);
    EXPECT_TRUE(Samples.empty());
    EXPECT_EQ(Lines(Report), std::vector<std::string>{c.Cause});
  }
}

TEST_F(TriangleRun, ASecondFormulaThatDoesNotCompileHoldsBackBothFormulas) {
  Texts[EditEq2] = "sqrt(P[1]";
  RunDraw();
  EXPECT_EQ(Lines(Report),
            (std::vector<std::string>{"P'[2]: Chybny vyraz (malformed formula)",
                                      "P'[1]: not evaluated, since P'[2] did not compile"}));
  // Both lines point at the field to mend.
  EXPECT_EQ(Report.Items[0].Fields, std::vector<TPanelField>{EditEq2});
  EXPECT_EQ(Report.Items[1].Fields, std::vector<TPanelField>{EditEq2});
  ASSERT_EQ(Samples.size(), 600u);
  for (const TSample& sample : Samples) {
    ASSERT_TRUE(std::isnan(sample.Image.x));
    ASSERT_TRUE(std::isnan(sample.Image.y));
  }
  EXPECT_EQ(FormulaError, "Chybny vyraz");
  EXPECT_EQ(CountPixels(Draw2D.Picture(), kImages), 0);
  EXPECT_GT(CountPixels(Draw2D.Picture(), kTriangle), 0);
}

// A lone '+' compiles to the empty program, as '()' does: it holds nothing back, and each of its
// evaluations finds too few operands.
TEST_F(TriangleRun, ALonePlusAsSecondFormulaIsEvaluatedAtEveryPoint) {
  Texts[EditEq2] = "+";
  RunDraw();
  EXPECT_EQ(Lines(Report),
            std::vector<std::string>{"P'[2]: Chybný výraz (malformed formula) at "
                                     "600 of 600 points, first on edge AB at T = 0"});
  ASSERT_EQ(Samples.size(), 600u);
  EXPECT_EQ(SampleAt(1, 0).Image.x, 2);
  EXPECT_EQ(SampleAt(2, 0).Image.x, 16);
  for (const TSample& sample : Samples) ASSERT_TRUE(std::isnan(sample.Image.y));
}

TEST_F(TriangleRun, AFirstFormulaThatDoesNotCompileHasNoImagesAndIsReported) {
  Texts[EditEq1] = "P[3]*2";
  RunDraw();
  EXPECT_EQ(Lines(Report), std::vector<std::string>{"P'[1]: Chybny vyraz (malformed formula)"});
  EXPECT_EQ(Report.Items[0].Fields, std::vector<TPanelField>{EditEq1});
  ASSERT_EQ(Samples.size(), 600u);
  for (const TSample& sample : Samples) ASSERT_TRUE(std::isnan(sample.Image.x));
  // P'[2] is evaluated as before.
  EXPECT_EQ(SampleAt(1, 0).Image.y, -1);
  EXPECT_EQ(SampleAt(2, 0).Image.y, 5);
  EXPECT_EQ(FormulaError, "");
  EXPECT_EQ(CountPixels(Draw2D.Picture(), kImages), 0);
}

// COS(T*200*PI) is near 1 at every second sample and near -1 between them, so the images with a
// value have no neighbour with one: each shows as a dot.
TEST_F(TriangleRun, ImagesWithoutNeighboursShowAsDots) {
  Texts[EditEq1] = "LN(COS(T*200*PI))";
  RunDraw();
  ASSERT_EQ(Samples.size(), 600u);
  for (int edge = 1; edge <= 3; ++edge) {
    for (int index : {0, 1, 2, 100, 198, 199}) {
      SCOPED_TRACE(testing::Message() << "edge " << edge << ", point " << index);
      const TPoint3 image = SampleAt(edge, index).Image;
      ASSERT_EQ(std::isnan(image.x), index % 2 == 1);
      if (index % 2 == 0) {
        EXPECT_EQ(Draw2D.Picture().Pixel(Column(image.x), Row(image.y)), kImages);
      }
    }
  }
}

TEST_F(TriangleRun, AMessageAtOnePointLeavesAGapAndTheRunGoesOn) {
  Texts[EditEq1] = "1/P[1]";
  RunDraw();
  ASSERT_EQ(Samples.size(), 600u);
  for (const TSample& sample : Samples) {
    const bool atA = sample.Index == 0 && sample.Edge != 2;
    EXPECT_EQ(std::isnan(sample.Image.x), atA) << sample.Edge << " " << sample.Index;
    EXPECT_FALSE(std::isnan(sample.Image.y));
  }
  EXPECT_EQ(Lines(Report), std::vector<std::string>{"P'[1]: Dělení nulou (division by zero) at 2 "
                                                    "of 600 points, first on edge AB at T = 0"});
  EXPECT_EQ(FormulaError, "");  // the message is gone at the next evaluation
  EXPECT_GT(CountPixels(Draw2D.Picture(), kImages), 0);
}

// The evaluator returns its top value with "Chybný výraz" when an operand is left over; that
// value is not the formula's, so the point has no value there and nothing of it is drawn.
TEST_F(TriangleRun, AValueTheEngineFlaggedIsAGap) {
  struct TCase {
    TPanelField Field;
    const char* Text;
    const char* Line;
  };
  const TCase cases[] = {
      {EditEq1, "2P[1]*P[2]",
       "P'[1]: Chybný výraz (malformed formula) at 600 of 600 points, first on edge AB at T = 0"},
      {EditEq2, "(P[1]+1)(P[1]-1)",
       "P'[2]: Chybný výraz (malformed formula) at 600 of 600 points, first on edge AB at T = 0"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Texts = TPanelTexts{};
    Texts[c.Field] = c.Text;
    RunDraw();
    ASSERT_EQ(Samples.size(), 600u);
    for (const TSample& sample : Samples) {
      const double flagged = c.Field == EditEq1 ? sample.Image.x : sample.Image.y;
      const double other = c.Field == EditEq1 ? sample.Image.y : sample.Image.x;
      ASSERT_TRUE(std::isnan(flagged)) << sample.Edge << " " << sample.Index;
      ASSERT_FALSE(std::isnan(other)) << sample.Edge << " " << sample.Index;
    }
    EXPECT_EQ(Lines(Report), std::vector<std::string>{c.Line});
    EXPECT_EQ(CountPixels(Draw2D.Picture(), kImages), 0);
  }
}

TEST_F(TriangleRun, AFaultInAFormulaKeepsWhatWasDrawnAndFound) {
  Texts[EditA2] = "0 ";
  Texts[EditEq1] = "EXP(T*1000)";  // beyond the double range from T = 0.71 on
  Texts[EditEq2] = "1/P[1]";
  try {
    RunDraw();
    ADD_FAILURE() << "no fault";
  } catch (const TFloatFault& fault) {
    EXPECT_EQ(fault.Kind(), TFloatFaultKind::Overflow);
  }
  ASSERT_EQ(Samples.size(), 142u);
  EXPECT_EQ(Lines(Report),
            (std::vector<std::string>{"A y: '0 ' is not a well-formed number; read as 0",
                                      "P'[2]: Dělení nulou (division by zero) at 1 of 142 points, "
                                      "first on edge AB at T = 0",
                                      "P'[1] overflows on edge AB at T = 0.71"}));
  EXPECT_GT(CountPixels(Draw2D.Picture(), kAxes), 0);
  EXPECT_GT(CountPixels(Draw2D.Picture(), kTriangle), 0);
  EXPECT_EQ(CountPixels(Draw2D.Picture(), kImages), 0);  // edge 1's polyline was never drawn
}

TEST_F(TriangleRun, DifferentMessagesOfOneFormulaAreSaidToBeSeveral) {
  Texts[EditEq2] = "1/P[1]+SQRT(P[1]-1)";  // division by zero at A, negative root below x = 1
  RunDraw();
  ASSERT_EQ(Report.Items.size(), 1u);
  EXPECT_EQ(Report.Items[0].Text.rfind("P'[2]: Dělení nulou (division by zero) and other "
                                       "messages at ",
                                       0),
            0u)
      << Report.Items[0].Text;
}

TEST_F(TriangleRun, RunsWithUnchangedInputsGiveTheSamePicture) {
  RunDraw();
  const TBitmap first = Draw2D.Picture();
  RunDraw();
  EXPECT_TRUE(Draw2D.Picture() == first);

  // A run with other inputs and wrong formulas in between leaves nothing behind.
  TPanelTexts other;
  other[EditX1] = "-10";
  other[EditY2] = "20x";
  other[EditEq1] = "P[1]*P[2]";
  other[EditEq2] = "(";
  Texts = other;
  RunDraw();
  EXPECT_FALSE(Draw2D.Picture() == first);
  EXPECT_FALSE(Report.Empty());
  Texts = TPanelTexts{};
  RunDraw();
  EXPECT_TRUE(Draw2D.Picture() == first);
  EXPECT_TRUE(Report.Empty());
}

// The classic image joins neighbouring samples even across a pole, where the line is no part of
// the image: the report says where, and offers Smooth, which breaks the line there. The picture
// stays the classic one.
TEST_F(TriangleRun, AClassicLineAcrossAPoleIsReportedWithItsEdgeAndT) {
  struct TCase {
    const char* Name;
    const char* Eq1;
    const char* Eq2;
    std::vector<std::string> Jumps;
  };
  const TCase cases[] = {
      // P[1] = 0 on AB at T = 1.13 / 5.13 and on AC at T = 1.13 / 2.13.
      {"pole",
       "1/P[1]",
       "P[2]",
       {"the image of edge AB jumps at T \u2248 0.2203 (a pole?); Smooth breaks the line there",
        "the image of edge AC jumps at T \u2248 0.5305 (a pole?); Smooth breaks the line there"}},
      // As steep, but continuous: its samples lie far apart, and the curve between them runs
      // through the picture unbroken.
      {"steep", "P[1]", "3+5*ARCTAN(1000*(P[1]-2))", {}},
      // A pole off the triangle: the image is steep in places, but never breaks.
      {"off the triangle", "1/(P[1]+2)", "P[2]", {}},
      // A square root ends the curve: no line is drawn where it has no value.
      {"domain", "P[1]", "SQRT(P[1])", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Texts[EditA1] = "-1.13";
    Texts[EditA2] = "0.5";
    Texts[EditEq1] = c.Eq1;
    Texts[EditEq2] = c.Eq2;
    RunDraw();
    std::vector<std::string> jumps;
    for (const TReportItem& item : Report.Items) {
      if (item.Action != TReportAction::TurnSmoothOn) continue;
      jumps.push_back(item.Text);
      EXPECT_TRUE(item.Fields.empty());
    }
    EXPECT_EQ(jumps, c.Jumps);
  }
  // Smooth draws no such line, and says nothing.
  Texts[EditEq1] = "1/P[1]";
  Texts[EditEq2] = "P[2]";
  TViewOptions smooth;
  smooth.Smooth = true;
  Triangle(Draw2D, Texts, Report, {.View = smooth});
  EXPECT_EQ(Lines(Report), std::vector<std::string>{});
}

TEST_F(TriangleRun, ACancelBetweenTwoPointsStopsTheRunBeforeTheNextPoint) {
  RunDraw();
  const TPoint3 middleOfEdge1 = SampleAt(1, 100).Image;
  const TPoint3 middleOfEdge2 = SampleAt(2, 100).Image;
  Samples.clear();
  TCancelToken token;
  const TCancelScope scope(token);
  EXPECT_THROW(Triangle(Draw2D, Texts, Report,
                        {.Samples =
                             [&](const TSample& sample) {
                               Samples.push_back(sample);
                               if (sample.Edge == 2 && sample.Index == 10) token.Cancel();
                             }}),
               TDrawCancelled);
  EXPECT_EQ(Samples.size(), 211u);
  EXPECT_EQ(Lines(Report),
            std::vector<std::string>{
                "Draw cancelled while tracing edge 2 of 3, at T=0.05499999999999999"});
  // Edge 1's image was drawn, edge 2's was not.
  EXPECT_TRUE(ColorNear(Draw2D.Picture(), Column(middleOfEdge1.x), Row(middleOfEdge1.y), kImages));
  EXPECT_FALSE(ColorNear(Draw2D.Picture(), Column(middleOfEdge2.x), Row(middleOfEdge2.y), kImages));
}

// A Draw whose every evaluation of P'[1] at the first points is a power of 2^31 - 1 steps,
// seconds each: uncancelled it would run for more than an hour.
TPanelTexts SlowTexts() {
  TPanelTexts texts;
  texts[EditA1] = "1.0000001";
  texts[EditB1] = "1.00000015";
  texts[EditC1] = "1.0000002";
  texts[EditEq1] = "P[1]^2147483647";
  return texts;
}

// Runs a Draw of texts with view on another thread, cancels it once the run has published that
// it is in phase, and returns how the run ended ("finished" or the cancel's text); progress gets
// the progress line seen just before the cancel.
std::string CancelDrawIn(TDraw2D& draw2d, const TPanelTexts& texts, TDrawReport& report,
                         const TViewOptions& view, TDrawPhase phase, std::string& progress) {
  TDrawControl control;
  std::promise<std::string> ended;
  std::thread run([&] {
    try {
      Triangle(draw2d, texts, report, {.View = view, .Control = &control});
      ended.set_value("finished");
    } catch (const TDrawCancelled& cancelled) {
      ended.set_value(cancelled.what());
    }
  });
  std::future<std::string> outcome = ended.get_future();
  // The deadlines guard against a phase never published and a cancel never noticed; they are
  // not measurements.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (control.Step().Phase != phase &&
         outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::yield();
  }
  progress = ProgressText(control.Step());
  control.Cancel();
  if (outcome.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
    std::fprintf(stderr, "the cancelled run did not stop\n");
    std::abort();
  }
  run.join();
  return outcome.get();
}

TEST_F(TriangleRun, ACancelledRunKeepsWhatWasDrawnAndSaysWhereItStopped) {
  RunDraw();
  const TBitmap defaultPicture = Draw2D.Picture();

  // Cancelled before it starts: the first check is at the first tick of the x axis. The picture
  // still gets both axes' lines and the triangle, but no ticks.
  TDrawControl before;
  before.Cancel();
  EXPECT_THROW(Triangle(Draw2D, Texts, Report, {.Control = &before}), TDrawCancelled);
  EXPECT_EQ(Lines(Report), std::vector<std::string>{"Draw cancelled while drawing the axes"});
  const TBitmap& cancelled = Draw2D.Picture();
  EXPECT_TRUE(ColorNear(cancelled, Column(10), Row(0), kAxes, 0));
  EXPECT_TRUE(ColorNear(cancelled, Column(0), Row(5), kAxes, 0));
  EXPECT_FALSE(ColorNear(cancelled, Column(10), Row(0) - 3, kAxes, 0));  // the tick at x = 10
  EXPECT_TRUE(ColorNear(cancelled, Column(2), Row(0.5), kTriangle, 1));  // the middle of AB
  EXPECT_EQ(CountPixels(cancelled, kImages), 0);

  // Cancelled by another thread inside the power at the first point of edge 1, once the run has
  // published that it traces the edges.
  Texts = SlowTexts();
  std::string progress;
  EXPECT_EQ(CancelDrawIn(Draw2D, Texts, Report, {}, TDrawPhase::Edges, progress), "Draw cancelled");
  EXPECT_EQ(progress, "Draw: tracing edge 1 of 3, 0%");
  ASSERT_EQ(Lines(Report),
            std::vector<std::string>{"Draw cancelled while tracing edge 1 of 3, at T=0"});
  EXPECT_TRUE(Report.Items.back().Fields.empty());
  EXPECT_GT(CountPixels(Draw2D.Picture(), kTriangle), 0);
  EXPECT_EQ(CountPixels(Draw2D.Picture(), kImages), 0);

  // The next Draw starts afresh.
  Texts = TPanelTexts{};
  RunDraw();
  EXPECT_EQ(Samples.size(), 600u);
  EXPECT_TRUE(Report.Empty());
  EXPECT_TRUE(Draw2D.Picture() == defaultPicture);
}

TEST_F(TriangleRun, ACancelWhileTheViewTracesItsCurvesSaysWhichCurves) {
  // Every point of the grid, of the edges or of the fill's mesh is a power of 2^31 - 1 steps:
  // the view's sampling, or the fill, which come before the axes, is where the cancel finds the
  // run.
  TPanelTexts slowGrid = SlowTexts();
  slowGrid[EditX1] = "1.0000001";
  slowGrid[EditX2] = "1.0000002";
  TViewOptions grid;
  grid.Grid = 4;
  TViewOptions smooth;
  smooth.Smooth = true;
  TViewOptions fill;
  fill.Fill = true;
  struct TCase {
    const char* Name;
    TPanelTexts Texts;
    TViewOptions View;
    TDrawPhase Phase;
    const char* Progress;
    const char* Report;
  };
  const TCase cases[] = {
      {"grid", slowGrid, grid, TDrawPhase::Grid, "Draw: tracing the grid, 0%",
       "Draw cancelled while tracing the grid"},
      {"smooth", SlowTexts(), smooth, TDrawPhase::SmoothImages,
       "Draw: tracing the smooth images, 0%", "Draw cancelled while tracing the smooth images"},
      {"fill", SlowTexts(), fill, TDrawPhase::Fill, "Draw: filling the image",
       "Draw cancelled while filling the image"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Draw2D.ClearPicture(255, 255, 255);
    std::string progress;
    EXPECT_EQ(CancelDrawIn(Draw2D, c.Texts, Report, c.View, c.Phase, progress), "Draw cancelled");
    EXPECT_EQ(progress, c.Progress);
    EXPECT_EQ(Lines(Report), std::vector<std::string>{c.Report});
    // The x axis's line and the triangle are drawn all the same (the y axis lies far off).
    EXPECT_GT(CountPixels(Draw2D.Picture(), kAxes), 400);
    EXPECT_GT(CountPixels(Draw2D.Picture(), kTriangle), 400);
  }
}

}  // namespace
