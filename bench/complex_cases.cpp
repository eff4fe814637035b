// Times the complex evaluator against std::complex written out by hand and against muparserx.
#include "bench/complex_cases.h"

#include <benchmark/benchmark.h>
#include <mpParser.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/sample_points.h"
#include "complex/complex_compiler.h"
#include "complex/complex_evaluator.h"

namespace {

using TNativeComplex = TComplex (*)(TComplex z);

struct TComplexCase {
  const char* Name;
  const char* Text;           // as typed into the f(z) field
  const char* MuparserXText;  // the same in muparserx's syntax
  TNativeComplex Native;      // the same in C++, step for step as the evaluator does it
};

TComplex NativeReciprocal(TComplex z) {
  return z * z + TComplex(1.0, 0.0) / z;
}
TComplex NativeExpSin(TComplex z) {
  return std::exp(z) * std::sin(z);
}
TComplex NativeJoukowski(TComplex z) {
  return z + TComplex(1.0, 0.0) / z;
}

constexpr std::array<TComplexCase, 3> kComplexCases = {{
    {"square_reciprocal", "z^2+1/z", "z^2+1/z", NativeReciprocal},
    {"exp_sin", "EXP(z)*SIN(z)", "exp(z)*sin(z)", NativeExpSin},
    {"joukowski", "z+1/z", "z+1/z", NativeJoukowski},
}};

// The third ratio's target: the evaluator at most 3 times the time of the native formula.
constexpr double kNativeTarget = 3.0;
constexpr double kMuparserXTolerance = 1e-12;

// z = X + iY of the ring's points, inside the default triangle, where every case has a value.
const std::array<TComplex, kRingSize>& Points() {
  static const std::array<TComplex, kRingSize> points = [] {
    std::array<TComplex, kRingSize> made{};
    const TVariableRing ring = MakeTriangleRing();
    for (size_t i = 0; i < kRingSize; ++i) made[i] = TComplex(ring[i].X, ring[i].Y);
    return made;
  }();
  return points;
}

// A muparserx parser reading z from its own value.
struct TMuparserX {
  mup::ParserX Parser{mup::pckALL_COMPLEX};
  mup::Value Z{mup::cmplx_type(0.0, 0.0)};

  explicit TMuparserX(const char* expression) {
    Parser.DefineVar("z", mup::Variable(&Z));
    Parser.SetExpr(expression);
  }
  TComplex Eval(TComplex z) {
    Z = mup::cmplx_type(z.real(), z.imag());
    return Parser.Eval().GetComplex();
  }
};

bool SameBits(TComplex a, TComplex b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool Close(TComplex a, TComplex b) {
  return std::abs(a - b) <= kMuparserXTolerance * std::fmax(1.0, std::abs(a));
}

bool Agree(const TComplexCase& complexCase, const TComplexProgram& program) {
  TMuparserX muparserx(complexCase.MuparserXText);
  for (const TComplex z : Points()) {
    const std::optional<TComplex> ours = program.Eval({.Z = z});
    const TComplex native = complexCase.Native(z);
    const TComplex peer = muparserx.Eval(z);
    if (!ours || !SameBits(*ours, native) || !Close(*ours, peer)) {
      std::fprintf(stderr,
                   "Complex/%s disagrees at z=%.17g%+.17gi: nltransform %s, native %.17g%+.17gi, "
                   "muparserx %.17g%+.17gi\n",
                   complexCase.Name, z.real(), z.imag(),
                   ours
                       ? (std::to_string(ours->real()) + std::to_string(ours->imag()) + "i").c_str()
                       : "no value",
                   native.real(), native.imag(), peer.real(), peer.imag());
      return false;
    }
  }
  return true;
}

// The program as the Draw runs it, made once and run at every point.
void TimeNltransform(benchmark::State& state, const TComplexProgram& program) {
  const auto& points = Points();
  std::size_t index = 0;
  for (auto _ : state) {
    std::optional<TComplex> value = program.Eval({.Z = points[index]});
    benchmark::DoNotOptimize(value);
    index = (index + 1) % kRingSize;
  }
}

void TimeNative(benchmark::State& state, TNativeComplex native) {
  const auto& points = Points();
  std::size_t index = 0;
  for (auto _ : state) {
    TComplex value = native(points[index]);
    benchmark::DoNotOptimize(value);
    index = (index + 1) % kRingSize;
  }
}

void TimeMuparserX(benchmark::State& state, const char* expression) {
  const auto& points = Points();
  TMuparserX muparserx(expression);
  std::size_t index = 0;
  for (auto _ : state) {
    TComplex value = muparserx.Eval(points[index]);
    benchmark::DoNotOptimize(value);
    index = (index + 1) % kRingSize;
  }
}

}  // namespace

bool RegisterComplexBenchmarks(std::vector<TBenchRatio>& ratios) {
  // Stable storage: the registered benchmarks keep references into it.
  static std::array<TComplexProgram, kComplexCases.size()> programs;
  for (size_t i = 0; i < kComplexCases.size(); ++i) {
    const TComplexCase& complexCase = kComplexCases[i];
    TComplexError error;
    const TComplexCode code = CompileComplex(complexCase.Text, error);
    if (error.Failed()) {
      std::fprintf(stderr, "'%s' does not compile: %s\n", complexCase.Text,
                   error.Message.Text().c_str());
      return false;
    }
    programs[i] = TComplexProgram(code);
    if (!Agree(complexCase, programs[i])) return false;
    const std::string prefix = std::string("Complex/") + complexCase.Name + "/";
    benchmark::RegisterBenchmark((prefix + "nltransform").c_str(), TimeNltransform,
                                 std::cref(programs[i]));
    benchmark::RegisterBenchmark((prefix + "native").c_str(), TimeNative, complexCase.Native);
    benchmark::RegisterBenchmark((prefix + "muparserx").c_str(), TimeMuparserX,
                                 complexCase.MuparserXText);
    ratios.push_back({prefix + "nltransform", prefix + "native", kNativeTarget});
    ratios.push_back({prefix + "nltransform", prefix + "muparserx", std::nullopt});
  }
  return true;
}
