// An MPFR number for one scope, for the tests that hold the elementary functions against their
// true values. 400 bits lie far beyond the 106 bits of a double pair and the 2^-170 tail of
// the sine's reduction. Making one also has the thread's MPFR caches freed when it ends.
#pragma once

#include <mpfr.h>

#include "fp/elementary_slow.h"

class TBig {
 public:
  static constexpr mpfr_prec_t kPrecision = 400;

  TBig() {
    NElementarySlow::FreeCachesAtThreadEnd();
    mpfr_init2(Value_, kPrecision);
  }
  ~TBig() { mpfr_clear(Value_); }
  TBig(const TBig&) = delete;
  TBig& operator=(const TBig&) = delete;

  mpfr_ptr operator*() { return Value_; }
  mpfr_srcptr operator*() const { return Value_; }

 private:
  mpfr_t Value_;
};
