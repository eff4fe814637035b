// The fused steps against the extended unit: same bits and same faults, near midpoints included.
#include "formula/exact_arithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "fp/float_fault.h"

namespace {

// A step's bits, or the fault it raised.
struct TStepOutcome {
  uint64_t Bits = 0;
  std::optional<TFloatFaultKind> Fault;

  bool operator==(const TStepOutcome&) const = default;
};

template <class TStep>
TStepOutcome RunStep(TStep step) {
  try {
    return {std::bit_cast<uint64_t>(step()), std::nullopt};
  } catch (const TFloatFault& fault) {
    return {0, fault.Kind()};
  }
}

using TBinaryStep = double (*)(double, double);

struct TBinaryPair {
  const char* Name;
  TBinaryStep Fused;
  TBinaryStep Extended;
};

constexpr TBinaryPair kBinaryPairs[] = {
    {"+", AddFused, AddExtended},
    {"-", SubtractFused, SubtractExtended},
    {"*", MultiplyFused, MultiplyExtended},
    {"/", DivideFused, DivideExtendedToDouble},
};

double FromBits(uint64_t bits) {
  return std::bit_cast<double>(bits);
}

// Compares both ways of one step and counts the inputs where rounding twice differs from
// rounding once, the cases that the fused way must hand to the extended unit.
class TStepComparer {
 public:
  void Binary(const TBinaryPair& pair, double x, double y) {
    const TStepOutcome fused = RunStep([&] { return pair.Fused(x, y); });
    const TStepOutcome extended = RunStep([&] { return pair.Extended(x, y); });
    ++Compared_;
    if (!(fused == extended)) {
      ADD_FAILURE() << std::hexfloat << x << " " << pair.Name << " " << y;
      return;
    }
    CountTwiceRounded(extended, pair.Name[0], x, y);
  }

  void SquareRoot(double v) {
    const TStepOutcome fused = RunStep([&] { return SquareRootFused(v); });
    const TStepOutcome extended = RunStep([&] { return SquareRootExtended(v); });
    ++Compared_;
    if (!(fused == extended)) {
      ADD_FAILURE() << "SQRT " << std::hexfloat << v;
      return;
    }
    CountTwiceRounded(extended, 'S', v, 0);
  }

  int Compared() const { return Compared_; }
  int TwiceRoundedDiffers() const { return TwiceRoundedDiffers_; }

 private:
  // The double arithmetic rounds once; a finite result that differs from the extended one is a
  // case where the two roundings part.
  void CountTwiceRounded(const TStepOutcome& extended, char op, double x, double y) {
    if (extended.Fault) return;
    double once = 0;
    switch (op) {
      case '+': once = x + y; break;
      case '-': once = x - y; break;
      case '*': once = x * y; break;
      case '/': once = x / y; break;
      default: once = std::sqrt(x); break;
    }
    if (std::bit_cast<uint64_t>(once) != extended.Bits) ++TwiceRoundedDiffers_;
  }

