// A box of pixels, and the clipping done with it: boxes are half-open on both axes. Its sibling
// TClipBox is a box of unrounded pixel positions, for lines not yet rounded to pixels.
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

// Positions x in [Left, Right], y in [Top, Bottom], edges included: the box of TPixelBox for
// unrounded pixel positions, to which lines are clipped before they are rounded.
struct TClipBox {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;

  // The positions of box, Right and Bottom included, with margin more around it.
  static TClipBox Around(const TPixelBox& box, double margin) {
    return {static_cast<double>(box.Left) - margin, static_cast<double>(box.Top) - margin,
            static_cast<double>(box.Right) + margin, static_cast<double>(box.Bottom) + margin};
  }

  bool Contains(double x, double y) const {
    return x >= Left && x <= Right && y >= Top && y <= Bottom;
  }

  // Whether the box with corners (x1, y1) and (x2, y2), in any order, meets this one.
  bool Meets(double x1, double y1, double x2, double y2) const {
    return std::max(x1, x2) >= Left && std::min(x1, x2) <= Right && std::max(y1, y2) >= Top &&
           std::min(y1, y2) <= Bottom;
  }

  // Cuts the line from (x1, y1) to (x2, y2) to the box (Liang-Barsky); false when none is left.
  bool ClipLine(double& x1, double& y1, double& x2, double& y2) const {
    const double dx = x2 - x1, dy = y2 - y1;
    double enter = 0, leave = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - Left, Right - x1, y1 - Top, Bottom - y1};
    for (int k = 0; k < 4; ++k) {
      if (p[k] == 0) {
        if (q[k] < 0) return false;
        continue;
      }
      const double r = q[k] / p[k];
      if (p[k] < 0) {
        enter = std::max(enter, r);
      } else {
        leave = std::min(leave, r);
      }
      if (enter > leave) return false;
    }
    const double startX = x1, startY = y1;
    if (leave < 1) {
      x2 = startX + leave * dx;
      y2 = startY + leave * dy;
    }
    if (enter > 0) {
      x1 = startX + enter * dx;
      y1 = startY + enter * dy;
    }
    return true;
  }
};
