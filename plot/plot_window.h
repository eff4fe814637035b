// The window operations that the plot window's state and drawing need from a toolkit.
#pragma once

#include <string>

// The frame around the picture. TDraw2D drives it; a toolkit window or the headless recorder
// implements it. No operation may throw.
class TPlotWindow {
 public:
  virtual ~TPlotWindow();

  // Makes the window visible; nothing changes if it is visible already.
  virtual void Show() = 0;
  // Moves the window's top-left corner to (left, top) in screen pixels.
  virtual void Place(int left, int top) = 0;
  // Sizes the window so that its client area is width x height pixels.
  virtual void SetClientSize(int width, int height) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The picture's pixels or size have changed; a toolkit window repaints from TDraw2D::Picture().
  virtual void PictureChanged() {}
};
