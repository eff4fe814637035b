// Unevaluated sums of two extended values, about 128 bits, for the fast paths of the elementary
// functions, and the rounding test that accepts a fast result only when its last bit is sure.
#pragma once

#include <cmath>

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
// between two extended values, or when hi + lo is zero, not finite or beyond 2^(+-16000).
//
// With hi + lo = Hi + Lo exactly, every value within bound rounds to Hi when Lo + bound is
// below half the gap up to Hi's successor and bound - Lo below half the gap down to its
// predecessor. The neighbours come from Hi + e and Hi - e rounded, with e = abs(Hi) 2^-64
// (1 + 2^-63) rounded: e lies strictly between half a gap and a whole one, so each sum rounds
// to the neighbour (Rump, Zimmermann, Boldo and Melquiond), and the gaps are exact. Rounding
// is monotonic and the half gaps are extended values, so a sum that rounds to below one was
// below it before rounding: the test is sound as computed.
inline bool RoundsSurely(TExtended hi, TExtended lo, TExtended bound, TExtended& rounded) {
  const TExtendedPair sum = TwoSum(hi, lo);
  const TExtended size = std::fabs(sum.Hi);
  if (!(size >= 0x1p-16000L && size <= 0x1p16000L)) return false;
  constexpr TExtended kNeighbourFactor = 0x1p-64L + 0x1p-127L;
  const TExtended e = size * kNeighbourFactor;
  const TExtended halfGapUp = ((sum.Hi + e) - sum.Hi) * 0.5L;
  const TExtended halfGapDown = (sum.Hi - (sum.Hi - e)) * 0.5L;
  if (sum.Lo + bound < halfGapUp && bound - sum.Lo < halfGapDown) {
    rounded = sum.Hi;
    return true;
  }
  return false;
}
