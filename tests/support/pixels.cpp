// Pixel probes for tests.
#include "tests/support/pixels.h"

std::vector<int> ColumnsOfColor(const TBitmap& picture, int row, TColorRef color) {
  std::vector<int> columns;
  for (int x = 0; x < picture.Width(); ++x) {
    if (picture.Pixel(x, row) == color) columns.push_back(x);
  }
  return columns;
}

std::vector<int> RowsOfColor(const TBitmap& picture, int column, TColorRef color) {
  std::vector<int> rows;
  for (int y = 0; y < picture.Height(); ++y) {
    if (picture.Pixel(column, y) == color) rows.push_back(y);
  }
  return rows;
}

int CountPixels(const TBitmap& picture, TColorRef color) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) count += picture.Pixel(x, y) == color;
  }
  return count;
}

int CountPixelsNot(const TBitmap& picture, TColorRef color) {
  // Every pixel that CountPixels does not count has another colour, so the answer is the rest of
  // width times height.
  return picture.Width() * picture.Height() - CountPixels(picture, color);
}

bool ColorNear(const TBitmap& picture, int x, int y, TColorRef color, int radius) {
  // Tries the square of side 2 * radius + 1, which is 25 pixels for the default radius of 2.
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      // Contains is checked first, so near an edge only the part of the square inside the picture
      // is probed.
      if (picture.Contains(x + dx, y + dy) && picture.Pixel(x + dx, y + dy) == color) return true;
    }
  }
  return false;
}
