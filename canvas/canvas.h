// Drawing on a TBitmap: pen, brush and font settings, move to, line to, rectangle and text out.
//
// Conventions: coordinates are pixels, x to the right, y down, any signed 32-bit value;
// everything is clipped at the bitmap's edges without visiting pixels outside it.
// A line excludes its end point; a rectangle excludes its right column and bottom row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "canvas/bitmap.h"
#include "canvas/canvas_recording.h"
#include "canvas/color.h"
#include "canvas/font_file.h"

class TFont;

struct TTextSize {
  int Width = 0;
  int Height = 0;
};

// Pens wider than this draw as this wide; it bounds the work of one line.
inline constexpr int kMaxPenWidth = 1000;

class TCanvas {
 public:
  // Draws on bitmap, which must outlive the canvas. Pen: black, width 1; brush: white;
  // font: black, height 10, the sans-serif face (opened at the first text); current point (0, 0).
  explicit TCanvas(TBitmap& bitmap);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TBitmap& Bitmap() { return *Bitmap_; }
  // Also records each line, dot, rectangle and text in recording, which must outlive the
  // canvas or be replaced first; nullptr (at creation) records nothing.
  void SetRecording(TCanvasRecording* recording) { Recording_ = recording; }
  // Adds item, which the caller painted into the bitmap itself, to the recording, if any.
  void Record(TCanvasItem item) {
    if (Recording_ != nullptr) Recording_->Items.push_back(std::move(item));
  }
  bool Recording() const { return Recording_ != nullptr; }

  void SetPenColor(TColorRef color) { PenColor_ = color; }
  // A pen of width w paints, for every pixel (x, y) of the one-pixel line, the w x w square
  // whose top-left corner is ((x - (w - 1) / 2), (y - (w - 1) / 2)) with integer division: width 2
  // paints each pixel and its right, lower and lower-right neighbours. Widths below 1 draw as 1,
  // widths above kMaxPenWidth as kMaxPenWidth.
  void SetPenWidth(int width) { PenWidth_ = width; }
  void SetBrushColor(TColorRef color) { BrushColor_ = color; }
  void SetFontColor(TColorRef color) { FontColor_ = color; }
  // Height of the character cell in pixels, internal leading included. Heights below 1 write
  // nothing; heights above kMaxFontHeight write as kMaxFontHeight.
  void SetFontHeight(int height) { FontHeight_ = height; }
  // Writes text in the face of file instead of the sans-serif one. A file without a usable face
  // leaves TextOut filling its box, with glyphs of a nominal width and no ink.
  void SetFontFile(const TFontFile& file);
  TColorRef PenColor() const { return PenColor_; }
  int PenWidth() const { return PenWidth_; }
  TColorRef BrushColor() const { return BrushColor_; }
  TColorRef FontColor() const { return FontColor_; }
  int FontHeight() const { return FontHeight_; }

  void MoveTo(int32_t x, int32_t y);
  // Draws with the pen from the current point to (x, y), (x, y) itself excluded, and makes
  // (x, y) the current point. The one-pixel line is the classic integer line (TLineSteps).
  void LineTo(int32_t x, int32_t y);
  // Paints the pen's square at pixel (x, y), the square a line paints at each of its pixels, and
  // makes (x, y) the current point: a point that no line passes through still shows.
  void Dot(int32_t x, int32_t y);
  // Fills (x1, y1) .. (x2, y2) with the brush and outlines it with the pen; column x2 and row y2
  // are excluded. Reversed corners are swapped first; an empty rectangle draws nothing. The
  // outline is a frame of the pen width inside the rectangle. The current point is unchanged.
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Writes text with its top-left corner at (x, y): the text's box (TextExtent) is filled with
  // the brush, then the glyphs are drawn in the font colour, hinted and monochrome, so every
  // pixel of the box is either the brush or the font colour; ink outside the box is cut off.
  // The text is read as UTF-8, malformed bytes as U+FFFD; no kerning.
  void TextOut(int32_t x, int32_t y, const std::string& text);
  // The size of the box that TextOut fills for text at the current font height: the sum of the
  // characters' advances (at most INT32_MAX) by the cell height.
  TTextSize TextExtent(const std::string& text);

 private:
  TFont& Font();
  int CellHeight() const;
  // Sum of the advances of text, counting only until it reaches limit.
  int64_t TextWidth(const std::string& text, int height, int64_t limit);

  TBitmap* Bitmap_;
  TColorRef PenColor_ = RGBColor(0, 0, 0);
  int PenWidth_ = 1;
  TColorRef BrushColor_ = RGBColor(255, 255, 255);
  TColorRef FontColor_ = RGBColor(0, 0, 0);
  int FontHeight_ = 10;
  int32_t CurrentX_ = 0;
  int32_t CurrentY_ = 0;
  std::unique_ptr<TFont> Font_;
  TCanvasRecording* Recording_ = nullptr;
};
