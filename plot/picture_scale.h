// The picture's size and the scale of its lines and texts: the classic 500 x 500 picture at
// scale 1, larger pictures and denser screens at more.
#pragma once

#include <algorithm>
#include <cmath>

// The side of the classic picture, the size of every picture unless one is asked for.
inline constexpr int kClassicPictureSize = 500;

// The largest side of a picture that may be asked for: 10000 x 10000 takes 300 MB, more than any
// screen or printed page needs.
inline constexpr int kMaxPictureSide = 10000;

// A picture's size in pixels.
struct TPictureSize {
  int Width = kClassicPictureSize;
  int Height = kClassicPictureSize;
  bool operator==(const TPictureSize&) const = default;
};

// The scales a picture may be drawn at. At the largest the classic axis numbers are 200 pixels
// high; beyond it pens and glyphs would cost more than the picture they are drawn on.
inline constexpr double kMinLineScale = 0.25;
inline constexpr double kMaxLineScale = 20;

// A length of the classic picture (a pen width, a font height, a text's offset from its point)
// at scale: rounded to the nearest pixel, halves away from 0, and never 0 unless pixels is 0, so
// that a thin line stays visible. At scale 1 it is pixels itself.
inline int ScaledPixels(int pixels, double scale) {
  if (pixels == 0) return 0;
  const long scaled = std::lround(pixels * scale);
  return pixels > 0 ? static_cast<int>(std::max(scaled, 1L))
                    : static_cast<int>(std::min(scaled, -1L));
}

// The scale of presentation mode for a picture height pixels high, shown at ratio device pixels
// per pixel of the screen's layout: the axis numbers, 10 pixels high at scale 1, become at least
// 2.5 % of the height (whole pixels, so height / 40 rounded up), and lines and labels grow with
// them; never less than ratio, so that the picture is never thinner than on screen.
inline double PresentationScale(int height, double ratio) {
  const int numberHeight = (std::max(height, 0) + 39) / 40;
  return std::clamp(std::max(numberHeight / 10.0, ratio), kMinLineScale, kMaxLineScale);
}
