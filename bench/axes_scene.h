// The lines and texts of the two axes as pixel positions, for a peer to draw the same picture.
#pragma once

#include <string>
#include <vector>

#include "plot/draw2d.h"

struct TSceneLine {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct TSceneText {
  int Left = 0, Top = 0;  // top-left corner of the text's box
  std::string Text;
};

struct TAxesScene {
  std::vector<TSceneLine> Lines;
  std::vector<TSceneText> Texts;
};

// What AxisX(xMin, xMax, 0) and AxisY(yMin, yMax, 0) draw with draw's current mapping: the
// axis lines, the tick marks, the tick labels and the scale labels, in drawing order. The window
// must be one the axes can draw (xMin < xMax, yMin < yMax, bounds well inside the tick range).
TAxesScene DescribeAxes(const TDraw2D& draw, double xMin, double xMax, double yMin, double yMax);
