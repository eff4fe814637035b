// The path every fuzz input takes through the complex formula engine, with its contracts.
#include "fuzz/complex_input.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "complex/complex_compiler.h"
#include "complex/complex_evaluator.h"

namespace {

void Require(bool holds, const char* contract) {
  if (holds) return;
  std::fprintf(stderr, "complex formula engine broke its contract: %s\n", contract);
  std::abort();
}

bool IsFinite(TComplex a) {
  return std::isfinite(a.real()) && std::isfinite(a.imag());
}

// Whether two results are the same, bit for bit where both have a value.
bool Same(const std::optional<TComplex>& a, const std::optional<TComplex>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || std::memcmp(&*a, &*b, sizeof(TComplex)) == 0;
}

void Run(const TComplexCode& code) {
  const TComplexVariables points[] = {
      {.Z = {0.0, 0.0}},
      {.Z = {-1.0, 0.0}, .R = 0.5},
      {.Z = {-1.0, -0.0}, .R = -2.0, .K = 3.0},
      {.Z = {0.5, 1.0}, .R = 1.0, .S = -1.0, .K = 0.25, .N = 7.0},
      {.Z = {1e300, -1e300}, .N = -1e300},
      {.Z = {std::nan(""), 1.0}},
  };
  for (const TComplexVariables& variables : points) {
    const std::optional<TComplex> value = EvalComplex(code, variables);
    Require(!value || IsFinite(*value), "a value is finite");
    Require(Same(value, EvalComplex(code, variables)), "an evaluation repeats itself");
    const TComplexDerivative derivative = DifferentiateComplex(code, variables);
    Require(Same(derivative.Value, value), "the derivative's value is the evaluator's");
    Require(!derivative.Derivative || (derivative.Value && IsFinite(*derivative.Derivative)),
            "a derivative is finite and comes with a value");
  }
}

}  // namespace

void ReplayComplexInput(std::string_view bytes) {
  TComplexError error;
  const TComplexCode code = CompileComplex(bytes, error);
  if (error.Failed()) {
    Require(error.Column >= 1 && static_cast<size_t>(error.Column) <= bytes.size() + 1,
            "an error's column lies within the text or just past it");
    Require(!error.Message.Text().empty(), "an error has a message");
    Require(code[0].Op == coEnd, "a failed compilation gives the empty program");
  } else {
    Require(code.back().Op == coEnd, "a program ends with coEnd");
  }
  Run(code);

  // The raw bytes as a program: every slot an operation of any code, with the byte as its value.
  TComplexCode raw{};
  for (size_t i = 0; i < bytes.size() && i < raw.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    raw[i] = TComplexSlot{byte, static_cast<double>(byte) - 128.0};
  }
  Run(raw);
}