  int Compared_ = 0;
  int TwiceRoundedDiffers_ = 0;
};

// Doubles of every binade, subnormals included, with random signs and significands.
double AnyDouble(std::mt19937_64& random) {
  const uint64_t exponent = std::uniform_int_distribution<uint64_t>(0, 2046)(random);
  return FromBits((random() & 0x800F'FFFF'FFFF'FFFF) | (exponent << 52));
}

// A double of about 2^exponent.
double NearBinade(std::mt19937_64& random, int exponent) {
  const uint64_t field = static_cast<uint64_t>(std::clamp(exponent + 1023, 0, 2046));
  return FromBits((random() & 0x800F'FFFF'FFFF'FFFF) | (field << 52));
}

// Two doubles whose exponents lie within spread of each other, around 2^center.
std::pair<double, double> ClosePair(std::mt19937_64& random, int center, int spread) {
  std::uniform_int_distribution<int> offset(-spread, spread);
  return {NearBinade(random, center + offset(random)), NearBinade(random, center + offset(random))};
}

// A signed 53-bit significand times 2^exponent, exactly.
double Scaled(std::mt19937_64& random, uint64_t significand, int exponent) {
  const double magnitude = std::ldexp(static_cast<double>(significand), exponent);
  return random() & 1 ? -magnitude : magnitude;
}

// Inverse of an odd a modulo 2^64 (Newton's iteration); reduce for smaller powers of two.
uint64_t OddInverse(uint64_t a) {
  uint64_t inverse = a;
  for (int i = 0; i < 6; ++i) inverse *= 2 - a * inverse;
  return inverse;
}

constexpr uint64_t kBit52 = uint64_t{1} << 52;
constexpr uint64_t kMask53 = (uint64_t{1} << 53) - 1;
constexpr uint64_t kMask54 = (uint64_t{1} << 54) - 1;

TEST(FusedArithmetic, AgreesWithTheExtendedUnitOnRandomOperands) {
  std::mt19937_64 random(20261215);
  TStepComparer comparer;
  std::uniform_int_distribution<int> center(-1080, 1030);
  for (int i = 0; i < 120000; ++i) {
    for (const TBinaryPair& pair : kBinaryPairs) {
      // Any two doubles: mostly far apart, overflowing, underflowing or absorbed.
      double x = AnyDouble(random);
      double y = AnyDouble(random);
      if (pair.Name[0] == '/' && !(std::fabs(y) >= 1e-15)) y = 1e-15;
      comparer.Binary(pair, x, y);
      // Close exponents, where every bit of both operands counts, at any size.
      std::tie(x, y) = ClosePair(random, center(random), 60);
      if (pair.Name[0] == '/' && !(std::fabs(y) >= 1e-15)) y = std::copysign(1e-15, y);
      comparer.Binary(pair, x, y);
      // Near 1, where a formula's values live.
      std::tie(x, y) = ClosePair(random, 0, 3);
      comparer.Binary(pair, x, y);
    }
    comparer.SquareRoot(std::fabs(AnyDouble(random)));
    comparer.SquareRoot(std::fabs(NearBinade(random, 0)));
  }
  // Random operands part the two roundings about once in 2^11 steps: the comparison saw them.
  EXPECT_GT(comparer.TwiceRoundedDiffers(), 100) << comparer.Compared();
}

TEST(FusedArithmetic, AgreesNearMidpointsBetweenDoubles) {
  std::mt19937_64 random(4242);
  TStepComparer comparer;
  std::uniform_int_distribution<int> scale(-1074, 960);
  std::uniform_int_distribution<int64_t> nudge(-(int64_t{1} << 16), int64_t{1} << 16);
  for (int i = 0; i < 40000; ++i) {
    const int exponent = scale(random);
    // Sums: x + y = (x's significand + 1/2 + y's tail) ulps, the tail a few 2^-64 from 0.
    {
      const uint64_t significand = kBit52 | (random() & (kBit52 - 1));
      const int64_t tail = nudge(random) << (random() % 26);
      const double x = Scaled(random, significand, exponent);
      const double half = std::ldexp(1.0, exponent - 1);
      const double y =
          std::copysign(half, x) + std::ldexp(static_cast<double>(tail), exponent - 54);
      for (const TBinaryPair& pair : kBinaryPairs) {
        if (pair.Name[0] == '+' || pair.Name[0] == '-') {
          comparer.Binary(pair, x, pair.Name[0] == '+' ? y : -y);
          comparer.Binary(pair, y, pair.Name[0] == '+' ? x : -x);
        }
      }
    }
    // Products: A * B with the low 53 bits of the 106-bit product 2^52 + d, for small d.
    {
      const uint64_t a = kBit52 | (random() & (kBit52 - 1)) | 1;
      const uint64_t target = kBit52 + static_cast<uint64_t>(nudge(random) << (random() % 30));
      const uint64_t b = (target * OddInverse(a)) & kMask53;
      const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
      if (b >= kBit52 && (product >> 105) != 0) {
        const double x = Scaled(random, a, exponent / 2 - 52);
        const double y = Scaled(random, b, exponent - exponent / 2 - 52);
        comparer.Binary(kBinaryPairs[2], x, y);
        comparer.Binary(kBinaryPairs[2], y, x);
      }
    }
    // Quotients: X / Y = (M + r / Y) / 2^54 with M odd, a midpoint shifted by a tiny r / Y.
    {
      const uint64_t y = kBit52 | (random() & (kBit52 - 1)) | 1;
      const int64_t r = (nudge(random) << (random() % 30)) | 1;
      const uint64_t m = (static_cast<uint64_t>(-r) * OddInverse(y)) & kMask54;
      const unsigned __int128 numerator =
          static_cast<unsigned __int128>(y) * m + static_cast<unsigned __int128>(r);
      const unsigned __int128 x = numerator >> 54;
      if ((m >> 53) != 0 && (numerator & kMask54) == 0 && x >= kBit52 && x <= kMask53) {
        const double dividend = Scaled(random, static_cast<uint64_t>(x), exponent);
        const double divisor = Scaled(random, y, exponent / 3 - 52);
        if (std::fabs(divisor) >= 1e-15) comparer.Binary(kBinaryPairs[3], dividend, divisor);
      }
    }
  }
  // Every constructed case lies within a few extended ulps of a midpoint; many of them are the
  // inputs whose two roundings part.
  EXPECT_GT(comparer.TwiceRoundedDiffers(), 10000) << comparer.Compared();
}

TEST(FusedArithmetic, AgreesAtTheEdgesOfTheDoubleRange) {
  const double max = std::numeric_limits<double>::max();
  const double smallest = std::numeric_limits<double>::denorm_min();
  const double minNormal = std::numeric_limits<double>::min();
  const double infinity = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double edges[] = {0.0,
                          -0.0,
                          smallest,
                          minNormal,
                          0x1p-900,
                          0x1p-969,
                          0x1p-1000,
                          0x1.8p-1023,
                          1.0,
                          1.5,
                          0x1p512,
                          0x1p1023,
                          max,
                          max * 0.5,
                          0x1.fffffffffffffp511,
                          1e-15,
                          0x1.0000000000001p0,
                          3.0,
                          infinity,
                          nan};
  TStepComparer comparer;
  for (const double x : edges) {
    for (const double y : edges) {
      for (const double sx : {1.0, -1.0}) {
        for (const double sy : {1.0, -1.0}) {
          for (const TBinaryPair& pair : kBinaryPairs) {
            if (pair.Name[0] == '/' && !(std::fabs(y) >= 1e-15)) continue;
            comparer.Binary(pair, sx * x, sy * y);
          }
        }
      }
    }
    comparer.SquareRoot(x);
  }
  // Overflow at the rounding boundary: max + half its ulp, less a little, rounds twice to
  // infinity, once to max.
  const TBinaryPair& add = kBinaryPairs[0];
  comparer.Binary(add, max, 0x1p970);
  comparer.Binary(add, max, 0x1.fffffffffffffp969);
  comparer.Binary(add, max, 0x1.ffcp969);
  comparer.Binary(kBinaryPairs[2], 0x1.fffffffffffffp511, 0x1.0000000000001p512);
  // Products that underflow to subnormals and to 0.
  comparer.Binary(kBinaryPairs[2], 0x1.8p-537, 0x1.0000000000001p-537);
  comparer.Binary(kBinaryPairs[2], 0x1p-1074, 0.5);
  comparer.Binary(kBinaryPairs[2], 0x1.8p-1074, 0x1.8p-1);
}

// The evaluator takes these steps with the operands in program order and the same results.
TEST(FusedArithmetic, TheEvaluatorStepsRoundAsTheExtendedUnit) {
  struct Case {
    std::string Formula;
    double X;
    double Y;
    std::function<double(double, double)> Reference;
  };
  // Operands whose exact results lie right beside midpoints: the sum 1 + 2^-53 + 2^-75 rounds to
  // 1 twice and to 1 + 2^-52 once.
  const Case cases[] = {
      {"X+Y", 1.0, 0x1.000004p-53, AddExtended},
      {"Y+X", 1.0, 0x1.000004p-53, [](double x, double y) { return AddExtended(y, x); }},
      {"X-Y", 1.0, -0x1.000004p-53, SubtractExtended},
      {"Y-X", -0x1.000004p-53, 1.0, [](double x, double y) { return SubtractExtended(y, x); }},
      {"X*Y", 0x1.0000000000001p0, 0x1.0000000000001p0, MultiplyExtended},
      {"X/Y", 1.0, 3.0, DivideExtendedToDouble},
      {"Y/X", 3.0, 1.0, [](double x, double y) { return DivideExtendedToDouble(y, x); }},
      {"SQRT(X)", 2.0, 0, [](double x, double) { return SquareRootExtended(x); }},
      {"SQR(X)", 0x1.6a09e667f3bcdp0, 0, [](double x, double) { return MultiplyExtended(x, x); }},
      {"X^2", 0x1.6a09e667f3bcdp0, 0, [](double x, double) { return MultiplyExtended(x, x); }},
  };
  std::mt19937_64 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Formula);
    std::string error;
    const TFormulaCode code = CompileFormula(c.Formula, error);
    ASSERT_EQ(error, "");
    // The listed operands, then random ones near them.
    for (int i = 0; i < 2000; ++i) {
      const double x =
          i == 0 ? c.X : c.X * (1 + std::ldexp(static_cast<double>(random() >> 11), -60));
      const double y =
          i == 0 ? c.Y : c.Y * (1 + std::ldexp(static_cast<double>(random() >> 11), -60));
      const double value = EvalFormula({.X = x, .Y = y}, code, error);
      ASSERT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(c.Reference(x, y)))
          << std::hexfloat << x << " " << y;
    }
  }
}

}  // namespace

// Both ways of evaluating, on every kind of slot, message and fault, at values of all sizes.
TEST(FusedArithmetic, BothEvaluationsAgreeOnEveryPath) {
  const char* formulas[] = {
      "X+Y-Z*T/(K+1)",
      "X^2+Y^3-X^(-2)+2^X+X^Y",
      "SQRT(X)+SQR(Y)-SQRT(Y*Y+X*X)",
      "SIN(X)*COS(Y)+EXP(-X)+LN(Y)+ARCTAN(X)+TAN(Y)",
      "ABS(-X)+ARCSIN(T)+ARCCOS(-T)+FA(N)",
      "X/Y+Y/X-(X-Y)/(X+Y)",
      "EXP(X)*EXP(Y)",
      "1/(X-X)",
      "SQRT(X-Y)",
      "LN(X)",
      "X+",
      "SIN(X)COS(Y)",
  };
  std::mt19937_64 random(99);
  std::uniform_int_distribution<int> binade(-40, 40);
  for (const char* formula : formulas) {
    SCOPED_TRACE(formula);
    std::string error;
    const TFormulaCode code = CompileFormula(formula, error);
    ASSERT_EQ(error, "");
    for (int i = 0; i < 3000; ++i) {
      // Mostly ordinary sizes; every tenth set at any size, for overflow and underflow.
      const auto draw = [&] {
        return i % 10 == 0 ? AnyDouble(random) : NearBinade(random, binade(random));
      };
      const TFormulaVariables variables{.X = draw(),
                                        .Y = draw(),
                                        .T = std::ldexp(static_cast<double>(random() >> 11), -53),
                                        .Z = draw(),
                                        .K = draw(),
                                        .N = static_cast<double>(random() % 20)};
      std::string fusedError;
      std::string extendedError;
      const TStepOutcome fused = RunStep(
          [&] { return EvalFormulaWith(TEvalArithmetic::Fused, variables, code, fusedError); });
      const TStepOutcome extended = RunStep([&] {
        return EvalFormulaWith(TEvalArithmetic::Extended, variables, code, extendedError);
      });
      ASSERT_TRUE(fused == extended && fusedError == extendedError)
          << std::hexfloat << variables.X << " " << variables.Y;
    }
  }
}
