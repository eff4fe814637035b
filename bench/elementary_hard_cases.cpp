// Searches random arguments of the elementary functions for hard cases and prints them as rows
// of the table in tests/fp/elementary_test.cpp, their expected values from MPFR:
//
//   elementary_hard_cases [--count N] [--seed S]
//
// For each function and type of argument it tries N arguments (200,000 unless given) of the
// kinds of bench/elementary_arguments.cpp and keeps
// - those whose true value lies nearest to a midpoint between two extended values, where a
//   rounding test that is too generous gives the wrong last bit;
// - the first ones where the C library's extended function (sinl, cosl, expl, logl, atanl, and
//   expl(y * logl(x)) for the power), stored as a double, differs from the true value's double.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/elementary_arguments.h"
#include "fp/elementary_reference.h"

namespace {

using NElementaryReference::MidpointDistance;
using NElementaryReference::Rounded;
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

// Keeps the kKept arguments nearest to a midpoint.
void Keep(std::vector<TNearMidpoint>& best, const TNearMidpoint& candidate) {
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

void Search(const TCheckedFunction& function, uint64_t count, TRandom& random) {
  std::vector<TNearMidpoint> best;
  std::vector<TExtended> libraryMisses;
  for (uint64_t i = 0; i < count; ++i) {
    const TExtended x = function.Kinds[i % function.Kinds.size()].Make(random);
    Keep(best, {MidpointDistance(function.Function, x), x, 0});
    if (libraryMisses.size() < kKept &&
        static_cast<double>(LibraryValue(function.Function, x)) !=
            static_cast<double>(Rounded(function.Function, x))) {
      libraryMisses.push_back(x);
    }
  }
  std::printf("    // %s of %s arguments\n", NElementaryReference::NameOf(function.Function),
              function.ExtendedArguments ? "extended" : "double");
  for (const TNearMidpoint& near : best) {
    char comment[96];
    std::snprintf(comment, sizeof comment, "2^%.1f ulp from a midpoint", std::log2(near.Distance));
    PrintRow(near.X, Rounded(function.Function, near.X), comment);
  }
  char comment[96];
  std::snprintf(comment, sizeof comment, "%s gives another double",
                LibraryName(function.Function));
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
  for (const TNearMidpoint& near : best) {
    char comment[96];
    std::snprintf(comment, sizeof comment, "e^(y ln x) 2^%.1f ulp from a midpoint",
                  std::log2(near.Distance));
    PrintPowerRow(static_cast<double>(near.X), near.Y, comment);
  }
  for (const TPowerArguments& a : libraryMisses) {
    PrintPowerRow(a.X, a.Y, "expl(y * logl(x)) gives another double");
  }
  std::printf("    // %zu of %llu arguments where expl(y * logl(x)) gives another double\n",
              libraryMisses.size(), static_cast<unsigned long long>(count));
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t count = 200000;
  uint64_t seed = 1;
  if (!ReadCountAndSeed(argc, argv, count, seed)) {
    std::fprintf(stderr, "usage: elementary_hard_cases [--count N] [--seed S]\n");
    return 2;
  }
  TRandom random(seed);
  for (const TCheckedFunction& function : CheckedFunctions()) Search(function, count, random);
  SearchPower(count, random);
  return 0;
}
