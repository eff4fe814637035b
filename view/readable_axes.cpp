// The readable axes: their steps, the layout of their texts from the texts' boxes, and painting.
#include "view/readable_axes.h"

#include <algorithm>
#include <cmath>

#include "fp/extended.h"
#include "plot/pixel_mapping.h"

namespace {

// At scale 1: the room kept between a number and anything it must not touch, and around the
// numbers on a band.
constexpr int kGap = 2;
constexpr int kBandPadding = 3;
constexpr int kTickLength = 4;

constexpr TColorRef kNumberColor = RGBColor(30, 30, 30);
constexpr TColorRef kWhite = RGBColor(255, 255, 255);

int Scaled(int size, double scale) {
  return std::max(1, static_cast<int>(std::lround(size * scale)));
}

TPixelBox BoxAt(int64_t left, int64_t top, TTextSize size) {
  return {left, top, left + size.Width, top + size.Height};
}

// The boxes already taken on a picture; a new one must lie inside the picture and keep a gap
// from each.
class TPlaces {
 public:
  TPlaces(int width, int height, int gap) : Picture_{0, 0, width, height}, Gap_(gap) {}

  void Take(const TPixelBox& box) {
    if (!box.IsEmpty()) Taken_.push_back(box);
  }
  // Takes box when it lies inside the picture clear of every box taken and of alsoAvoid;
  // says whether it did.
  bool TakeIfFree(const TPixelBox& box, const TPixelBox& alsoAvoid = {}) {
    if (box.Left < Picture_.Left || box.Top < Picture_.Top || box.Right > Picture_.Right ||
        box.Bottom > Picture_.Bottom) {
      return false;
    }
    const TPixelBox around = box.Inflated(Gap_, Gap_);
    const auto meets = [&](const TPixelBox& taken) { return !around.Intersected(taken).IsEmpty(); };
    if (meets(alsoAvoid) || std::any_of(Taken_.begin(), Taken_.end(), meets)) return false;
    Take(box);
    return true;
  }

 private:
  TPixelBox Picture_;
  int Gap_;
  std::vector<TPixelBox> Taken_;
};

// The pixel of position when it lies on a picture size pixels long, its far edge included: the
// window's upper bound maps to column W, just beyond the last, and is drawn on the last.
std::optional<int32_t> OnPicture(TExtended position, int size) {
  if (!(position > -0.5L && position < size + 0.5L)) return std::nullopt;
  return std::min(RoundToInt32(position), size - 1);
}

// Where 0 maps to when it lies inside [low, high], either order, and on the picture.
std::optional<int32_t> ZeroPixel(double low, double high, TExtended position, int size) {
  if (!(std::min(low, high) <= 0 && 0 <= std::max(low, high))) return std::nullopt;
  return OnPicture(position, size);
}

// The multiples of step within [low, high], ascending, and their plain texts.
struct TAxisValues {
  std::vector<double> Values;
  std::vector<std::string> Plain;
  std::vector<int64_t> Indices;
};

TAxisValues AxisValues(double low, double high, const std::optional<TRoundStep>& step) {
  TAxisValues values;
  if (!step) return values;
  const TStepRange range = StepMultiples(low, high, *step);
  for (int64_t k = range.First; k <= range.Last; ++k) {
    values.Values.push_back(StepMultiple(*step, k));
    values.Plain.push_back(StepMultipleText(*step, k, false));
    values.Indices.push_back(k);
  }
  return values;
}

}  // namespace

std::optional<TRoundStep> AxisNumberStep(double low, double high, int pixels, int grid,
                                         double scale) {
  if (!std::isfinite(low) || !std::isfinite(high) || pixels <= 0) return std::nullopt;
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  const TExtended length = std::fabs(static_cast<TExtended>(high) - low) * kAxisNumberSpacing *
                           static_cast<TExtended>(scale) / pixels;
  std::optional<TRoundStep> step = RoundStepAtLeast(length);
  const std::optional<TRoundStep> gridStep = RoundStep(low, high, grid);
  if (step && grid > 0 && gridStep) step = CoarserMultiple(*gridStep, *step);
  return step;
}

bool NeedsExponent(std::span<const std::string> plainTexts) {
  return std::any_of(plainTexts.begin(), plainTexts.end(), [](const std::string& text) {
    const size_t point = text.find('.');
    const size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    return text.size() > 7 || decimals > 2;
  });
}

