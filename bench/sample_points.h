// Varied inputs for the formula benchmarks: points inside the default triangle.
#pragma once

#include <array>
#include <cstddef>
#include <random>

#include "formula/formula_code.h"

// A ring of variable sets to read from in turn, so that no benchmark times one repeated input.
inline constexpr std::size_t kRingSize = 1024;
using TVariableRing = std::array<TFormulaVariables, kRingSize>;

// Points spread over the default triangle A = (0, 0), B = (4, 1), C = (1, 4) (X, Y) with T in
// [0, 1): inside the domain of every benchmarked formula. Fixed seed: every run reads the same.
inline TVariableRing MakeTriangleRing() {
  std::mt19937_64 generator(20240601);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  TVariableRing ring{};
  for (TFormulaVariables& variables : ring) {
    double u = unit(generator);
    double v = unit(generator);
    if (u + v > 1.0) {  // fold the far half of the parallelogram back into the triangle
      u = 1.0 - u;
      v = 1.0 - v;
    }
    variables.X = 4.0 * u + 1.0 * v;
    variables.Y = 1.0 * u + 4.0 * v;
    variables.T = unit(generator);
  }
  return ring;
}
