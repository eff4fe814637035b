// The scale of lines and texts: lengths of the classic picture at a scale, and presentation mode's.
#include "plot/picture_scale.h"

#include <gtest/gtest.h>

namespace {

// Results round half away from zero: 10 x 1.25 = 12.5 gives 13 and -15 x 1.5 = -22.5 gives -23. A
// nonzero length never shrinks to 0: 1 x 0.25 = 0.25 still gives 1, and -3 x 0.25 = -0.75 gives
// -1.
TEST(ScaledPixels, RoundsToTheNearestPixelAndKeepsThinLinesVisible) {
  struct TCase {
    int Pixels;
    double Scale;
    int Scaled;
  };
  const TCase cases[] = {
      {1, 1, 1},    {10, 1, 10},    {-25, 1, -25}, {0, 3, 0},      {1, 2, 2},
      {2, 2, 4},    {10, 2.7, 27},  {-25, 2, -50}, {10, 1.25, 13}, {-15, 1.5, -23},
      {1, 0.25, 1}, {-3, 0.25, -1}, {14, 0.25, 4}, {10, 20, 200},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Pixels << " at " << c.Scale);
    EXPECT_EQ(ScaledPixels(c.Pixels, c.Scale), c.Scaled);
  }
}

// At a height of 500, 2.5 percent is 12.5, so scale 1.3 gives 10 scaled to 13. At 300 or 0 the
// scale stays at 1, and a very tall picture is capped at kMaxLineScale.
TEST(PresentationScale, MakesTheAxisNumbersAtLeastTwoAndAHalfPercentOfTheHeight) {
  struct TCase {
    int Height;
    double Ratio;
    double Scale;
  };
  const TCase cases[] = {
      {500, 1, 1.3}, {1080, 1, 2.7}, {1090, 1, 2.8}, {2160, 1, 5.4},
      {600, 2, 2},   {300, 1, 1},    {0, 1, 1},      {100000, 1, kMaxLineScale},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Height << " at ratio " << c.Ratio);
    const double scale = PresentationScale(c.Height, c.Ratio);
    EXPECT_DOUBLE_EQ(scale, c.Scale);
    // At the cap the scale cannot reach the 2.5 percent, so the check applies only below it.
    if (scale < kMaxLineScale) {
      EXPECT_GE(ScaledPixels(10, scale), 0.025 * c.Height);
    }
  }
}

}  // namespace
