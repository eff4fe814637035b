// The integer power and the factorial behind the operator '^' and the function FA.
#pragma once

#include <cstdint>

// x to the power n by repeated multiplication in extended precision, rounded to double after
// every step; 1 for n = 0, the reciprocal for n < 0. Raises Overflow at the first product
// beyond the double range and DivisionByZero for the reciprocal of 0.
double IntPower(double x, int32_t n);

// n! in 32-bit arithmetic with two's-complement wrap-around: exact up to 12, wrapped above,
// 0 from 34 on; 1 for n <= 1.
int32_t Factorial(int32_t n);