TReadableAxes LayoutReadableAxes(TDraw2D& draw2d, int grid, std::span<const TPixelBox> avoid,
                                 double scale) {
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  TReadableAxes axes;
  axes.FontHeight = Scaled(kAxisFontHeight, scale);
  axes.PenWidth = Scaled(1, scale);
  axes.TickLength = Scaled(kTickLength, scale);
  const int gap = Scaled(kGap, scale), padding = Scaled(kBandPadding, scale);
  const int width = draw2d.ImageWidth(), height = draw2d.ImageHeight();
  TCanvas& canvas = draw2d.Canvas();
  canvas.SetFontHeight(axes.FontHeight);
  const TPixelMapping mapping = TPixelMapping::Of(draw2d);
  if (!mapping.Valid() || width <= 0 || height <= 0) return axes;

  axes.StepX = AxisNumberStep(draw2d.XMin, draw2d.XMax, width, grid, scale);
  axes.StepY = AxisNumberStep(draw2d.YMin, draw2d.YMax, height, grid, scale);
  const TAxisValues xs = AxisValues(draw2d.XMin, draw2d.XMax, axes.StepX);
  const TAxisValues ys = AxisValues(draw2d.YMin, draw2d.YMax, axes.StepY);
  axes.Exponent = NeedsExponent(xs.Plain) || NeedsExponent(ys.Plain);
  const auto text = [&](const std::optional<TRoundStep>& step, int64_t k) {
    return StepMultipleText(*step, k, axes.Exponent);
  };

  axes.AxisRow = ZeroPixel(draw2d.YMin, draw2d.YMax, mapping.Y(0), height);
  axes.AxisColumn = ZeroPixel(draw2d.XMin, draw2d.XMax, mapping.X(0), width);
  const int tick = axes.TickLength;
  const TTextSize digit = canvas.TextExtent("0");
  if (!axes.AxisRow) {
    const int band = digit.Height + 2 * padding;
    axes.BandX = {0, height - band, width, height};
  }
  int64_t widestY = digit.Width;
  for (const int64_t k : ys.Indices) {
    widestY = std::max<int64_t>(widestY, canvas.TextExtent(text(axes.StepY, k)).Width);
  }
  if (!axes.AxisColumn) axes.BandY = {0, 0, widestY + 2 * padding, height};
  // The y axis's numbers go on its left, or all on its right where the left has no room for
  // them; the ticks then stay on the left, so that none reads as a minus sign.
  axes.NumbersRightOfAxisY = axes.AxisColumn && *axes.AxisColumn - tick - gap - widestY < 0;
  const auto besideAxisY = [&](int64_t textWidth) {
    return axes.NumbersRightOfAxisY ? *axes.AxisColumn + tick + gap
                                    : *axes.AxisColumn - tick - gap - textWidth;
  };

  // The x axis's numbers go under it, or over it where the picture ends under it.
  const bool numbersOverAxisX = axes.AxisRow && *axes.AxisRow + tick + gap + digit.Height > height;
  const auto besideAxisX = [&](int64_t textHeight) {
    return numbersOverAxisX ? *axes.AxisRow - tick - gap - textHeight : *axes.AxisRow + tick + gap;
  };

  // The names first, at the far ends: right of the x axis, on the other side from its numbers
  // where there is room, and top of the y axis.
  TPlaces places(width, height, gap);
  for (const TPixelBox& box : avoid) places.Take(box);
  const TTextSize nameX = canvas.TextExtent("x"), nameY = canvas.TextExtent("y");
  axes.NameX = {"x", 0, true, {}};
  if (axes.AxisRow) {
    int64_t top = *axes.AxisRow - tick - gap - nameX.Height;
    if (top < 0 || numbersOverAxisX) top = *axes.AxisRow + tick + gap;
    if (top + nameX.Height > height) top = *axes.AxisRow - tick - gap - nameX.Height;
    axes.NameX.Box = BoxAt(width - padding - nameX.Width, top, nameX);
  } else {
    axes.NameX.Box = BoxAt(width - padding - nameX.Width, axes.BandX.Top + padding, nameX);
  }
  axes.NameY = {"y", 0, false, {}};
  if (axes.AxisColumn) {
    int64_t left = *axes.AxisColumn + tick + gap;
    if (left + nameY.Width > width) left = *axes.AxisColumn - tick - gap - nameY.Width;
    axes.NameY.Box = BoxAt(left, padding, nameY);
  } else {
    axes.NameY.Box = BoxAt(axes.BandY.Right - padding - nameY.Width, padding, nameY);
  }
  places.Take(axes.NameX.Box);
  places.Take(axes.NameY.Box);

  // Where the axes cross, one 0 below and left of the origin stands for both.
  const bool origin = axes.AxisRow && axes.AxisColumn;
  if (origin) {
    const TPixelBox zero = BoxAt(besideAxisY(digit.Width), besideAxisX(digit.Height), digit);
    if (places.TakeIfFree(zero)) axes.Numbers.push_back({"0", 0, true, zero});
  }

  // The numbers of one axis, each where boxOf puts it beside its pixel, kept where it is free
  // and off the other axis's band.
  const auto placeNumbers = [&](const TAxisValues& values, const std::optional<TRoundStep>& step,
                                bool onXAxis, auto boxOf) {
    const std::optional<int32_t>& shown = onXAxis ? axes.AxisRow : axes.AxisColumn;
    std::vector<int32_t>& ticks = onXAxis ? axes.TicksX : axes.TicksY;
    for (size_t i = 0; i < values.Values.size(); ++i) {
      const double value = values.Values[i];
      const std::optional<int32_t> pixel =
          onXAxis ? OnPicture(mapping.X(value), width) : OnPicture(mapping.Y(value), height);
      if (!pixel) continue;
      if (shown) ticks.push_back(*pixel);
      if (origin && value == 0) continue;
      const std::string written = text(step, values.Indices[i]);
      const TPixelBox box = boxOf(*pixel, canvas.TextExtent(written));
      if (places.TakeIfFree(box, onXAxis ? axes.BandY : axes.BandX)) {
        axes.Numbers.push_back({written, value, onXAxis, box});
      }
    }
  };
  // The x axis's numbers under it (over it at the picture's foot), or on its band; a number at
  // an end of the picture is moved inside it, by half its size at most.
  placeNumbers(xs, axes.StepX, true, [&](int32_t column, TTextSize size) {
    const int64_t top = axes.AxisRow ? besideAxisX(size.Height) : axes.BandX.Top + padding;
    return BoxAt(std::clamp<int64_t>(column - size.Width / 2, 0, std::max(0, width - size.Width)),
                 top, size);
  });
  // The y axis's numbers beside it, or on its band.
  placeNumbers(ys, axes.StepY, false, [&](int32_t row, TTextSize size) {
    const int64_t left =
        axes.AxisColumn ? besideAxisY(size.Width) : axes.BandY.Right - padding - size.Width;
    return BoxAt(left,
                 std::clamp<int64_t>(row - size.Height / 2, 0, std::max(0, height - size.Height)),
                 size);
  });
  return axes;
}

