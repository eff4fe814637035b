// Adaptive sampling of path images and drawing them clipped at the picture.
#include "view/curve_sampler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <optional>
#include <thread>

#include "canvas/pixel_box.h"
#include "fp/cancel.h"
#include "plot/edge_steps.h"

namespace {

// Lines are clipped this many pixels outside the picture, beyond the reach of any pen.
constexpr double kClipMargin = 16;

// The picture of width x height pixels with the clip margin around it.
TClipBox ClipBox(int width, int height) {
  return TClipBox::Around(TPixelBox{0, 0, width, height}, kClipMargin);
}

double HeldPixel(TExtended pixel) {
  return static_cast<double>(std::clamp<TExtended>(pixel, -kFarPixels, kFarPixels));
}

class TSampler {
 public:
  TSampler(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping, TCurve& curve)
      : Map_(map), Path_(path), Mapping_(mapping), Curve_(curve) {}

  TCurvePoint At(double t) {
    // A curve may take many thousands of evaluations.
    ThrowIfCancelled();
    TCurvePoint sample;
    sample.T = t;
    TPoint3 drawn;
    sample.HasValue = Map_.DrawnWithValue(PathPoint(Path_, t), t, FirstFormula_, drawn);
    if (sample.HasValue) {
      sample.PixelX = HeldPixel(Mapping_.X(drawn.x));
      sample.PixelY = HeldPixel(Mapping_.Y(drawn.y));
    }
    return sample;
  }

  void Start(const TCurvePoint& first) { Curve_.push_back(first); }

  // Appends the samples after a up to and including b.
  void Refine(const TCurvePoint& a, const TCurvePoint& b, int depth) {
    if (!a.HasValue && !b.HasValue) return Append(b, false);
    if (a.HasValue && b.HasValue) {
      const double step = std::max(std::fabs(b.PixelX - a.PixelX), std::fabs(b.PixelY - a.PixelY));
      if (step <= 1 || !NearPicture(a, b)) return Append(b, true);
      if (depth == kMaxSplitDepth) return Append(b, step <= kJumpPixels);
    } else if (depth == kMaxSplitDepth) {
      // The edge of the domain, found as closely as the depth allows.
      return Append(b, false);
    }
    const TCurvePoint middle = At((a.T + b.T) / 2);
    Refine(a, middle, depth + 1);
    Refine(middle, b, depth + 1);
  }

 private:
  void Append(const TCurvePoint& b, bool connected) {
    Curve_.push_back(b);
    Curve_.back().Connected = connected;
  }

  // Whether the box around the step from a to b meets the picture (with the clip margin).
  bool NearPicture(const TCurvePoint& a, const TCurvePoint& b) const {
    return ClipBox(Mapping_.Width, Mapping_.Height).Meets(a.PixelX, a.PixelY, b.PixelX, b.PixelY);
  }

  const TViewMap& Map_;
  const TViewPath& Path_;
  const TPixelMapping& Mapping_;
  TCurve& Curve_;
  // The formula that the map evaluates first: the one that last had no value, since points
  // without one come in runs (outside a formula's domain).
  int FirstFormula_ = 1;
};

}  // namespace

TPoint3 PathPoint(const TViewPath& path, double t) {
  if (t == 1) return TPoint3{path.End.x, path.End.y, 0.0};
  // Between two doubles the result stays in range, so no fault is possible here.
  return TPoint3{
      static_cast<double>((static_cast<TExtended>(path.End.x) - path.Start.x) * t + path.Start.x),
      static_cast<double>((static_cast<TExtended>(path.End.y) - path.Start.y) * t + path.Start.y),
      0.0};
}

TCurveRow CurveRow(const TViewMap& map, const TViewPath& path, const TCurvePoint& sample) {
  const TPoint3 point = PathPoint(path, sample.T);
  return TCurveRow{sample.T, point, map.Drawn(point, sample.T), sample.Connected};
}

