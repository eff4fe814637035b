// The plot window: its picture, its plot state, the mapping from the plane to pixels, the
// drawing primitives and the two labelled axes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "canvas/bitmap.h"
#include "canvas/canvas.h"
#include "formula/formula_code.h"
#include "plot/picture_scale.h"
#include "plot/pixel_mapping.h"
#include "plot/plot_state.h"
#include "plot/plot_window.h"
#include "plot/point3.h"

// Arithmetic: every intermediate result is extended precision (TExtended); the fields below and
// the axes' tick unit and tick coordinates are rounded to double where they are stored. Pixels are
// the nearest signed 32-bit integers, ties to even. Floating-point faults are thrown as TFloatFault
// where they happen; what was drawn and stored before the fault stays.
class TDraw2D : public TPlotState {
 public:
  // A plot window with an owned headless frame.
  TDraw2D();
  // A plot window in the frame window, which must outlive it. Applies the window's layout:
  // caption "2D - Curves", top-left corner (263, 107), client area 500 x 500; the picture stays
  // empty (0 x 0) until SetPicture.
  explicit TDraw2D(TPlotWindow& window);
  ~TDraw2D();
  TDraw2D(const TDraw2D&) = delete;
  TDraw2D& operator=(const TDraw2D&) = delete;

  // The picture (24 bits per pixel) and the canvas that draws on it; pen width, font height and
  // the other canvas settings persist between calls.
  TBitmap& Picture() { return Picture_; }
  const TBitmap& Picture() const { return Picture_; }
  TCanvas& Canvas() { return Canvas_; }
  TPlotWindow& Window() { return Window_; }
  // The size the mapping and ClearPicture work with: 500 x 500 at creation, then SetPicture's.
  int ImageWidth() const { return ImageWidth_; }
  int ImageHeight() const { return ImageHeight_; }
  // The scale of the lines and texts that the Draw and the axes paint (see ScaledPixels): 1 at
  // creation, then SetLineScale's. Scaled gives a length of the classic picture at this scale.
  double LineScale() const { return LineScale_; }
  void SetLineScale(double scale) { LineScale_ = scale; }
  int Scaled(int pixels) const { return ScaledPixels(pixels, LineScale_); }
  // Makes the plot state, the picture with its size and line scale and the canvas's pen, brush
  // and font those of other, and tells the window: a Draw done on a headless plot window is
  // handed over whole.
  void CopyPictureAndState(const TDraw2D& other);

  // Sizes the picture to width x height (negative counts as 0) and makes the window visible.
  // The new picture's pixels are undefined until ClearPicture.
  void SetPicture(int width, int height);
  // Maps x in [X1, X2] to columns 0 ... W and y in [Y1, Y2] to rows H ... 0, storing ScaleX,
  // ScaleY, ShiftX, ShiftY in this order. X2 = X1 or Y2 = Y1 raises DivisionByZero at that field
  // (the fields before it stay stored); a reversed window mirrors the picture.
  void SetScale(double X1, double X2, double Y1, double Y2);
  // The pixel column of x and the pixel row of y: TPixelMapping's, rounded. Raise InvalidOperation
  // when the value is not finite or its nearest integer lies outside the signed 32-bit range.
  int32_t PixelX(double x) const;
  int32_t PixelY(double y) const;

  // Paints the whole picture in the colour and leaves pen and brush in it; the brush is the
  // background of every later text.
  void ClearPicture(uint8_t red, uint8_t green, uint8_t blue);
  // A line from P to Q (Q's pixel excluded) with the current pen width; z is ignored.
  void Segment(TPoint3 P, TPoint3 Q, uint8_t red, uint8_t green, uint8_t blue);
  // The horizontal line from (X1, Y) to (X2, Y) and the vertical line from (X, Y1) to (X, Y2).
  void LineX(double X1, double X2, double Y, uint8_t red, uint8_t green, uint8_t blue);
  void LineY(double Y1, double Y2, double X, uint8_t red, uint8_t green, uint8_t blue);
  // Connected lines through the first count points (count above 801 counts as 801; 0 and 1 draw
  // nothing). A point whose x or y is not finite is left out and breaks the line there; a point
  // with neither neighbour in the line (each lacking a value or beyond its ends) is a dot of the
  // pen's square.
  void Polyline(const TPoints& points, uint16_t count, uint8_t red, uint8_t green, uint8_t blue);
  // The sides A-B, B-C and C-A, each drawn as a Segment.
  void TriangleOutline(TPoint3 A, TPoint3 B, TPoint3 C, uint8_t red, uint8_t green, uint8_t blue);

  // The x axis from X1 to X2 at height Y and the y axis from Y1 to Y2 at X: the axis line, ticks
  // at multiples of a power-of-ten unit, the tick indices as labels and the scale label "*10" with
  // the exponent. The ticks' lengths and the labels' offsets grow with LineScale. Text backgrounds
  // are the brush colour; pen and font colour are left in the colour. A window with X2 <= X1 raises
  // DivisionByZero after the axis line is drawn; a bound 2147483647 or more units from 0 raises
  // InvalidOperation before any tick is drawn.
  void AxisX(double X1, double X2, double Y, uint8_t red, uint8_t green, uint8_t blue);
  void AxisY(double Y1, double Y2, double X, uint8_t red, uint8_t green, uint8_t blue);
  // The power of ten of the tick unit that AxisX or AxisY gives an axis from low to high;
  // nothing where that axis would raise a fault instead (low >= high, or a span too small for
  // any unit).
  static std::optional<int> TickExponent(double low, double high);

  // The formula engine, with this window's VarX ... VarN as the formula's variables; error is the
  // engine's shared error text, with the engine's rules.
  TFormulaCode CompileFormula(const std::string& text, std::string& error) const;
  double EvalFormula(const TFormulaCode& code, std::string& error) const;
  // This window's VarX ... VarN as the formula's variables.
  TFormulaVariables FormulaVariables() const;

 private:
  explicit TDraw2D(std::unique_ptr<TPlotWindow> owned);

  // Tells the window that the picture may have changed when it leaves scope, also on a fault.
  class TPictureChange {
   public:
    explicit TPictureChange(TPlotWindow& window) : Window_(window) {}
    ~TPictureChange() { Window_.PictureChanged(); }
    TPictureChange(const TPictureChange&) = delete;
    TPictureChange& operator=(const TPictureChange&) = delete;

   private:
    TPlotWindow& Window_;
  };

  std::unique_ptr<TPlotWindow> OwnedWindow_;
  TPlotWindow& Window_;
  int ImageWidth_ = kClassicPictureSize;
  int ImageHeight_ = kClassicPictureSize;
  double LineScale_ = 1;
  TBitmap Picture_;
  TCanvas Canvas_;
};
