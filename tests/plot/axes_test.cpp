// The axes by the pixels they leave: axis lines, tick columns and rows, label positions, the
// scale label, and the faults of reversed and out-of-range windows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas/png_writer.h"
#include "fp/cancel.h"
#include "fp/float_fault.h"
#include "plot/draw2d.h"
#include "tests/support/picture_probe.h"
#include "tests/support/png_reader.h"
#include "tests/support/white_draw2d.h"

namespace {

// The default window of the plane.
constexpr double kXMin = -3, kXMax = 20, kYMin = -2, kYMax = 8;

// A white 500 x 500 picture with the Draw run's axis settings (pen width 1, font height 10).
// The brush is the marker colour so that every text box shows; Picture with a white brush is
// the run's own.
class Axes : public ::testing::Test {
 protected:
  Axes() {
    draw.Canvas().SetPenWidth(1);
    draw.Canvas().SetFontHeight(10);
    draw.Canvas().SetBrushColor(kMarkerBrush);
  }

  // The world coordinate of tick i on an axis whose unit stands for 10^exponent: i times the
  // unit, which is 1e30 times 0.1L, 30 - exponent times over, rounded to double at each step.
  static double TickWorld(int32_t i, int exponent) {
    double unit = 1e30;
    for (int e = 30; e > exponent; --e) unit = static_cast<double>(unit * 0.1L);
    return static_cast<double>(static_cast<long double>(i) * unit);
  }

  // What AxisX(a, b, c) puts on the picture, with ticks first ... last.
  void AddXAxis(TExpectedPicture& picture, double a, double b, double c, int32_t first,
                int32_t last, int exponent) const {
    const int row = draw.PixelY(c);
    const int from = draw.PixelX(a);
    const int to = draw.PixelX(b);
    picture.Lines.push_back({from, row, to + (to > from ? -1 : 1), row});
    for (int32_t i = first; i <= last; ++i) {
      const int column = draw.PixelX(TickWorld(i, exponent));
      picture.Lines.push_back({column, row - 3, column, row + 2});
      picture.Texts.push_back({std::to_string(i), column + 3, row + 5});
    }
    picture.Texts.push_back({"*10", to - 40, row + 5});
    picture.Texts.push_back({std::to_string(exponent), to - 20, row + 1});
  }

  // What AxisY(a, b, c) puts on the picture, with ticks first ... last.
  void AddYAxis(TExpectedPicture& picture, double a, double b, double c, int32_t first,
                int32_t last, int exponent) const {
    const int column = draw.PixelX(c);
    const int from = draw.PixelY(a);
    const int to = draw.PixelY(b);
    picture.Lines.push_back({column, from, column, to + (to > from ? -1 : 1)});
    for (int32_t i = first; i <= last; ++i) {
      const int row = draw.PixelY(TickWorld(i, exponent));
      picture.Lines.push_back({column - 3, row, column + 2, row});
      picture.Texts.push_back({std::to_string(i), column - 25, row - 15});
    }
    picture.Texts.push_back({"    ", column + 5, to + 10});
    picture.Texts.push_back({"*10", column + 5, to + 10});
    picture.Texts.push_back({std::to_string(exponent), column + 25, to + 3});
  }

