// The pixels of a one-pixel integer line that fall inside a box, found without walking the rest.
#pragma once

#include <cstdint>

// Pixels x in [Left, Right), y in [Top, Bottom).
struct TPixelBox {
  int64_t Left = 0;
  int64_t Top = 0;
  int64_t Right = 0;
  int64_t Bottom = 0;
};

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

  int64_t Count() const { return Count_; }
  int64_t X() const { return X_; }
  int64_t Y() const { return Y_; }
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
