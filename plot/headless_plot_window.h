// A plot window without a display: it records what it was told, for tests and the command line.
#pragma once

#include <string>

#include "plot/plot_window.h"

// Starts hidden at (0, 0) with a 0 x 0 client area and an empty caption; every operation only
// stores its arguments.
class THeadlessPlotWindow final : public TPlotWindow {
 public:
  void Show() override { Visible_ = true; }
  void Place(int left, int top) override {
    Left_ = left;
    Top_ = top;
  }
  void SetClientSize(int width, int height) override {
    Width_ = width;
    Height_ = height;
  }
  void SetCaption(const std::string& caption) override { Caption_ = caption; }
  void PictureChanged() override { ++PictureChanges_; }

  bool Visible() const { return Visible_; }
  int Left() const { return Left_; }
  int Top() const { return Top_; }
  int Width() const { return Width_; }
  int Height() const { return Height_; }
  const std::string& Caption() const { return Caption_; }
  // How many times the picture was reported changed.
  long PictureChanges() const { return PictureChanges_; }

 private:
  bool Visible_ = false;
  int Left_ = 0;
  int Top_ = 0;
  int Width_ = 0;
  int Height_ = 0;
  std::string Caption_;
  long PictureChanges_ = 0;
};
