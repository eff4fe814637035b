// The canvas operations: clipped lines, rectangles and text boxes on a 24-bit bitmap.
#include "canvas/canvas.h"

#include <algorithm>

#include "canvas/font.h"
#include "canvas/pixel_paint.h"
#include "text/utf8.h"

TCanvas::TCanvas(TBitmap& bitmap) : Bitmap_(&bitmap) {}

TCanvas::~TCanvas() = default;

void TCanvas::SetFontFile(const TFontFile& file) {
  Font_ = std::make_unique<TFont>(file);
}

TFont& TCanvas::Font() {
  // The face is opened by the first text call, not at construction; SetFontFile replaces it at any
  // time.
  if (!Font_) Font_ = TFont::SansSerif();
  return *Font_;
}

int TCanvas::CellHeight() const {
  // Only the upper bound is applied; a height below 1 stays as it is and makes the text calls do
  // nothing.
  return std::min(FontHeight_, kMaxFontHeight);
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
  CurrentX_ = x;
  CurrentY_ = y;
}

void TCanvas::LineTo(int32_t x, int32_t y) {
  // The current point moves to (x, y) whatever is painted, so a chain of LineTo calls continues
  // from each end; the recorded width is the clamped one.
  const int32_t fromX = CurrentX_;
  const int32_t fromY = CurrentY_;
  CurrentX_ = x;
  CurrentY_ = y;
  const int width = std::clamp(PenWidth_, 1, kMaxPenWidth);
  PaintLine(*Bitmap_, fromX, fromY, x, y, width, PenColor_);
  if (Recording_ != nullptr) {
    Recording_->Items.push_back({.Kind = TCanvasItem::TKind::Line,
                                 .X1 = fromX,
                                 .Y1 = fromY,
                                 .X2 = x,
                                 .Y2 = y,
                                 .Color = PenColor_,
                                 .Width = width});
  }
}

void TCanvas::Dot(int32_t x, int32_t y) {
  CurrentX_ = x;
  CurrentY_ = y;
  const int width = std::clamp(PenWidth_, 1, kMaxPenWidth);
  PaintPenSquare(*Bitmap_, x, y, width, PenColor_);
  if (Recording_ != nullptr) {
    Recording_->Items.push_back(
        {.Kind = TCanvasItem::TKind::Dot, .X1 = x, .Y1 = y, .Color = PenColor_, .Width = width});
  }
}

void TCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // A rectangle of zero width or height returns before anything is recorded or painted.
  if (x1 == x2 || y1 == y2) return;
  // Pen widths are raised to 1 here but not capped at kMaxPenWidth, both in the record and in the
  // frame below.
  if (Recording_ != nullptr) {
    Recording_->Items.push_back({.Kind = TCanvasItem::TKind::Rectangle,
                                 .X1 = x1,
                                 .Y1 = y1,
                                 .X2 = x2,
                                 .Y2 = y2,
                                 .Color = PenColor_,
                                 .Fill = BrushColor_,
                                 .Width = std::max(PenWidth_, 1)});
  }
  // The frame and the inside together cover the rectangle exactly once.
  if (PenColor_ == BrushColor_) {
    FillBox(*Bitmap_, {x1, y1, x2, y2}, PenColor_);
    return;
  }
  // A frame wider than half the rectangle covers all of it, and never more.
  const int64_t pen = std::max(PenWidth_, 1);
  // Computed in 64 bits so that x1 + pen cannot overflow. With x1 = 0 and x2 = 10, pen 3 gives
  // inner columns 3 to 7; pen 6 gives innerLeft 6 and innerRight max(4, 6) = 6, an empty inside.
  const int64_t innerLeft = std::min<int64_t>(x1 + pen, x2);
  const int64_t innerTop = std::min<int64_t>(y1 + pen, y2);
  const int64_t innerRight = std::max<int64_t>(int64_t{x2} - pen, innerLeft);
  const int64_t innerBottom = std::max<int64_t>(int64_t{y2} - pen, innerTop);
  // The top and bottom bands span the full width and the side bands only the rows between them, so
  // the five boxes never overlap.
  FillBox(*Bitmap_, {x1, y1, x2, innerTop}, PenColor_);
  FillBox(*Bitmap_, {x1, innerBottom, x2, y2}, PenColor_);
  FillBox(*Bitmap_, {x1, innerTop, innerLeft, innerBottom}, PenColor_);
  FillBox(*Bitmap_, {innerRight, innerTop, x2, innerBottom}, PenColor_);
  FillBox(*Bitmap_, {innerLeft, innerTop, innerRight, innerBottom}, BrushColor_);
}

int64_t TCanvas::TextWidth(const std::string& text, int height, int64_t limit) {
  TFont& font = Font();
  int64_t width = 0;
  // The loop stops once width reaches limit, so the result exceeds limit by less than one advance
  // and a long text costs only the glyphs it needs; NextCharacter moves pos past each character.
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
  // With the room left before the right edge as the limit, the box reaches that edge whenever the
  // text is wide enough; if x is at or past the edge, the width is 0. The record holds this box,
  // not TextExtent's.
  const TPixelBox box{x, y, x + TextWidth(text, height, int64_t{Bitmap_->Width()} - x),
                      int64_t{y} + height};
  FillBox(*Bitmap_, box, BrushColor_);
  if (Recording_ != nullptr) {
    Recording_->Items.push_back({.Kind = TCanvasItem::TKind::Text,
                                 .X1 = box.Left,
                                 .Y1 = box.Top,
                                 .X2 = box.Right,
                                 .Y2 = box.Bottom,
                                 .Color = FontColor_,
                                 .Fill = BrushColor_,
                                 .Width = height,
                                 .Baseline = int64_t{y} + Font().Baseline(height),
                                 .Text = text});
  }

  // Ink is drawn only where the box and the bitmap overlap.
  const TPixelBox clip = box.Intersected(Bitmap_->Bounds());
  // With nothing visible, the brush fill and the record above have still been done.
  if (clip.IsEmpty()) return;
  TFont& font = Font();
  const TRgb color = Rgb(FontColor_);
  const int64_t baseline = int64_t{y} + font.Baseline(height);
  int64_t pen = x;
  // A glyph's ink may start left of its pen position, but never by a whole cell height.
  for (size_t pos = 0; pos < text.size() && pen < clip.Right + height;) {
    const TGlyph& glyph = font.Glyph(NextCharacter(text, pos), height);
    const int64_t inkLeft = pen + glyph.Left;
    const int64_t inkTop = baseline - glyph.Top;
    pen += glyph.Advance;
    const TPixelBox ink{inkLeft, inkTop, inkLeft + glyph.Width, inkTop + glyph.Rows};
    const TPixelBox visible = ink.Intersected(clip);
    if (visible.IsEmpty()) continue;
    for (int64_t row = visible.Top; row < visible.Bottom; ++row) {
      // Points at the glyph's coverage byte for the first visible column of this row: the row
      // offset times Width, plus the columns cut off on the left.
      const uint8_t* coverage =
          glyph.Ink.data() + (row - ink.Top) * glyph.Width + (visible.Left - ink.Left);
      uint8_t* pixel = PixelAt(*Bitmap_, visible.Left, row);
      for (int64_t column = visible.Left; column < visible.Right;
           ++column, ++coverage, pixel += 3) {
        // Any nonzero coverage paints the full font colour, so the text stays monochrome.
        if (*coverage != 0) PutPixel(pixel, color);
      }
    }
  }
}
