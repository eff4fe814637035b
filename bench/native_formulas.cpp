// Hand-written evaluations of the benchmarked formulas, step for step as the evaluator does them.
#include "bench/native_formulas.h"

#include <cmath>

#include "formula/evaluator.h"
#include "fp/extended.h"

namespace {

// abs(v) at most the extended tolerance comes to v < 1e-15 for every double v.
constexpr double kTolerance = 1e-15;
// SIN and COS give 0 from here on.
constexpr TExtended kTrigLimit = 9223372036854775808.0L;  // 2^63

// Only these two texts stop an evaluation; any other text left in error, such as a message from
// the previous point, is cleared by the callers before they compute.
bool HoldsCompileError(const std::string& error) {
  return error == "Chybny vyraz" || error == "Chybne cislo";
}

// The argument is widened so that sin runs in extended precision and is rounded to double once;
// from 2^63 up in magnitude the result is 0 and sin is not called.
double Sine(double v) {
  const TExtended x = v;
  return std::fabs(x) >= kTrigLimit ? 0.0 : StoreDouble(std::sin(x));
}

double Cosine(double v) {
  const TExtended x = v;
  return std::fabs(x) >= kTrigLimit ? 0.0 : StoreDouble(std::cos(x));
}

}  // namespace

double NativeDefault1(const TFormulaVariables& variables, std::string& error) {
  if (HoldsCompileError(error)) return kNoValue;
  error.clear();
  const double x = variables.X;
  const double y = variables.Y;
  // X^2 is IntPower(X, 2): 1 * X is exact, so one rounded product remains.
  const double square = StoreDouble(TExtended{x} * x);
  // -0.0 is not below 0, so it goes on to the root, which is -0.0.
  if (y < 0) {
    error = "Záporný argument odmocniny";
    return kNoValue;
  }
  const double root = StoreDouble(std::sqrt(TExtended{y}));
  const double twice = StoreDouble(2.0L * root);
  const double difference = StoreDouble(TExtended{square} - twice);
  return StoreDouble(TExtended{difference} + 2.0L);
}

double NativeDefault2(const TFormulaVariables& variables, std::string& error) {
  if (HoldsCompileError(error)) return kNoValue;
  error.clear();
  const double x = variables.X;
  const double y = variables.Y;
  if (x < 0) {
    error = "Záporný argument odmocniny";
    return kNoValue;
  }
  // At C = (1, 4): root 1, product 4, sum 5, result 4.
  const double root = StoreDouble(std::sqrt(TExtended{x}));
  const double product = StoreDouble(TExtended{x} * y);
  const double sum = StoreDouble(TExtended{root} + product);
  return StoreDouble(TExtended{sum} - 1.0L);
}

double NativeWave(const TFormulaVariables& variables, std::string& error) {
  if (HoldsCompileError(error)) return kNoValue;
  error.clear();
  const double x = variables.X;
  const double y = variables.Y;
  const double t = variables.T;
  // Sine and Cosine are each rounded to double before the product is taken, like every other step
  // here.
  const double wave = StoreDouble(TExtended{Sine(x)} * Cosine(y));
  const double xx = StoreDouble(TExtended{x} * x);
  const double yy = StoreDouble(TExtended{y} * y);
  const double radius = StoreDouble(TExtended{xx} + yy);
  // radius is at least 0, so bell lies in [0, 1]; at X = Y = T = 0 the result is 0 + 1 / 1 = 1.
  const double bell = StoreDouble(std::exp(-TExtended{radius}));
  const double tt = StoreDouble(TExtended{t} * t);
  const double divisor = StoreDouble(1.0L + tt);
  if (std::fabs(divisor) < kTolerance) {
    error = "Dělení nulou";
    return kNoValue;
  }
  const double quotient = StoreDouble(TExtended{bell} / divisor);
  return StoreDouble(TExtended{wave} + quotient);
}
