// The grid, the smooth or morphed edge images and the labels of the view options.
#include "view/view_picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "fp/extended.h"
#include "plot/edge_steps.h"
#include "view/round_steps.h"

namespace {

constexpr int kLabelHeight = 14;

// The pen width of the grid and of its images.
constexpr int kGridPen = 1;

// Where text goes beside the pixel (x, y) of the picture, kept inside it, at the canvas's font
// height: nothing when (x, y) is outside the picture or not finite.
std::optional<TPixelBox> LabelBox(TDraw2D& draw2d, TExtended x, TExtended y,
                                  const std::string& text) {
  const int width = draw2d.ImageWidth(), height = draw2d.ImageHeight();
  if (!(x >= 0 && x < width && y >= 0 && y < height)) return std::nullopt;
  const TTextSize size = draw2d.Canvas().TextExtent(text);
  const int32_t left =
      std::clamp<int32_t>(RoundToInt32(x) + draw2d.Scaled(4), 0, std::max(0, width - size.Width));
  const int32_t top = std::clamp<int32_t>(RoundToInt32(y) - size.Height - draw2d.Scaled(2), 0,
                                          std::max(0, height - size.Height));
  return TPixelBox{left, top, left + size.Width, top + size.Height};
}

void Notify(const TCurveObserver& observer, const std::string& name,
            const std::vector<TCurveRow>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) observer(name, static_cast<int>(i), rows[i]);
}

// The storage of one Draw's curves, kept for the next: a Draw on every mouse move would
// otherwise take and give back a megabyte or two each time, and the system hands it back as
// fresh pages. Whoever takes it owns it; nothing is shared.
std::atomic<std::vector<TCurve>*> SpareCurves{nullptr};

std::unique_ptr<std::vector<TCurve>> TakeCurves() {
  std::unique_ptr<std::vector<TCurve>> curves(SpareCurves.exchange(nullptr));
  return curves ? std::move(curves) : std::make_unique<std::vector<TCurve>>();
}

void GiveCurves(std::unique_ptr<std::vector<TCurve>> curves) {
  delete SpareCurves.exchange(curves.release());
}

}  // namespace

std::vector<TViewPath> GridPaths(double xMin, double xMax, double yMin, double yMax, int n) {
  std::vector<TViewPath> paths;
  const auto addLines = [&](const char* prefix, double low, double high, auto path) {
    const std::optional<TRoundStep> step = RoundStep(low, high, n);
    if (!step) return;
    const TStepRange range = StepMultiples(low, high, *step);
    // Named from the window's low bound towards its high one, also in a reversed window.
    const bool reversed = low > high;
    for (int64_t i = 0; i < range.Count(); ++i) {
      const double at = StepMultiple(*step, reversed ? range.Last - i : range.First + i);
      paths.push_back(path(prefix + std::to_string(i), at));
    }
  };
  addLines("v", xMin, xMax, [&](std::string name, double x) {
    return TViewPath{std::move(name), {x, yMin, 0}, {x, yMax, 0}};
  });
  addLines("h", yMin, yMax, [&](std::string name, double y) {
    return TViewPath{std::move(name), {xMin, y, 0}, {xMax, y, 0}};
  });
  return paths;
}

TViewPicture::TViewPicture(const TDraw2D& draw2d, const TViewOptions& options,
                           const std::string& formula1, const std::string& formula2,
                           std::span<const TViewPath> edges, const TCurveObserver& observer,
                           const TTracingObserver& tracing)
    : TViewPicture(draw2d, options, TMapFormulas{formula1, formula2, std::nullopt}, edges, observer,
                   tracing) {}

TViewPicture::TViewPicture(const TDraw2D& draw2d, const TViewOptions& options,
                           const TMapFormulas& formulas, std::span<const TViewPath> edges,
                           const TCurveObserver& observer, const TTracingObserver& tracing)
    : Options_(options),
      Edges_(edges.begin(), edges.end()),
      Grid_(GridPaths(draw2d.XMin, draw2d.XMax, draw2d.YMin, draw2d.YMax, options.Grid)),
      Curves_(TakeCurves()) {
  // One batch, so that the two threads share the grid and the edges alike.
  std::vector<TViewPath> paths = Grid_;
  if (Options_.Smooth) paths.insert(paths.end(), Edges_.begin(), Edges_.end());
  // The map is compiled only for the curves and the labels: with every option off the Draw is
  // the classic one, which compiles nothing more.
  if (!paths.empty() || Options_.Labels)
    Map_.emplace(formulas, options.Morph, draw2d.FormulaVariables());
  if (paths.empty()) {
    Curves_->clear();
    return;
  }
  TSamplingProgress progress;
  if (tracing) {
    progress = [&](size_t path, size_t finished) {
      tracing(path < Grid_.size() ? TViewTracing::Grid : TViewTracing::SmoothImages,
              static_cast<int>(finished * 100 / paths.size()));
    };
  }
  Limited_ = SampleCurves(*Map_, paths, TPixelMapping::Of(draw2d), *Curves_, progress);
  if (!observer) return;
  for (size_t i = 0; i < paths.size(); ++i) {
    std::vector<TCurveRow> rows;
    for (const TCurvePoint& sample : (*Curves_)[i]) {
      rows.push_back(CurveRow(*Map_, paths[i], sample));
    }
    Notify(observer, paths[i].Name, rows);
  }
}

TViewPicture::~TViewPicture() {
  GiveCurves(std::move(Curves_));
}

