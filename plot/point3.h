// A point of the plane as the plot window stores it: x and y are drawn, z is carried along.
#pragma once

struct TPoint3 {
  double x = 0.0, y = 0.0, z = 0.0;
};
