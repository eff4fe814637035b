// Repeated products: the integer power and the wrapped 32-bit factorial.
#include "formula/power_factorial.h"

#include <cmath>

#include "formula/exact_arithmetic.h"
#include "fp/cancel.h"
#include "fp/extended.h"

namespace {

// x to the power n by repeated products, each rounded as extended precision stored as double.
template <class TArithmetic>
[[gnu::always_inline]] inline double IntPowerWith(double x, int32_t n) {
  // abs(n) as unsigned, so that -2147483648 has its 2147483648 steps.
  uint32_t steps = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  if (steps == 0) return 1.0;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // The fuzzer looks for crashes and broken contracts, not for the values of huge powers (the
  // unit tests pin those); a base next to 1 with an exponent near 2^31 would cost it minutes.
  if (steps > (1u << 16)) steps = 1u << 16;
#endif
  // The first step, 1 * x, is exact: it gives x itself.
  double r = x;
  --steps;
  while (steps > 0) {
    // 2^31 products take seconds: a cancelled Draw must not wait for the end of one power.
    if ((steps & kCancelPollMask) == 0) [[unlikely]] {
      ThrowIfCancelled();
    }
    const double next = TArithmetic::Multiply(r, x);
    --steps;
    if (std::fabs(next) == std::fabs(r)) {
      // Rounding is symmetric in sign, so every later step gives this magnitude again and
      // only multiplies in the sign of x; this also covers a product that has reached 0.
      r = std::signbit(x) && (steps & 1u) != 0 ? -next : next;
      break;
    }
    r = next;
  }
  if (n < 0) r = StoreDouble(DivideExtended(1.0L, r));
  return r;
}

[[gnu::target("fma")]] double IntPowerWithFma(double x, int32_t n) {
  return IntPowerWith<TFusedArithmetic>(x, n);
}

}  // namespace

double IntPower(double x, int32_t n) {
  // A base next to 1 can need 2^31 dependent products; the fused route makes each a few cycles.
  return HasFusedMultiplyAdd() ? IntPowerWithFma(x, n) : IntPowerWith<TExtendedArithmetic>(x, n);
}

int32_t Factorial(int32_t n) {
  // 34! holds the factor 2^32, so from there on the low 32 bits are all zero.
  if (n >= 34) return 0;
  uint32_t product = 1;
  for (int32_t k = 2; k <= n; ++k) product *= static_cast<uint32_t>(k);
  return static_cast<int32_t>(product);
}
