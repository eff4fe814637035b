// Adaptive sampling of the image of a straight path: steps of about a pixel, broken at jumps.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fp/extended.h"
#include "plot/draw2d.h"
#include "plot/pixel_mapping.h"
#include "plot/point3.h"
#include "view/view_map.h"

// The straight path from Start (t = 0) to End (t = 1) whose image is drawn: an edge of the
// triangle or a grid line. Name identifies it in the points output ("e1", "v0", "h3").
struct TViewPath {
  std::string Name;
  TPoint3 Start;
  TPoint3 End;
};

// One sample of a path as it is drawn: its parameter and the unrounded pixel position of the
// point drawn for it (see TViewMap::Drawn), held within kFarPixels of the picture's origin.
// Kept small: a frame holds some tens of thousands of them.
struct TCurvePoint {
  double T = 0;
  double PixelX = 0, PixelY = 0;
  bool HasValue = false;   // the drawn point is finite
  bool Connected = false;  // a line runs from the previous sample to this one
};
using TCurve = std::vector<TCurvePoint>;

// A sample in full, for the points output: its parameter, the point of the path and the point
// drawn for it, and whether a line runs to it.
struct TCurveRow {
  double T = 0;
  TPoint3 Point;
  TPoint3 Drawn;
  bool Connected = false;
};

// Pixel positions farther out than this are held at it. Such a point lies far outside the
// picture; a step to it is longer than a jump, so no line to it is ever drawn across the
// picture, and a line beyond the picture is clipped away whatever its end.
inline constexpr double kFarPixels = 1e9;

// How many samples one Draw takes at most over all the curves it samples; each curve has an
// equal share. Where a curve would need more, it is drawn as finely as its share allows.
inline constexpr size_t kSamplingBudget = 1'000'000;

// How deep a step of the Draw's sampling is halved at most: 0.005 / 2^20 of the path.
inline constexpr int kMaxSplitDepth = 20;
// At the deepest split a step longer than this many pixels is a jump, not a steep stretch.
inline constexpr double kJumpPixels = 2;

// The point of path at parameter t: (End - Start) t + Start, formed as the Draw forms an edge's
// points, and End itself at t = 1.
TPoint3 PathPoint(const TViewPath& path, double t);

// The row of sample, a sample of path's image under map: the point and the drawn point are
// worked out again as the sampling worked them out.
TCurveRow CurveRow(const TViewMap& map, const TViewPath& path, const TCurvePoint& sample);

// Samples the drawn image of path: the Draw's 200 parameters (a running sum of 0.005 from 0),
// then t = 1, and between neighbours, while both have a value and the step between their pixels
// is longer than 1 px somewhere near the picture, the middle parameter, down to kMaxSplitDepth.
// Where a split at the deepest level still leaves a step longer than kJumpPixels, or the step
// runs between a point with a value and one without, the line is broken. Steps that lie wholly
// outside the picture are not split, nor are steps that follow an oscillation finer than a
// pixel (two splits in a row that left both halves as long as the whole, within a pixel's
// width). The steps of one depth are all split before any of the next, and only while the curve
// keeps within share samples: true when the share stopped the refinement, and the steps left
// with values at both ends are then drawn as they are.
// curve is emptied first; its storage is reused.
bool SampleCurve(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping,
                 TCurve& curve, size_t share);
// The same within the whole budget.
TCurve SampleCurve(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping);

// Where the image of path, sampled as SampleCurve samples it, breaks between the parameters
// from and to, neighbours among the Draw's: the parameter of the first break's far sample, or
// nothing when the image runs unbroken between them, or when telling would take more than share
// samples.
std::optional<double> FirstBreak(const TViewMap& map, const TViewPath& path,
                                 const TPixelMapping& mapping, double from, double to,
                                 size_t share);

// Told, on the thread that samples it, as the sampling of a path begins: the path's index and how
// many paths are finished by then.
using TSamplingProgress = std::function<void(size_t path, size_t finished)>;

// SampleCurve of every path into curves, in the order given (curves is resized to match and its
// curves' storage reused), each with an equal share of budget; the paths are shared
// among up to two threads, and each curve is the same whichever thread sampled it. progress,
// when set, may be called from both threads at once. Gives the indices of the paths whose share
// stopped their refinement, in order.
std::vector<size_t> SampleCurves(const TViewMap& map, std::span<const TViewPath> paths,
                                 const TPixelMapping& mapping, std::vector<TCurve>& curves,
                                 const TSamplingProgress& progress = {},
                                 size_t budget = kSamplingBudget);
std::vector<TCurve> SampleCurves(const TViewMap& map, std::span<const TViewPath> paths,
                                 const TPixelMapping& mapping);

// Draws curve on draw2d's canvas in the colour, with the canvas's pen width: connected samples
// are joined, and lines are clipped just outside the picture, so no sample is too far out.
void DrawCurve(TDraw2D& draw2d, const TCurve& curve, TColorRef color);