void SampleCurve(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping,
                 TCurve& curve) {
  curve.clear();
  TSampler sampler(map, path, mapping, curve);
  TCurvePoint previous = sampler.At(0);
  sampler.Start(previous);
  // The Draw's parameters: a running sum, which ends just short of 1; then 1 itself.
  double t = 0;
  while (t != 1) {
    t = NextTUpToOne(t);
    const TCurvePoint sample = sampler.At(t);
    sampler.Refine(previous, sample, 0);
    previous = sample;
  }
}

TCurve SampleCurve(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping) {
  TCurve curve;
  SampleCurve(map, path, mapping, curve);
  return curve;
}

void SampleCurves(const TViewMap& map, std::span<const TViewPath> paths,
                  const TPixelMapping& mapping, std::vector<TCurve>& curves,
                  const TSamplingProgress& progress) {
  curves.resize(paths.size());
  std::atomic<size_t> next{0};
  std::atomic<size_t> finished{0};
  // Once either thread fails (a cancel), the other takes no further path.
  std::atomic<bool> failed{false};
  const auto work = [&] {
    for (size_t i = next++; i < paths.size() && !failed; i = next++) {
      if (progress) progress(i, finished);
      SampleCurve(map, paths[i], mapping, curves[i]);
      ++finished;
    }
  };
  // Each curve lands in its own slot, so the result does not depend on who sampled what.
  if (paths.size() <= 1 || std::thread::hardware_concurrency() <= 1) return work();
  std::exception_ptr helperFailure;
  std::thread helper([&, token = CurrentCancelToken()] {
    // The helper answers the same cancel as the thread it helps.
    std::optional<TCancelScope> scope;
    if (token != nullptr) scope.emplace(*token);
    try {
      work();
    } catch (...) {
      helperFailure = std::current_exception();
      failed = true;
    }
  });
  try {
    work();
  } catch (...) {
    failed = true;
    helper.join();
    throw;
  }
  helper.join();
  if (helperFailure) std::rethrow_exception(helperFailure);
}

std::vector<TCurve> SampleCurves(const TViewMap& map, std::span<const TViewPath> paths,
                                 const TPixelMapping& mapping) {
  std::vector<TCurve> curves;
  SampleCurves(map, paths, mapping, curves);
  return curves;
}

void DrawCurve(TDraw2D& draw2d, const TCurve& curve, TColorRef color) {
  TCanvas& canvas = draw2d.Canvas();
  canvas.SetPenColor(color);
  const TClipBox box = ClipBox(draw2d.ImageWidth(), draw2d.ImageHeight());
  bool penDown = false;
  int32_t penX = 0, penY = 0;
  for (size_t i = 1; i < curve.size(); ++i) {
    const TCurvePoint& to = curve[i];
    if (!to.Connected) {
      penDown = false;
      continue;
    }
    const TCurvePoint& from = curve[i - 1];
    double x1 = from.PixelX, y1 = from.PixelY, x2 = to.PixelX, y2 = to.PixelY;
    // Most lines lie inside; only the others need cutting.
    const bool inside = box.Contains(x1, y1) && box.Contains(x2, y2);
    if (!inside && !box.ClipLine(x1, y1, x2, y2)) {
      penDown = false;
      continue;
    }
    const int32_t startX = RoundToInt32(x1), startY = RoundToInt32(y1);
    if (!penDown || startX != penX || startY != penY) canvas.MoveTo(startX, startY);
    penX = RoundToInt32(x2);
    penY = RoundToInt32(y2);
    // Steps of under a pixel often end where they start; a line that excludes its end point
    // would paint nothing there.
    if (penX != startX || penY != startY) canvas.LineTo(penX, penY);
    // A line cut at its end leaves the pen outside; the next one moves in afresh.
    penDown = x2 == to.PixelX && y2 == to.PixelY;
  }
  draw2d.Window().PictureChanged();
}
