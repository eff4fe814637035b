// A picture of width x height pixels, 24 bits each, stored row by row as red, green, blue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/color.h"
#include "canvas/pixel_box.h"

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height) { SetSize(width, height); }

  // Resizes to width x height (negative sizes count as 0); every pixel becomes black.
  void SetSize(int width, int height);

  int Width() const { return Width_; }
  int Height() const { return Height_; }
  // All the pixels: [0, Width()) x [0, Height()).
  TPixelBox Bounds() const { return {0, 0, Width_, Height_}; }
  bool Contains(int x, int y) const { return Bounds().Contains(x, y); }

  // The pixel at (x, y), which must lie inside the bitmap.
  TColorRef Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColorRef color);

  // Row y: Width() * 3 bytes, red, green, blue for each pixel.
  uint8_t* Row(int y) { return Data_.data() + static_cast<size_t>(y) * RowBytes(); }
  const uint8_t* Row(int y) const { return Data_.data() + static_cast<size_t>(y) * RowBytes(); }
  size_t RowBytes() const { return static_cast<size_t>(Width_) * 3; }
  const std::vector<uint8_t>& Bytes() const { return Data_; }

  bool operator==(const TBitmap&) const = default;

 private:
  int Width_ = 0;
  int Height_ = 0;
  std::vector<uint8_t> Data_;
};
