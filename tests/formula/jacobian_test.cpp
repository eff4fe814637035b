// The partial derivatives of formulas by dual numbers: known Jacobians, central differences,
// the points where there is no derivative, and values that are the evaluator's own.
#include "formula/jacobian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "fp/float_fault.h"

namespace {

TFormulaCode Compile(const std::string& formula) {
  std::string error;
  const TFormulaCode code = CompileFormula(formula, error);
  EXPECT_EQ(error, "") << formula;
  return code;
}

double Value(const TFormulaCode& code, double x, double y) {
  std::string error;
  return EvalFormula({.X = x, .Y = y}, code, error);
}

// A reproducible point in [low, high): 53 bits of a fixed 64-bit generator, the same on every
// system (the standard distributions are not).
class TPoints {
 public:
  double Next(double low, double high) {
    State_ = State_ * 6364136223846793005u + 1442695040888963407u;
    return low + (high - low) * static_cast<double>(State_ >> 11) * 0x1p-53;
  }

 private:
  uint64_t State_ = 0x2545F4914F6CDD1Du;
};

// (d/dx, d/dy) of one formula at (x, y), known in closed form.
using TGradient = std::function<std::array<double, 2>(double x, double y)>;

struct TMapCase {
  const char* Name;
  const char* First;
  const char* Second;
  TGradient FirstGradient;
  TGradient SecondGradient;
  // The determinant in closed form.
  std::function<double(double x, double y)> Determinant;
};

const double kAngle = 0.7;

const TMapCase kMaps[] = {
    {"rotation", "X*COS(0.7)-Y*SIN(0.7)", "X*SIN(0.7)+Y*COS(0.7)",
     [](double, double) {
       return std::array{std::cos(kAngle), -std::sin(kAngle)};
     },
     [](double, double) {
       return std::array{std::sin(kAngle), std::cos(kAngle)};
     },
     [](double, double) { return 1.0; }},
    {"shear", "X+1.5*Y", "Y",
     [](double, double) {
       return std::array{1.0, 1.5};
     },
     [](double, double) {
       return std::array{0.0, 1.0};
     },
     [](double, double) { return 1.0; }},
    {"z squared", "X^2-Y^2", "2*X*Y",
     [](double x, double y) {
       return std::array{2 * x, -2 * y};
     },
     [](double x, double y) {
       return std::array{2 * y, 2 * x};
     },
     [](double x, double y) { return 4 * (x * x + y * y); }},
    {"polar", "X*COS(Y)", "X*SIN(Y)",
     [](double x, double y) {
       return std::array{std::cos(y), -x * std::sin(y)};
     },
     [](double x, double y) {
       return std::array{std::sin(y), x * std::cos(y)};
     },
     [](double x, double) { return x; }},
    {"exp", "EXP(X)*COS(Y)", "EXP(X)*SIN(Y)",
     [](double x, double y) {
       return std::array{std::exp(x) * std::cos(y), -std::exp(x) * std::sin(y)};
     },
     [](double x, double y) {
       return std::array{std::exp(x) * std::sin(y), std::exp(x) * std::cos(y)};
     },
     [](double x, double) { return std::exp(2 * x); }},
    {"powers and roots", "SQRT(X)^3+LN(X)*Y", "X^Y+ARCTAN(Y/X)",
     [](double x, double y) {
       return std::array{1.5 * std::sqrt(x) + y / x, std::log(x)};
     },
     [](double x, double y) {
       return std::array{y * std::pow(x, y - 1) - y / (x * x + y * y),
                         std::pow(x, y) * std::log(x) + x / (x * x + y * y)};
     },
     nullptr},
};

// The closed forms are rounded from a few correctly rounded steps of the C library; the dual
// numbers round each of their extended steps. Both lie within a few units of the last place of
// the true value, so a relative 1e-14 leaves room and still catches any wrong rule.
void ExpectClose(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 1e-14 * std::fmax(1.0, std::fabs(expected))) << what;
}

