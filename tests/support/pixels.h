// Pixel probes for tests: where a colour lies in a picture and how often.
#pragma once

#include <vector>

#include "canvas/bitmap.h"
#include "canvas/color.h"

// The columns of row (the rows of column) whose pixel has the colour, in increasing order.
std::vector<int> ColumnsOfColor(const TBitmap& picture, int row, TColorRef color);
std::vector<int> RowsOfColor(const TBitmap& picture, int column, TColorRef color);
// How many pixels of the picture have the colour, and how many have another.
int CountPixels(const TBitmap& picture, TColorRef color);
int CountPixelsNot(const TBitmap& picture, TColorRef color);
// Whether a pixel of the colour lies in the square of the radius around (x, y): wide or
// rounded lines may fall either side of a computed pixel.
bool ColorNear(const TBitmap& picture, int x, int y, TColorRef color, int radius = 2);
