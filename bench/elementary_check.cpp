// Checks the program's elementary functions against their true values (MPFR) on random
// arguments spread over each function's whole range, and the real power x^y built from them.
//
//   elementary_check [--count N] [--seed S]
//
// N arguments per function and type of argument (1,000,000 unless given), drawn in turn from
// the kinds of bench/elementary_arguments.cpp. Prints, per function and per kind, the misses
// (results whose bits differ from the correctly rounded value; there must be none) and how often
// the slow path ran, and exits with 1 on any miss.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/elementary_arguments.h"
#include "fp/elementary_reference.h"
#include "fp/elementary_slow.h"

namespace {

// The misses printed in full for each function; the rest are only counted.
constexpr int kMissesShown = 5;

struct TTally {
  uint64_t Arguments = 0;
  uint64_t Misses = 0;
  uint64_t SlowCalls = 0;
};

// The 80 bits of an extended value; the padding after them is anything.
bool SameBits(TExtended a, TExtended b) {
  return std::memcmp(&a, &b, 10) == 0;
}

void PrintTally(const char* label, const TTally& tally, uint64_t callsPerArgument) {
  const double calls = static_cast<double>(tally.Arguments * callsPerArgument);
  std::printf("  %-34s %9" PRIu64 " arguments %6" PRIu64 " misses  slow path %9" PRIu64
              " (%.3f %%)\n",
              label, tally.Arguments, tally.Misses, tally.SlowCalls,
              calls > 0 ? 100.0 * static_cast<double>(tally.SlowCalls) / calls : 0.0);
}

void Add(TTally& total, const TTally& part) {
  total.Arguments += part.Arguments;
  total.Misses += part.Misses;
  total.SlowCalls += part.SlowCalls;
}

uint64_t CheckFunction(const TCheckedFunction& function, uint64_t count, TRandom& random) {
  std::printf("%s of %s arguments\n", function.Name,
              function.ExtendedArguments ? "extended" : "double");
  std::vector<TTally> tallies(function.Kinds.size());
  for (uint64_t i = 0; i < count; ++i) {
    const std::size_t kind = i % function.Kinds.size();
    const TExtended x = function.Kinds[kind].Make(random);
    NElementarySlow::ResetCallCount();
    const TExtended ours = function.Ours(x);
    TTally& tally = tallies[kind];
    tally.SlowCalls += NElementarySlow::CallCount();
    ++tally.Arguments;
    const TExtended truth = NElementaryReference::Rounded(function.Function, x);
    if (!SameBits(ours, truth)) {
      if (++tally.Misses <= kMissesShown) {
        std::printf("  MISS %s(%La) [%s]: %La, the true value rounds to %La\n", function.Name, x,
                    function.Kinds[kind].Name, ours, truth);
      }
    }
  }
  TTally total;
  for (std::size_t kind = 0; kind < tallies.size(); ++kind) {
    PrintTally(function.Kinds[kind].Name, tallies[kind], 1);
    Add(total, tallies[kind]);
  }
  PrintTally("all", total, 1);
  return total.Misses;
}

uint64_t CheckPower(uint64_t count, TRandom& random) {
  std::printf("x^y = EXP(y * LN x), each step rounded to extended, stored as double\n");
  const std::vector<TPowerKind>& kinds = PowerKinds();
  std::vector<TTally> tallies(kinds.size());
  for (uint64_t i = 0; i < count; ++i) {
    const std::size_t kind = i % kinds.size();
    const TPowerArguments arguments = kinds[kind].Make(random);
    NElementarySlow::ResetCallCount();
    const double ours = OurPower(arguments.X, arguments.Y);
    TTally& tally = tallies[kind];
    tally.SlowCalls += NElementarySlow::CallCount();
    ++tally.Arguments;
    const double truth = ReferencePower(arguments.X, arguments.Y);
    if (std::memcmp(&ours, &truth, sizeof ours) != 0 && ++tally.Misses <= kMissesShown) {
      std::printf("  MISS %a^%a [%s]: %a, the true chain gives %a\n", arguments.X, arguments.Y,
                  kinds[kind].Name, ours, truth);
    }
  }
  TTally total;
  for (std::size_t kind = 0; kind < tallies.size(); ++kind) {
    PrintTally(kinds[kind].Name, tallies[kind], 2);
    Add(total, tallies[kind]);
  }
  PrintTally("all (two calls each)", total, 2);
  return total.Misses;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t count = 1000000;
  uint64_t seed = 1;
  if (!ReadCountAndSeed(argc, argv, count, seed)) return 2;
  std::printf("%" PRIu64 " arguments per function and type of argument, seed %" PRIu64 "\n", count,
              seed);
  TRandom random(seed);
  uint64_t misses = 0;
  for (const TCheckedFunction& function : CheckedFunctions()) {
    misses += CheckFunction(function, count, random);
  }
  misses += CheckPower(count, random);
  std::printf("%s: %" PRIu64 " misses\n", misses == 0 ? "PASSED" : "FAILED", misses);
  return misses == 0 ? 0 : 1;
}