// A central difference (f(p + h) - f(p - h)) / 2h errs by h^2/6 times the third derivative
// (below 1e-10 * 20 for these maps on the sampled region) plus about the rounding of f over h
// (1e-16 * 20 / 1e-5 = 2e-10): 1e-7 relative is far above both and far below a wrong rule.
void ExpectCentralDifference(const TFormulaCode& code, double x, double y, double dx, double dy,
                             const std::string& what) {
  const double h = 1e-5;
  const double cx = (Value(code, x + h, y) - Value(code, x - h, y)) / (2 * h);
  const double cy = (Value(code, x, y + h) - Value(code, x, y - h)) / (2 * h);
  EXPECT_NEAR(dx, cx, 1e-7 * std::fmax(1.0, std::fabs(cx))) << what << " d/dX";
  EXPECT_NEAR(dy, cy, 1e-7 * std::fmax(1.0, std::fabs(cy))) << what << " d/dY";
}

TEST(EvaluateJacobian, MatchesKnownMapsAndCentralDifferences) {
  TPoints points;
  for (const TMapCase& map : kMaps) {
    const TFormulaCode first = Compile(map.First);
    const TFormulaCode second = Compile(map.Second);
    for (int i = 0; i < 8; ++i) {
      // x stays away from 0, where LN and ARCTAN(Y/X) of the last map end.
      const double x = points.Next(0.5, 2.0);
      const double y = points.Next(-2.0, 2.0);
      const std::string what =
          std::string(map.Name) + " at " + std::to_string(x) + ", " + std::to_string(y);
      const TJacobian jacobian = EvaluateJacobian({.X = x, .Y = y}, first, second);
      const std::array<TGradient, 2> gradients = {map.FirstGradient, map.SecondGradient};
      const std::array<const TFormulaCode*, 2> codes = {&first, &second};
      for (int row = 0; row < 2; ++row) {
        const TFormulaDerivatives& derivatives = jacobian.Rows[row];
        // The value is the evaluator's to the bit.
        EXPECT_EQ(std::bit_cast<uint64_t>(derivatives.Value),
                  std::bit_cast<uint64_t>(Value(*codes[row], x, y)))
            << what;
        EXPECT_EQ(derivatives.Error, "") << what;
        const std::array<double, 2> expected = gradients[row](x, y);
        ExpectClose(derivatives.DX, expected[0], what + " d/dX");
        ExpectClose(derivatives.DY, expected[1], what + " d/dY");
        ExpectCentralDifference(*codes[row], x, y, derivatives.DX, derivatives.DY, what);
      }
      if (map.Determinant) ExpectClose(jacobian.Determinant, map.Determinant(x, y), what + " det");
    }
  }
}

TEST(EvaluateJacobian, GivesTheIssueExampleExactly) {
  const TJacobian jacobian =
      EvaluateJacobian({.X = 1, .Y = 2}, Compile("X^2-Y^2"), Compile("2*X*Y"));
  EXPECT_EQ(jacobian.Rows[0].Value, -3);
  EXPECT_EQ(jacobian.Rows[1].Value, 4);
  EXPECT_EQ(jacobian.Rows[0].DX, 2);
  EXPECT_EQ(jacobian.Rows[0].DY, -4);
  EXPECT_EQ(jacobian.Rows[1].DX, 4);
  EXPECT_EQ(jacobian.Rows[1].DY, 2);
  EXPECT_EQ(jacobian.Determinant, 20);
}

