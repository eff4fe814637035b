// The evaluator's + - * / and square root, rounded as the extended unit rounds them.
//
// Every step computes in extended precision (64-bit significand) and rounds that to double, so
// a result is rounded twice. Two roundings differ from one only when the exact result lies
// within half an extended ulp of a midpoint between two doubles. The fused versions compute the
// once-rounded double with SSE and the exact error of it with a fused multiply-add; whenever the
// error is clearly away from that band the double is the twice-rounded result too, and only the
// rare rest (and results below 2^-900 or not finite) goes to the extended unit.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "fp/extended.h"

// TExtendedArithmetic's steps out of line: x op y computed in extended precision and stored as
// double; Overflow beyond the double range, InvalidOperation for a NaN. Divide expects y != 0,
// SquareRoot expects v >= 0 or -0.
[[gnu::noinline]] double AddExtended(double x, double y);
[[gnu::noinline]] double SubtractExtended(double x, double y);
[[gnu::noinline]] double MultiplyExtended(double x, double y);
[[gnu::noinline]] double DivideExtendedToDouble(double x, double y);
[[gnu::noinline]] double SquareRootExtended(double v);

// The same five, bit for bit and fault for fault, by the fused route; callable on any machine.
double AddFused(double x, double y);
double SubtractFused(double x, double y);
double MultiplyFused(double x, double y);
double DivideFused(double x, double y);
double SquareRootFused(double v);

namespace exact_detail {

inline constexpr uint64_t kExponentMask = 0x7FF0'0000'0000'0000;

// Below 2^-900 a fused error may not be exact and the thresholds below may not be normal.
inline constexpr double kSmallest = 0x1p-900;

// An exact result r whose once- and twice-rounded doubles differ lies within half an extended
// ulp of a midpoint between doubles, so at least h * (1 - 2^-11) from its once-rounded double
// p, h being half the smaller spacing of the doubles beside p. The tests keep a wider margin,
// for their own roundings in quotients and roots: an error below h * (1 - 2^-8) is safe.
inline constexpr double kSafeFraction = 1 - 0x1p-8;

// The binade 2^k of the double next below abs(p): h is 2^(k - 53). p * (1 - 2^-53) rounds to
// p or to the double below it, which lies in p's binade unless p is a power of two, and there
// is the double below. 0 for a p below 2^-1022, infinity for one not finite; the error of such
// a p is never below the thresholds derived from it, or it fails the kSmallest test.
[[gnu::always_inline]] inline double LowerBinade(double p) {
  return std::bit_cast<double>(std::bit_cast<uint64_t>(p * (1 - 0x1p-53)) & kExponentMask);
}

// Whether error, exact, leaves p, the once-rounded double of p + error, also the twice-rounded
// one, binade being LowerBinade(p). An infinite p comes with an infinite or NaN error.
[[gnu::always_inline]] inline bool RoundsAlike(double error, double binade) {
  return (binade >= kSmallest) & (std::fabs(error) < binade * (0x1p-53 * kSafeFraction));
}

// The same, also accepting an exact p (any size) and an error of exactly h, which puts p + error
// on a midpoint or a quarter spacing from p: a value of at most 55 significant bits that the
// extended rounding keeps, so that both ways round it alike. Sums meet both all the time.
[[gnu::always_inline]] inline bool SumRoundsAlike(double error, double binade) {
  const double magnitude = std::fabs(error);
  return (error == 0) | ((binade >= kSmallest) & ((magnitude < binade * (0x1p-53 * kSafeFraction)) |
                                                  (magnitude == binade * 0x1p-53)));
}

}  // namespace exact_detail

// The fused versions for inlining into code compiled for fused multiply-add; elsewhere each fma
// becomes a call of the C library's. The extended fallback is taken when the check fails; each
// check is combined without branches, since which way its parts go depends on the data.
struct TFusedArithmetic {
  [[gnu::always_inline]] static double Add(double x, double y) {
    const double sum = x + y;
    // Knuth's two-sum: the exact error of the rounded sum, with no assumption on the order.
    const double xPart = sum - y;
    const double yPart = sum - xPart;
    const double error = (x - xPart) + (y - yPart);
    if (exact_detail::SumRoundsAlike(error, exact_detail::LowerBinade(sum))) [[likely]]
      return sum;
    return AddExtended(x, y);
  }
  [[gnu::always_inline]] static double Subtract(double x, double y) {
    const double difference = x - y;
    const double xPart = difference + y;
    const double yPart = xPart - difference;
    const double error = (x - xPart) + (yPart - y);
    if (exact_detail::SumRoundsAlike(error, exact_detail::LowerBinade(difference))) [[likely]]
      return difference;
    return SubtractExtended(x, y);
  }
  [[gnu::always_inline]] static double Multiply(double x, double y) {
    const double product = x * y;
    const double error = std::fma(x, y, -product);
    if (exact_detail::RoundsAlike(error, exact_detail::LowerBinade(product))) [[likely]]
      return product;
    return MultiplyExtended(x, y);
  }
  // y must be a normal double (the evaluator refuses divisors below 1e-15 first).
  [[gnu::always_inline]] static double Divide(double x, double y) {
    const double quotient = x / y;
    // x - quotient * y is exact; the quotient's error is that over y.
    const double remainder = std::fma(-quotient, y, x);
    const double binade = exact_detail::LowerBinade(quotient);
    if ((binade >= exact_detail::kSmallest) &
        (std::fabs(remainder) < binade * (0x1p-53 * exact_detail::kSafeFraction) * std::fabs(y)))
        [[likely]]
      return quotient;
    return DivideExtendedToDouble(x, y);
  }
  [[gnu::always_inline]] static double SquareRoot(double v) {
    const double root = std::sqrt(v);
    // v - root^2 is exact for v from 2^-900 on; the root's error is that over (exact + root).
    const double remainder = std::fma(-root, root, v);
    const double binade = exact_detail::LowerBinade(root);
    if ((v >= exact_detail::kSmallest) &
        (std::fabs(remainder) < binade * (0x1p-53 * exact_detail::kSafeFraction) * (root + root)))
        [[likely]]
      return root;
    return SquareRootExtended(v);
  }
};

// The extended unit for every step: the reference, and the route without fused multiply-add.
struct TExtendedArithmetic {
  static double Add(double x, double y) { return StoreDouble(TExtended{x} + y); }
  static double Subtract(double x, double y) { return StoreDouble(TExtended{x} - y); }
  static double Multiply(double x, double y) { return StoreDouble(TExtended{x} * y); }
  static double Divide(double x, double y) { return StoreDouble(TExtended{x} / y); }
  static double SquareRoot(double v) { return StoreDouble(std::sqrt(TExtended{v})); }
};
