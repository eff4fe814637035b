// What the view options add to a Draw: the grid, smooth or morphed images, labels and colours.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "canvas/pixel_box.h"
#include "plot/draw2d.h"
#include "view/curve_sampler.h"
#include "view/view_map.h"
#include "view/view_options.h"

// One point of a curve that the view options draw, for the points output: the curve's name
// ("v0" ... "vN" and "h0" ... "hN" for the grid lines, "e1" ... "e3" for the edges), the point's
// index on it from 0, and the sample.
using TCurveObserver =
    std::function<void(const std::string& name, int index, const TCurveRow& sample)>;

// The colours of the view options. With labels each edge and its image share a colour.
inline constexpr TColorRef kGridColor = RGBColor(215, 215, 215);
inline constexpr TColorRef kGridImageColor = RGBColor(232, 196, 232);
inline constexpr TColorRef kLabelColor = RGBColor(40, 40, 40);
inline constexpr std::array<TColorRef, 3> kEdgeColors = {RGBColor(0, 90, 210), RGBColor(0, 150, 60),
                                                         RGBColor(215, 110, 0)};

// What the view options trace while they sample their curves: a grid line's image or an edge's
// smooth image, and how many of all the curves are done, in whole percent.
enum class TViewTracing : uint8_t { Grid, SmoothImages };
using TTracingObserver = std::function<void(TViewTracing part, int percent)>;

// The grid of the window for a count n: vertical lines at the multiples of RoundStep(xMin, xMax,
// n) inside [xMin, xMax], each from YMin up to YMax, named "v0", "v1", ... from XMin towards XMax,
// then the horizontal ones at the multiples of RoundStep(yMin, yMax, n), "h0", "h1", ... from
// YMin towards YMax, from XMin to XMax: about n + 1 lines each way, on round numbers. None for
// n <= 0, and none in a direction whose window holds no such multiples (see StepMultiples).
std::vector<TViewPath> GridPaths(double xMin, double xMax, double yMin, double yMax, int n);

// The view options' part of one Draw on draw2d, whose mapping is set; with every option off it
// draws the classic outline and polylines. Construction compiles the formulas for its own map
// when a curve or a label needs it and samples every curve it will draw (both threads), the
// grid's first, telling tracing (from either thread) as each curve begins and handing each
// sample to observer; drawing then follows the Draw's order: DrawGrid before the axes, the
// triangle, each edge's image after the Draw has sampled that edge, the labels last.
class TViewPicture {
 public:
  // edges are the Draw's three edges in its order, as paths from start to end vertex.
  TViewPicture(const TDraw2D& draw2d, const TViewOptions& options, const std::string& formula1,
               const std::string& formula2, std::span<const TViewPath> edges,
               const TCurveObserver& observer, const TTracingObserver& tracing = {});
  // The same for the map of formulas, which may be w = f(z).
  TViewPicture(const TDraw2D& draw2d, const TViewOptions& options, const TMapFormulas& formulas,
               std::span<const TViewPath> edges, const TCurveObserver& observer,
               const TTracingObserver& tracing = {});
  // Hands the curves' storage on to the next Draw.
  ~TViewPicture();
  TViewPicture(const TViewPicture&) = delete;
  TViewPicture& operator=(const TViewPicture&) = delete;

  // The grid lines in light grey and their images in a light shade of the image colour, with
  // pen width 1 (at the line scale, as are the labels); nothing without a grid.
  void DrawGrid(TDraw2D& draw2d) const;
  // The triangle's sides A-B, B-C, C-A in colour, or each in its edge's colour with labels.
  void DrawTriangle(TDraw2D& draw2d, TColorRef color) const;
  // The image of edge 0 ... 2 in colour (its own with labels): the smooth curve, else the Draw's
  // count samples of draw2d (EdgePoints, MappedPoints) morphed, as one Polyline.
  void DrawEdgeImage(TDraw2D& draw2d, int edge, int count, TColorRef color,
                     const TCurveObserver& observer) const;
  // A, B, C beside the vertices and A', B', C' beside their drawn images; nothing without labels.
  void DrawLabels(TDraw2D& draw2d) const;
  // The boxes DrawLabels will write its labels in (measured with draw2d's canvas, whose font
  // height it sets); none without labels.
  std::vector<TPixelBox> LabelBoxes(TDraw2D& draw2d) const;

  // Whether the sampling budget stopped the refinement of some grid line's image, or of edge
  // 0 ... 2's smooth image.
  bool GridSampledToLimit() const;
  bool EdgeSampledToLimit(int edge) const;

 private:
  struct TLabel {
    std::string Text;
    TPixelBox Box;
  };
  std::vector<TLabel> Labels(TDraw2D& draw2d) const;

  TViewOptions Options_;
  std::optional<TViewMap> Map_;  // for the curves and the labels only
  std::vector<TViewPath> Edges_;
  std::vector<TViewPath> Grid_;
  // The grid's curves, then the edges' when smooth.
  std::unique_ptr<std::vector<TCurve>> Curves_;
  // The indices of the curves whose share of the budget stopped their refinement, in order.
  std::vector<size_t> Limited_;
};