TEST(DifferentiateFormula, HasNoDerivativeWhereTheFormulaIsNotDifferentiable) {
  const double none = kNoValue;
  struct Case {
    const char* Formula;
    double X;
    double Y;
    double DX;  // NaN: no value
    double DY;
  };
  const Case cases[] = {
      // The kinks and ends of the functions, and the same functions beside them.
      {"ABS(X)", 0, 1, none, 0},  // Y moves nothing in it
      {"ABS(X*Y)", 0, 0, none, none},
      {"ABS(X)*Y+ABS(Y)", 0, 0, none, none},
      {"SQRT(X)+Y", 0, 2, none, 1},
      {"ABS(X)", -0.0, 1, none, 0},
      {"ABS(X-1)*Y", 3, 2, 2, 2},
      {"ABS(X)", -1, 0, -1, 0},
      {"SQRT(X*X+Y*Y)", 0, 0, none, none},
      {"SQRT(X*X+Y*Y)", 3, 4, 0.6, 0.8},
      {"SQRT(X)", 0, 0, none, 0},
      {"ARCSIN(X)", 1, 0, none, 0},
      {"ARCCOS(X)", -1, 0, none, 0},
      {"ARCSIN(X)", 0, 0, 1, 0},
      // FA is a step function; FA of a constant is a constant.
      {"FA(X)", 3, 0, none, 0},
      {"FA(3)*X+ABS(0)*Y", 1, 1, 6, 0},
      // The sine and cosine are 0 from 2^63 on: a cut-off, not a derivative.
      {"SIN(X*Y)", 0x1p62, 4, none, none},
      {"COS(X)+Y", 0x1p63, 1, none, 1},
      {"TAN(X)", -0x1p64, 0, none, none},  // its cosine of 0 is a pole: no value
      // A power with a varying exponent needs a positive base all around the point.
      {"X^Y", -2, 2, none, none},
      {"X^Y", 0, 2, none, none},
      {"X^Y", 1e-16, 2, none, none},  // refused for an exponent just beside 2
      {"X^Y", 2, 3, 12, 8 * std::log(2.0)},
      {"X^2", -2, 0, -4, 0},
      {"X^(-1)", -2, 0, -0.25, 0},
      {"X^0", 0, 0, 0, 0},
      {"X^0.5", 4, 0, 0.25, 0},
      {"2^(X*Y)", 1, 3, 24 * std::log(2.0), 8 * std::log(2.0)},
      // Division on the refusal border of its divisor, and just inside.
      {"1/X", 1e-15, 0, none, 0},
      {"1/X", 2e-15, 0, -1 / (2e-15 * 2e-15), 0},
      // A step that gives a message: no value and no derivative.
      {"1/X", 0, 0, none, none},
      {"LN(X)+Y", 0, 1, none, none},
      {"TAN(X)", 1.5707963267948966, 0, none, none},
      {"TAN(X)", 1.5, 0, 1 / std::pow(std::cos(1.5), 2), 0},
      // A derivative beyond the double range has no value either.
      {"X^(-2)", 1e-120, 0, none, 0},
      {"SQRT(X)", 0x1p-1074, 0, 0x1p536, 0},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.Formula) + " at " + std::to_string(c.X);
    const TFormulaDerivatives derivatives =
        DifferentiateFormula({.X = c.X, .Y = c.Y}, Compile(c.Formula));
    for (const auto& [actual, expected] :
         {std::pair{derivatives.DX, c.DX}, std::pair{derivatives.DY, c.DY}}) {
      if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " gives " << actual;
      } else {
        ExpectClose(actual, expected, what);
      }
    }
  }
}

// The derivatives with each step's value taken from the evaluator's run of that step's
// subexpression alone, one run per slot: the values a recorded run must reproduce.
TFormulaDerivatives DifferentiateBySubexpressions(const TFormulaVariables& variables,
                                                  const TFormulaCode& code) {
  TFormulaDerivatives result;
  result.Value = EvalFormula(variables, code, result.Error);
  if (!result.Error.empty()) return result;
  TStepValues steps{};
  std::vector<std::size_t> starts;  // the first slot of each value on the stack
  for (std::size_t i = 0; i < code.size() && code[i].Tag != tagEnd; ++i) {
    const uint8_t tag = code[i].Tag;
    if (tag == tagNumber ||
        std::string_view("XYTRSZKN").find(static_cast<char>(tag)) != std::string_view::npos) {
      starts.push_back(i);
    } else if (std::string_view("+-*/^").find(static_cast<char>(tag)) != std::string_view::npos) {
      starts.pop_back();  // the left operand's start is the result's
    }
    TFormulaCode part{};
    std::copy(code.begin() + static_cast<std::ptrdiff_t>(starts.back()),
              code.begin() + static_cast<std::ptrdiff_t>(i) + 1, part.begin());
    part[i - starts.back() + 1] = {.Tag = tagEnd};
    std::string error;
    steps[i] = EvalFormula(variables, part, error);
    EXPECT_EQ(error, "") << "slot " << i;
  }
  DifferentiateSteps(code, steps, result);
  return result;
}

