// The canvas operations: clipped lines, rectangles and text boxes on a 24-bit bitmap.
#include "canvas/canvas.h"

#include <algorithm>
#include <cstring>

#include "canvas/font.h"
#include "canvas/line_steps.h"
#include "canvas/utf8.h"

namespace {

void PutPixel(TBitmap& bitmap, int64_t x, int64_t y, TColorRef color) {
  uint8_t* pixel = bitmap.Row(static_cast<int>(y)) + static_cast<size_t>(x) * 3;
  pixel[0] = RedOf(color);
  pixel[1] = GreenOf(color);
  pixel[2] = BlueOf(color);
}

}  // namespace

TCanvas::TCanvas(TBitmap& bitmap) : Bitmap_(&bitmap) {}

TCanvas::~TCanvas() = default;

void TCanvas::SetFontFile(const TFontFile& file) {
  Font_ = std::make_unique<TFont>(file);
}

TFont& TCanvas::Font() {
  if (!Font_) Font_ = TFont::SansSerif();
  return *Font_;
}

int TCanvas::CellHeight() const {
  return std::min(FontHeight_, kMaxFontHeight);
}

void TCanvas::FillBox(int64_t left, int64_t top, int64_t right, int64_t bottom, TColorRef color) {
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, Bitmap_->Width());
  bottom = std::min<int64_t>(bottom, Bitmap_->Height());
  if (left >= right || top >= bottom) return;
  uint8_t* first = Bitmap_->Row(static_cast<int>(top)) + left * 3;
  for (int64_t x = 0; x < right - left; ++x) {
    first[x * 3] = RedOf(color);
    first[x * 3 + 1] = GreenOf(color);
    first[x * 3 + 2] = BlueOf(color);
  }
  const size_t bytes = static_cast<size_t>(right - left) * 3;
  for (int64_t y = top + 1; y < bottom; ++y) {
    std::memcpy(Bitmap_->Row(static_cast<int>(y)) + left * 3, first, bytes);
  }
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
  CurrentX_ = x;
  CurrentY_ = y;
}

void TCanvas::LineTo(int32_t x, int32_t y) {
  const int32_t fromX = CurrentX_;
  const int32_t fromY = CurrentY_;
  CurrentX_ = x;
  CurrentY_ = y;
  const int64_t width = std::clamp(PenWidth_, 1, kMaxPenWidth);
  const int64_t before = (width - 1) / 2;
  const int64_t after = width - 1 - before;
  // The line pixels whose square reaches into the bitmap.
  const TPixelBox box{-after, -after, Bitmap_->Width() + before, Bitmap_->Height() + before};
  TLineSteps steps(fromX, fromY, x, y, box);
  if (steps.Count() == 0) return;
  if (width == 1) {
    for (int64_t i = 0;; ++i) {
      PutPixel(*Bitmap_, steps.X(), steps.Y(), PenColor_);
      if (i + 1 == steps.Count()) break;
      steps.Advance();
    }
    return;
  }
  FillBox(steps.X() - before, steps.Y() - before, steps.X() + after + 1, steps.Y() + after + 1,
          PenColor_);
  // Each further square differs from the one before by at most its leading column and row.
  const int64_t bitmapWidth = Bitmap_->Width();
  const int64_t bitmapHeight = Bitmap_->Height();
  for (int64_t i = 1; i < steps.Count(); ++i) {
    const int64_t previousX = steps.X();
    const int64_t previousY = steps.Y();
    steps.Advance();
    const int64_t left = steps.X() - before;
    const int64_t top = steps.Y() - before;
    if (steps.X() != previousX) {
      const int64_t column = steps.X() > previousX ? left + width - 1 : left;
      if (column >= 0 && column < bitmapWidth) {
        const int64_t last = std::min(top + width, bitmapHeight);
        for (int64_t row = std::max<int64_t>(top, 0); row < last; ++row) {
          PutPixel(*Bitmap_, column, row, PenColor_);
        }
      }
    }
    if (steps.Y() != previousY) {
      const int64_t row = steps.Y() > previousY ? top + width - 1 : top;
      if (row >= 0 && row < bitmapHeight) {
        const int64_t last = std::min(left + width, bitmapWidth);
        for (int64_t column = std::max<int64_t>(left, 0); column < last; ++column) {
          PutPixel(*Bitmap_, column, row, PenColor_);
        }
      }
    }
  }
}

void TCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  // A frame wider than half the rectangle covers all of it, and never more.
  const int64_t pen = std::max(PenWidth_, 1);
  const int64_t innerLeft = std::min<int64_t>(x1 + pen, x2);
  const int64_t innerTop = std::min<int64_t>(y1 + pen, y2);
  const int64_t innerRight = std::max<int64_t>(int64_t{x2} - pen, innerLeft);
  const int64_t innerBottom = std::max<int64_t>(int64_t{y2} - pen, innerTop);
  FillBox(x1, y1, x2, innerTop, PenColor_);
  FillBox(x1, innerBottom, x2, y2, PenColor_);
  FillBox(x1, innerTop, innerLeft, innerBottom, PenColor_);
  FillBox(innerRight, innerTop, x2, innerBottom, PenColor_);
  FillBox(innerLeft, innerTop, innerRight, innerBottom, BrushColor_);
}

int64_t TCanvas::TextWidth(const std::string& text, int height, int64_t limit) {
  TFont& font = Font();
  int64_t width = 0;
  for (size_t pos = 0; pos < text.size() && width < limit;) {
    width += font.Glyph(NextCharacter(text, pos), height).Advance;
  }
  return width;
}

TTextSize TCanvas::TextExtent(const std::string& text) {
  const int height = CellHeight();
  if (height < 1) return {};
  return {static_cast<int>(std::min<int64_t>(TextWidth(text, height, INT32_MAX), INT32_MAX)),
          height};
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  const int height = CellHeight();
  if (height < 1) return;
  const int64_t right = x + TextWidth(text, height, int64_t{Bitmap_->Width()} - x);
  const int64_t bottom = int64_t{y} + height;
  FillBox(x, y, right, bottom, BrushColor_);

  // Ink is drawn only where the box and the bitmap overlap.
  const int64_t clipLeft = std::max<int64_t>(x, 0);
  const int64_t clipTop = std::max<int64_t>(y, 0);
  const int64_t clipRight = std::min<int64_t>(right, Bitmap_->Width());
  const int64_t clipBottom = std::min<int64_t>(bottom, Bitmap_->Height());
  if (clipLeft >= clipRight || clipTop >= clipBottom) return;
  TFont& font = Font();
  const int64_t baseline = int64_t{y} + font.Baseline(height);
  int64_t pen = x;
  // A glyph's ink may start left of its pen position, but never by a whole cell height.
  for (size_t pos = 0; pos < text.size() && pen < clipRight + height;) {
    const TGlyph& glyph = font.Glyph(NextCharacter(text, pos), height);
    const int64_t inkLeft = pen + glyph.Left;
    const int64_t inkTop = baseline - glyph.Top;
    pen += glyph.Advance;
    const int64_t fromColumn = std::max<int64_t>(clipLeft - inkLeft, 0);
    const int64_t toColumn = std::min<int64_t>(clipRight - inkLeft, glyph.Width);
    const int64_t fromRow = std::max<int64_t>(clipTop - inkTop, 0);
    const int64_t toRow = std::min<int64_t>(clipBottom - inkTop, glyph.Rows);
    for (int64_t row = fromRow; row < toRow; ++row) {
      const uint8_t* ink = glyph.Ink.data() + row * glyph.Width;
      for (int64_t column = fromColumn; column < toColumn; ++column) {
        if (ink[column] != 0) PutPixel(*Bitmap_, inkLeft + column, inkTop + row, FontColor_);
      }
    }
  }
}
