// Adaptive sampling of path images and drawing them clipped at the picture.
#include "view/curve_sampler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace {

constexpr double kStepT = 0.005;
// Lines are clipped this many pixels outside the picture, beyond the reach of any pen.
constexpr TExtended kClipMargin = 16;

class TSampler {
 public:
  TSampler(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping)
      : Map_(map), Path_(path), Mapping_(mapping) {}

  TCurvePoint At(double t) const {
    TCurvePoint sample;
    sample.T = t;
    sample.Point = PathPoint(Path_, t);
    sample.Drawn = Map_.Drawn(sample.Point, t);
    sample.HasValue = std::isfinite(sample.Drawn.x) && std::isfinite(sample.Drawn.y);
    if (sample.HasValue) {
      sample.PixelX = Mapping_.X(sample.Drawn.x);
      sample.PixelY = Mapping_.Y(sample.Drawn.y);
    }
    return sample;
  }

  // Appends the samples after a up to and including b.
  void Refine(const TCurvePoint& a, TCurvePoint b, int depth, TCurve& curve) const {
    if (!a.HasValue && !b.HasValue) return Append(b, false, curve);
    if (a.HasValue && b.HasValue) {
      const TExtended step =
          std::max(std::fabs(b.PixelX - a.PixelX), std::fabs(b.PixelY - a.PixelY));
      if (step <= 1 || !NearPicture(a, b)) return Append(b, true, curve);
      if (depth == kMaxSplitDepth) return Append(b, step <= kJumpPixels, curve);
    } else if (depth == kMaxSplitDepth) {
      // The edge of the domain, found as closely as the depth allows.
      return Append(b, false, curve);
    }
    const TCurvePoint middle = At((a.T + b.T) / 2);
    Refine(a, middle, depth + 1, curve);
    Refine(middle, b, depth + 1, curve);
  }

 private:
  static void Append(TCurvePoint& b, bool connected, TCurve& curve) {
    b.Connected = connected;
    curve.push_back(b);
  }

  // Whether the box around the step from a to b meets the picture (with the clip margin).
  bool NearPicture(const TCurvePoint& a, const TCurvePoint& b) const {
    const TExtended width = Mapping_.Width, height = Mapping_.Height;
    return std::max(a.PixelX, b.PixelX) >= -kClipMargin &&
           std::min(a.PixelX, b.PixelX) <= width + kClipMargin &&
           std::max(a.PixelY, b.PixelY) >= -kClipMargin &&
           std::min(a.PixelY, b.PixelY) <= height + kClipMargin;
  }

  const TViewMap& Map_;
  const TViewPath& Path_;
  const TPixelMapping& Mapping_;
};

// Cuts the line from (x1, y1) to (x2, y2) to the box (Liang-Barsky); false when none is left.
bool ClipLine(TExtended& x1, TExtended& y1, TExtended& x2, TExtended& y2, TExtended left,
              TExtended top, TExtended right, TExtended bottom) {
  const TExtended dx = x2 - x1, dy = y2 - y1;
  TExtended enter = 0, leave = 1;
  const TExtended p[4] = {-dx, dx, -dy, dy};
  const TExtended q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const TExtended r = q[k] / p[k];
    if (p[k] < 0) {
      enter = std::max(enter, r);
    } else {
      leave = std::min(leave, r);
    }
    if (enter > leave) return false;
  }
  const TExtended startX = x1, startY = y1;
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

}  // namespace

TPixelMapping TPixelMapping::Of(const TDraw2D& draw2d) {
  return TPixelMapping{draw2d.ScaleX, draw2d.ScaleY,       draw2d.ShiftX,
                       draw2d.ShiftY, draw2d.ImageWidth(), draw2d.ImageHeight()};
}

TPoint3 PathPoint(const TViewPath& path, double t) {
  if (t == 1) return TPoint3{path.End.x, path.End.y, 0.0};
  // Between two doubles the result stays in range, so no fault is possible here.
  return TPoint3{
      static_cast<double>((static_cast<TExtended>(path.End.x) - path.Start.x) * t + path.Start.x),
      static_cast<double>((static_cast<TExtended>(path.End.y) - path.Start.y) * t + path.Start.y),
      0.0};
}

TCurve SampleCurve(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping) {
  const TSampler sampler(map, path, mapping);
  TCurve curve;
  curve.reserve(512);
  TCurvePoint previous = sampler.At(0);
  curve.push_back(previous);
  // The Draw's parameters: a running sum, which ends just short of 1; then 1 itself.
  double t = 0;
  while (true) {
    t = static_cast<double>(static_cast<TExtended>(t) + kStepT);
    const double next = t <= 1 ? t : 1.0;
    const TCurvePoint sample = sampler.At(next);
    sampler.Refine(previous, sample, 0, curve);
    previous = sample;
    if (next == 1) break;
  }
  return curve;
}

std::vector<TCurve> SampleCurves(const TViewMap& map, std::span<const TViewPath> paths,
                                 const TPixelMapping& mapping) {
  std::vector<TCurve> curves(paths.size());
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i = next++; i < paths.size(); i = next++) {
      curves[i] = SampleCurve(map, paths[i], mapping);
    }
  };
  // Each curve lands in its own slot, so the result does not depend on who sampled what.
  if (paths.size() > 1 && std::thread::hardware_concurrency() > 1) {
    std::thread helper(work);
    work();
    helper.join();
  } else {
    work();
  }
  return curves;
}

void DrawCurve(TDraw2D& draw2d, const TCurve& curve, TColorRef color) {
  TCanvas& canvas = draw2d.Canvas();
  canvas.SetPenColor(color);
  const TExtended left = -kClipMargin, top = -kClipMargin;
  const TExtended right = draw2d.ImageWidth() + kClipMargin;
  const TExtended bottom = draw2d.ImageHeight() + kClipMargin;
  bool penDown = false;
  int32_t penX = 0, penY = 0;
  for (size_t i = 1; i < curve.size(); ++i) {
    const TCurvePoint& to = curve[i];
    if (!to.Connected) {
      penDown = false;
      continue;
    }
    const TCurvePoint& from = curve[i - 1];
    TExtended x1 = from.PixelX, y1 = from.PixelY, x2 = to.PixelX, y2 = to.PixelY;
    if (!ClipLine(x1, y1, x2, y2, left, top, right, bottom)) {
      penDown = false;
      continue;
    }
    const int32_t startX = RoundToInt32(x1), startY = RoundToInt32(y1);
    if (!penDown || startX != penX || startY != penY) canvas.MoveTo(startX, startY);
    penX = RoundToInt32(x2);
    penY = RoundToInt32(y2);
    canvas.LineTo(penX, penY);
    // A line cut at its end leaves the pen outside; the next one moves in afresh.
    penDown = x2 == to.PixelX && y2 == to.PixelY;
  }
  draw2d.Window().PictureChanged();
}