// Both ways at one point: the same value, text and derivatives to the bit, or the same fault.
void ExpectSameAsBySubexpressions(const TFormulaVariables& variables, const TFormulaCode& code,
                                  const std::string& what) {
  std::optional<TFormulaDerivatives> recorded, separate;
  try {
    recorded = DifferentiateFormula(variables, code);
  } catch (const TFloatFault&) {
  }
  try {
    separate = DifferentiateBySubexpressions(variables, code);
  } catch (const TFloatFault&) {
  }
  ASSERT_EQ(recorded.has_value(), separate.has_value()) << what << ": a fault in one way only";
  if (!recorded) return;
  EXPECT_EQ(recorded->Error, separate->Error) << what;
  for (const auto& [mine, theirs, name] : {std::tuple{recorded->Value, separate->Value, "value"},
                                           std::tuple{recorded->DX, separate->DX, "d/dX"},
                                           std::tuple{recorded->DY, separate->DY, "d/dY"}}) {
    EXPECT_EQ(std::bit_cast<uint64_t>(mine), std::bit_cast<uint64_t>(theirs))
        << what << " " << name << ": " << mine << " against " << theirs;
  }
}

TEST(DifferentiateFormula, TakesEachStepsValueAsItsSubexpressionAloneGivesIt) {
  // Every operator and function, with constant and varying operands, repeated arguments
  // (which the evaluator's memo answers), the parameters, and steps that give a message, a
  // surplus or a fault at some of the points.
  const char* const formulas[] = {
      "X^2-Y^2",
      "2*X*Y",
      "SQRT(X)+X*Y-1",
      "X*COS(Y)-Y*SIN(X)",
      "EXP(X)*COS(Y)+EXP(X)*SIN(Y)",
      "SQRT(X)^3+LN(X)*Y",
      "X^Y+ARCTAN(Y/X)",
      "TAN(X*Y)/(1+SQR(Y))",
      "ARCSIN(X/4)+ARCCOS(Y/4)*ABS(X-Y)",
      "-X^3+FA(3)*Y^(-2)+2^X",
      "X^0.5*Y^1.5-(X*Y)^(1/3)",
      "SIN(X)+SIN(X)*SIN(X)-COS(Y)/COS(Y)",
      "R*X-S*Y+T*Z-K/N",
      "(X+Y)*(X-Y)/(X*X+Y*Y+1)",
      "LN(ABS(X)+1)^Y",
      "EXP(X*Y*10)",
      "1/(X-Y)",
      "FA(X)*Y",
      "1/0+X",
  };
  const TFormulaVariables parameters{.T = 0.25, .R = 1.5, .S = -0.75, .Z = 3, .K = 2, .N = -4};
  TPoints points;
  for (const char* formula : formulas) {
    const TFormulaCode code = Compile(formula);
    std::vector<std::array<double, 2>> at = {{0, 0}, {1, 1}, {-1, 2}, {2, 2}, {4, -4}, {3, 0.5}};
    for (int i = 0; i < 40; ++i) at.push_back({points.Next(-3, 3), points.Next(-3, 3)});
    for (int i = 0; i < 10; ++i) at.push_back({points.Next(-80, 80), points.Next(-80, 80)});
    for (const auto& [x, y] : at) {
      TFormulaVariables variables = parameters;
      variables.X = x;
      variables.Y = y;
      ExpectSameAsBySubexpressions(
          variables, code,
          std::string(formula) + " at " + std::to_string(x) + ", " + std::to_string(y));
    }
  }
}

TEST(DifferentiateFormula, KeepsTheEvaluatorsErrorAndFault) {
  // A surplus operand: the engine answers with its message; the derivative has no value.
  const TFormulaDerivatives surplus = DifferentiateFormula({.X = 2}, Compile("1/0+X"));
  EXPECT_TRUE(std::isnan(surplus.Value));
  EXPECT_NE(surplus.Error, "");
  EXPECT_TRUE(std::isnan(surplus.DX));
  EXPECT_THROW(DifferentiateFormula({.X = 1000}, Compile("EXP(X)")), TFloatFault);
  // The determinant has no value when one partial derivative has none.
  const TJacobian jacobian = EvaluateJacobian({}, Compile("ABS(X)"), Compile("Y"));
  EXPECT_TRUE(std::isnan(jacobian.Determinant));
}

}  // namespace
