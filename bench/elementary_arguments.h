// Random arguments for the elementary functions, spread over the whole range each one meets in
// the evaluator, for the validation program and the search for hard cases. Each function has
// kinds of argument (uniform in exponent and significand, tiny, huge, near the points where it
// is hard); a run draws from them in turn.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "fp/elementary_reference.h"
#include "fp/extended.h"

using TRandom = std::mt19937_64;

// A positive double (1 + f) * 2^e, e uniform in minExponent ... maxExponent and f uniform in
// 52 bits; exponents below -1022 give the subnormal that value rounds to.
double RandomDouble(TRandom& random, int minExponent, int maxExponent);

// A positive extended value with a uniform 64-bit significand and e uniform in minExponent ...
// maxExponent.
TExtended RandomExtended(TRandom& random, int minExponent, int maxExponent);

struct TArgumentKind {
  const char* Name;
  TExtended (*Make)(TRandom& random);
};

// One function checked on one type of argument: SIN, COS and LN take the doubles of the stack,
// EXP and ARCTAN also the extended values the evaluator gives them (y * ln x of a real power,
// v / sqrt(1 - v*v) of ARCSIN and ARCCOS).
struct TCheckedFunction {
  const char* Name;
  NElementaryReference::TFunction Function;
  TExtended (*Ours)(TExtended x);
  bool ExtendedArguments;
  std::vector<TArgumentKind> Kinds;
};

const std::vector<TCheckedFunction>& CheckedFunctions();

// The real power x^y = e^(y * ln x), each step rounded to extended, stored as a double.
struct TPowerArguments {
  double X;
  double Y;
};
struct TPowerKind {
  const char* Name;
  TPowerArguments (*Make)(TRandom& random);
};
const std::vector<TPowerKind>& PowerKinds();

// The power by the program's functions, and by the true values of each step.
double OurPower(double x, double y);
double ReferencePower(double x, double y);

// The argument of EXP in x^y: y * ln x rounded to extended, from the true logarithm.
TExtended PowerExponent(double x, double y);

// Reads "--count N" and "--seed S" from the command line into count and seed, which keep their
// values when not given; on anything else, or a count of 0, prints the usage and answers false.
bool ReadCountAndSeed(int argc, char** argv, uint64_t& count, uint64_t& seed);
