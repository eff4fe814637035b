// Adaptive sampling of path images and drawing them clipped at the picture.
#include "view/curve_sampler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <thread>

#include "canvas/pixel_box.h"
#include "fp/cancel.h"
#include "plot/edge_steps.h"
#include "view/two_threads.h"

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

// What becomes of a step between two neighbouring samples.
enum class TVerdict : uint8_t { Connected, Broken, Split };

// The state of a step: whether it is decided, which half of its parent it is, and whether it is
// drawn as it is since it follows an oscillation finer than a pixel.
struct TOpenStep {
  bool Decided = false;
  bool FirstHalf = false;
  bool SecondHalf = false;
  bool Aliased = false;
};

class TSampler {
 public:
  TSampler(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping)
      : Map_(map), Path_(path), Mapping_(mapping) {}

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

  // Whether the step from a to b at depth is drawn as it is, broken, or split at its middle.
  TVerdict Judge(const TCurvePoint& a, const TCurvePoint& b, int depth,
                 const TOpenStep& step) const {
    if (!a.HasValue && !b.HasValue) return TVerdict::Broken;
    if (a.HasValue && b.HasValue) {
      const double length = Length(a, b);
      if (length <= 1 || !NearPicture(a, b)) return TVerdict::Connected;
      if (depth == kMaxSplitDepth) {
        return length <= kJumpPixels ? TVerdict::Connected : TVerdict::Broken;
      }
      if (step.Aliased) return TVerdict::Connected;
    } else if (depth == kMaxSplitDepth) {
      // The edge of the domain, found as closely as the depth allows.
      return TVerdict::Broken;
    }
    return TVerdict::Split;
  }

  // Whether the image turns back between a and b, within less than a pixel across: middle lies
  // beyond both ends along the step. When both halves of a step turn back so, the curve swings
  // to and fro within one column or row of pixels faster than the steps can follow, and further
  // samples paint the same pixels again.
  static bool TurnsBack(const TCurvePoint& a, const TCurvePoint& middle, const TCurvePoint& b) {
    if (!a.HasValue || !middle.HasValue || !b.HasValue) return false;
    const auto within = [](double p, double q, double r) {
      return std::max({p, q, r}) - std::min({p, q, r}) < 1;
    };
    const auto beyond = [](double p, double q, double r) {
      return q < std::min(p, r) || q > std::max(p, r);
    };
    return (within(a.PixelX, middle.PixelX, b.PixelX) &&
            beyond(a.PixelY, middle.PixelY, b.PixelY)) ||
           (within(a.PixelY, middle.PixelY, b.PixelY) && beyond(a.PixelX, middle.PixelX, b.PixelX));
  }

 private:
  static double Length(const TCurvePoint& a, const TCurvePoint& b) {
    return std::max(std::fabs(b.PixelX - a.PixelX), std::fabs(b.PixelY - a.PixelY));
  }

  // Whether the box around the step from a to b meets the picture (with the clip margin).
  bool NearPicture(const TCurvePoint& a, const TCurvePoint& b) const {
    return ClipBox(Mapping_.Width, Mapping_.Height).Meets(a.PixelX, a.PixelY, b.PixelX, b.PixelY);
  }

  const TViewMap& Map_;
  const TViewPath& Path_;
  const TPixelMapping& Mapping_;
  // The formula that the map evaluates first: the one that last had no value, since points
  // without one come in runs (outside a formula's domain).
  int FirstFormula_ = 1;
};

// Refines each step of the Draw in turn, half after half, while the curve keeps within share:
// the quick way, and the same samples as refining depth by depth gives when that ends within
// share too. It gives up early where the curve so far takes far more than its part of the share,
// which refining depth by depth then settles.
class TDepthFirst {
 public:
  TDepthFirst(TSampler& sampler, TCurve& curve, size_t share)
      : Sampler_(sampler), Curve_(curve), Share_(share) {}

  // Appends the samples after a up to and including b, step of the Draw number step (from 0 of
  // 200); false once the curve would need more than its share, or far more than its part of it
  // by then, and it is then unfinished.
  bool Step(const TCurvePoint& a, const TCurvePoint& b, size_t step) {
    // Twice the part of the steps done, and a quarter besides for a stretch that needs much.
    Allowed_ = std::min(Share_, 2 * Share_ * (step + 1) / kDrawSteps + Share_ / 4);
    Refine(a, b, 0, false);
    return !Over_;
  }

