// A box of pixels, and the clipping done with it: boxes are half-open on both axes.
#pragma once

#include <algorithm>
#include <cstdint>

// Pixels x in [Left, Right), y in [Top, Bottom): Right and Bottom lie just outside. A box
// whose Right is not above Left, or Bottom not below Top, holds no pixel.
struct TPixelBox {
  int64_t Left = 0;
  int64_t Top = 0;
  int64_t Right = 0;
  int64_t Bottom = 0;

  bool IsEmpty() const { return Left >= Right || Top >= Bottom; }

  bool Contains(int64_t x, int64_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }

  // The pixels in both boxes. Empty when the boxes share none; its edges are then of no use
  // but the loops over [Left, Right) and [Top, Bottom) still run no times.
  TPixelBox Intersected(const TPixelBox& other) const {
    return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
            std::min(Bottom, other.Bottom)};
  }

  // The box grown by start pixels at its left and top edges and by end pixels at its right and
  // bottom ones; negative amounts shrink it.
  TPixelBox Inflated(int64_t start, int64_t end) const {
    return {Left - start, Top - start, Right + end, Bottom + end};
  }
};
