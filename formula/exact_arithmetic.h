// The evaluator's + - * / and square root, rounded as the extended unit rounds them.
//
// Every step computes in extended precision (64-bit significand) and rounds that to double, so
// a result is rounded twice. Two roundings differ from one only when the exact result lies
// within half an extended ulp of a midpoint between two doubles. The fused versions compute the
// once-rounded double with SSE and the exact error of it with a fused multiply-add; whenever the
// error is clearly away from that band the double is the twice-rounded result too, and only the
// rare rest (and tiny, huge or non-finite results) goes to the extended unit.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "fp/extended.h"

// Whether the processor (and the system) can run the fused versions below at full speed.
// Without it they still give the same results, through the C library's fma.
inline bool HasFusedMultiplyAdd() {
  return __builtin_cpu_supports("fma");
}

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

inline constexpr uint64_t kMagnitudeMask = 0x7FFF'FFFF'FFFF'FFFF;
inline constexpr uint64_t kExponentMask = 0x7FF0'0000'0000'0000;
inline constexpr uint64_t kInfinityBits = 0x7FF0'0000'0000'0000;
// Below 2^-900 a fused error may not be exact and half a spacing may not be a normal double.
inline constexpr uint64_t kSmallestBits = std::bit_cast<uint64_t>(0x1p-900);

// Half the smaller spacing of the doubles beside p: 2^(k - 53) for the binade 2^k of the double
// next below abs(p). NaN when abs(p) is below 2^-900 or not finite, so that no test passes.
[[gnu::always_inline]] inline double HalfSpacing(double p) {
  const uint64_t magnitude = std::bit_cast<uint64_t>(p) & kMagnitudeMask;
  if (magnitude - kSmallestBits >= kInfinityBits - kSmallestBits) [[unlikely]]
    return std::numeric_limits<double>::quiet_NaN();
  return std::bit_cast<double>(((magnitude - 1) & kExponentMask) - (53ull << 52));
}

// An exact result r whose once- and twice-rounded doubles differ lies within half an extended
// ulp, h * 2^-11, of a midpoint between doubles, so at least h * (1 - 2^-11) from its
// once-rounded double p. The check keeps a wider margin, for the roundings of the tests of
// quotients and roots.
inline constexpr double kSafeFraction = 1 - 0x1p-8;

// Whether p is also the twice-rounded result of p + error, error exact and h HalfSpacing(p).
// An error of exactly h puts r on a midpoint or a quarter spacing from p, a value with at most
// 55 significant bits that the extended rounding keeps, so both ways round it alike.
[[gnu::always_inline]] inline bool RoundsAlike(double error, double h) {
  const double magnitude = std::fabs(error);
  // Combined without a branch: which way it goes depends on the data, and exact results and
  // ties come and go from one value to the next.
  return (magnitude < h * kSafeFraction) | (magnitude == h);
}

}  // namespace exact_detail

// The fused versions for inlining into code compiled for fused multiply-add; elsewhere each fma
// becomes a call of the C library's. The extended fallback is taken when the check fails.
struct TFusedArithmetic {
  [[gnu::always_inline]] static double Add(double x, double y) {
    const double sum = x + y;
    // Knuth's two-sum: the exact error of the rounded sum, with no assumption on the order.
    const double xPart = sum - y;
    const double yPart = sum - xPart;
    const double error = (x - xPart) + (y - yPart);
    // An exact sum (0 included, whatever its size) is what the extended unit stores too.
    if ((error == 0) | exact_detail::RoundsAlike(error, exact_detail::HalfSpacing(sum))) [[likely]]
      return sum;
    return AddExtended(x, y);
  }
  [[gnu::always_inline]] static double Subtract(double x, double y) {
    const double difference = x - y;
    const double xPart = difference + y;
    const double yPart = xPart - difference;
    const double error = (x - xPart) + (yPart - y);
    if ((error == 0) | exact_detail::RoundsAlike(error, exact_detail::HalfSpacing(difference)))
        [[likely]]
      return difference;
    return SubtractExtended(x, y);
  }
  [[gnu::always_inline]] static double Multiply(double x, double y) {
    const double product = x * y;
    const double error = std::fma(x, y, -product);
    if (exact_detail::RoundsAlike(error, exact_detail::HalfSpacing(product))) [[likely]]
      return product;
    return MultiplyExtended(x, y);
  }
  // y must be a normal double (the evaluator refuses divisors below 1e-15 first).
  [[gnu::always_inline]] static double Divide(double x, double y) {
    const double quotient = x / y;
    // x - quotient * y is exact; the quotient's error is that over y.
    const double remainder = std::fma(-quotient, y, x);
    if (std::fabs(remainder) <
        exact_detail::HalfSpacing(quotient) * exact_detail::kSafeFraction * std::fabs(y)) [[likely]]
      return quotient;
    return DivideExtendedToDouble(x, y);
  }
  [[gnu::always_inline]] static double SquareRoot(double v) {
    const double root = std::sqrt(v);
    // v - root^2 is exact for v from 2^-900 on; the root's error is that over (exact + root).
    const double remainder = std::fma(-root, root, v);
    if (v >= 0x1p-900 && std::fabs(remainder) < exact_detail::HalfSpacing(root) *
                                                    exact_detail::kSafeFraction * (root + root))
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
