// Drawing on a TBitmap: pen, brush and font settings, move to, line to, rectangle and text out.
//
// Conventions: coordinates are pixels, x to the right, y down, any signed 32-bit value;
// everything is clipped at the bitmap's edges without visiting pixels outside it.
// A line excludes its end point; a rectangle excludes its right column and bottom row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "canvas/bitmap.h"
#include "canvas/color.h"

class TFont;

struct TTextSize {
  int Width = 0;
  int Height = 0;
};

class TCanvas {
 public:
  // Draws on bitmap, which must outlive the canvas. Pen: black, width 1; brush: white;
  // font: black, height 10; current point (0, 0).
  explicit TCanvas(TBitmap& bitmap);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TBitmap& Bitmap() { return *Bitmap_; }

  void SetPenColor(TColorRef color) { PenColor_ = color; }
  void SetPenWidth(int width) { PenWidth_ = width; }
  void SetBrushColor(TColorRef color) { BrushColor_ = color; }
  void SetFontColor(TColorRef color) { FontColor_ = color; }
  // Height of the character cell in pixels, internal leading included.
  void SetFontHeight(int height) { FontHeight_ = height; }
  TColorRef PenColor() const { return PenColor_; }
  int PenWidth() const { return PenWidth_; }
  TColorRef BrushColor() const { return BrushColor_; }
  TColorRef FontColor() const { return FontColor_; }
  int FontHeight() const { return FontHeight_; }

  void MoveTo(int32_t x, int32_t y);
  // Draws with the pen from the current point to (x, y), (x, y) itself excluded, and makes
  // (x, y) the current point.
  void LineTo(int32_t x, int32_t y);
  // Fills (x1, y1) .. (x2, y2) with the brush and outlines it with the pen; column x2 and row y2
  // are excluded.
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Writes text with its top-left corner at (x, y): the text's box is filled with the brush,
  // then the glyphs are drawn in the font colour.
  void TextOut(int32_t x, int32_t y, const std::string& text);
  // The size of the box that TextOut fills for text at the current font height.
  TTextSize TextExtent(const std::string& text);

 private:
  TBitmap* Bitmap_;
  TColorRef PenColor_ = RGBColor(0, 0, 0);
  int PenWidth_ = 1;
  TColorRef BrushColor_ = RGBColor(255, 255, 255);
  TColorRef FontColor_ = RGBColor(0, 0, 0);
  int FontHeight_ = 10;
  int32_t CurrentX_ = 0;
  int32_t CurrentY_ = 0;
};
