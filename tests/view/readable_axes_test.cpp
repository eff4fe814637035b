// The readable axes: their steps and format, and the layout of their texts, read from the boxes.
#include "view/readable_axes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/white_draw2d.h"

namespace {

struct TWindowCase {
  double X1, X2, Y1, Y2;
};

TReadableAxes Layout(TWhiteDraw2D& draw, TWindowCase w, int grid = 0,
                     std::vector<TPixelBox> avoid = {}) {
  draw.XMin = w.X1, draw.XMax = w.X2, draw.YMin = w.Y1, draw.YMax = w.Y2;
  draw.SetScale(w.X1, w.X2, w.Y1, w.Y2);
  return LayoutReadableAxes(draw, grid, avoid);
}

// The numbers kept on one axis, from the lowest value up.
std::vector<std::string> Texts(const TReadableAxes& axes, bool onXAxis) {
  std::vector<TAxisNumber> numbers;
  for (const TAxisNumber& number : axes.Numbers) {
    if (number.OnXAxis == onXAxis) numbers.push_back(number);
  }
  std::stable_sort(numbers.begin(), numbers.end(),
                   [](const TAxisNumber& a, const TAxisNumber& b) { return a.Value < b.Value; });
  std::vector<std::string> texts;
  for (const TAxisNumber& number : numbers) texts.push_back(number.Text);
  return texts;
}

bool Overlap(const TPixelBox& a, const TPixelBox& b) {
  return !a.Intersected(b).IsEmpty();
}

// What holds for every layout: each text inside the picture, no two overlapping, none on a box
// to avoid, and each number beside the pixel of its value.
void ExpectReadable(TWhiteDraw2D& draw, const TReadableAxes& axes,
                    const std::vector<TPixelBox>& avoid = {}) {
  std::vector<TPixelBox> boxes = {axes.NameX.Box, axes.NameY.Box};
  for (const TAxisNumber& number : axes.Numbers) {
    SCOPED_TRACE(number.Text);
    const TPixelBox& box = number.Box;
    EXPECT_TRUE(box.Left >= 0 && box.Top >= 0 && box.Right <= 500 && box.Bottom <= 500);
    for (const TPixelBox& other : boxes) EXPECT_FALSE(Overlap(box, other));
    for (const TPixelBox& other : avoid) EXPECT_FALSE(Overlap(box, other));
    boxes.push_back(box);
    if (number.Value == 0 && axes.AxisRow && axes.AxisColumn) continue;  // the origin's
    const TPixelMapping mapping = TPixelMapping::Of(draw);
    // Centred on its tick, or moved inside the picture by at most half its size.
    if (number.OnXAxis) {
      const double column = static_cast<double>(mapping.X(number.Value));
      EXPECT_LE(std::abs((box.Left + box.Right) / 2.0 - column), (box.Right - box.Left) / 2.0 + 1);
    } else {
      const double row = static_cast<double>(mapping.Y(number.Value));
      EXPECT_LE(std::abs((box.Top + box.Bottom) / 2.0 - row), (box.Bottom - box.Top) / 2.0 + 1);
    }
  }
}

TEST(ReadableAxes, ATableOfWindows) {
  using TTexts = std::vector<std::string>;
  struct TCase {
    TWindowCase Window;
    TTexts X, Y;
    bool Pinned;  // both axes off the picture, their numbers on bands
    bool Exponent;
  };
  const TCase cases[] = {
      // The default window: steps 5 and 2; the 0 both axes share is written once, -2 at the foot
      // is moved up into the picture.
      {{-3, 20, -2, 8}, {"0", "5", "10", "15", "20"}, {"-2", "2", "4", "6", "8"}, false, false},
      // Plain tens, with no power-of-ten factor; the y axis at the left edge has its numbers on
      // its right, where the name y leaves no room for 8.
      {{0, 30, -2, 8}, {"0", "10", "20", "30"}, {"-2", "2", "4", "6"}, false, false},
      // Both axes off the picture: 5 and 10 would lie on the other band or on a name.
      {{5, 10, 5, 10}, {"6", "7", "8", "9"}, {"6", "7", "8", "9"}, true, false},
      {{10, 5, 10, 5}, {"6", "7", "8", "9"}, {"6", "7", "8", "9"}, true, false},
      // Exponents where plain numbers would need three decimals, on both axes alike.
      {{-0.004, 0.004, -0.004, 0.004},
       {"-4e-3", "-2e-3", "0", "2e-3", "4e-3"},
       {"-4e-3", "-2e-3", "2e-3", "4e-3"},
       false,
       true},
      {{0.004, -0.004, 0.004, -0.004},
       {"-4e-3", "-2e-3", "0", "2e-3", "4e-3"},
       {"-4e-3", "-2e-3", "2e-3", "4e-3"},
       false,
       true},
      {{-0.004, 0.004, -2, 8},
       {"-4e-3", "-2e-3", "0", "2e-3", "4e-3"},
       {"-2e0", "2e0", "4e0", "6e0", "8e0"},
       false,
       true},
      // Or more than 7 characters (20000000).
      {{-3e7, 3e7, 1e7, 4e7}, {"-2e7", "0", "2e7"}, {"2e7", "3e7", "4e7"}, false, true},
      // The x axis off the picture: on its band, 1 gives way to the name x.
      {{0, 1, 0.05, 0.95},
       {"0", "0.2", "0.4", "0.6", "0.8"},
       {"0.2", "0.4", "0.6", "0.8"},
       false,
       false},
  };
  for (const TCase& c : cases) {
    const TWindowCase& w = c.Window;
    SCOPED_TRACE(testing::Message()
                 << "[" << w.X1 << ", " << w.X2 << "] x [" << w.Y1 << ", " << w.Y2 << "]");
    TWhiteDraw2D draw;
    const TReadableAxes axes = Layout(draw, w);
    EXPECT_EQ(Texts(axes, true), c.X);
    EXPECT_EQ(Texts(axes, false), c.Y);
    EXPECT_EQ(axes.Exponent, c.Exponent);
    EXPECT_EQ(!axes.AxisRow && !axes.AxisColumn, c.Pinned);
    EXPECT_EQ(!axes.BandX.IsEmpty(), !axes.AxisRow);
    EXPECT_EQ(!axes.BandY.IsEmpty(), !axes.AxisColumn);
    ExpectReadable(draw, axes);
    // Pinned numbers lie on their bands, along the foot and the left edge.
    const auto inside = [](const TPixelBox& box, const TPixelBox& band) {
      return box.Left >= band.Left && box.Right <= band.Right && box.Top >= band.Top &&
             box.Bottom <= band.Bottom;
    };
    for (const TAxisNumber& number : axes.Numbers) {
      const bool pinned = number.OnXAxis ? !axes.AxisRow : !axes.AxisColumn;
      if (pinned) {
        EXPECT_TRUE(inside(number.Box, number.OnXAxis ? axes.BandX : axes.BandY)) << number.Text;
      }
    }
  }
}

TEST(ReadableAxes, KeepClearOfTheBoxesToAvoid) {
  TWhiteDraw2D plain;
  const TReadableAxes free = Layout(plain, {-3, 20, -2, 8});
  // A vertex label right where the number 10 of the x axis goes.
  const auto ten = std::find_if(free.Numbers.begin(), free.Numbers.end(),
                                [](const TAxisNumber& n) { return n.Text == "10" && n.OnXAxis; });
  ASSERT_NE(ten, free.Numbers.end());
  const std::vector<TPixelBox> avoid = {ten->Box.Inflated(-2, -2)};
  TWhiteDraw2D draw;
  const TReadableAxes axes = Layout(draw, {-3, 20, -2, 8}, 0, avoid);
  EXPECT_EQ(Texts(axes, true), (std::vector<std::string>{"0", "5", "15", "20"}));
  ExpectReadable(draw, axes, avoid);
}

TEST(ReadableAxes, NumbersFallOnGridLines) {
  struct TCase {
    double Low, High;
    int Grid;
    TRoundStep Step;
  };
  const TCase cases[] = {
      {0, 10, 0, {2, 0}},    // 100 px is 2 units
      {0, 10, 2, {5, 0}},    // the grid's step 5: 2 would fall between its lines
      {-3, 20, 20, {5, 0}},  // grid step 1
      {0, 30, 10, {1, 1}},   // grid step 2
      {0, 50, 10, {1, 1}},   // grid step 5
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.Low << ", " << c.High << "], grid " << c.Grid);
    EXPECT_EQ(AxisNumberStep(c.Low, c.High, 500, c.Grid), c.Step);
  }
  // Twice the scale, twice the room: [0, 10] gets the step 5.
  EXPECT_EQ(AxisNumberStep(0, 10, 500, 0, 2), (TRoundStep{5, 0}));
}

