// Searches random arguments of the elementary functions for hard cases and prints them as rows
// of the table in tests/fp/elementary_test.cpp, their expected values from MPFR:
//
//   elementary_hard_cases [--count N] [--seed S]
//
// For each function and type of argument it tries N arguments (200,000 unless given) of the
// kinds of bench/elementary_arguments.cpp and keeps
// - those whose true value lies nearest to a midpoint between two extended values, where a
//   rounding test that is too generous gives the wrong last bit;
// - near the flat points of some (EXP and COS near 0, ARCTAN far out, a power with a tiny
//   exponent), where one step of the argument moves the result by a tiny fraction of its unit
//   in the last place, arguments stepped by Newton's method to the nearest midpoint;
// - the first ones where the C library's extended function (sinl, cosl, expl, logl, atanl, and
//   expl(y * logl(x)) for the power), stored as a double, differs from the true value's double.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/elementary_arguments.h"
#include "fp/elementary_reference.h"

namespace {

using NElementaryReference::MidpointDistance;
using NElementaryReference::Rounded;
using NElementaryReference::ScaledDifference;
using NElementaryReference::TFunction;

constexpr std::size_t kKept = 6;

TExtended LibraryValue(TFunction f, TExtended x) {
  switch (f) {
    case TFunction::Exp: return expl(x);
    case TFunction::Ln: return logl(x);
    case TFunction::Sin: return sinl(x);
    case TFunction::Cos: return cosl(x);
    case TFunction::ArcTan: return atanl(x);
  }
  return 0;
}

const char* LibraryName(TFunction f) {
  switch (f) {
    case TFunction::Exp: return "expl";
    case TFunction::Ln: return "logl";
    case TFunction::Sin: return "sinl";
    case TFunction::Cos: return "cosl";
    case TFunction::ArcTan: return "atanl";
  }
  return "?";
}

struct TNearMidpoint {
  double Distance;
  TExtended X;
  double Y;  // the power's exponent
};

// Keeps the kKept arguments nearest to a midpoint, each once.
void Keep(std::vector<TNearMidpoint>& best, const TNearMidpoint& candidate) {
  for (const TNearMidpoint& kept : best) {
    if (kept.X == candidate.X && kept.Y == candidate.Y) return;
  }
  if (best.size() == kKept && candidate.Distance >= best.back().Distance) return;
  if (best.size() == kKept) best.pop_back();
  best.insert(std::upper_bound(best.begin(), best.end(), candidate,
                               [](const TNearMidpoint& a, const TNearMidpoint& b) {
                                 return a.Distance < b.Distance;
                               }),
              candidate);
}

void PrintRow(TExtended x, TExtended expected, const char* comment) {
  std::printf("      {%LaL, %LaL},  // %s\n", x, expected, comment);
}

void PrintPowerRow(double x, double y, const char* comment) {
  const TExtended expected = Rounded(TFunction::Exp, PowerExponent(x, y));
  std::printf("      {%a, %a, %LaL},  // %s\n", x, y, expected, comment);
}

// The kept arguments of f, nearest to a midpoint first.
void PrintNearRows(TFunction f, const std::vector<TNearMidpoint>& best) {
  for (const TNearMidpoint& near : best) {
    char comment[96];
    std::snprintf(comment, sizeof comment, "2^%.1f ulp from a midpoint", std::log2(near.Distance));
    PrintRow(near.X, Rounded(f, near.X), comment);
  }
}

// The same for the power, its X and Y kept.
void PrintNearPowerRows(const std::vector<TNearMidpoint>& best) {
  for (const TNearMidpoint& near : best) {
    char comment[96];
    std::snprintf(comment, sizeof comment, "e^(y ln x) 2^%.1f ulp from a midpoint",
                  std::log2(near.Distance));
    PrintPowerRow(static_cast<double>(near.X), near.Y, comment);
  }
}

void Search(const TCheckedFunction& function, uint64_t count, TRandom& random) {
  std::vector<TNearMidpoint> best;
  std::vector<TExtended> libraryMisses;
  for (uint64_t i = 0; i < count; ++i) {
    const TExtended x = function.Kinds[i % function.Kinds.size()].Make(random);
    Keep(best, {MidpointDistance(function.Function, x), x, 0});
    if (libraryMisses.size() < kKept && static_cast<double>(LibraryValue(function.Function, x)) !=
                                            static_cast<double>(Rounded(function.Function, x))) {
      libraryMisses.push_back(x);
    }
  }
  std::printf("    // %s of %s arguments\n", NElementaryReference::NameOf(function.Function),
              function.ExtendedArguments ? "extended" : "double");
  PrintNearRows(function.Function, best);
  char comment[96];
  std::snprintf(comment, sizeof comment, "%s gives another double", LibraryName(function.Function));
  for (TExtended x : libraryMisses) PrintRow(x, Rounded(function.Function, x), comment);
  std::printf("    // %zu of %llu arguments where %s\n", libraryMisses.size(),
              static_cast<unsigned long long>(count), comment);
}

void SearchPower(uint64_t count, TRandom& random) {
  std::vector<TNearMidpoint> best;
  std::vector<TPowerArguments> libraryMisses;
  const std::vector<TPowerKind>& kinds = PowerKinds();
  for (uint64_t i = 0; i < count; ++i) {
    const TPowerArguments a = kinds[i % kinds.size()].Make(random);
    const TExtended exponent = PowerExponent(a.X, a.Y);
    Keep(best, {MidpointDistance(TFunction::Exp, exponent), a.X, a.Y});
    if (libraryMisses.size() < kKept &&
        static_cast<double>(expl(a.Y * logl(a.X))) != ReferencePower(a.X, a.Y)) {
      libraryMisses.push_back(a);
    }
  }
  std::printf("    // x^y\n");
  PrintNearPowerRows(best);
  for (const TPowerArguments& a : libraryMisses) {
    PrintPowerRow(a.X, a.Y, "expl(y * logl(x)) gives another double");
  }
  std::printf("    // %zu of %llu arguments where expl(y * logl(x)) gives another double\n",
              libraryMisses.size(), static_cast<unsigned long long>(count));
}

// A region where the true value moves slowly with the argument t: |t| from 2^MinExponent to
// 2^MaxExponent, a double or an extended value, gives the function's argument.
struct TFlatRegion {
  const char* Name;
  TFunction Function;
  bool ExtendedArguments;
  int MinExponent;
  int MaxExponent;
};

constexpr TFlatRegion kFlatRegions[] = {
    {"COS of double arguments near 0", TFunction::Cos, false, -33, -26},
    {"EXP of double arguments near 0", TFunction::Exp, false, -62, -40},
    {"EXP of extended arguments near 0", TFunction::Exp, true, -64, -40},
    {"ARCTAN of double arguments far out", TFunction::ArcTan, false, 40, 62},
    {"ARCTAN of extended arguments far out", TFunction::ArcTan, true, 40, 62},
};

// From a random t of the region, Newton's steps of whole units in the last place of t towards
// the nearest midpoint of f(argument(t)). Answers the t reached, or NaN where the region is not
// flat there or the steps leave t's binade.
TExtended StepToMidpoint(TFunction f, const std::function<TExtended(TExtended)>& argument,
                         TExtended t, bool extendedSteps) {
  const int binade = std::ilogb(t);
  const TExtended step = std::ldexp(1.0L, binade - (extendedSteps ? 63 : 52));
  const TExtended nearest = Rounded(f, argument(t));
  if (nearest == 0 || std::isinf(nearest)) return NAN;
  int exponent = 0;
  std::frexp(nearest, &exponent);
  const int scale = 64 - exponent;
  const auto position = [&](TExtended at) {
    return ScaledDifference(f, argument(at), nearest, scale);
  };
  const double slope = position(t + step) - position(t);
  if (!(std::fabs(slope) < 0.01) || slope == 0) return NAN;
  const double start = position(t);
  const double target = start >= 0 ? 0.5 : -0.5;
  for (int round = 0; round < 4; ++round) {
    const double steps = std::nearbyint((target - position(t)) / slope);
    if (steps == 0) break;
    t += steps * step;
    if (std::ilogb(t) != binade || (!extendedSteps && static_cast<double>(t) != t)) return NAN;
  }
  return t;
}

void SearchFlatRegions(uint64_t starts, TRandom& random) {
  const auto identity = [](TExtended x) { return x; };
  for (const TFlatRegion& region : kFlatRegions) {
    std::vector<TNearMidpoint> best;
    for (uint64_t i = 0; i < starts; ++i) {
      const TExtended start =
          region.ExtendedArguments
              ? RandomExtended(random, region.MinExponent, region.MaxExponent - 1)
              : RandomDouble(random, region.MinExponent, region.MaxExponent - 1);
      const TExtended x = StepToMidpoint(region.Function, identity, random() & 1 ? -start : start,
                                         region.ExtendedArguments);
      if (!std::isnan(x)) Keep(best, {MidpointDistance(region.Function, x), x, 0});
    }
    std::printf("    // %s\n", region.Name);
    PrintNearRows(region.Function, best);
  }
  // x^y with a tiny y: e^(y ln x) lies just off 1.
  std::vector<TNearMidpoint> best;
  for (uint64_t i = 0; i < starts; ++i) {
    const double x = RandomDouble(random, -8, 8);
    const double y0 = (random() & 1 ? -1 : 1) * RandomDouble(random, -56, -42);
    const TExtended y = StepToMidpoint(
        TFunction::Exp, [x](TExtended t) { return PowerExponent(x, static_cast<double>(t)); }, y0,
        false);
    if (std::isnan(y)) continue;
    const double exponent = static_cast<double>(y);
    Keep(best, {MidpointDistance(TFunction::Exp, PowerExponent(x, exponent)), x, exponent});
  }
  std::printf("    // x^y with a tiny y\n");
  PrintNearPowerRows(best);
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t count = 200000;
  uint64_t seed = 1;
  if (!ReadCountAndSeed(argc, argv, count, seed)) return 2;
  TRandom random(seed);
  for (const TCheckedFunction& function : CheckedFunctions()) Search(function, count, random);
  SearchPower(count, random);
  SearchFlatRegions(count / 100, random);
  return 0;
}
