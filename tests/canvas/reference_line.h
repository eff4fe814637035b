// The textbook integer line, pixel by pixel: the reference the canvas's lines are held to.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "canvas/bitmap.h"

// The square a pen of width w paints for the line pixel (x, y), cut to the bitmap.
inline void PaintPenSquare(TBitmap& bitmap, int64_t x, int64_t y, int w, TColorRef ink) {
  const int64_t before = (w - 1) / 2;
  for (int64_t row = y - before; row < y - before + w; ++row) {
    for (int64_t column = x - before; column < x - before + w; ++column) {
      if (column >= 0 && row >= 0 && column < bitmap.Width() && row < bitmap.Height()) {
        bitmap.SetPixel(static_cast<int>(column), static_cast<int>(row), ink);
      }
    }
  }
}

// Every pixel of the line from (x0, y0) to (x1, y1) but the last, by the decision term with no
// clipping, each painted as its pen square of width w.
inline void PaintReferenceLine(TBitmap& bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                               int w, TColorRef ink) {
  const int64_t dx = std::abs(int64_t{x1} - x0);
  const int64_t dy = std::abs(int64_t{y1} - y0);
  const int sx = x1 < x0 ? -1 : 1;
  const int sy = y1 < y0 ? -1 : 1;
  const bool xMajor = dx >= dy;
  const int64_t n = xMajor ? dx : dy;
  const int64_t m = xMajor ? dy : dx;
  int64_t x = x0;
  int64_t y = y0;
  int64_t decision = 2 * m - n;
  for (int64_t i = 0; i < n; ++i) {
    PaintPenSquare(bitmap, x, y, w, ink);
    if (decision > 0) {
      if (xMajor) {
        y += sy;
      } else {
        x += sx;
      }
      decision -= 2 * n;
    }
    decision += 2 * m;
    if (xMajor) {
      x += sx;
    } else {
      y += sy;
    }
  }
}
