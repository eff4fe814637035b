// The kinds of argument of each elementary function.
#include "bench/elementary_arguments.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "formula/constants.h"
#include "fp/elementary.h"

namespace {

using NElementaryReference::Rounded;
using NElementaryReference::TFunction;

template <typename T>
T WithRandomSign(TRandom& random, T value) {
  return random() & 1 ? -value : value;
}

// Uniform in [low, high).
double Uniform(TRandom& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

// A double a few units in the last place from value, either way.
double Nudge(TRandom& random, double value) {
  // One step is one unit in the last place; steps is -4 to 4, and at 0 the value comes back
  // unchanged.
  const int steps = static_cast<int>(random() % 9) - 4;
  const double towards = steps < 0 ? -INFINITY : INFINITY;
  for (int i = 0; i < std::abs(steps); ++i) value = std::nextafter(value, towards);
  return value;
}

// The double nearest to k * pi/2 for a k of 1 to 2^61, spread evenly in log k, a few units
// in the last place off. The extended product is far closer to k * pi/2 than a double's unit.
double NearHalfPiMultiple(TRandom& random) {
  // Uniform draws in [0, 61), so exp2 stays below 2^61 and floor gives a whole k from 1 to 2^61 -
  // 1; a draw of 3.5, for example, gives 2^3.5 ≈ 11.31 and k = 11.
  const double k = std::floor(std::exp2(Uniform(random, 0, 61)));
  // The product is formed in extended precision and then rounded to the nearest double, which
  // Nudge moves by up to four units.
  return WithRandomSign(random, Nudge(random, static_cast<double>(k * kPiHalfExtended)));
}

// The sine and cosine: the evaluator takes them as 0 from 2^63 on and never asks.
const std::vector<TArgumentKind> kTrigonometricKinds = {
    {"uniform in exponent",
     [](TRandom& r) -> TExtended { return WithRandomSign(r, RandomDouble(r, -1074, 62)); }},
    {"0.001 to 1000",
     [](TRandom& r) -> TExtended { return WithRandomSign(r, RandomDouble(r, -10, 9)); }},
    {"near k*pi/2", [](TRandom& r) -> TExtended { return NearHalfPiMultiple(r); }},
    {"2^20 to 2^62",
     [](TRandom& r) -> TExtended { return WithRandomSign(r, RandomDouble(r, 20, 61)); }},
    {"2^62 to 2^63, the cut-off",
     [](TRandom& r) -> TExtended { return WithRandomSign(r, RandomDouble(r, 62, 62)); }},
    {"tiny", [](TRandom& r) -> TExtended { return WithRandomSign(r, RandomDouble(r, -80, -20)); }},
};

// The kinds of SIN, COS and LN all produce doubles, so narrowing their argument back to double
// loses nothing.
TExtended OurSin(TExtended x) {
  return SinExtended(static_cast<double>(x));
}
TExtended OurCos(TExtended x) {
  return CosExtended(static_cast<double>(x));
}
TExtended OurLn(TExtended x) {
  return LnExtended(static_cast<double>(x));
}

// The argument of ARCTAN in ARCSIN(v) and ARCCOS(v), as the evaluator computes it.
TExtended ArcSinArgument(double v) {
  const TExtended x = v;
  // Computed in extended precision, like the evaluator; v = 0.6 gives 0.6 / 0.8 = 0.75. When v is
  // exactly ±1, 1 - x*x is 0 and the quotient is infinite.
  return x / sqrtl(1.0L - x * x);
}

}  // namespace

double RandomDouble(TRandom& random, int minExponent, int maxExponent) {
  const int exponent = std::uniform_int_distribution<int>(minExponent, maxExponent)(random);
  // random() >> 12 keeps 52 bits, and the ldexp by -52 turns them into f in [0, 1), so the
  // significand lies in [1, 2).
  const double significand = 1.0 + std::ldexp(static_cast<double>(random() >> 12), -52);
  // With an exponent of -3 and f = 0 this gives 0.125.
  return std::ldexp(significand, exponent);
}

TExtended RandomExtended(TRandom& random, int minExponent, int maxExponent) {
  const int exponent = std::uniform_int_distribution<int>(minExponent, maxExponent)(random);
  // Setting the top bit puts the significand in [2^63, 2^64); scaling by exponent - 63 then gives
  // a value in [2^e, 2^(e+1)).
  const TExtended significand = static_cast<TExtended>(random() | (uint64_t{1} << 63));
  return std::ldexp(significand, exponent - 63);
}

TExtended PowerExponent(double x, double y) {
  // The product of y and the correctly rounded extended logarithm is itself rounded to extended.
  return y * Rounded(TFunction::Ln, x);
}

double OurPower(double x, double y) {
  // The same chain as ReferencePower, but with the program's own LN and EXP; the two doubles agree
  // only if each step is correctly rounded.
  return static_cast<double>(ExpExtended(y * LnExtended(x)));
}

double ReferencePower(double x, double y) {
  return static_cast<double>(Rounded(TFunction::Exp, PowerExponent(x, y)));
}

const std::vector<TCheckedFunction>& CheckedFunctions() {
  // Built once, on the first call. The entries with ExtendedArguments set repeat EXP and ARCTAN
  // with the extended values the evaluator passes them.
  static const std::vector<TCheckedFunction> functions = {
      {"SIN", TFunction::Sin, OurSin, false, kTrigonometricKinds},
      {"COS", TFunction::Cos, OurCos, false, kTrigonometricKinds},
      {"EXP",
       TFunction::Exp,
       ExpExtended,
       false,
       {
           {"uniform in exponent",
            [](TRandom& r) -> TExtended { return WithRandomSign(r, RandomDouble(r, -1074, 14)); }},
           {"-20 to 20", [](TRandom& r) -> TExtended { return Uniform(r, -20, 20); }},
           {"near overflow", [](TRandom& r) -> TExtended { return Uniform(r, 11350, 11357); }},
           {"near underflow", [](TRandom& r) -> TExtended { return Uniform(r, -11410, -11350); }},
           {"tiny",
            [](TRandom& r) -> TExtended { return WithRandomSign(r, RandomDouble(r, -80, -20)); }},
       }},
      {"EXP",
       TFunction::Exp,
       ExpExtended,
       true,
       {
           {"y*ln x",
            [](TRandom& r) -> TExtended {
              // x ranges over the normal doubles, and |y| from 2^-12 to below 2^4.
              const double x = RandomDouble(r, -1022, 1023);
              const double y = WithRandomSign(r, RandomDouble(r, -12, 3));
              return PowerExponent(x, y);
            }},
           {"uniform in exponent",
            [](TRandom& r) -> TExtended { return WithRandomSign(r, RandomExtended(r, -80, 13)); }},
           {"near overflow and underflow",
            [](TRandom& r) -> TExtended {
              // RandomExtended(-2, 5) adds between 0.25 and 64, so the exponent lands in
              // [11356.25, 11420) or [-11399.75, -11336).
              return (r() & 1 ? 11356.0L : -11400.0L) + RandomExtended(r, -2, 5);
            }},
       }},
      {"LN",
       TFunction::Ln,
       OurLn,
       false,
       {
           {"uniform in exponent",
            [](TRandom& r) -> TExtended { return RandomDouble(r, -1074, 1023); }},
           {"subnormal-adjacent",
            [](TRandom& r) -> TExtended { return RandomDouble(r, -1074, -1000); }},
           {"near 1",
            [](TRandom& r) -> TExtended {
              // The sum is rounded to double, so the smallest offsets can land on 1 itself.
              return 1.0 + WithRandomSign(r, RandomDouble(r, -53, -2));
            }},
           {"0.001 to 1000", [](TRandom& r) -> TExtended { return RandomDouble(r, -10, 9); }},
           {"huge", [](TRandom& r) -> TExtended { return RandomDouble(r, 1000, 1023); }},
       }},
      {"ARCTAN",
       TFunction::ArcTan,
       ArcTanExtended,
       false,
       {
           {"uniform in exponent",
            [](TRandom& r) -> TExtended {
              return WithRandomSign(r, RandomDouble(r, -1074, 1023));
            }},
           {"1/64 to 64",
            [](TRandom& r) -> TExtended { return WithRandomSign(r, RandomDouble(r, -6, 5)); }},
       }},
      {"ARCTAN",
       TFunction::ArcTan,
       ArcTanExtended,
       true,
       {
           {"v/sqrt(1-v*v)",
            [](TRandom& r) -> TExtended {
              return ArcSinArgument(WithRandomSign(r, Uniform(r, 0, 1)));
            }},
           {"v/sqrt(1-v*v), v near 0 or 1",
            [](TRandom& r) -> TExtended {
              const double small = RandomDouble(r, -60, -2);
              // For small below about 2^-54, 1.0 - small rounds to 1.0, which gives the infinite
              // argument.
              return ArcSinArgument(WithRandomSign(r, r() & 1 ? small : 1.0 - small));
            }},
           {"uniform in exponent",
            [](TRandom& r) -> TExtended {
              // These arguments cover the whole exponent range of the extended type.
              return WithRandomSign(r, RandomExtended(r, -16382, 16383));
            }},
           {"1/64 to 64",
            [](TRandom& r) -> TExtended { return WithRandomSign(r, RandomExtended(r, -6, 5)); }},
       }},
  };
  return functions;
}

const std::vector<TPowerKind>& PowerKinds() {
  static const std::vector<TPowerKind> kinds = {
      {"x 0.001 to 1000, y 1/256 to 16",
       [](TRandom& r) -> TPowerArguments {
         // [2^-10, 2^10) is roughly 0.001 to 1000.
         return {RandomDouble(r, -10, 9), WithRandomSign(r, RandomDouble(r, -8, 3))};
       }},
      {"x uniform in exponent, y small",
       [](TRandom& r) -> TPowerArguments {
         return {RandomDouble(r, -1022, 1023), WithRandomSign(r, RandomDouble(r, -12, 0))};
       }},
      {"x near 1, y large",
       [](TRandom& r) -> TPowerArguments {
         // y such that x^y lies between e^-700 and e^700.
         const double x = 1.0 + WithRandomSign(r, RandomDouble(r, -52, -4));
         // Then y * ln x is the uniform draw in (-700, 700). The offset of at least 2^-52 keeps x
         // a double other than 1, so the logarithm is never 0.
         return {x, Uniform(r, -700, 700) / std::log(x)};
       }},
  };
  return kinds;
}

bool ReadCountAndSeed(int argc, char** argv, uint64_t& count, uint64_t& seed) {
  // Options come in pairs of name and value, so i advances by two.
  for (int i = 1; i < argc; i += 2) {
    const std::string_view option = argv[i];
    char* end = nullptr;
    // Where the last option has no value after it, value is 0 and number below is false.
    const uint64_t value = i + 1 < argc ? std::strtoull(argv[i + 1], &end, 10) : 0;
    // A value counts as a number only if strtoull read at least one digit and consumed the whole
    // string.
    const bool number = i + 1 < argc && end != argv[i + 1] && *end == '\0';
    // A count of 0 falls through to the usage message.
    if (number && option == "--count" && value > 0) {
      count = value;
    } else if (number && option == "--seed") {
      seed = value;
    } else {
      // Reached for an unknown option, a missing or malformed value, or a zero count; the caller's
      // count and seed may already hold values from earlier pairs.
      std::fprintf(stderr, "usage: %s [--count N] [--seed S]\n", argv[0]);
      return false;
    }
  }
  return true;
}
