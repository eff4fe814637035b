// The frames of the morph and the window that holds them all.
#include "app/animation.h"

#include <gtest/gtest.h>

#include <vector>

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
    const std::vector<TViewOptions> frames = MorphFrames(view, c.Count);
    ASSERT_EQ(frames.size(), c.Morphs.size());
    for (size_t k = 0; k < frames.size(); ++k) {
      TViewOptions expected = view;
      expected.Morph = c.Morphs[k];
      EXPECT_EQ(frames[k], expected) << "frame " << k;
    }
  }
  EXPECT_EQ(MorphFrames(view, kMostFrames).size(), static_cast<size_t>(kMostFrames));
}

// Fit for an animation holds the whole image, whatever S the options carry: a window fitted to
// S = 0 alone would hold only the triangle, and the later frames would leave it.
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
