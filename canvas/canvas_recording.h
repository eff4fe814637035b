// What a canvas drew, call by call, beside its bitmap: the picture again as shapes, for a
// drawing that is not made of pixels (an SVG document).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "canvas/color.h"

// One drawing call with the settings it was drawn in; coordinates are pixels as the canvas took
// them.
struct TCanvasItem {
  enum class TKind {
    Line,       // from (X1, Y1) to (X2, Y2) in Color, Width the pen's
    Dot,        // the pen's square at (X1, Y1)
    Rectangle,  // (X1, Y1) .. (X2, Y2), corners in order, Fill inside a frame of Color and Width
    Text,       // Text in its box (X1, Y1) .. (X2, Y2) of Fill; Color the font's, Width the cell
                // height, Baseline the row of the baseline
    Shape,      // Polygons filled in Fill, multiplied into what lies below (white keeps Fill)
  };
  TKind Kind = TKind::Line;
  int64_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  TColorRef Color = 0;
  TColorRef Fill = 0;
  int Width = 1;
  int64_t Baseline = 0;
  std::string Text = {};
  // A shape's polygons, corners in pixels as the canvas takes them (a pixel's centre is whole).
  std::vector<std::vector<std::pair<double, double>>> Polygons = {};
};

// The calls in the order they were made.
struct TCanvasRecording {
  std::vector<TCanvasItem> Items;
};
