// Values of w = f(z): the branch cuts on both sides, poles, powers and the points without a value,
// and f'(z) by dual numbers against known derivatives.
#include "complex/complex_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "complex/complex_compiler.h"

namespace {

TComplexCode Compile(const std::string& formula) {
  TComplexError error;
  const TComplexCode code = CompileComplex(formula, error);
  EXPECT_FALSE(error.Failed()) << formula << ": " << error.Message.Text();
  return code;
}

std::optional<TComplex> Eval(const std::string& formula, TComplex z = 0.0) {
  return EvalComplex(Compile(formula), {.Z = z});
}

constexpr double kPi = std::numbers::pi;
constexpr double kNone = 1e300;  // marks a case without a value

struct TValueCase {
  const char* Formula;
  TComplex Z;
  TComplex Expected;  // kNone: no value
};

// Within a few units in the last place of the larger part; exact zeros stay exact.
void ExpectNear(TComplex actual, TComplex expected) {
  const double scale = std::max(std::abs(expected.real()), std::abs(expected.imag()));
  const double tolerance = scale * 4e-16;
  EXPECT_NEAR(actual.real(), expected.real(), tolerance);
  EXPECT_NEAR(actual.imag(), expected.imag(), tolerance);
}

TEST(ComplexValues, TableOfValues) {
  const double s3 = std::sqrt(3.0);
  const TValueCase cases[] = {
      // The logarithm's cut along the negative real axis: +pi above (and on it, with +0),
      // -pi below (-0).
      {"LN(z)", {-1.0, 0.0}, {0.0, kPi}},
      {"LN(z)", {-1.0, -0.0}, {0.0, -kPi}},
      {"LN(-1)", 0.0, {0.0, kPi}},
      {"LN(CONJ(-1))", 0.0, {0.0, -kPi}},
      {"LOG(E)", 0.0, {1.0, 0.0}},
      {"LN(0)", 0.0, kNone},
      {"LN(z)", 0.0, kNone},
      // The square root's cut: i above, -i below.
      {"SQRT(-4)", 0.0, {0.0, 2.0}},
      {"SQRT(z)", {-4.0, 0.0}, {0.0, 2.0}},
      {"SQRT(z)", {-4.0, -0.0}, {0.0, -2.0}},
      {"SQRT(i)", 0.0, {std::sqrt(0.5), std::sqrt(0.5)}},
      // The power on the principal branch.
      {"i^i", 0.0, {std::exp(-kPi / 2), 0.0}},
      {"(-8)^(1/3)", 0.0, {1.0, s3}},
      {"z^(1/3)", {-8.0, -0.0}, {1.0, -s3}},
      {"z^0.5", {-4.0, 0.0}, {0.0, 2.0}},
      {"z^2", {1.0, 2.0}, {-3.0, 4.0}},
      {"z^-1", {0.0, 2.0}, {0.0, -0.5}},
      {"z^0", 0.0, {1.0, 0.0}},
      {"0^i", 0.0, kNone},
      {"0^0.5", 0.0, {0.0, 0.0}},
      {"0^-2", 0.0, kNone},
      {"2^10", 0.0, {1024.0, 0.0}},
      {"E^(i*PI)", 0.0, {-1.0, std::sin(kPi)}},
      // Poles and divisions by exactly 0.
      {"1/z", 0.0, kNone},
      {"1/z", {0.0, -0.0}, kNone},
      {"1/0", 0.0, kNone},
      {"1/z", {0.0, 2.0}, {0.0, -0.5}},
      {"z+1/z", {1e-310, 0.0}, kNone},  // 1/z overflows
      {"ARCTAN(z)", {0.0, 1.0}, kNone},
      {"EXP(z)", {1000.0, 0.0}, kNone},
      // The inverse functions' cuts on the real axis beyond +-1 (ARCSIN, ARCCOS) and on the
      // imaginary axis beyond +-i (ARCTAN), with the sides C99 gives them.
      {"ARCSIN(z)", {2.0, 0.0}, {kPi / 2, std::log(2.0 + s3)}},
      {"ARCSIN(z)", {2.0, -0.0}, {kPi / 2, -std::log(2.0 + s3)}},
      {"ARCCOS(z)", {2.0, 0.0}, {0.0, -std::log(2.0 + s3)}},
      {"ARCCOS(z)", {2.0, -0.0}, {0.0, std::log(2.0 + s3)}},
      {"ARCTAN(z)", {0.0, 2.0}, {kPi / 2, std::log(3.0) / 2}},
      {"ARCTAN(z)", {-0.0, 2.0}, {-kPi / 2, std::log(3.0) / 2}},
      // The real-valued functions and the rest of the vocabulary.
      {"ABS(z)", {3.0, -4.0}, {5.0, 0.0}},
      {"ARG(z)", {-1.0, 0.0}, {kPi, 0.0}},
      {"ARG(z)", {-1.0, -0.0}, {-kPi, 0.0}},
      {"RE(z)+IM(z)*i", {3.0, -4.0}, {3.0, -4.0}},
      {"x-y", {3.0, -4.0}, {7.0, 0.0}},
      {"CONJ(z)", {3.0, -4.0}, {3.0, 4.0}},
      {"EXP(i*PI/2)", 0.0, {std::cos(kPi / 2), 1.0}},
      {"SIN(z)", {0.0, 1.0}, {0.0, std::sinh(1.0)}},
      {"COS(z)", {0.0, 1.0}, {std::cosh(1.0), 0.0}},
      {"TAN(z)", {0.0, 1.0}, {0.0, std::tanh(1.0)}},
      {"SINH(z)", {0.0, kPi / 2}, {0.0, 1.0}},
      {"COSH(z)", {1.0, 0.0}, {std::cosh(1.0), 0.0}},
      {"TANH(z)", {1.0, 0.0}, {std::tanh(1.0), 0.0}},
      {"-z^2", {0.0, 1.0}, {1.0, 0.0}},
      {"2*-z", {1.0, 1.0}, {-2.0, -2.0}},
      {"(z+1/z)/2", {2.0, 0.0}, {1.25, 0.0}},
  };
  for (const TValueCase& c : cases) {
    SCOPED_TRACE(std::string(c.Formula) + " at " + std::to_string(c.Z.real()) +
                 (std::signbit(c.Z.imag()) ? " -" : " +") + std::to_string(std::abs(c.Z.imag())) +
                 "i");
    const std::optional<TComplex> value = Eval(c.Formula, c.Z);
    if (c.Expected.real() == kNone) {
      EXPECT_FALSE(value.has_value());
      continue;
    }
    ASSERT_TRUE(value.has_value());
    ExpectNear(*value, c.Expected);
  }
}

TEST(ComplexValues, WholePowersAreProductsBitForBit) {
  const TComplex points[] = {{1.1, 2.3}, {-0.7, 1e-3}, {3.0, -4.5}, {1e200, 1e200}};
  for (const TComplex z : points) {
    SCOPED_TRACE(std::to_string(z.real()) + " " + std::to_string(z.imag()));
    const std::optional<TComplex> square = Eval("z^2", z);
    const std::optional<TComplex> cube = Eval("z^3", z);
    if (std::abs(z.real()) > 1e100) {
      // The square overflows: no value, as z*z.
      EXPECT_FALSE(square.has_value());
      EXPECT_FALSE(Eval("z*z", z).has_value());
      continue;
    }
    ASSERT_TRUE(square && cube);
    EXPECT_EQ(*square, z * z);
    EXPECT_EQ(*cube, z * z * z);
    EXPECT_EQ(*Eval("z^-2", z), 1.0 / (z * z));
  }
}

TEST(ComplexValues, QuotientsHaveTheBitsOfStdComplexAtEverySize) {
  // The quotient is taken inline for operands of ordinary size and by the library beyond; both
  // must give what std::complex gives, whichever part of the divisor is larger, with zeros,
  // subnormals and overflow. A number as divisor is taken at once, a sum from the stack.
  const double sizes[] = {0.0,  -0.0, 4e-320, 0x1p-201, 0x1p-199, 1e-30, 0.3,
                          -1.0, 7.0,  1e30,   -0x1p199, 0x1p201,  1e300, -1.7e308};
  struct TQuotient {
    TComplexCode Code;
    TComplexCode Divisor;
  };
  const TQuotient quotients[] = {{Compile("(R+S*i)/z"), Compile("z")},
                                 {Compile("(R+S*i)/(K+N*i)"), Compile("K+N*i")}};
  const TComplexCode dividend = Compile("R+S*i");
  for (const double ar : sizes) {
    for (const double ai : sizes) {
      for (const double br : sizes) {
        for (const double bi : sizes) {
          const TComplexVariables variables{.Z = {br, bi}, .R = ar, .S = ai, .K = br, .N = bi};
          for (const TQuotient& quotient : quotients) {
            const std::optional<TComplex> a = EvalComplex(dividend, variables);
            const std::optional<TComplex> b = EvalComplex(quotient.Divisor, variables);
            ASSERT_TRUE(a && b);
            const TComplex expected = *a / *b;
            const bool hasValue =
                *b != 0.0 && std::isfinite(expected.real()) && std::isfinite(expected.imag());
            const std::optional<TComplex> value = EvalComplex(quotient.Code, variables);
            ASSERT_EQ(value.has_value(), hasValue) << ar << " " << ai << " / " << br << " " << bi;
            if (!hasValue) continue;
            ASSERT_EQ(std::signbit(value->real()), std::signbit(expected.real()));
            ASSERT_EQ(std::signbit(value->imag()), std::signbit(expected.imag()));
            ASSERT_EQ(*value, expected) << ar << " " << ai << " / " << br << " " << bi;
          }
        }
      }
    }
  }
}

TEST(ComplexValues, PrefixMinusLandsOnTheUpperSideOfACut) {
  // -4 is 0 - 4, with imaginary part +0, so it gives what 0-4 gives.
  EXPECT_EQ(*Eval("SQRT(-4)"), *Eval("SQRT(0-4)"));
  EXPECT_EQ(Eval("-z", {0.0, 0.0})->imag(), 0.0);
  EXPECT_FALSE(std::signbit(Eval("-z", {0.0, 0.0})->imag()));
}

TEST(ComplexValues, APointWithoutAValueGivesNone) {
  // 1/z tends to 0 as z grows, but z itself must have a value.
  const double inf = std::numeric_limits<double>::infinity();
  for (const char* formula : {"1/z", "z", "0*z", "EXP(-z)"}) {
    SCOPED_TRACE(formula);
    EXPECT_FALSE(Eval(formula, {inf, 0.0}).has_value());
    EXPECT_FALSE(Eval(formula, {std::nan(""), 0.0}).has_value());
    EXPECT_FALSE(DifferentiateComplex(Compile(formula), {.Z = {inf, 0.0}}).Value.has_value());
  }
  // A value taken at once by the operation after it is checked as one put on the stack.
  for (const char* formula : {"1/R", "z+R", "R"}) {
    SCOPED_TRACE(formula);
    EXPECT_FALSE(EvalComplex(Compile(formula), {.Z = {1.0, 0.0}, .R = inf}).has_value());
  }
}

TEST(ComplexValues, ParametersAreRealNumbers) {
  const TComplexCode code = Compile("EXP(i*R)*z+S+K*N");
  const std::optional<TComplex> value =
      EvalComplex(code, {.Z = {1.0, 0.0}, .R = kPi / 2, .S = 1.0, .K = 2.0, .N = 3.0});
  ASSERT_TRUE(value.has_value());
  ExpectNear(*value, {7.0 + std::cos(kPi / 2), 1.0});
}

TEST(ComplexValues, MalformedProgramsGiveNoValue) {
  TComplexCode code{};
  EXPECT_FALSE(EvalComplex(code, {}).has_value());  // nothing on the stack
  code[0] = {coAdd, 0.0};
  EXPECT_FALSE(EvalComplex(code, {}).has_value());  // an operator without operands
  code[0] = {coZ, 0.0};
  code[1] = {coZ, 0.0};
  EXPECT_FALSE(EvalComplex(code, {}).has_value());    // a value to spare
  for (TComplexSlot& slot : code) slot = {coZ, 0.0};  // no coEnd, 256 values
  EXPECT_FALSE(EvalComplex(code, {}).has_value());
  EXPECT_FALSE(DifferentiateComplex(code, {}).Value.has_value());
}

struct TDerivativeCase {
  const char* Formula;
  TComplex Z;
  TComplex Expected;  // kNone: no derivative
};

TEST(ComplexDerivative, KnownDerivatives) {
  const TComplex z{0.6, -1.3};
  const TDerivativeCase cases[] = {
      {"z^2+1/z", z, 2.0 * z - 1.0 / (z * z)},
      {"EXP(z)*SIN(z)", z, std::exp(z) * (std::sin(z) + std::cos(z))},
      {"(z+1/z)/2", z, (1.0 - 1.0 / (z * z)) / 2.0},
      {"z^3", z, 3.0 * z * z},
      {"z^(1/2)", z, 0.5 / std::sqrt(z)},
      {"SQRT(z)", z, 0.5 / std::sqrt(z)},
      {"z^z", z, std::exp(z * std::log(z)) * (std::log(z) + 1.0)},
      {"LN(z)", z, 1.0 / z},
      {"TAN(z)", z, 1.0 / (std::cos(z) * std::cos(z))},
      {"TANH(z)", z, 1.0 / (std::cosh(z) * std::cosh(z))},
      {"COS(z)+SINH(z)+COSH(z)", z, -std::sin(z) + std::cosh(z) + std::sinh(z)},
      {"ARCSIN(z)", z, 1.0 / std::sqrt(1.0 - z * z)},
      {"ARCCOS(z)", z, -1.0 / std::sqrt(1.0 - z * z)},
      {"ARCTAN(z)", z, 1.0 / (1.0 + z * z)},
      {"z*ABS(3+4*i)+RE(i)", z, {5.0, 0.0}},  // real-valued steps of constants move nothing
      {"-z", z, {-1.0, 0.0}},
      {"z^2", 0.0, {0.0, 0.0}},
      {"CONJ(z)", z, kNone},
      {"RE(z)", z, kNone},
      {"IM(z)", z, kNone},
      {"ABS(z)", z, kNone},
      {"ARG(z)", z, kNone},
      {"x+i*y", z, kNone},  // f is z, but x and y each are not differentiable
      {"SQRT(z)", 0.0, kNone},
      {"z^0.5", 0.0, kNone},
      {"1/z", 0.0, kNone},
  };
  for (const TDerivativeCase& c : cases) {
    SCOPED_TRACE(c.Formula);
    const TComplexCode code = Compile(c.Formula);
    const TComplexDerivative result = DifferentiateComplex(code, {.Z = c.Z});
    // The value is the evaluator's own.
    EXPECT_EQ(result.Value, EvalComplex(code, {.Z = c.Z}));
    if (c.Expected.real() == kNone) {
      EXPECT_FALSE(result.Derivative.has_value());
      continue;
    }
    ASSERT_TRUE(result.Derivative.has_value());
    const TComplex d = *result.Derivative;
    EXPECT_NEAR(d.real(), c.Expected.real(), 1e-13 * (1 + std::abs(c.Expected)));
    EXPECT_NEAR(d.imag(), c.Expected.imag(), 1e-13 * (1 + std::abs(c.Expected)));
  }
}

TEST(ComplexDerivative, JacobianDeterminantIsTheSquaredModulus) {
  const TComplexCode code = Compile("z^2");
  // f'(z) = 2z = 2 + 4i, |f'|^2 = 20: the area scale of the map at z.
  const std::optional<double> determinant =
      ComplexJacobianDeterminant(DifferentiateComplex(code, {.Z = {1.0, 2.0}}).Derivative);
  ASSERT_TRUE(determinant.has_value());
  EXPECT_EQ(*determinant, 20.0);
  EXPECT_FALSE(ComplexJacobianDeterminant(std::nullopt).has_value());
  EXPECT_FALSE(ComplexJacobianDeterminant(TComplex(1e200, 0.0)).has_value());
}

}  // namespace
