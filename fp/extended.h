// Extended precision and the checked steps between it, double and 32-bit integers.
//
// Every operation computes in extended precision (long double, 64-bit significand on x86-64)
// and rounds to double where its result is stored. Results beyond the double range, divisions
// by zero and invalid operations are raised as TFloatFault instead of yielding infinities or
// NaNs; underflow and inexact results are not faults.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "fp/float_fault.h"

using TExtended = long double;

static_assert(std::numeric_limits<TExtended>::digits == 64,
              "extended precision must have a 64-bit significand (x87 long double)");
static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");

// Whether the processor (and the system) can run code compiled for fused multiply-add at full
// speed. Code that uses it only to form exact products and sums gives the same results without
// it, through the C library's fma or by splitting. False also before the C runtime has looked
// at the processor, which only sends work to the slower, equal path.
inline bool HasFusedMultiplyAdd() {
  return __builtin_cpu_supports("fma");
}

// Rounds an extended result to the double it is stored as (nearest, ties to even).
// Raises Overflow when the rounded value lies beyond the double range and
// InvalidOperation when the value is not a number.
inline double StoreDouble(TExtended value) {
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) [[unlikely]] {
    RaiseFloatFault(TFloatFaultKind::Overflow);
  }
  if (std::isnan(stored)) [[unlikely]] {
    RaiseFloatFault(TFloatFaultKind::InvalidOperation);
  }
  return stored;
}

// x / y in extended precision; a divisor of zero raises DivisionByZero.
inline TExtended DivideExtended(TExtended x, TExtended y) {
  if (y == 0) [[unlikely]] {
    RaiseFloatFault(TFloatFaultKind::DivisionByZero);
  }
  return x / y;
}

// The nearest signed 32-bit integer, ties to even. A value whose nearest integer lies outside
// -2147483648 ... 2147483647, or that is not finite, raises InvalidOperation.
inline int32_t RoundToInt32(TExtended value) {
  // Values this far out (and NaN) fail the test, so the 64-bit store below never overflows.
  if (!(std::fabs(value) < 0x1p62L)) [[unlikely]] {
    RaiseFloatFault(TFloatFaultKind::InvalidOperation);
  }
  // The program never changes the rounding mode, so the x87 integer store rounds to nearest,
  // ties to even, in one instruction; lrintl is a library call and nearbyintl saves and restores
  // the whole floating-point environment, on every pixel.
  long long rounded;
  asm("fistpll %0" : "=m"(rounded) : "t"(value) : "st");
  if (rounded < INT32_MIN || rounded > INT32_MAX) [[unlikely]] {
    RaiseFloatFault(TFloatFaultKind::InvalidOperation);
  }
  return static_cast<int32_t>(rounded);
}
