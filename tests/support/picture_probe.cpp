// Checking a whole picture against its lines and texts.
#include "tests/support/picture_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "canvas/canvas.h"

namespace {

std::string Describe(TColorRef color) {
  std::ostringstream text;
  // The components go through int so they print as numbers, as in (255, 0, 0).
  text << '(' << int{RedOf(color)} << ", " << int{GreenOf(color)} << ", " << int{BlueOf(color)}
       << ')';
  return text.str();
}

}  // namespace

void ExpectPicture(const TBitmap& picture, const TExpectedPicture& expected) {
  const int width = picture.Width();
  const int height = picture.Height();
  // One byte per pixel, row by row, set where a text box or a line run lies.
  std::vector<char> inText(static_cast<size_t>(width) * height, 0);
  std::vector<char> onLine(static_cast<size_t>(width) * height, 0);
  // Points outside the picture are dropped, so texts and runs may reach past its edges.
  const auto mark = [&](std::vector<char>& mask, long x, long y) {
    if (x >= 0 && y >= 0 && x < width && y < height) mask[static_cast<size_t>(y) * width + x] = 1;
  };

  // The texts are drawn on a separate bitmap with the expected brush, font colour and height, in
  // order, so a later box overwrites an earlier one and its pixels are what the picture should
  // hold there.
  TBitmap texts(width, height);
  TCanvas canvas(texts);
  canvas.SetBrushColor(expected.Brush);
  canvas.SetFontColor(expected.FontColor);
  canvas.SetFontHeight(expected.FontHeight);
  for (const TTextCall& call : expected.Texts) {
    canvas.TextOut(call.X, call.Y, call.Text);
    const TTextSize size = canvas.TextExtent(call.Text);
    for (long y = call.Y; y < long{call.Y} + size.Height; ++y) {
      for (long x = call.X; x < long{call.X} + size.Width; ++x) mark(inText, x, y);
    }
  }
  for (const TPixelRun& run : expected.Lines) {
    for (int y = std::min(run.Y1, run.Y2); y <= std::max(run.Y1, run.Y2); ++y) {
      for (int x = std::min(run.X1, run.X2); x <= std::max(run.X1, run.X2); ++x) mark(onLine, x, y);
    }
  }

  int differences = 0;
  std::ostringstream report;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t at = static_cast<size_t>(y) * width + x;
      // Text wins over line and line over background: a pixel inside a text box that also lies on
      // a line run is compared with the text drawing.
      const TColorRef want = inText[at]   ? texts.Pixel(x, y)
                             : onLine[at] ? expected.LineColor
                                          : expected.Background;
      const TColorRef got = picture.Pixel(x, y);
      if (got == want) continue;
      // Every difference is counted, but only the first eight in row order are described.
      if (++differences <= 8) {
        report << "\n  (" << x << ", " << y << ") is " << Describe(got) << ", expected "
               << Describe(want)
               << (inText[at]   ? " (text)"
                   : onLine[at] ? " (line)"
                                : "");
      }
    }
  }
  EXPECT_EQ(differences, 0) << "pixels that differ, the first of them:" << report.str();
}
