// MPFR computes at a 64-bit significand; the exponent range is narrowed to extended precision's
// for the call, so that overflow, underflow and subnormal results round as extended ones do.
#include "fp/elementary_slow.h"

#include <mpfr.h>

namespace {

// One count per thread, so that counting costs an increment and no synchronisation.
constinit thread_local uint64_t tCallCount = 0;

// MPFR's exponents count from a significand in [1/2, 1): the largest finite extended value is
// below 2^16384, and the smallest subnormal, 2^-16445, is 1/2 * 2^-16444.
constexpr mpfr_exp_t kExtendedMinExponent = -16444;
constexpr mpfr_exp_t kExtendedMaxExponent = 16384;

// The extended exponent range on this thread for one scope, then the previous one again.
class TExtendedRange {
 public:
  TExtendedRange() : Min_(mpfr_get_emin()), Max_(mpfr_get_emax()) {
    mpfr_set_emin(kExtendedMinExponent);
    mpfr_set_emax(kExtendedMaxExponent);
  }
  ~TExtendedRange() {
    mpfr_set_emin(Min_);
    mpfr_set_emax(Max_);
  }
  TExtendedRange(const TExtendedRange&) = delete;
  TExtendedRange& operator=(const TExtendedRange&) = delete;

 private:
  mpfr_exp_t Min_;
  mpfr_exp_t Max_;
};

// MPFR keeps the constants it computes (pi for the sine's reduction, ln 2 for the exponential)
// in caches of the thread that asked for them; this frees them when the thread ends.
class TThreadCaches {
 public:
  TThreadCaches() = default;
  ~TThreadCaches() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }
  TThreadCaches(const TThreadCaches&) = delete;
  TThreadCaches& operator=(const TThreadCaches&) = delete;
};

using TMpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// f(x) rounded once to the 64-bit significand and extended precision's range.
TExtended Apply(TMpfrFunction f, TExtended x) {
  ++tCallCount;
  NElementarySlow::FreeCachesAtThreadEnd();
  const TExtendedRange range;
  mpfr_t argument;
  mpfr_t result;
  mpfr_init2(argument, 64);
  mpfr_init2(result, 64);
  mpfr_set_ld(argument, x, MPFR_RNDN);  // exact: the argument has 64 bits at most
  const int inexact = f(result, argument, MPFR_RNDN);
  mpfr_subnormalize(result, inexact, MPFR_RNDN);
  const TExtended value = mpfr_get_ld(result, MPFR_RNDN);  // exact: it has 64 bits or fewer
  mpfr_clear(result);
  mpfr_clear(argument);
  return value;
}

}  // namespace

namespace NElementarySlow {

void FreeCachesAtThreadEnd() {
  [[maybe_unused]] static thread_local TThreadCaches caches;
}

uint64_t CallCount() {
  return tCallCount;
}
void ResetCallCount() {
  tCallCount = 0;
}

TExtended Exp(TExtended x) {
  return Apply(mpfr_exp, x);
}
TExtended Ln(double x) {
  return Apply(mpfr_log, x);
}
TExtended Sin(double x) {
  return Apply(mpfr_sin, x);
}
TExtended Cos(double x) {
  return Apply(mpfr_cos, x);
}
TExtended ArcTan(TExtended x) {
  return Apply(mpfr_atan, x);
}

}  // namespace NElementarySlow