void DrawReadableAxes(TDraw2D& draw2d, const TReadableAxes& axes) {
  TCanvas& canvas = draw2d.Canvas();
  const int width = draw2d.ImageWidth(), height = draw2d.ImageHeight();
  canvas.SetPenWidth(1);
  canvas.SetPenColor(kPinnedBandColor);
  canvas.SetBrushColor(kPinnedBandColor);
  for (const TPixelBox* band : {&axes.BandX, &axes.BandY}) {
    if (band->IsEmpty()) continue;
    canvas.Rectangle(static_cast<int32_t>(band->Left), static_cast<int32_t>(band->Top),
                     static_cast<int32_t>(band->Right), static_cast<int32_t>(band->Bottom));
  }

  canvas.SetPenColor(kReadableAxisColor);
  canvas.SetPenWidth(axes.PenWidth);
  const int tick = axes.TickLength;
  if (axes.AxisRow) {
    canvas.MoveTo(0, *axes.AxisRow);
    canvas.LineTo(width, *axes.AxisRow);
    for (const int32_t column : axes.TicksX) {
      canvas.MoveTo(column, *axes.AxisRow - tick);
      canvas.LineTo(column, *axes.AxisRow + tick + 1);
    }
  }
  if (axes.AxisColumn) {
    canvas.MoveTo(*axes.AxisColumn, 0);
    canvas.LineTo(*axes.AxisColumn, height);
    const int32_t tickEnd =
        axes.NumbersRightOfAxisY ? *axes.AxisColumn + 1 : *axes.AxisColumn + tick + 1;
    for (const int32_t row : axes.TicksY) {
      canvas.MoveTo(*axes.AxisColumn - tick, row);
      canvas.LineTo(tickEnd, row);
    }
  }

  // A number beside its axis is dark on white; a pinned one grey on its band.
  canvas.SetFontHeight(axes.FontHeight);
  const auto write = [&](const TAxisNumber& number) {
    const bool pinned = number.OnXAxis ? !axes.AxisRow : !axes.AxisColumn;
    canvas.SetFontColor(pinned ? kPinnedNumberColor : kNumberColor);
    canvas.SetBrushColor(pinned ? kPinnedBandColor : kWhite);
    canvas.TextOut(static_cast<int32_t>(number.Box.Left), static_cast<int32_t>(number.Box.Top),
                   number.Text);
  };
  write(axes.NameX);
  write(axes.NameY);
  for (const TAxisNumber& number : axes.Numbers) write(number);
  canvas.SetBrushColor(kWhite);
  draw2d.Window().PictureChanged();
}
