// The plot window's state, its mapping from the plane to pixels and its drawing primitives.
#include "plot/draw2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "canvas/color.h"
#include "fp/extended.h"
#include "plot/headless_plot_window.h"

TDraw2D::TDraw2D() : TDraw2D(std::make_unique<THeadlessPlotWindow>()) {}

TDraw2D::TDraw2D(std::unique_ptr<TPlotWindow> owned) : TDraw2D(*owned) {
  OwnedWindow_ = std::move(owned);
}

TDraw2D::TDraw2D(TPlotWindow& window) : Window_(window), Canvas_(Picture_) {
  Window_.Place(263, 107);
  Window_.SetClientSize(kClassicPictureSize, kClassicPictureSize);
  Window_.SetCaption("2D - Curves");
}

TDraw2D::~TDraw2D() = default;

void TDraw2D::SetPicture(int width, int height) {
  const TPictureChange change(Window_);
  ImageWidth_ = std::max(width, 0);
  ImageHeight_ = std::max(height, 0);
  Picture_.SetSize(ImageWidth_, ImageHeight_);
  Window_.Show();
}

void TDraw2D::CopyPictureAndState(const TDraw2D& other) {
  const TPictureChange change(Window_);
  static_cast<TPlotState&>(*this) = other;
  ImageWidth_ = other.ImageWidth_;
  ImageHeight_ = other.ImageHeight_;
  LineScale_ = other.LineScale_;
  Picture_ = other.Picture_;
  const TCanvas& from = other.Canvas_;
  Canvas_.SetPenColor(from.PenColor());
  Canvas_.SetPenWidth(from.PenWidth());
  Canvas_.SetBrushColor(from.BrushColor());
  Canvas_.SetFontColor(from.FontColor());
  Canvas_.SetFontHeight(from.FontHeight());
}

void TDraw2D::SetScale(double X1, double X2, double Y1, double Y2) {
  // Each field is stored before the next is computed, so a fault leaves the earlier ones set.
  ScaleX = StoreDouble(DivideExtended(ImageWidth_, static_cast<TExtended>(X2) - X1));
  ScaleY = StoreDouble(DivideExtended(ImageHeight_, static_cast<TExtended>(Y2) - Y1));
  ShiftX = StoreDouble(-static_cast<TExtended>(X1) * ScaleX);
  ShiftY = StoreDouble(static_cast<TExtended>(Y2) * ScaleY);
}

TPixelMapping TPixelMapping::Of(const TDraw2D& draw2d) {
  return TPixelMapping{draw2d.ScaleX, draw2d.ScaleY,       draw2d.ShiftX,
                       draw2d.ShiftY, draw2d.ImageWidth(), draw2d.ImageHeight()};
}

int32_t TDraw2D::PixelX(double x) const {
  return RoundToInt32(TPixelMapping::Of(*this).X(x));
}

int32_t TDraw2D::PixelY(double y) const {
  return RoundToInt32(TPixelMapping::Of(*this).Y(y));
}

void TDraw2D::ClearPicture(uint8_t red, uint8_t green, uint8_t blue) {
  const TPictureChange change(Window_);
  const TColorRef color = RGBColor(red, green, blue);
  Canvas_.SetPenColor(color);
  Canvas_.SetBrushColor(color);
  Canvas_.Rectangle(0, 0, ImageWidth_, ImageHeight_);
}

void TDraw2D::Segment(TPoint3 P, TPoint3 Q, uint8_t red, uint8_t green, uint8_t blue) {
  const TPictureChange change(Window_);
  Canvas_.SetPenColor(RGBColor(red, green, blue));
  const int32_t x1 = PixelX(P.x);
  const int32_t y1 = PixelY(P.y);
  Canvas_.MoveTo(x1, y1);
  const int32_t x2 = PixelX(Q.x);
  const int32_t y2 = PixelY(Q.y);
  Canvas_.LineTo(x2, y2);
}

void TDraw2D::LineX(double X1, double X2, double Y, uint8_t red, uint8_t green, uint8_t blue) {
  Segment(TPoint3{X1, Y}, TPoint3{X2, Y}, red, green, blue);
}

void TDraw2D::LineY(double Y1, double Y2, double X, uint8_t red, uint8_t green, uint8_t blue) {
  Segment(TPoint3{X, Y1}, TPoint3{X, Y2}, red, green, blue);
}

void TDraw2D::Polyline(const TPoints& points, uint16_t count, uint8_t red, uint8_t green,
                       uint8_t blue) {
  const TPictureChange change(Window_);
  Canvas_.SetPenColor(RGBColor(red, green, blue));
  const int last = std::min<int>(count, kPointCount);
  const auto hasValue = [](const TPoint3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
  };
  // A point without a value (the engine's NaN) lifts the pen rather than ending the picture
  // with a fault; the next point with a value starts a new line.
  bool penDown = false;
  for (int i = 0; i < last; ++i) {
    if (!hasValue(points[i])) {
      penDown = false;
      continue;
    }
    const int32_t x = PixelX(points[i].x);
    const int32_t y = PixelY(points[i].y);
    if (penDown) {
      Canvas_.LineTo(x, y);
      continue;
    }
    Canvas_.MoveTo(x, y);
    penDown = true;
    // A point whose neighbours in the line both lack a value starts no segment: it shows as a
    // dot rather than not at all. A line of one point stays a mere move.
    if (last > 1 && (i + 1 == last || !hasValue(points[i + 1]))) Canvas_.Dot(x, y);
  }
}

void TDraw2D::TriangleOutline(TPoint3 A, TPoint3 B, TPoint3 C, uint8_t red, uint8_t green,
                              uint8_t blue) {
  Segment(A, B, red, green, blue);
  Segment(B, C, red, green, blue);
  Segment(C, A, red, green, blue);
}