 private:
  void Refine(const TCurvePoint& a, const TCurvePoint& b, int depth, bool aliased) {
    if (Over_) return;
    const TVerdict verdict = Sampler_.Judge(a, b, depth, TOpenStep{.Aliased = aliased});
    if (verdict != TVerdict::Split) return Append(b, verdict == TVerdict::Connected);
    Halves(a, Sampler_.At((a.T + b.T) / 2), b, depth + 1);
  }

  // The two halves of a step split at middle, at depth: their own halves are drawn as they are
  // when both turn back.
  void Halves(const TCurvePoint& a, const TCurvePoint& middle, const TCurvePoint& b, int depth) {
    if (Over_) return;
    const TVerdict first = Sampler_.Judge(a, middle, depth, {});
    const TVerdict second = Sampler_.Judge(middle, b, depth, {});
    std::optional<TCurvePoint> firstMiddle, secondMiddle;
    if (first == TVerdict::Split) firstMiddle = Sampler_.At((a.T + middle.T) / 2);
    if (second == TVerdict::Split) secondMiddle = Sampler_.At((middle.T + b.T) / 2);
    const bool aliased = firstMiddle && secondMiddle &&
                         TSampler::TurnsBack(a, *firstMiddle, middle) &&
                         TSampler::TurnsBack(middle, *secondMiddle, b);
    Half(a, firstMiddle, middle, first, depth, aliased);
    Half(middle, secondMiddle, b, second, depth, aliased);
  }

  void Half(const TCurvePoint& a, const std::optional<TCurvePoint>& middle, const TCurvePoint& b,
            TVerdict verdict, int depth, bool aliased) {
    if (verdict != TVerdict::Split) return Append(b, verdict == TVerdict::Connected);
    if (!aliased) return Halves(a, *middle, b, depth + 1);
    Refine(a, *middle, depth + 1, true);
    Refine(*middle, b, depth + 1, true);
  }

  void Append(const TCurvePoint& b, bool connected) {
    if (Over_ || Curve_.size() >= Allowed_) {
      Over_ = true;
      return;
    }
    Curve_.push_back(b);
    Curve_.back().Connected = connected;
  }

  TSampler& Sampler_;
  TCurve& Curve_;
  size_t Share_;
  size_t Allowed_ = 0;
  bool Over_ = false;
};

// Samples path's image depth by depth: every open step of a depth is judged before any of the
// next, so that where share ends the refinement, the whole path is equally fine. True when it
// did.
bool SampleDepthByDepth(TSampler& sampler, TCurve& curve, size_t share) {
  curve.clear();
  ForEachDrawParameter([&](double t) {
    curve.push_back(sampler.At(t));
    return true;
  });
  // Step i runs from sample i to sample i + 1.
  std::vector<TOpenStep> steps(curve.size() - 1);
  std::vector<TVerdict> verdicts;
  for (int depth = 0;; ++depth) {
    size_t splits = 0;
    verdicts.assign(steps.size(), TVerdict::Connected);
    for (size_t i = 0; i < steps.size(); ++i) {
      if (steps[i].Decided) continue;
      verdicts[i] = sampler.Judge(curve[i], curve[i + 1], depth, steps[i]);
      if (verdicts[i] == TVerdict::Split) {
        ++splits;
      } else {
        curve[i + 1].Connected = verdicts[i] == TVerdict::Connected;
        steps[i].Decided = true;
      }
    }
    if (splits == 0) return false;
    if (curve.size() + splits > share) {
      // Drawn as far as it was refined: steps with values at both ends stay lines.
      for (size_t i = 0; i < steps.size(); ++i) {
        if (verdicts[i] == TVerdict::Split) {
          curve[i + 1].Connected = curve[i].HasValue && curve[i + 1].HasValue;
        }
      }
      return true;
    }
    // Each split step gains its middle, filled in from the end so that nothing moves twice.
    const size_t count = curve.size();
    curve.resize(count + splits);
    steps.resize(steps.size() + splits);
    size_t to = curve.size() - 1;
    // Where the halves of the step just split start, when it was a second half and turned back.
    constexpr size_t kNone = SIZE_MAX;
    size_t secondTurnedBack = kNone;
    for (size_t from = count - 1; from > 0; --from) {
      const size_t i = from - 1;  // the step that ends at sample from
      curve[to] = curve[from];
      if (verdicts[i] != TVerdict::Split) {
        steps[to - 1] = steps[i];
        secondTurnedBack = kNone;
        --to;
        continue;
      }
      const TOpenStep step = steps[i];
      const TCurvePoint middle = sampler.At((curve[i].T + curve[from].T) / 2);
      const bool turnsBack = TSampler::TurnsBack(curve[i], middle, curve[from]);
      const bool aliased = turnsBack && step.FirstHalf && secondTurnedBack != kNone;
      steps[to - 1] = TOpenStep{.SecondHalf = true, .Aliased = aliased};
      steps[to - 2] = TOpenStep{.FirstHalf = true, .Aliased = aliased};
      // Both halves of one step turned back: the sibling's halves follow the same swings.
      if (aliased) {
        steps[secondTurnedBack].Aliased = true;
        steps[secondTurnedBack + 1].Aliased = true;
      }
      secondTurnedBack = kNone;
      if (turnsBack && step.SecondHalf) secondTurnedBack = to - 2;
      curve[to - 1] = middle;
      to -= 2;
    }
    // The first sample stays where it is.
  }
}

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

