// The plot window's two labelled axes: axis line, power-of-ten tick unit, ticks, labels and the
// scale label.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "canvas/color.h"
#include "fp/cancel.h"
#include "fp/extended.h"
#include "fp/float_fault.h"
#include "plot/draw2d.h"

namespace {

// The extended value nearest to 0.1 (64-bit significand, rounded up). Units are products of
// 1e30 and this factor, stored as doubles, so they lie a little above the powers of ten; which
// ticks an axis gets depends on it.
constexpr TExtended kTenth = 0xC.CCCCCCCCCCCCCCDp-7L;
static_assert(kTenth == 0.1L);

// Tick indices are signed 32-bit; a bound this many units from 0 or more is beyond the axes.
constexpr int32_t kIndexLimit = std::numeric_limits<int32_t>::max();

struct TTickScale {
  double Unit = 1e30;  // the world distance between neighbouring ticks
  int Exponent = 30;   // the power of ten that the unit stands for
};

// The first unit 1e30, 1e29, ... for which [a, b] spans at least 3 units. A window with b <= a
// never does: the unit shrinks to 0 and the division by it raises DivisionByZero.
TTickScale FindTickScale(double a, double b) {
  TTickScale scale;
  while (DivideExtended(static_cast<TExtended>(b) - a, scale.Unit) < 3) {
    scale.Unit = StoreDouble(scale.Unit * kTenth);
    --scale.Exponent;
  }
  return scale;
}

// k x unit as the tick loops form it, in extended precision. k is wide so that the neighbour of
// an index (i + 1, i - 1) is always formed without overflow.
TExtended TickProduct(int64_t k, double unit) {
  return static_cast<TExtended>(k) * unit;
}

// Raises InvalidOperation when a or b lies kIndexLimit or more units from 0. The bound is formed
// like the loops' own products, so every index they count to stays inside 32 bits.
void CheckIndexLimit(double a, double b, double unit) {
  const TExtended limit = TickProduct(kIndexLimit, unit);
  if (std::max(std::fabs(a), std::fabs(b)) >= limit) {
    RaiseFloatFault(TFloatFaultKind::InvalidOperation);
  }
}

// For a >= 0 the largest k >= 1 with k x unit <= a (1 if none); for a < 0 the smallest k <= -1
// with k x unit >= a (-1 if none). The tests are those of a count from +-1 one index at a time;
// since k x unit grows with k, starting the count near a / unit gives the same index without
// counting up to two billion steps. Each test is written once and serves both directions.
int32_t FirstTickIndex(double a, double unit) {
  const TExtended guess = std::trunc(static_cast<TExtended>(a) / unit);
  if (a >= 0) {
    const auto atOrBeforeA = [&](int64_t k) { return TickProduct(k, unit) <= a; };
    int32_t i = static_cast<int32_t>(std::clamp<TExtended>(guess, 1, kIndexLimit - 1));
    while (i > 1 && !atOrBeforeA(i)) --i;
    while (atOrBeforeA(int64_t{i} + 1)) ++i;
    return i;
  }
  const auto atOrAfterA = [&](int64_t k) { return TickProduct(k, unit) >= a; };
  int32_t i = static_cast<int32_t>(std::clamp<TExtended>(guess, -(kIndexLimit - 1), -1));
  while (i < -1 && !atOrAfterA(i)) ++i;
  while (atOrAfterA(int64_t{i} - 1)) --i;
  return i;
}

#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// The fuzzer looks for crashes and broken contracts, not for the look of an axis with 10^8
// ticks (the unit tests pin the ticks); such an axis would cost it a minute per input.
constexpr uint32_t kFuzzTickLimit = 4096;
#endif

// Draws tick i0 and then each next index i while (i + 1) x unit <= b: the last multiple of the
// unit within b gets no tick.
template <typename TDrawTick>
void ForEachTick(double a, double b, double unit, TDrawTick drawTick) {
  int32_t i = FirstTickIndex(a, unit);
  uint32_t drawn = 0;
  do {
    // A wide window has up to 2^32 ticks, a minute's work per 10^8: a cancelled Draw stops here.
    if ((drawn & kCancelPollMask) == 0) ThrowIfCancelled();
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    if (drawn == kFuzzTickLimit) return;
#endif
    drawTick(i, StoreDouble(TickProduct(i, unit)));
    ++drawn;
    ++i;
  } while (TickProduct(int64_t{i} + 1, unit) <= b);
}

// pixel + offset, held at the ends of the 32-bit range: a label or tick beside a pixel near the
// limit stays off the picture rather than wrapping round to its other side.
int32_t Offset(int32_t pixel, int32_t offset) {
  const int64_t sum = static_cast<int64_t>(pixel) + offset;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Where a tick runs and its label goes, in pixels from the tick's point on its axis, on the
// classic picture.
struct TTickShape {
  int32_t FromX, FromY, ToX, ToY, LabelX, LabelY;
};
constexpr TTickShape kXTick = {0, -3, 0, 3, 3, 5};
constexpr TTickShape kYTick = {-3, 0, 3, 0, -25, -15};

// shape at the line scale of draw2d.
TTickShape Scaled(const TDraw2D& draw2d, const TTickShape& shape) {
  return {draw2d.Scaled(shape.FromX), draw2d.Scaled(shape.FromY),  draw2d.Scaled(shape.ToX),
          draw2d.Scaled(shape.ToY),   draw2d.Scaled(shape.LabelX), draw2d.Scaled(shape.LabelY)};
}

// The ticks and their indices of the axis from low to high at at of the other direction, the
// y axis when vertical, in color, which becomes the pen's and the font's. Returns the ticks'
// scale; its indices must lie within the 32-bit range.
TTickScale DrawTicks(TDraw2D& draw2d, double low, double high, double at, bool vertical,
                     TColorRef color) {
  TCanvas& canvas = draw2d.Canvas();
  canvas.SetFontColor(color);
  canvas.SetPenColor(color);
  const TTickScale scale = FindTickScale(low, high);
  CheckIndexLimit(low, high, scale.Unit);
  const TTickShape shape = Scaled(draw2d, vertical ? kYTick : kXTick);
  ForEachTick(low, high, scale.Unit, [&](int32_t i, double t) {
    const int32_t column = draw2d.PixelX(vertical ? at : t);
    const int32_t row = draw2d.PixelY(vertical ? t : at);
    canvas.MoveTo(Offset(column, shape.FromX), Offset(row, shape.FromY));
    canvas.LineTo(Offset(column, shape.ToX), Offset(row, shape.ToY));
    canvas.TextOut(Offset(column, shape.LabelX), Offset(row, shape.LabelY), std::to_string(i));
  });
  return scale;
}

}  // namespace

void TDraw2D::AxisX(double X1, double X2, double Y, uint8_t red, uint8_t green, uint8_t blue) {
  const TPictureChange change(Window_);
  LineX(X1, X2, Y, red, green, blue);
  const TTickScale scale = DrawTicks(*this, X1, X2, Y, false, RGBColor(red, green, blue));
  Canvas_.TextOut(Offset(PixelX(X2), Scaled(-40)), Offset(PixelY(Y), Scaled(5)), "*10");
  Canvas_.TextOut(Offset(PixelX(X2), Scaled(-20)), Offset(PixelY(Y), Scaled(1)),
                  std::to_string(scale.Exponent));
}

void TDraw2D::AxisY(double Y1, double Y2, double X, uint8_t red, uint8_t green, uint8_t blue) {
  const TPictureChange change(Window_);
  LineY(Y1, Y2, X, red, green, blue);
  const TTickScale scale = DrawTicks(*this, Y1, Y2, X, true, RGBColor(red, green, blue));
  // The four spaces blank the scale label's place first, covering whatever lies there (an
  // x-axis label when the top of the window is close to the x axis).
  const int32_t labelX = Offset(PixelX(X), Scaled(5));
  const int32_t labelY = Offset(PixelY(Y2), Scaled(10));
  Canvas_.TextOut(labelX, labelY, "    ");
  Canvas_.TextOut(labelX, labelY, "*10");
  Canvas_.TextOut(Offset(PixelX(X), Scaled(25)), Offset(PixelY(Y2), Scaled(3)),
                  std::to_string(scale.Exponent));
}

std::optional<int> TDraw2D::TickExponent(double low, double high) {
  if (!(low < high) || !std::isfinite(low) || !std::isfinite(high)) return std::nullopt;
  try {
    return FindTickScale(low, high).Exponent;
  } catch (const TFloatFault&) {
    return std::nullopt;
  }
}
