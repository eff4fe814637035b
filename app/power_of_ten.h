// The extended number nearest to a power of ten, for reading number texts.
#pragma once

#include "fp/extended.h"

// Powers of ten whose nearest extended number is a normal one (no rounding beyond the 64-bit
// significand).
inline constexpr int kLowestPowerOfTen = -4931;
inline constexpr int kHighestPowerOfTen = 4931;

// 10^k rounded once to extended precision (nearest, ties to even), for kLowestPowerOfTen <= k <=
// kHighestPowerOfTen; exact for 0 <= k <= 27. Formed in exact integer arithmetic, so every power
// is correctly rounded, unlike powl.
TExtended NearestPowerOfTen(int k);