bool SampleCurve(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping,
                 TCurve& curve, size_t share) {
  curve.clear();
  TSampler sampler(map, path, mapping);
  TDepthFirst refine(sampler, curve, share);
  TCurvePoint previous;
  size_t step = 0;
  const bool within = ForEachDrawParameter([&](double t) {
    const TCurvePoint sample = sampler.At(t);
    if (t == 0) {
      curve.push_back(sample);
    } else if (!refine.Step(previous, sample, step++)) {
      return false;
    }
    previous = sample;
    return true;
  });
  // A curve that needs more than its share is sampled again, depth by depth.
  return within ? false : SampleDepthByDepth(sampler, curve, share);
}

std::optional<double> FirstBreak(const TViewMap& map, const TViewPath& path,
                                 const TPixelMapping& mapping, double from, double to,
                                 size_t share) {
  TSampler sampler(map, path, mapping);
  TCurve curve;
  TDepthFirst refine(sampler, curve, share);
  // As the last of the Draw's steps, which may take the whole share.
  if (!refine.Step(sampler.At(from), sampler.At(to), kDrawSteps - 1)) return std::nullopt;
  for (const TCurvePoint& sample : curve) {
    if (!sample.Connected) return sample.T;
  }
  return std::nullopt;
}

TCurve SampleCurve(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping) {
  TCurve curve;
  SampleCurve(map, path, mapping, curve, kSamplingBudget);
  return curve;
}

std::vector<size_t> SampleCurves(const TViewMap& map, std::span<const TViewPath> paths,
                                 const TPixelMapping& mapping, std::vector<TCurve>& curves,
                                 const TSamplingProgress& progress, size_t budget) {
  curves.resize(paths.size());
  // Every path has the same share, so that each curve is the same whoever sampled it.
  const size_t share = budget / std::max<size_t>(paths.size(), 1);
  std::vector<char> limited(paths.size(), 0);
  std::atomic<size_t> next{0};
  std::atomic<size_t> finished{0};
  // Once either thread fails (a cancel), the other takes no further path.
  std::atomic<bool> failed{false};
  const auto work = [&] {
    for (size_t i = next++; i < paths.size() && !failed; i = next++) {
      if (progress) progress(i, finished);
      limited[i] = SampleCurve(map, paths[i], mapping, curves[i], share) ? 1 : 0;
      ++finished;
    }
  };
  const auto limitedPaths = [&limited] {
    std::vector<size_t> indices;
    for (size_t i = 0; i < limited.size(); ++i) {
      if (limited[i] != 0) indices.push_back(i);
    }
    return indices;
  };
  // Each curve lands in its own slot, so the result does not depend on who sampled what.
  if (paths.size() <= 1 || std::thread::hardware_concurrency() <= 1) {
    work();
    return limitedPaths();
  }
  RunOnTwoThreads(work, failed);
  return limitedPaths();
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
