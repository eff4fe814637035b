// The extended steps out of line, and the fused steps compiled for fused multiply-add.
#include "formula/exact_arithmetic.h"

double AddExtended(double x, double y) {
  return TExtendedArithmetic::Add(x, y);
}
double SubtractExtended(double x, double y) {
  return TExtendedArithmetic::Subtract(x, y);
}
double MultiplyExtended(double x, double y) {
  return TExtendedArithmetic::Multiply(x, y);
}
double DivideExtendedToDouble(double x, double y) {
  return TExtendedArithmetic::Divide(x, y);
}
double SquareRootExtended(double v) {
  return TExtendedArithmetic::SquareRoot(v);
}

// Compiled for fused multiply-add only when the processor has it; otherwise the same code
// calls the C library's exact fma and gives the same results, slowly.
namespace {

[[gnu::target("fma")]] double AddWithFma(double x, double y) {
  return TFusedArithmetic::Add(x, y);
}
[[gnu::target("fma")]] double SubtractWithFma(double x, double y) {
  return TFusedArithmetic::Subtract(x, y);
}
[[gnu::target("fma")]] double MultiplyWithFma(double x, double y) {
  return TFusedArithmetic::Multiply(x, y);
}
[[gnu::target("fma")]] double DivideWithFma(double x, double y) {
  return TFusedArithmetic::Divide(x, y);
}
[[gnu::target("fma")]] double SquareRootWithFma(double v) {
  return TFusedArithmetic::SquareRoot(v);
}

}  // namespace

double AddFused(double x, double y) {
  return HasFusedMultiplyAdd() ? AddWithFma(x, y) : TFusedArithmetic::Add(x, y);
}
double SubtractFused(double x, double y) {
  return HasFusedMultiplyAdd() ? SubtractWithFma(x, y) : TFusedArithmetic::Subtract(x, y);
}
double MultiplyFused(double x, double y) {
  return HasFusedMultiplyAdd() ? MultiplyWithFma(x, y) : TFusedArithmetic::Multiply(x, y);
}
double DivideFused(double x, double y) {
  return HasFusedMultiplyAdd() ? DivideWithFma(x, y) : TFusedArithmetic::Divide(x, y);
}
double SquareRootFused(double v) {
  return HasFusedMultiplyAdd() ? SquareRootWithFma(v) : TFusedArithmetic::SquareRoot(v);
}
