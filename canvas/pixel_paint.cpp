// Boxes and lines written straight into the bitmap's bytes.
#include "canvas/pixel_paint.h"

#include <cstring>

#include "canvas/line_steps.h"

namespace {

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

// The width x width square that the pen paints for pixel (x, y).
TPixelBox PenSquare(int64_t x, int64_t y, int64_t width) {
  const int64_t before = (width - 1) / 2;
  return TPixelBox{x, y, x + 1, y + 1}.Inflated(before, width - 1 - before);
}

// The pixels of box that lie in bitmap, written one by one: for the strips one pixel across that
// a wide pen adds at each step.
void PutPixels(TBitmap& bitmap, const TPixelBox& box, TRgb color) {
  const TPixelBox inside = box.Intersected(bitmap.Bounds());
  for (int64_t y = inside.Top; y < inside.Bottom; ++y) {
    for (int64_t x = inside.Left; x < inside.Right; ++x) PutPixel(PixelAt(bitmap, x, y), color);
  }
}

// The parts inside bitmap of the width x width squares of the pixels of steps.
void PaintWideLineClipped(TBitmap& bitmap, TLineSteps steps, int64_t width, TColorRef penColor) {
  FillBox(bitmap, PenSquare(steps.X(), steps.Y(), width), penColor);
  // Each further square differs from the one before by at most its leading column and row.
  const TRgb color = Rgb(penColor);
  for (int64_t i = 1; i < steps.Count(); ++i) {
    const int64_t previousX = steps.X();
    const int64_t previousY = steps.Y();
    steps.Advance();
    const TPixelBox square = PenSquare(steps.X(), steps.Y(), width);
    if (steps.X() != previousX) {
      const int64_t column = steps.X() > previousX ? square.Right - 1 : square.Left;
      PutPixels(bitmap, {column, square.Top, column + 1, square.Bottom}, color);
    }
    if (steps.Y() != previousY) {
      const int64_t row = steps.Y() > previousY ? square.Bottom - 1 : square.Top;
      PutPixels(bitmap, {square.Left, row, square.Right, row + 1}, color);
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
  const TPixelBox box = bitmap.Bounds().Inflated(after, before);
  const TLineSteps steps(x0, y0, x1, y1, box);
  if (steps.Count() == 0) return;
  if (width == 1) {
    PaintThinLine(bitmap, steps, penColor);
  } else {
    PaintWideLineClipped(bitmap, steps, width, penColor);
  }
}

}  // namespace

void FillBox(TBitmap& bitmap, const TPixelBox& box, TColorRef color) {
  const TPixelBox inside = box.Intersected(bitmap.Bounds());
  if (inside.IsEmpty()) return;
  const int64_t width = bitmap.Width();
  uint8_t* first = bitmap.Row(static_cast<int>(inside.Top)) + inside.Left * 3;
  // Whole rows lie one after the other in the bitmap.
  if (inside.Left == 0 && inside.Right == width) {
    FillPixels(first, static_cast<size_t>((inside.Bottom - inside.Top) * width), color);
    return;
  }
  for (int64_t y = inside.Top; y < inside.Bottom; ++y, first += bitmap.RowBytes()) {
    FillPixels(first, static_cast<size_t>(inside.Right - inside.Left), color);
  }
}

void PaintLine(TBitmap& bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int64_t width,
               TColorRef color) {
  const int64_t before = (width - 1) / 2;
  const int64_t after = width - 1 - before;
  // With both ends that far from the edges, every square of the line lies inside the bitmap.
  const TPixelBox inner = bitmap.Bounds().Inflated(-before, -after);
  if (inner.Contains(x0, y0) && inner.Contains(x1, y1)) {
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
  FillBox(bitmap, PenSquare(x, y, width), color);
}
