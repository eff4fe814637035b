// The points a dragged vertex snaps to.
#include "view/snap_point.h"

#include "view/readable_axes.h"

namespace {

// The classic axes tick at powers of ten, so the step is 1 x 10^exponent; an exponent beyond the
// range of round steps gives no step, and that direction is then left unsnapped.
std::optional<TRoundStep> ClassicStep(double low, double high) {
  const std::optional<int> exponent = TDraw2D::TickExponent(low, high);
  if (!exponent || *exponent < kMinStepExponent || *exponent > kMaxStepExponent) {
    return std::nullopt;
  }
  return TRoundStep{1, *exponent};
}

}  // namespace

TSnapSteps SnapSteps(const TDraw2D& state, const TViewOptions& options, double scale) {
  // The grid takes precedence over the readable axes, and they over the classic ones; a window
  // with equal bounds gives RoundStep nothing, so that direction keeps its coordinate.
  if (options.Grid > 0) {
    return {RoundStep(state.XMin, state.XMax, options.Grid),
            RoundStep(state.YMin, state.YMax, options.Grid)};
  }
  if (options.Axes == TAxesStyle::Readable) {
    return {AxisNumberStep(state.XMin, state.XMax, state.ImageWidth(), 0, scale),
            AxisNumberStep(state.YMin, state.YMax, state.ImageHeight(), 0, scale)};
  }
  return {ClassicStep(state.XMin, state.XMax), ClassicStep(state.YMin, state.YMax)};
}

TPoint3 SnapPoint(double x, double y, const TSnapSteps& steps) {
  return {steps.X ? NearestMultiple(x, *steps.X) : x, steps.Y ? NearestMultiple(y, *steps.Y) : y,
          0};
}
