// Storage of a 24-bit picture: size changes and single pixels.
#include "canvas/bitmap.h"

#include <algorithm>
#include <cassert>

void TBitmap::SetSize(int width, int height) {
  Width_ = std::max(width, 0);
  Height_ = std::max(height, 0);
  // The product is taken in size_t so that large sizes do not overflow int; assign zeroes every
  // byte, so the picture turns black even when its size is unchanged.
  Data_.assign(static_cast<size_t>(Width_) * static_cast<size_t>(Height_) * 3, 0);
}

TColorRef TBitmap::Pixel(int x, int y) const {
  assert(Contains(x, y));
  // Each pixel is 3 bytes in red, green, blue order, so x is scaled by 3 within row y.
  const uint8_t* pixel = Row(y) + static_cast<size_t>(x) * 3;
  return RGBColor(pixel[0], pixel[1], pixel[2]);
}

void TBitmap::SetPixel(int x, int y, TColorRef color) {
  assert(Contains(x, y));
  uint8_t* pixel = Row(y) + static_cast<size_t>(x) * 3;
  pixel[0] = RedOf(color);
  pixel[1] = GreenOf(color);
  pixel[2] = BlueOf(color);
}
