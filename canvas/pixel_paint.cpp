// Boxes and lines written straight into the bitmap's bytes.
#include "canvas/pixel_paint.h"

#include <algorithm>
#include <cstring>

#include "canvas/line_steps.h"

namespace {

bool InBox(int64_t x, int64_t y, const TPixelBox& box) {
  return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
}

// A line walked by the addresses of its pixels, which must all lie inside the bitmap; the walk
// may start from a pixel at a fixed offset to the line's, such as the corner of a pen square.
struct TPixelWalk {
  uint8_t* Pixel;
  ptrdiff_t MajorBytes;  // from one pixel to the next along the major axis
  ptrdiff_t MinorBytes;  // and along the minor axis
  int64_t Error;
  int64_t ErrorStep;
  int64_t ErrorWrap;

  TPixelWalk(TBitmap& bitmap, const TLineSteps& steps, int64_t x, int64_t y)
      : Pixel(PixelAt(bitmap, x, y)),
        Error(steps.Error()),
        ErrorStep(steps.ErrorStep()),
        ErrorWrap(steps.ErrorWrap()) {
    const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(bitmap.RowBytes());
    MajorBytes = steps.MajorStep() * (steps.XMajor() ? 3 : rowBytes);
    MinorBytes = steps.MinorStep() * (steps.XMajor() ? rowBytes : 3);
  }

  // Moves to the next pixel as TLineSteps::Advance does; true when it also moved on the minor axis.
  bool Advance() {
    Pixel += MajorBytes;
    Error += ErrorStep;
    if (Error < ErrorWrap) return false;
    Error -= ErrorWrap;
    Pixel += MinorBytes;
    return true;
  }
};

// Writes count pixels of color from pixel on, without reading the bitmap back: one memset for a
// grey, else the three-byte pattern sixteen pixels at a time.
void FillPixels(uint8_t* pixel, size_t count, TColorRef color) {
  const uint8_t red = RedOf(color);
  if (red == GreenOf(color) && red == BlueOf(color)) {
    std::memset(pixel, red, count * 3);
    return;
  }
  constexpr size_t kRun = 16;
  uint8_t run[kRun * 3];
  for (size_t i = 0; i < kRun; ++i) {
    run[i * 3] = red;
    run[i * 3 + 1] = GreenOf(color);
    run[i * 3 + 2] = BlueOf(color);
  }
  for (; count >= kRun; count -= kRun, pixel += sizeof run) std::memcpy(pixel, run, sizeof run);
  std::memcpy(pixel, run, count * 3);
}

// The pixels of steps, all inside bitmap.
void PaintThinLine(TBitmap& bitmap, const TLineSteps& steps, TColorRef penColor) {
  TPixelWalk walk(bitmap, steps, steps.X(), steps.Y());
  const int64_t count = steps.Count();
  if (steps.XMajor() && walk.ErrorStep == 0) {
    const int64_t left = walk.MajorBytes > 0 ? steps.X() : steps.X() - (count - 1);
    FillPixels(PixelAt(bitmap, left, steps.Y()), static_cast<size_t>(count), penColor);
    return;
  }
  const TRgb color = Rgb(penColor);
  for (int64_t i = 1;; ++i) {
    PutPixel(walk.Pixel, color);
    if (i == count) break;
    walk.Advance();
  }
}

// The width x width squares of the pixels of steps, all inside bitmap.
void PaintWideLineInside(TBitmap& bitmap, const TLineSteps& steps, int64_t width, TRgb color) {
  const int64_t before = (width - 1) / 2;
  TPixelWalk walk(bitmap, steps, steps.X() - before, steps.Y() - before);
  const ptrdiff_t majorUnit = walk.MajorBytes < 0 ? -walk.MajorBytes : walk.MajorBytes;
  const ptrdiff_t minorUnit = walk.MinorBytes < 0 ? -walk.MinorBytes : walk.MinorBytes;
  // Each further square differs from the one before by at most its leading line across the major
  // axis and, after a minor step, its leading line along it.
  const ptrdiff_t majorLead = walk.MajorBytes > 0 ? (width - 1) * majorUnit : 0;
  const ptrdiff_t minorLead = walk.MinorBytes > 0 ? (width - 1) * minorUnit : 0;
  for (int64_t row = 0; row < width; ++row) {
    uint8_t* pixel = walk.Pixel + row * minorUnit;
    for (int64_t column = 0; column < width; ++column, pixel += majorUnit) PutPixel(pixel, color);
  }
  const int64_t count = steps.Count();
  for (int64_t i = 1; i < count; ++i) {
    const bool minorMoved = walk.Advance();
    uint8_t* pixel = walk.Pixel + majorLead;
    for (int64_t k = 0; k < width; ++k, pixel += minorUnit) PutPixel(pixel, color);
    if (!minorMoved) continue;
    pixel = walk.Pixel + minorLead;
    for (int64_t k = 0; k < width; ++k, pixel += majorUnit) PutPixel(pixel, color);
  }
}

// The 2 x 2 squares of the pixels of steps, all inside bitmap: the pen of the images, mostly
// drawn in lines of one to three pixels. Painting every square whole paints the same pixels as
// painting only what each adds, with two stores per row and no branch on the direction.
void PaintSquareLine(TBitmap& bitmap, const TLineSteps& steps, TRgb color) {
  const uint8_t head[4] = {color.Red, color.Green, color.Blue, color.Red};
  const uint8_t tail[2] = {color.Green, color.Blue};
  TPixelWalk walk(bitmap, steps, steps.X(), steps.Y());
  const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(bitmap.RowBytes());
  const int64_t count = steps.Count();
  for (int64_t i = 0;;) {
    std::memcpy(walk.Pixel, head, sizeof head);
    std::memcpy(walk.Pixel + sizeof head, tail, sizeof tail);
    std::memcpy(walk.Pixel + rowBytes, head, sizeof head);
    std::memcpy(walk.Pixel + rowBytes + sizeof head, tail, sizeof tail);
    if (++i == count) break;
    walk.Advance();
  }
}

// The parts inside bitmap of the width x width squares of the pixels of steps.
void PaintWideLineClipped(TBitmap& bitmap, TLineSteps steps, int64_t width, TColorRef penColor) {
  const int64_t before = (width - 1) / 2;
  const int64_t after = width - 1 - before;
  FillBox(bitmap, steps.X() - before, steps.Y() - before, steps.X() + after + 1,
          steps.Y() + after + 1, penColor);
  // Each further square differs from the one before by at most its leading column and row.
  const TRgb color = Rgb(penColor);
  const int64_t bitmapWidth = bitmap.Width();
  const int64_t bitmapHeight = bitmap.Height();
  for (int64_t i = 1; i < steps.Count(); ++i) {
    const int64_t previousX = steps.X();
    const int64_t previousY = steps.Y();
    steps.Advance();
    const int64_t left = steps.X() - before;
    const int64_t top = steps.Y() - before;
    if (steps.X() != previousX) {
      const int64_t column = steps.X() > previousX ? left + width - 1 : left;
      if (column >= 0 && column < bitmapWidth) {
        const int64_t last = std::min(top + width, bitmapHeight);
        for (int64_t row = std::max<int64_t>(top, 0); row < last; ++row) {
          PutPixel(PixelAt(bitmap, column, row), color);
        }
      }
    }
    if (steps.Y() != previousY) {
      const int64_t row = steps.Y() > previousY ? top + width - 1 : top;
      if (row >= 0 && row < bitmapHeight) {
        const int64_t last = std::min(left + width, bitmapWidth);
        for (int64_t column = std::max<int64_t>(left, 0); column < last; ++column) {
          PutPixel(PixelAt(bitmap, column, row), color);
        }
      }
    }
  }
}

// The parts inside bitmap of the width x width squares of the pixels of the line from (x0, y0)
// to (x1, y1). Kept out of line so that the lines that need no clipping stay cheap to call.
[[gnu::noinline]] void PaintLineClipped(TBitmap& bitmap, int32_t x0, int32_t y0, int32_t x1,
                                        int32_t y1, int64_t width, TColorRef penColor) {
  const int64_t before = (width - 1) / 2;
  const int64_t after = width - 1 - before;
  // The line pixels whose square reaches into the bitmap.
  const TPixelBox box{-after, -after, bitmap.Width() + before, bitmap.Height() + before};
  const TLineSteps steps(x0, y0, x1, y1, box);
  if (steps.Count() == 0) return;
  if (width == 1) {
    PaintThinLine(bitmap, steps, penColor);
  } else {
    PaintWideLineClipped(bitmap, steps, width, penColor);
  }
}

}  // namespace

