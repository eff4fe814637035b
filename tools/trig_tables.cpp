// Prints the tables and constants of fp/elementary_trig_tables.h, computed with MPFR at 400 bits
// and rounded to nearest: a double, or a double pair (hi, lo) with hi the value rounded and lo
// the rest rounded. Not part of the build; the fp tests check every printed value against MPFR.
//
//   g++ -O2 -o /tmp/trig_tables tools/trig_tables.cpp -lmpfr -lgmp && /tmp/trig_tables
#include <mpfr.h>

#include <cstdio>

namespace {

constexpr mpfr_prec_t kPrecision = 400;

struct TPair {
  double Hi;
  double Lo;
};

TPair PairOf(const mpfr_t value) {
  mpfr_t rest;
  mpfr_init2(rest, kPrecision);
  const double hi = mpfr_get_d(value, MPFR_RNDN);
  mpfr_sub_d(rest, value, hi, MPFR_RNDN);
  const double lo = mpfr_get_d(rest, MPFR_RNDN);
  mpfr_clear(rest);
  return {hi, lo};
}

void PrintPair(const mpfr_t value) {
  const TPair pair = PairOf(value);
  std::printf("    {%a, %a},\n", pair.Hi, pair.Lo);
}

}  // namespace

int main() {
  mpfr_t pi;
  mpfr_t value;
  mpfr_init2(pi, kPrecision);
  mpfr_init2(value, kPrecision);
  mpfr_const_pi(pi, MPFR_RNDN);

  std::printf("// sin(j * pi/256), j = 0 ... 128\n");
  for (int j = 0; j <= 128; ++j) {
    mpfr_mul_si(value, pi, j, MPFR_RNDN);
    mpfr_div_si(value, value, 256, MPFR_RNDN);
    mpfr_sin(value, value, MPFR_RNDN);
    PrintPair(value);
  }

  std::printf("// atan(j/128), j = 0 ... 128\n");
  for (int j = 0; j <= 128; ++j) {
    mpfr_set_si(value, j, MPFR_RNDN);
    mpfr_div_si(value, value, 128, MPFR_RNDN);
    mpfr_atan(value, value, MPFR_RNDN);
    PrintPair(value);
  }

  // pi/256 = h1 + h2 + h3 + ..., each part the rest so far rounded to a double.
  std::printf("// pi/256 in three parts\n");
  mpfr_div_si(value, pi, 256, MPFR_RNDN);
  for (int part = 0; part < 3; ++part) {
    const double rounded = mpfr_get_d(value, MPFR_RNDN);
    std::printf("%a\n", rounded);
    mpfr_sub_d(value, value, rounded, MPFR_RNDN);
  }
  std::printf("// 256/pi\n");
  mpfr_si_div(value, 256, pi, MPFR_RNDN);
  std::printf("%a\n", mpfr_get_d(value, MPFR_RNDN));
  std::printf("// pi/2\n");
  mpfr_div_si(value, pi, 2, MPFR_RNDN);
  PrintPair(value);
  std::printf("// pi/2 rounded to extended\n");
  {
    mpfr_t extended;
    mpfr_init2(extended, 64);
    mpfr_set(extended, value, MPFR_RNDN);
    std::printf("%La\n", mpfr_get_ld(extended, MPFR_RNDN));
    mpfr_clear(extended);
  }
  std::printf("// -1/6, -1/3\n");
  mpfr_set_si(value, -1, MPFR_RNDN);
  mpfr_div_si(value, value, 6, MPFR_RNDN);
  PrintPair(value);
  mpfr_set_si(value, -1, MPFR_RNDN);
  mpfr_div_si(value, value, 3, MPFR_RNDN);
  PrintPair(value);
  std::printf("// 1/n for n = 5, 7, 9, 11 and 1/n! for n = 4 ... 9\n");
  for (int n = 5; n <= 11; n += 2) {
    mpfr_set_si(value, 1, MPFR_RNDN);
    mpfr_div_si(value, value, n, MPFR_RNDN);
    std::printf("%a\n", mpfr_get_d(value, MPFR_RNDN));
  }
  for (int n = 4; n <= 9; ++n) {
    mpfr_fac_ui(value, n, MPFR_RNDN);
    mpfr_ui_div(value, 1, value, MPFR_RNDN);
    std::printf("%a\n", mpfr_get_d(value, MPFR_RNDN));
  }
  mpfr_clear(value);
  mpfr_clear(pi);
  return 0;
}
