// The plot window's state: its mapping, vertices, window of the plane, formula variables, colour
// and point arrays.
#pragma once

#include <array>
#include <cstdint>

#include "plot/point3.h"

// Plain values, copied whole; all zero when the plot window is created.
struct TPlotState {
  static constexpr int kPointCount = 801;
  using TPoints = std::array<TPoint3, kPointCount>;

  double ScaleX = 0.0;  // pixels per unit along x
  double ScaleY = 0.0;  // pixels per unit along y, positive for an upright window
  double ShiftX = 0.0;  // pixel column of x = 0
  double ShiftY = 0.0;  // pixel row of y = 0
  TPoint3 PointA;
  TPoint3 PointB;
  TPoint3 PointC;
  double XMin = 0.0;
  double XMax = 0.0;
  double YMin = 0.0;
  double YMax = 0.0;
  double VarX = 0.0;
  double VarY = 0.0;
  double VarT = 0.0;
  double StepT = 0.0;
  double VarR = 0.0;
  double VarS = 0.0;
  double VarZ = 0.0;
  double VarK = 0.0;
  double VarN = 0.0;
  uint8_t ColorR = 0;
  uint8_t ColorG = 0;
  uint8_t ColorB = 0;
  TPoints EdgePoints{};
  TPoints MappedPoints{};
};
