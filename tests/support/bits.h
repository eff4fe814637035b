// A double's bits, for tests that compare results exactly, the sign of zero and NaNs included.
#pragma once

#include <bit>
#include <cstdint>

inline uint64_t Bits(double value) {
  return std::bit_cast<uint64_t>(value);
}

inline bool SameBits(double a, double b) {
  return Bits(a) == Bits(b);
}
