// The axes' tick unit, ticks and labels worked out as AxisX and AxisY do, as pixel positions.
#include "bench/axes_scene.h"

#include <cstdint>

#include "fp/extended.h"

namespace {

struct TTicks {
  double Unit = 1e30;
  int Exponent = 30;
  std::vector<int32_t> Indices;
};

// The power-of-ten unit that the range a..b spans at least 3 times, and the tick indices from
// the first multiple at or beyond a to the last one whose successor still lies within b.
TTicks FindTicks(double a, double b) {
  TTicks ticks;
  while ((TExtended{b} - a) / ticks.Unit < 3) {
    ticks.Unit = static_cast<double>(ticks.Unit * 0.1L);
    --ticks.Exponent;
  }
  const TExtended unit = ticks.Unit;
  int32_t i = a >= 0 ? 1 : -1;
  if (a >= 0) {
    while ((i + 1) * unit <= a) ++i;
  } else {
    while ((i - 1) * unit >= a) --i;
  }
  do {
    ticks.Indices.push_back(i);
    ++i;
  } while ((i + 1) * unit <= b);
  return ticks;
}

double TickAt(int32_t index, double unit) {
  return static_cast<double>(index * TExtended{unit});
}

}  // namespace

TAxesScene DescribeAxes(const TDraw2D& draw, double xMin, double xMax, double yMin, double yMax) {
  TAxesScene scene;
  const int row = draw.PixelY(0.0);
  const int column = draw.PixelX(0.0);

  scene.Lines.push_back({draw.PixelX(xMin), row, draw.PixelX(xMax), row});
  const TTicks xTicks = FindTicks(xMin, xMax);
  for (const int32_t i : xTicks.Indices) {
    const int x = draw.PixelX(TickAt(i, xTicks.Unit));
    scene.Lines.push_back({x, row - 3, x, row + 3});
    scene.Texts.push_back({x + 3, row + 5, std::to_string(i)});
  }
  scene.Texts.push_back({draw.PixelX(xMax) - 40, row + 5, "*10"});
  scene.Texts.push_back({draw.PixelX(xMax) - 20, row + 1, std::to_string(xTicks.Exponent)});

  scene.Lines.push_back({column, draw.PixelY(yMin), column, draw.PixelY(yMax)});
  const TTicks yTicks = FindTicks(yMin, yMax);
  for (const int32_t i : yTicks.Indices) {
    const int y = draw.PixelY(TickAt(i, yTicks.Unit));
    scene.Lines.push_back({column - 3, y, column + 3, y});
    scene.Texts.push_back({column - 25, y - 15, std::to_string(i)});
  }
  scene.Texts.push_back({column + 5, draw.PixelY(yMax) + 10, "    "});
  scene.Texts.push_back({column + 5, draw.PixelY(yMax) + 10, "*10"});
  scene.Texts.push_back({column + 25, draw.PixelY(yMax) + 3, std::to_string(yTicks.Exponent)});
  return scene;
}
