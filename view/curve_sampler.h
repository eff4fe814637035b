// Adaptive sampling of the image of a straight path: steps of about a pixel, broken at jumps.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "fp/extended.h"
#include "plot/draw2d.h"
#include "plot/point3.h"
#include "view/view_map.h"

// The straight path from Start (t = 0) to End (t = 1) whose image is drawn: an edge of the
// triangle or a grid line. Name identifies it in the points output ("e1", "v0", "h3").
struct TViewPath {
  std::string Name;
  TPoint3 Start;
  TPoint3 End;
};

// The plane-to-pixel mapping of the picture, as TDraw2D::PixelX and PixelY compute it but
// without rounding, and the picture's size.
struct TPixelMapping {
  double ScaleX = 1, ScaleY = 1, ShiftX = 0, ShiftY = 0;
  int Width = 0, Height = 0;

  static TPixelMapping Of(const TDraw2D& draw2d);
  TExtended X(double x) const { return static_cast<TExtended>(ScaleX) * x + ShiftX; }
  TExtended Y(double y) const { return ShiftY - static_cast<TExtended>(ScaleY) * y; }
};

// One sample of a path: its parameter, the point of the path, the point drawn for it (see
// TViewMap::Drawn) and that point's unrounded pixel position.
struct TCurvePoint {
  double T = 0;
  TPoint3 Point;
  TPoint3 Drawn;
  TExtended PixelX = 0, PixelY = 0;
  bool HasValue = false;   // Drawn is finite
  bool Connected = false;  // a line runs from the previous sample to this one
};
using TCurve = std::vector<TCurvePoint>;

// How deep a step of the Draw's sampling is halved at most: 0.005 / 2^20 of the path.
inline constexpr int kMaxSplitDepth = 20;
// At the deepest split a step longer than this many pixels is a jump, not a steep stretch.
inline constexpr TExtended kJumpPixels = 2;

// The point of path at parameter t: (End - Start) t + Start, formed as the Draw forms an edge's
// points, and End itself at t = 1.
TPoint3 PathPoint(const TViewPath& path, double t);

// Samples the drawn image of path: the Draw's 200 parameters (a running sum of 0.005 from 0),
// then t = 1, and between neighbours, while both have a value and the step between their pixels
// is longer than 1 px somewhere near the picture, the middle parameter, down to kMaxSplitDepth.
// Where a split at the deepest level still leaves a step longer than kJumpPixels, or the step
// runs between a point with a value and one without, the line is broken. Steps that lie wholly
// outside the picture are not split.
TCurve SampleCurve(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping);

// SampleCurve of every path, in the order given; the paths are shared among up to two threads,
// and each curve is the same whichever thread sampled it.
std::vector<TCurve> SampleCurves(const TViewMap& map, std::span<const TViewPath> paths,
                                 const TPixelMapping& mapping);

// Draws curve on draw2d's canvas in the colour, with the canvas's pen width: connected samples
// are joined, and lines are clipped just outside the picture, so no sample is too far out.
void DrawCurve(TDraw2D& draw2d, const TCurve& curve, TColorRef color);