void FillBox(TBitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom,
             TColorRef color) {
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, bitmap.Width());
  bottom = std::min<int64_t>(bottom, bitmap.Height());
  if (left >= right || top >= bottom) return;
  const int64_t width = bitmap.Width();
  uint8_t* first = bitmap.Row(static_cast<int>(top)) + left * 3;
  // Whole rows lie one after the other in the bitmap.
  if (left == 0 && right == width) {
    FillPixels(first, static_cast<size_t>((bottom - top) * width), color);
    return;
  }
  for (int64_t y = top; y < bottom; ++y, first += bitmap.RowBytes()) {
    FillPixels(first, static_cast<size_t>(right - left), color);
  }
}

void PaintLine(TBitmap& bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int64_t width,
               TColorRef color) {
  const int64_t before = (width - 1) / 2;
  const int64_t after = width - 1 - before;
  // With both ends that far from the edges, every square of the line lies inside the bitmap.
  const TPixelBox inner{before, before, bitmap.Width() - after, bitmap.Height() - after};
  if (InBox(x0, y0, inner) && InBox(x1, y1, inner)) {
    const TLineSteps steps(x0, y0, x1, y1);
    if (steps.Count() == 0) return;
    if (width == 1) {
      PaintThinLine(bitmap, steps, color);
    } else if (width == 2) {
      PaintSquareLine(bitmap, steps, Rgb(color));
    } else {
      PaintWideLineInside(bitmap, steps, width, Rgb(color));
    }
    return;
  }
  PaintLineClipped(bitmap, x0, y0, x1, y1, width, color);
}

void PaintPenSquare(TBitmap& bitmap, int32_t x, int32_t y, int64_t width, TColorRef color) {
  const int64_t left = int64_t{x} - (width - 1) / 2;
  const int64_t top = int64_t{y} - (width - 1) / 2;
  FillBox(bitmap, left, top, left + width, top + width, color);
}