bool TViewPicture::GridSampledToLimit() const {
  return !Limited_.empty() && Limited_.front() < Grid_.size();
}

bool TViewPicture::EdgeSampledToLimit(int edge) const {
  return Options_.Smooth && std::binary_search(Limited_.begin(), Limited_.end(),
                                               Grid_.size() + static_cast<size_t>(edge));
}

void TViewPicture::DrawGrid(TDraw2D& draw2d) const {
  if (Grid_.empty()) return;
  draw2d.Canvas().SetPenWidth(draw2d.Scaled(kGridPen));
  for (const TViewPath& line : Grid_) {
    draw2d.Segment(line.Start, line.End, RedOf(kGridColor), GreenOf(kGridColor),
                   BlueOf(kGridColor));
  }
  for (size_t i = 0; i < Grid_.size(); ++i) DrawCurve(draw2d, (*Curves_)[i], kGridImageColor);
}

void TViewPicture::DrawTriangle(TDraw2D& draw2d, TColorRef color) const {
  const TPoint3 a = draw2d.PointA, b = draw2d.PointB, c = draw2d.PointC;
  if (!Options_.Labels) {
    draw2d.TriangleOutline(a, b, c, RedOf(color), GreenOf(color), BlueOf(color));
    return;
  }
  // The sides as TriangleOutline draws them, C-A for the edge from A to C.
  const std::array<std::array<TPoint3, 2>, 3> sides = {{{a, b}, {b, c}, {c, a}}};
  for (int edge = 0; edge < 3; ++edge) {
    const TColorRef own = kEdgeColors[edge];
    draw2d.Segment(sides[edge][0], sides[edge][1], RedOf(own), GreenOf(own), BlueOf(own));
  }
}

void TViewPicture::DrawEdgeImage(TDraw2D& draw2d, int edge, int count, TColorRef color,
                                 const TCurveObserver& observer) const {
  if (Options_.Labels) color = kEdgeColors[edge];
  if (Options_.Smooth) {
    DrawCurve(draw2d, (*Curves_)[Grid_.size() + edge], color);
    return;
  }
  if (!Options_.Morph) {
    draw2d.Polyline(draw2d.MappedPoints, static_cast<uint16_t>(count), RedOf(color), GreenOf(color),
                    BlueOf(color));
    return;
  }
  // The Draw's own samples, morphed: amount 1 gives back the Draw's images bit for bit.
  TDraw2D::TPoints morphed{};
  for (int i = 0; i < count; ++i) {
    morphed[i] = TViewMap::Morph(draw2d.EdgePoints[i], draw2d.MappedPoints[i], *Options_.Morph);
  }
  if (observer) {
    std::vector<TCurveRow> rows;
    // The parameters are the Draw's running sum.
    double t = 0;
    for (int i = 0; i < count; ++i) {
      rows.push_back(TCurveRow{t, draw2d.EdgePoints[i], morphed[i], i > 0});
      t = NextT(t, draw2d.StepT);
    }
    Notify(observer, Edges_[edge].Name, rows);
  }
  draw2d.Polyline(morphed, static_cast<uint16_t>(count), RedOf(color), GreenOf(color),
                  BlueOf(color));
}

std::vector<TViewPicture::TLabel> TViewPicture::Labels(TDraw2D& draw2d) const {
  std::vector<TLabel> labels;
  if (!Options_.Labels) return labels;
  draw2d.Canvas().SetFontHeight(draw2d.Scaled(kLabelHeight));
  const TPixelMapping mapping = TPixelMapping::Of(draw2d);
  // A starts edge 1 and B edge 2 (T = 0); C ends edge 3 (T = 1).
  struct TVertex {
    const char* Name;
    const char* ImageName;
    TPoint3 Point;
    double T;
  };
  const TVertex vertices[] = {{"A", "A\u2032", draw2d.PointA, 0.0},
                              {"B", "B\u2032", draw2d.PointB, 0.0},
                              {"C", "C\u2032", draw2d.PointC, 1.0}};
  const auto add = [&](TExtended x, TExtended y, const char* text) {
    const std::optional<TPixelBox> box = LabelBox(draw2d, x, y, text);
    if (box) labels.push_back({text, *box});
  };
  for (const TVertex& vertex : vertices) {
    add(mapping.X(vertex.Point.x), mapping.Y(vertex.Point.y), vertex.Name);
    const TPoint3 drawn = Map_->Drawn(vertex.Point, vertex.T);
    if (std::isfinite(drawn.x) && std::isfinite(drawn.y)) {
      add(mapping.X(drawn.x), mapping.Y(drawn.y), vertex.ImageName);
    }
  }
  return labels;
}

std::vector<TPixelBox> TViewPicture::LabelBoxes(TDraw2D& draw2d) const {
  std::vector<TPixelBox> boxes;
  for (const TLabel& label : Labels(draw2d)) boxes.push_back(label.Box);
  return boxes;
}

void TViewPicture::DrawLabels(TDraw2D& draw2d) const {
  if (!Options_.Labels) return;
  TCanvas& canvas = draw2d.Canvas();
  canvas.SetFontColor(kLabelColor);
  canvas.SetBrushColor(RGBColor(255, 255, 255));
  for (const TLabel& label : Labels(draw2d)) {
    canvas.TextOut(static_cast<int32_t>(label.Box.Left), static_cast<int32_t>(label.Box.Top),
                   label.Text);
  }
  draw2d.Window().PictureChanged();
}