TEST(ReadableAxes, ExponentNotationWherePlainNumbersAreTooLong) {
  struct TCase {
    std::vector<std::string> Plain;
    bool Exponent;
  };
  const TCase cases[] = {
      {{"0.25", "0.5"}, false},    {{"0.01", "0.02"}, false}, {{"0", "0.005"}, true},
      {{"1000000"}, false},        {{"-1000000"}, true},      {{"10000000"}, true},
      {{"-1500", "-1000"}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Plain.back());
    EXPECT_EQ(NeedsExponent(c.Plain), c.Exponent);
  }
}

TEST(ReadableAxes, ScaleTheirFontAndPen) {
  TWhiteDraw2D draw;
  draw.SetScale(-3, 20, -2, 8);
  draw.XMin = -3, draw.XMax = 20, draw.YMin = -2, draw.YMax = 8;
  const TReadableAxes axes = LayoutReadableAxes(draw, 0, {}, 2);
  EXPECT_EQ(axes.FontHeight, 2 * kAxisFontHeight);
  EXPECT_EQ(axes.PenWidth, 2);
  // Numbers 200 px apart: steps of 10 and 5.
  EXPECT_EQ(axes.StepX, (TRoundStep{1, 1}));
  EXPECT_EQ(axes.StepY, (TRoundStep{5, 0}));
  ExpectReadable(draw, axes);
}

}  // namespace
