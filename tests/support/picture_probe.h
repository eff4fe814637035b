// A check of a whole picture against the lines and texts that belong on it.
#pragma once

#include <string>
#include <vector>

#include "canvas/bitmap.h"
#include "canvas/color.h"
#include "tests/support/pixels.h"

constexpr TColorRef kWhite = RGBColor(255, 255, 255);
constexpr TColorRef kRed = RGBColor(255, 0, 0);
// A brush colour that shows where a text's box lies, which a white brush on white would not.
constexpr TColorRef kMarkerBrush = RGBColor(0, 0, 255);

// A horizontal or vertical run of pixels, both ends included, in any order.
struct TPixelRun {
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
};

// A TextOut call: text with the top-left corner of its box at (X, Y).
struct TTextCall {
  std::string Text;
  int X = 0;
  int Y = 0;
};

// What a picture should hold: lines in one colour and texts written in order with a brush, font
// colour and font height, on a background.
struct TExpectedPicture {
  std::vector<TPixelRun> Lines;
  TColorRef LineColor = kRed;
  std::vector<TTextCall> Texts;
  TColorRef Brush = kMarkerBrush;
  TColorRef FontColor = kRed;
  int FontHeight = 10;
  TColorRef Background = kWhite;
};

// Checks every pixel: inside the texts' boxes the picture holds what the texts written in order
// leave there (so a later text covers an earlier one); outside them the line pixels have the
// line colour and all others the background. Reports the first few differences.
void ExpectPicture(const TBitmap& picture, const TExpectedPicture& expected);
