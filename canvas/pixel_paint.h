// Writing pixels into a TBitmap: filled boxes and the pen squares of one line, clipped at the
// bitmap's edges, with as little work per pixel and per line as the common cases allow.
#pragma once

#include <cstddef>
#include <cstdint>

#include "canvas/bitmap.h"
#include "canvas/color.h"
#include "canvas/pixel_box.h"

// A colour as the three bytes of a pixel; held in a local, it is not reloaded after each write.
struct TRgb {
  uint8_t Red, Green, Blue;
};

inline TRgb Rgb(TColorRef color) {
  return {RedOf(color), GreenOf(color), BlueOf(color)};
}

// The first byte of pixel (x, y), which must lie inside bitmap.
inline uint8_t* PixelAt(TBitmap& bitmap, int64_t x, int64_t y) {
  return bitmap.Row(static_cast<int>(y)) + static_cast<size_t>(x) * 3;
}

inline void PutPixel(uint8_t* pixel, TRgb color) {
  pixel[0] = color.Red;
  pixel[1] = color.Green;
  pixel[2] = color.Blue;
}

// Fills with color the pixels of box that lie in bitmap; writes each once and reads none.
void FillBox(TBitmap& bitmap, const TPixelBox& box, TColorRef color);

// Paints in color, for every pixel of the one-pixel line from (x0, y0) to (x1, y1) (TLineSteps,
// the end point excluded), the width x width square that TCanvas::SetPenWidth describes, as far
// as it lies in bitmap. width must be at least 1.
void PaintLine(TBitmap& bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int64_t width,
               TColorRef color);
// Paints in color the width x width square of pixel (x, y) that PaintLine paints for each pixel of
// a line, as far as it lies in bitmap. width must be at least 1.
void PaintPenSquare(TBitmap& bitmap, int32_t x, int32_t y, int64_t width, TColorRef color);
