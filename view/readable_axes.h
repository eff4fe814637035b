// The readable axes: plain numbers on round steps, laid out so that no two texts overlap, and
// pinned along the frame on a light band when an axis lies off the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "canvas/pixel_box.h"
#include "plot/draw2d.h"
#include "view/round_steps.h"

inline constexpr TColorRef kReadableAxisColor = RGBColor(70, 70, 70);
inline constexpr TColorRef kPinnedNumberColor = RGBColor(105, 105, 105);
inline constexpr TColorRef kPinnedBandColor = RGBColor(236, 236, 236);

// The sizes at scale 1, in pixels; a scale multiplies each (a picture shown twice as large on a
// projector or exported at 2000 px asks for 2).
inline constexpr int kAxisFontHeight = 14;
// Neighbouring numbers lie at least this far apart: the step is the smallest round step that
// keeps them so (on a 500 px picture of [0, 30], the step 10: "0 10 20 30").
inline constexpr int kAxisNumberSpacing = 100;

// The step of the numbers along an axis that spans low ... high (either order) over pixels
// pixels: the smallest round step at least kAxisNumberSpacing x scale pixels long, and with a
// grid of grid lines (0: none) the smallest such step that is also a multiple of the grid's, so
// that every number lies on a grid line. Nothing for an empty or unbounded window.
std::optional<TRoundStep> AxisNumberStep(double low, double high, int pixels, int grid,
                                         double scale = 1);

// Whether the numbers are written in exponent notation ("2e-3") rather than plain ("0.002"): a
// plain number is too long when it has more than 7 characters or more than 2 decimals, and one
// too long number on either axis puts both axes in exponent notation.
bool NeedsExponent(std::span<const std::string> plainTexts);

// One number of an axis, where it is written.
struct TAxisNumber {
  std::string Text;
  double Value = 0;
  bool OnXAxis = true;
  TPixelBox Box;
};

// The readable axes of one picture, laid out and not yet painted.
struct TReadableAxes {
  std::optional<TRoundStep> StepX, StepY;
  bool Exponent = false;
  // The row of the x axis (y = 0) and the column of the y axis (x = 0) when they lie on the
  // picture; an axis that does not has its numbers pinned on a band along the frame.
  std::optional<int32_t> AxisRow, AxisColumn;
  // Whether the y axis's numbers stand right of it, for want of room on its left.
  bool NumbersRightOfAxisY = false;
  // The bands (empty when the axis is shown), the axis names "x" and "y", the ticks (columns of
  // the x axis's, rows of the y axis's) and the numbers kept, none overlapping another.
  TPixelBox BandX, BandY;
  TAxisNumber NameX, NameY;
  std::vector<int32_t> TicksX, TicksY;
  std::vector<TAxisNumber> Numbers;
  // The sizes used, from the scale.
  int FontHeight = kAxisFontHeight;
  int PenWidth = 1;
  int TickLength = 4;
};

// Lays out the readable axes on draw2d, whose mapping is set: the window and picture size are
// draw2d's. grid is the view options' grid count (0 without one); avoid holds boxes that no
// number may overlap (the vertex labels). The canvas measures the texts at the axes' font height,
// which it keeps; nothing is painted. A number that would overlap the picture's edge, an axis
// name, a box to avoid, the other axis's band or a number placed before it is left out; a
// number at an end of its axis is moved inside the picture by at most half its size. Where both
// axes are shown their common 0 is written once, below the origin on the side of the y axis's
// numbers.
TReadableAxes LayoutReadableAxes(TDraw2D& draw2d, int grid, std::span<const TPixelBox> avoid = {},
                                 double scale = 1);

// Paints axes as laid out: the bands, the axis lines with their ticks, the names and the numbers
// (dark on white beside a shown axis, grey on the band when pinned). Leaves the pen, brush and
// font in the axes' colours.
void DrawReadableAxes(TDraw2D& draw2d, const TReadableAxes& axes);
