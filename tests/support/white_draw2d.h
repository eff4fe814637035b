// The plot window as the program starts it, for tests.
#pragma once

#include "plot/draw2d.h"
#include "plot/plot_window.h"

// A plot window with a white 500 x 500 picture, as the program and the command line start one:
// with a headless frame of its own, or in window.
class TWhiteDraw2D : public TDraw2D {
 public:
  TWhiteDraw2D() { MakeWhite(); }
  explicit TWhiteDraw2D(TPlotWindow& window) : TDraw2D(window) { MakeWhite(); }

 private:
  void MakeWhite() {
    SetPicture(500, 500);
    ClearPicture(255, 255, 255);
  }
};