  TWhiteDraw2D draw;
};

TEST_F(Axes, DefaultXAxisHas21TicksAndItsScaleLabelCoversTheLabel18) {
  draw.SetScale(kXMin, kXMax, kYMin, kYMax);
  draw.AxisX(kXMin, kXMax, 0, 255, 0, 0);

  const std::vector<int> columns = {22,  43,  65,  87,  109, 130, 152, 174, 196, 217, 239,
                                    261, 283, 304, 326, 348, 370, 391, 413, 435, 457};
  // Ticks run from row 397 to 402 (403 excluded); the exponent's box starts at column 480.
  const auto ticksInRow = [&](int row) {
    std::vector<int> ticks = ColumnsOfColor(draw.Picture(), row, kRed);
    std::erase_if(ticks, [](int column) { return column >= 480; });
    return ticks;
  };
  for (const int row : {397, 398, 399, 401, 402}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(ticksInRow(row), columns);
  }
  EXPECT_TRUE(ticksInRow(396).empty());
  EXPECT_TRUE(ticksInRow(403).empty());
  EXPECT_EQ(ColumnsOfColor(draw.Picture(), 400, kRed).size(), 500u);

  // Labels -2 ... 18 right of and below their ticks, then "*10" over the place of "18" and the
  // exponent 4 pixels higher.
  TExpectedPicture expected;
  expected.Lines.push_back({0, 400, 499, 400});
  for (size_t k = 0; k < columns.size(); ++k) {
    expected.Lines.push_back({columns[k], 397, columns[k], 402});
    expected.Texts.push_back({std::to_string(static_cast<int>(k) - 2), columns[k] + 3, 405});
  }
  expected.Texts.push_back({"*10", 460, 405});
  expected.Texts.push_back({"0", 480, 401});
  ExpectPicture(draw.Picture(), expected);

  EXPECT_EQ(draw.Canvas().PenColor(), kRed);
  EXPECT_EQ(draw.Canvas().FontColor(), kRed);
  EXPECT_EQ(draw.Canvas().BrushColor(), kMarkerBrush);
  EXPECT_EQ(draw.Canvas().PenWidth(), 1);
  EXPECT_EQ(draw.Canvas().FontHeight(), 10);
}

TEST_F(Axes, DefaultYAxisHas8TicksAndAFourSpaceScaleLabelBox) {
  draw.SetScale(kXMin, kXMax, kYMin, kYMax);
  draw.AxisY(kYMin, kYMax, 0, 255, 0, 0);

  const std::vector<int> rows = {100, 150, 200, 250, 300, 350, 400, 450};
  for (const int column : {62, 63, 64, 66, 67}) {
    SCOPED_TRACE(column);
    EXPECT_EQ(RowsOfColor(draw.Picture(), column, kRed), rows);
  }
  EXPECT_TRUE(RowsOfColor(draw.Picture(), 61, kRed).empty());
  EXPECT_TRUE(RowsOfColor(draw.Picture(), 68, kRed).empty());
  // The axis runs from row 500 (off the picture) up to row 0, which it excludes.
  EXPECT_EQ(RowsOfColor(draw.Picture(), 65, kRed).size(), 499u);

  TExpectedPicture expected;
  expected.Lines.push_back({65, 1, 65, 499});
  for (size_t k = 0; k < rows.size(); ++k) {
    expected.Lines.push_back({62, rows[k], 67, rows[k]});
    expected.Texts.push_back({std::to_string(6 - static_cast<int>(k)), 40, rows[k] - 15});
  }
  expected.Texts.push_back({"    ", 70, 10});
  expected.Texts.push_back({"*10", 70, 10});
  expected.Texts.push_back({"0", 90, 3});
  ExpectPicture(draw.Picture(), expected);
}

struct TAxisCase {
  const char* Name;
  double A, B;
  int32_t First, Last;  // the tick indices drawn
  int Exponent;
};

// Windows whose ticks depend on the unit lying a little above its power of ten, on the strict
// "< 3" of the unit search and on the first and last index rules.
const TAxisCase kAxisCases[] = {
    {"default x", -3, 20, -2, 18, 0},
    {"[0, 10]: no tick at 0, 9 or 10", 0, 10, 1, 8, 0},
    {"[0, 3]: 3 units of 1.0000000000000004 do not fit", 0, 3, 1, 28, -1},
    {"[5, 15]: first tick left of the window", 5, 15, 4, 13, 0},
    {"[-0.5, 10]: first tick left of the window", -0.5, 10, -1, 8, 0},
    {"[-10, -1]", -10, -1, -9, -2, 0},
    {"[-1000, 1000]", -1000, 1000, -9, 8, 2},
    {"[0.001, 0.002]", 0.001, 0.002, 9, 18, -4},
    {"[0, 1e31]: the first unit fits", 0, 1e31, 1, 8, 30},
    {"[0, 3e30]: just short of 3 x 1e30", 0, 3e30, 1, 28, 29},
    // The unit is 1e30 times the extended 0.1, step by step: 1.0000000000000004 fits 3 times
    // here, where 1.0000000000000009 from the double 0.1 would not.
    {"[0, 3.000000000000002]: the unit from the extended 0.1", 0, 3.000000000000002, 1, 2, 0},
    {"[0, 3.0000000000000013]: exactly 3 units end the search", 0, 3.0000000000000013, 1, 2, 0},
    {"[0, 8.0000000000000036]: tick 7 as 8 units reach b exactly", 0, 8.0000000000000036, 1, 7, 0},
    {"[-3.0000000000000013, 5]: tick -3 at a exactly", -3.0000000000000013, 5, -3, 3, 0},
    {"[-0, 10]: -0 counts as a bound of at least 0", -0.0, 10, 1, 8, 0},
    {"close below the index limit", 2147483000, 2147483010, 2147482999, 2147483008, 0},
    {"close above minus the index limit", -2147483010, -2147483000, -2147483009, -2147483001, 0},
};

TEST_F(Axes, XAxisTicksLabelsAndScaleLabel) {
  for (const TAxisCase& c : kAxisCases) {
    SCOPED_TRACE(c.Name);
    draw.ClearPicture(255, 255, 255);
    draw.Canvas().SetBrushColor(kMarkerBrush);
    draw.SetScale(c.A, c.B, kYMin, kYMax);
    draw.AxisX(c.A, c.B, 0, 255, 0, 0);
    TExpectedPicture expected;
    AddXAxis(expected, c.A, c.B, 0, c.First, c.Last, c.Exponent);
    ExpectPicture(draw.Picture(), expected);
  }
}

TEST_F(Axes, YAxisTicksLabelsAndScaleLabel) {
  for (const TAxisCase& c : kAxisCases) {
    SCOPED_TRACE(c.Name);
    draw.ClearPicture(255, 255, 255);
    draw.Canvas().SetBrushColor(kMarkerBrush);
    draw.SetScale(kXMin, kXMax, c.A, c.B);
    draw.AxisY(c.A, c.B, 0, 255, 0, 0);
    TExpectedPicture expected;
    AddYAxis(expected, c.A, c.B, 0, c.First, c.Last, c.Exponent);
    ExpectPicture(draw.Picture(), expected);
  }
}

// An axis whose crossing lies outside the other window is drawn where the mapping puts it:
// with y in [2, 8] the x axis falls on row 667, below the picture.
TEST_F(Axes, AxisOutsideThePictureLeavesItBlank) {
  draw.SetScale(kXMin, kXMax, 2, 8);
  ASSERT_EQ(draw.PixelY(0), 667);
  draw.AxisX(kXMin, kXMax, 0, 255, 0, 0);
  EXPECT_EQ(CountPixelsNot(draw.Picture(), kWhite), 0);
}

// Ticks and labels beside an axis near the end of the 32-bit pixel range stay on that side
// instead of wrapping round across the picture.
TEST_F(Axes, AxisAtTheEndOfThePixelRangeDrawsNothingOnThePicture) {
  draw.SetScale(kXMin, kXMax, kYMin, kYMax);
  struct Case {
    const char* Name;
    bool XAxis;
    double Crossing;
  };
  const Case cases[] = {
      {"x axis near the bottom end", true, -42949664.92},
      {"x axis near the top end", true, 42949680.92},
      {"y axis near the right end", false, 98784244.716},
      {"y axis near the left end", false, -98784250.716},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const int64_t pixel = c.XAxis ? draw.PixelY(c.Crossing) : draw.PixelX(c.Crossing);
    ASSERT_GE(std::llabs(pixel), 2147483645);
    if (c.XAxis) {
      draw.AxisX(kXMin, kXMax, c.Crossing, 255, 0, 0);
    } else {
      draw.AxisY(kYMin, kYMax, c.Crossing, 255, 0, 0);
    }
    EXPECT_EQ(CountPixelsNot(draw.Picture(), kWhite), 0);
  }
}

// The x axis's labels near the top of the picture lie under the y axis's scale label, which
// blanks its box before writing "*10".
TEST_F(Axes, YScaleLabelCoversXLabelsUnderIt) {
  const double yMin = -9.9, yMax = 0.1;
  draw.SetScale(kXMin, kXMax, yMin, yMax);
  ASSERT_EQ(draw.PixelY(0), 5);
  draw.AxisX(kXMin, kXMax, 0, 255, 0, 0);
  const TTextSize box = draw.Canvas().TextExtent("*10");
  int inkUnderScaleLabel = 0;
  for (int y = 10; y < 10 + box.Height; ++y) {
    for (int x = 70; x < 70 + box.Width; ++x) {
      if (draw.Picture().Pixel(x, y) == kRed) ++inkUnderScaleLabel;
    }
  }
  ASSERT_GT(inkUnderScaleLabel, 0) << "no x label lies under the scale label";

  draw.AxisY(yMin, yMax, 0, 255, 0, 0);
  TExpectedPicture expected;
  AddXAxis(expected, kXMin, kXMax, 0, -2, 18, 0);
  AddYAxis(expected, yMin, yMax, 0, -9, -1, 0);
  ExpectPicture(draw.Picture(), expected);
}

// A reversed window never finds a unit: it shrinks to 0 and the division by it faults, after
// the axis line and before any tick.
TEST_F(Axes, ReversedWindowDrawsTheAxisLineAndFaultsOnDivisionByZero) {
  struct Case {
    const char* Name;
    bool XAxis;
  };
  for (const Case& c : {Case{"x from 20 to -3", true}, Case{"y from 8 to -2", false}}) {
    SCOPED_TRACE(c.Name);
    draw.ClearPicture(255, 255, 255);
    try {
      if (c.XAxis) {
        draw.SetScale(kXMax, kXMin, kYMin, kYMax);
        draw.AxisX(kXMax, kXMin, 0, 255, 0, 0);
      } else {
        draw.SetScale(kXMin, kXMax, kYMax, kYMin);
        draw.AxisY(kYMax, kYMin, 0, 255, 0, 0);
      }
      ADD_FAILURE() << "no fault";
    } catch (const TFloatFault& fault) {
      EXPECT_STREQ(fault.what(), "Floating point division by zero");
    }
    TExpectedPicture expected;
    if (c.XAxis) {
      expected.Lines.push_back({0, 400, 499, 400});
    } else {
      expected.Lines.push_back({65, 1, 65, 499});
    }
    ExpectPicture(draw.Picture(), expected);
    EXPECT_EQ(draw.Canvas().FontColor(), kRed);
  }
}

// Tick indices are 32-bit: a bound 2147483647 or more units from 0 ends the axis with an
// invalid operation after its line, before any tick, and without counting up to it.
TEST_F(Axes, WindowBeyondTheIndexLimitFaultsBeforeAnyTick) {
  struct Case {
    const char* Name;
    double A, B;
  };
  const Case cases[] = {
      {"both bounds far right", 3e9, 3e9 + 10},
      {"both bounds far left", -3e9 - 10, -3e9},
      {"upper bound at the limit", 2147483640, 2147483650},
      {"lower bound at the limit", -2147483650, -2147483640},
      {"wide window around the largest doubles", -1e308, 1e308},
  };
  for (const Case& c : cases) {
    for (const bool xAxis : {true, false}) {
      SCOPED_TRACE(std::string(c.Name) + (xAxis ? ", x axis" : ", y axis"));
      draw.ClearPicture(255, 255, 255);
      TExpectedPicture expected;
      try {
        if (xAxis) {
          draw.SetScale(c.A, c.B, kYMin, kYMax);
          expected.Lines.push_back({0, 400, 499, 400});
          draw.AxisX(c.A, c.B, 0, 255, 0, 0);
        } else {
          draw.SetScale(kXMin, kXMax, c.A, c.B);
          expected.Lines.push_back({65, 1, 65, 499});
          draw.AxisY(c.A, c.B, 0, 255, 0, 0);
        }
        ADD_FAILURE() << "no fault";
      } catch (const TFloatFault& fault) {
        EXPECT_EQ(fault.Kind(), TFloatFaultKind::InvalidOperation);
      }
      ExpectPicture(draw.Picture(), expected);
    }
  }
}

// A window 2e36 wide has two million ticks of the largest unit, 1e30 (1e38 gives 10^8, nearly
// a minute's work): a cancelled Draw stops within the first few thousand, after the axis line.
TEST_F(Axes, ACancelledDrawStopsAnAxisOfManyTicks) {
  TCancelToken token;
  token.Cancel();
  const TCancelScope scope(token);
  for (const bool xAxis : {true, false}) {
    SCOPED_TRACE(xAxis ? "x axis" : "y axis");
    draw.ClearPicture(255, 255, 255);
    draw.SetScale(-1e36, 1e36, -1e36, 1e36);
    if (xAxis) {
      EXPECT_THROW(draw.AxisX(-1e36, 1e36, 0, 255, 0, 0), TDrawCancelled);
    } else {
      EXPECT_THROW(draw.AxisY(-1e36, 1e36, 0, 255, 0, 0), TDrawCancelled);
    }
  }
}

// The Draw run's axes on the default window, white text backgrounds included. The picture is
// also written as a PNG in the test's temporary folder, for a look at it.
TEST_F(Axes, DefaultAxesAsTheDrawRunLeavesThem) {
  draw.ClearPicture(255, 255, 255);
  draw.SetScale(kXMin, kXMax, kYMin, kYMax);
  draw.AxisX(kXMin, kXMax, 0, 255, 0, 0);
  draw.AxisY(kYMin, kYMax, 0, 255, 0, 0);
  TExpectedPicture expected;
  expected.Brush = kWhite;
  AddXAxis(expected, kXMin, kXMax, 0, -2, 18, 0);
  AddYAxis(expected, kYMin, kYMax, 0, -1, 6, 0);
  ExpectPicture(draw.Picture(), expected);

  const std::string path = ::testing::TempDir() + "nltransform_default_axes.png";
  std::string error;
  ASSERT_TRUE(WritePng(draw.Picture(), path, error)) << error;
  TBitmap read;
  ASSERT_TRUE(ReadPng(path, read, error)) << error;
  EXPECT_EQ(read, draw.Picture());
  RecordProperty("picture", path);
}

}  // namespace
