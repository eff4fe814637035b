// Unevaluated sums of two extended values, about 128 bits, for the fast paths of the elementary
// functions, and the rounding test that accepts a fast result only when its last bit is sure.
#pragma once

#include <cmath>
#include <limits>

#include "fp/extended.h"

// Hi + Lo, with Hi the sum rounded to extended and Lo what that rounding left.
struct TExtendedPair {
  TExtended Hi;
  TExtended Lo;
};

// a + b exactly, for abs(a) >= abs(b) (or a = 0).
inline TExtendedPair FastTwoSum(TExtended a, TExtended b) {
  const TExtended sum = a + b;
  return {sum, b - (sum - a)};
}

// a + b exactly, whatever their sizes.
inline TExtendedPair TwoSum(TExtended a, TExtended b) {
  const TExtended sum = a + b;
  const TExtended aPart = sum - b;
  const TExtended bPart = sum - aPart;
  return {sum, (a - aPart) + (b - bPart)};
}

// a split into two halves of 32 significant bits each, a = Hi + Lo (Veltkamp).
inline TExtendedPair SplitExtended(TExtended a) {
  constexpr TExtended kSplitter = 0x1p32L + 1;
  const TExtended gamma = kSplitter * a;
  const TExtended hi = gamma - (gamma - a);
  return {hi, a - hi};
}

// a * b exactly (Dekker), while the product neither overflows nor falls below 2^-16318.
inline TExtendedPair TwoProduct(TExtended a, TExtended b) {
  const TExtended product = a * b;
  const TExtendedPair x = SplitExtended(a);
  const TExtendedPair y = SplitExtended(b);
  const TExtended error = ((x.Hi * y.Hi - product) + x.Hi * y.Lo + x.Lo * y.Hi) + x.Lo * y.Lo;
  return {product, error};
}

// Ziv's rounding test. The true value v lies within bound of hi + lo; sets rounded to the
// extended value nearest to v and answers true when every value of that interval rounds to
// it, and answers false (leaving rounded alone) when the interval may straddle a midpoint
// between two extended values.
inline bool RoundsSurely(TExtended hi, TExtended lo, TExtended bound, TExtended& rounded) {
  const TExtendedPair sum = TwoSum(hi, lo);
  constexpr TExtended kInfinity = std::numeric_limits<TExtended>::infinity();
  const TExtended halfUp = (std::nextafter(sum.Hi, kInfinity) - sum.Hi) / 2;
  const TExtended halfDown = (sum.Hi - std::nextafter(sum.Hi, -kInfinity)) / 2;
  // The two ends round when they are summed; moving each outwards by 2^-60 of itself keeps
  // the test on the safe side.
  constexpr TExtended kWidening = 0x1p-60L;
  TExtended above = sum.Lo + bound;
  above += std::fabs(above) * kWidening;
  TExtended below = sum.Lo - bound;
  below -= std::fabs(below) * kWidening;
  if (above < halfUp && -below < halfDown) {
    rounded = sum.Hi;
    return true;
  }
  return false;
}
