// The pixels of a one-pixel integer line that fall inside a box, found without walking the rest.
#pragma once

#include <cstdint>

#include "canvas/pixel_box.h"

// A run of consecutive pixels of a line. The line has N = max(|dx|, |dy|) pixels, numbered
// i = 0 .. N - 1 from its start (the end point is not one of them); along the major axis pixel i
// lies i steps from the start, along the minor axis k(i) = floor((2 i M + N - 1) / (2 N)) steps
// with M = min(|dx|, |dy|): the classic Bresenham line, which moves on the minor axis when its
// decision term 2 (i + 1) M - N - 2 N k(i) is positive.
class TLineSteps {
 public:
  // The pixels of the line from (x0, y0) to (x1, y1) that lie inside box, in order from the
  // start; they are always one unbroken run. Any 32-bit coordinates; nothing can overflow.
  TLineSteps(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const TPixelBox& box);
  // All N pixels of the line from (x0, y0) to (x1, y1): the same as with a box that holds both
  // end points, without looking at one. Kept inline, since short lines pay mostly for set-up.
  TLineSteps(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const int64_t dx = int64_t{x1} - x0;
    const int64_t dy = int64_t{y1} - y0;
    const int64_t adx = dx < 0 ? -dx : dx;
    const int64_t ady = dy < 0 ? -dy : dy;
    XMajor_ = adx >= ady;
    StepMajor_ = (XMajor_ ? dx : dy) < 0 ? -1 : 1;
    StepMinor_ = (XMajor_ ? dy : dx) < 0 ? -1 : 1;
    const int64_t n = XMajor_ ? adx : ady;
    // At the first pixel k(0) = 0 and the term is N - 1.
    Count_ = n;
    X_ = x0;
    Y_ = y0;
    Error_ = n - 1;
    ErrorStep_ = 2 * (XMajor_ ? ady : adx);
    ErrorWrap_ = 2 * n;
  }

  int64_t Count() const { return Count_; }
  int64_t X() const { return X_; }
  int64_t Y() const { return Y_; }
  // The walk itself, for loops that keep their own position: each Advance moves MajorStep()
  // along the major axis (x when XMajor()), adds ErrorStep() to Error() and, when that reaches
  // ErrorWrap(), takes ErrorWrap() off again and moves MinorStep() along the other axis.
  bool XMajor() const { return XMajor_; }
  int MajorStep() const { return StepMajor_; }
  int MinorStep() const { return StepMinor_; }
  int64_t Error() const { return Error_; }
  int64_t ErrorStep() const { return ErrorStep_; }
  int64_t ErrorWrap() const { return ErrorWrap_; }
  // Moves to the next pixel of the line; call at most Count() - 1 times.
  void Advance() {
    if (XMajor_) {
      X_ += StepMajor_;
    } else {
      Y_ += StepMajor_;
    }
    Error_ += ErrorStep_;
    if (Error_ >= ErrorWrap_) {
      Error_ -= ErrorWrap_;
      if (XMajor_) {
        Y_ += StepMinor_;
      } else {
        X_ += StepMinor_;
      }
    }
  }

 private:
  int64_t Count_ = 0;
  int64_t X_ = 0;
  int64_t Y_ = 0;
  bool XMajor_ = true;
  int StepMajor_ = 1;
  int StepMinor_ = 1;
  // 2 i M + N - 1 - 2 N k(i) for the current pixel i; always in [0, 2 N).
  int64_t Error_ = 0;
  int64_t ErrorStep_ = 0;  // 2 M
  int64_t ErrorWrap_ = 1;  // 2 N
};
