// The mapping from the plane to the picture's pixels, kept once: the drawing primitives round
// it to pixels, the view options and the gestures use it unrounded and backwards.
#pragma once

#include <cfloat>
#include <cmath>

#include "fp/extended.h"

class TDraw2D;

// x in the window maps to ScaleX * x + ShiftX and y to ShiftY - ScaleY * y, each formed in
// extended precision; Width and Height are the picture's size.
struct TPixelMapping {
  double ScaleX = 1, ScaleY = 1, ShiftX = 0, ShiftY = 0;
  int Width = 0, Height = 0;

  // The mapping that SetScale stored on draw2d, with its picture's size.
  static TPixelMapping Of(const TDraw2D& draw2d);
  // The unrounded pixel column of x and row of y; TDraw2D::PixelX and PixelY round these.
  TExtended X(double x) const { return static_cast<TExtended>(ScaleX) * x + ShiftX; }
  TExtended Y(double y) const { return ShiftY - static_cast<TExtended>(ScaleY) * y; }
  // The point of the plane that X and Y take to (column, row); both scales must be finite and
  // not 0 (see Valid).
  double PlaneX(double column) const {
    return static_cast<double>((static_cast<TExtended>(column) - ShiftX) / ScaleX);
  }
  double PlaneY(double row) const {
    return static_cast<double>((static_cast<TExtended>(ShiftY) - row) / ScaleY);
  }
  // Whether the mapping has been set: finite scales and shifts, neither scale 0.
  bool Valid() const {
    return std::isfinite(ScaleX) && std::isfinite(ScaleY) && std::isfinite(ShiftX) &&
           std::isfinite(ShiftY) && ScaleX != 0 && ScaleY != 0;
  }
};

// Whether SetScale maps [low, high] onto pixels with a scale and a shift (origin times the
// scale) inside the double range, so that it stores them without a fault.
inline bool MapsOntoPixels(double low, double high, double origin, int pixels) {
  const TExtended scale = static_cast<TExtended>(pixels) / (static_cast<TExtended>(high) - low);
  if (!(std::fabs(scale) <= DBL_MAX)) return false;
  return std::fabs(static_cast<TExtended>(origin) * static_cast<double>(scale)) <= DBL_MAX;
}
