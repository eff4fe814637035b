// The reference works far above extended precision and rounds once. The 256-bit value, correctly
// rounded, rounds to the true value's extended neighbour unless the true value lies within
// 2^-192 units in the last place of a midpoint; among the 2^64 arguments of one binade the
// nearest to a midpoint are expected about 2^-64 units from it, and the exact results (e^0,
// ln 1, sin 0, arctan 0) are exact at any precision.
#include "fp/elementary_reference.h"

#include <mpfr.h>

#include "fp/elementary_slow.h"

#include <cmath>
#include <limits>

namespace {

constexpr mpfr_prec_t kBits = 256;

using TMpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

TMpfrFunction MpfrOf(NElementaryReference::TFunction f) {
  using enum NElementaryReference::TFunction;
  switch (f) {
    case Exp: return mpfr_exp;
    case Ln: return mpfr_log;
    case Sin: return mpfr_sin;
    case Cos: return mpfr_cos;
    case ArcTan: return mpfr_atan;
  }
  return mpfr_exp;
}

// f(x) to 256 bits in a number the caller clears.
class TTrueValue {
 public:
  TTrueValue(NElementaryReference::TFunction f, TExtended x) {
    NElementarySlow::FreeCachesAtThreadEnd();
    mpfr_t argument;
    mpfr_init2(argument, 64);
    mpfr_set_ld(argument, x, MPFR_RNDN);  // exact
    mpfr_init2(Value, kBits);
    MpfrOf(f)(Value, argument, MPFR_RNDN);
    mpfr_clear(argument);
  }
  ~TTrueValue() { mpfr_clear(Value); }
  TTrueValue(const TTrueValue&) = delete;
  TTrueValue& operator=(const TTrueValue&) = delete;

  mpfr_t Value;
};

}  // namespace

namespace NElementaryReference {

const char* NameOf(TFunction f) {
  switch (f) {
    case TFunction::Exp: return "EXP";
    case TFunction::Ln: return "LN";
    case TFunction::Sin: return "SIN";
    case TFunction::Cos: return "COS";
    case TFunction::ArcTan: return "ARCTAN";
  }
  return "?";
}

TExtended Rounded(TFunction f, TExtended x) {
  const TTrueValue value(f, x);
  return mpfr_get_ld(value.Value, MPFR_RNDN);
}

double MidpointDistance(TFunction f, TExtended x) {
  TTrueValue value(f, x);
  if (mpfr_zero_p(value.Value) || !mpfr_number_p(value.Value)) return 0.5;
  mpfr_abs(value.Value, value.Value, MPFR_RNDN);
  // The extended values below and above the true one.
  const TExtended below = mpfr_get_ld(value.Value, MPFR_RNDZ);
  const TExtended above = std::nextafter(below, std::numeric_limits<TExtended>::infinity());
  if (std::isinf(above)) return 0.5;
  mpfr_t fraction;
  mpfr_init2(fraction, kBits);
  mpfr_t lower;
  mpfr_init2(lower, 64);
  mpfr_set_ld(lower, below, MPFR_RNDN);
  mpfr_sub(fraction, value.Value, lower, MPFR_RNDN);  // exact at 256 bits
  mpfr_set_ld(lower, above - below, MPFR_RNDN);
  mpfr_div(fraction, fraction, lower, MPFR_RNDN);
  mpfr_sub_d(fraction, fraction, 0.5, MPFR_RNDN);
  const double distance = std::fabs(mpfr_get_d(fraction, MPFR_RNDN));
  mpfr_clear(lower);
  mpfr_clear(fraction);
  return distance;
}

double ScaledDifference(TFunction f, TExtended x, TExtended base, int scale) {
  const TTrueValue value(f, x);
  mpfr_t difference;
  mpfr_init2(difference, kBits);
  mpfr_t baseValue;
  mpfr_init2(baseValue, 64);
  mpfr_set_ld(baseValue, base, MPFR_RNDN);
  mpfr_sub(difference, value.Value, baseValue, MPFR_RNDN);
  mpfr_mul_2si(difference, difference, scale, MPFR_RNDN);
  const double result = mpfr_get_d(difference, MPFR_RNDN);
  mpfr_clear(baseValue);
  mpfr_clear(difference);
  return result;
}

}  // namespace NElementaryReference
