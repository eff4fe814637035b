// The frames of the morph and the window that holds them all.
#include "app/animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/text_to_number.h"
#include "app/view_window.h"

namespace {

TEST(MorphFrames, RunFromZeroToOneKeepingTheOtherOptions) {
  TViewOptions view;
  view.Grid = 4;
  view.Labels = true;
  const struct {
    int Count;
    std::vector<double> Morphs;
  } cases[] = {
      {1, {1}},
      {2, {0, 1}},
      {5, {0, 0.25, 0.5, 0.75, 1}},
      // k / (count - 1) in one division: 1 / 3 as the double nearest it, and the last exactly 1.
      {4, {0, 1.0 / 3, 2.0 / 3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Count);
    TParameters parameters;
    parameters.Set("K", 2);
    const std::vector<TFrame> frames = MorphFrames(view, c.Count, parameters);
    ASSERT_EQ(frames.size(), c.Morphs.size());
    for (size_t k = 0; k < frames.size(); ++k) {
      TViewOptions expected = view;
      expected.Morph = c.Morphs[k];
      EXPECT_EQ(frames[k], (TFrame{expected, parameters})) << "frame " << k;
    }
  }
  EXPECT_EQ(MorphFrames(view, kMostFrames).size(), static_cast<size_t>(kMostFrames));
}

// A parameter's frames run from from to to, the other parameters and the view options as given.
TEST(ParameterFrames, RunFromFromToToKeepingTheRest) {
  TViewOptions view;
  view.Morph = 0.5;
  TParameters given;
  given.Set("N", 3);
  given.Set("R", 7);  // the one that runs: its value is replaced
  const struct {
    double From, To;
    int Count;
    std::vector<double> Values;
  } cases[] = {
      {0, 3.14, 1, {3.14}},
      {-1, 1, 3, {-1, 0, 1}},
      // from + k (to - from) / (count - 1) in one division.
      {0.1, 0.3, 4, {0.1, 0.1 + (0.3 - 0.1) / 3, 0.1 + 2 * (0.3 - 0.1) / 3, 0.3}},
      // The last exactly to, which 0.7 + (0.1 - 0.7) misses.
      {0.7, 0.1, 2, {0.7, 0.1}},
      {2, -2, 5, {2, 1, 0, -1, -2}},
      // Ends whose difference overflows still give finite frames.
      {-1e308, 1e308, 3, {-1e308, 0, 1e308}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Count);
    const std::vector<TFrame> frames = ParameterFrames(view, given, 0, c.From, c.To, c.Count);
    ASSERT_EQ(frames.size(), c.Values.size());
    for (size_t k = 0; k < frames.size(); ++k) {
      TParameters expected = given;
      expected.Values[0] = c.Values[k];
      EXPECT_EQ(frames[k], (TFrame{view, expected})) << "frame " << k;
    }
  }
  EXPECT_NE(0.7 + (0.1 - 0.7), 0.1);
}

// Fit for a parameter's animation holds the image of every frame: a rotation by R from 0 to
// 3.14 turns the triangle to the other side, which R = 0 alone does not reach.
TEST(ParameterFrames, FitHoldsEveryFrame) {
  TPanelTexts texts;
  texts[TPanelField::EditEq1] = "P[1]*COS(R)-P[2]*SIN(R)";
  texts[TPanelField::EditEq2] = "P[1]*SIN(R)+P[2]*COS(R)";
  TViewOptions view;
  view.Fit = true;
  const std::vector<TFrame> frames = ParameterFrames(view, {}, 0, 0, 3.14, 30);
  TPanelTexts animated = texts;
  ApplyFramesWindowOptions(animated, view, frames);
  for (const TFrame& frame : {frames.front(), frames.back()}) {
    TPanelTexts still = texts;
    ApplyWindowOptions(still, view, {}, frame.Parameters);
    EXPECT_LE(TextToNumber(animated[TPanelField::EditX1]),
              TextToNumber(still[TPanelField::EditX1]));
    EXPECT_GE(TextToNumber(animated[TPanelField::EditX2]),
              TextToNumber(still[TPanelField::EditX2]));
    EXPECT_LE(TextToNumber(animated[TPanelField::EditY1]),
              TextToNumber(still[TPanelField::EditY1]));
    EXPECT_GE(TextToNumber(animated[TPanelField::EditY2]),
              TextToNumber(still[TPanelField::EditY2]));
  }
  TPanelTexts first = texts;
  ApplyWindowOptions(first, view, {}, frames.front().Parameters);
  EXPECT_NE(animated.Texts, first.Texts);
}

// Fit for an animation holds the whole image, whatever amount the options carry: a window fitted to
// amount 0 alone would hold only the triangle, and the later frames would leave it.
TEST(MorphFrames, FitHoldsEveryFrame) {
  TViewOptions view;
  view.Fit = true;
  TPanelTexts whole;
  ApplyWindowOptions(whole, view);
  for (const double morph : {0.0, 0.5}) {
    SCOPED_TRACE(morph);
    view.Morph = morph;
    TPanelTexts animated;
    ApplyPlayWindowOptions(animated, view);
    EXPECT_EQ(animated.Texts, whole.Texts);
    TPanelTexts still;
    ApplyWindowOptions(still, view);
    EXPECT_NE(still.Texts, whole.Texts);
  }
}

}  // namespace
