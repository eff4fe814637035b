// Times the formula engine against muparser and against the hand-written floor, in one run.
//
// Before timing it checks that the three agree on every input of the ring (ours and the floor
// bit for bit, muparser, which computes in double, to 1e-12) and that EvalFormula needs no heap
// memory; after timing it prints the ratios. Beside the pairs it times the C library's sine,
// cosine and exponential in extended precision and in double, which set the floor of any
// formula built on them, and each elementary function of the engine beside the C library's
// extended one and MPFR's on the same arguments, and the complex formulas w = f(z) beside
// std::complex and muparserx.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/substitute_point.h"
#include "bench/allocation_counter.h"
#include "bench/complex_cases.h"
#include "bench/native_formulas.h"
#include "bench/ratio_reporter.h"
#include "bench/sample_points.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "formula/power_factorial.h"
#include "fp/elementary.h"
#include "fp/elementary_slow.h"
#include "fp/extended.h"

namespace {

using TNativeFormula = double (*)(const TFormulaVariables&, std::string&);

struct TFormulaCase {
  const char* Name;
  const char* PanelText;     // as a user types it into a formula field
  const char* MuparserText;  // the same expression in muparser's syntax
  TNativeFormula Native;
  // The largest ratio to muparser that meets the target. The wave's functions are correctly
  // rounded in extended precision, where muparser calls the double ones of the C library.
  double MuparserTarget;
};

constexpr TFormulaCase kFormulaCases[] = {
    {"default1", "P[1]^2-2*sqrt(P[2])+2", "x^2-2*sqrt(y)+2", NativeDefault1, 1.0},
    {"default2", "sqrt(P[1])+P[1]*P[2]-1", "sqrt(x)+x*y-1", NativeDefault2, 1.0},
    {"wave", "SIN(X)*COS(Y)+EXP(-(X*X+Y*Y))/(1+SQR(T))", "sin(x)*cos(y)+exp(-(x*x+y*y))/(1+sqr(t))",
     NativeWave, 2.5},
};

// The C library's functions that the formulas above spend their time in, in extended precision
// (what the evaluator must call) and in double (what muparser calls), on X of the ring.
struct TLibmCase {
  const char* Name;
  double (*Extended)(double);
  double (*Double)(double);
};

double LibcSinExtended(double v) {
  return static_cast<double>(std::sin(static_cast<TExtended>(v)));
}
double LibcCosExtended(double v) {
  return static_cast<double>(std::cos(static_cast<TExtended>(v)));
}
double LibcExpExtended(double v) {
  return static_cast<double>(std::exp(-static_cast<TExtended>(v)));
}
double SinDouble(double v) {
  return std::sin(v);
}
double CosDouble(double v) {
  return std::cos(v);
}
double ExpDouble(double v) {
  return std::exp(-v);
}

constexpr TLibmCase kLibmCases[] = {
    {"sin", LibcSinExtended, SinDouble},
    {"cos", LibcCosExtended, CosDouble},
    {"exp", LibcExpExtended, ExpDouble},
};

// An elementary function of the engine, the C library's extended one and MPFR's (the slow
// path), timed on the same arguments: uniform in Low ... High, where a picture's formulas meet
// them.
using TElementary = TExtended (*)(double);
struct TFunctionCase {
  const char* Name;
  TElementary Ours;
  TElementary Libc;
  TElementary Mpfr;
  double Low;
  double High;
};

const TFunctionCase kFunctionCases[] = {
    {"SIN", SinExtended, [](double v) -> TExtended { return sinl(v); }, NElementarySlow::Sin, -10,
     10},
    {"COS", CosExtended, [](double v) -> TExtended { return cosl(v); }, NElementarySlow::Cos, -10,
     10},
    {"EXP", [](double v) { return ExpExtended(v); }, [](double v) -> TExtended { return expl(v); },
     [](double v) { return NElementarySlow::Exp(v); }, -20, 20},
    {"LN", LnExtended, [](double v) -> TExtended { return logl(v); }, NElementarySlow::Ln, 1e-3,
     100},
    {"ARCTAN", [](double v) { return ArcTanExtended(v); },
     [](double v) -> TExtended { return atanl(v); },
     [](double v) { return NElementarySlow::ArcTan(v); }, -10, 10},
};

constexpr std::size_t kFunctionArguments = 1024;  // a power of two

std::vector<double> FunctionArguments(const TFunctionCase& functionCase) {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> uniform(functionCase.Low, functionCase.High);
  std::vector<double> arguments(kFunctionArguments);
  for (double& argument : arguments) argument = uniform(random);
  return arguments;
}

// The panel's default P'[1], compiled by both engines in the Compile benchmarks.
constexpr const char* kCompileText = "P[1]^2-2*sqrt(P[2])+2";
constexpr const char* kCompileMuparserText = "x^2-2*sqrt(y)+2";

// Formulas that take every evaluator path besides the benchmarked ones, messages included, for
// the heap check. The error text keeps the capacity of its longest message, so that what is
// counted is the evaluation's own memory, not the growth of the caller's string.
constexpr const char* kHeapProbeTexts[] = {
    "ARCTAN(X)+TAN(Y)+ABS(-X)+ARCSIN(0.5)+ARCCOS(T)+FA(5)+LN(Y+1)+2^0.5+X^3+2^(-2)",
    "1/(X-X)",
    "SQRT(-1-X)",
    "LN(X-X)",
    "ARCSIN(2+X)",
    "FA(-1-T)",
    "(X-X)^0.5",
    "X+",
    "X*Y+2*PI",
};

constexpr double kMuparserTolerance = 1e-12;

const TVariableRing& Ring() {
  static const TVariableRing ring = MakeTriangleRing();
  return ring;
}

double Square(double value) {
  return value * value;
}

// A muparser instance reading x, y and t from its own fields.
struct TMuparser {
  mu::Parser Parser;
  double X = 0.0;
  double Y = 0.0;
  double T = 0.0;

  explicit TMuparser(const char* expression) {
    Parser.DefineVar("x", &X);
    Parser.DefineVar("y", &Y);
    Parser.DefineVar("t", &T);
    Parser.DefineFun("sqr", Square);
    Parser.SetExpr(expression);
  }
  TMuparser(const TMuparser&) = delete;
  TMuparser& operator=(const TMuparser&) = delete;

  double Eval(const TFormulaVariables& variables) {
    X = variables.X;
    Y = variables.Y;
    T = variables.T;
    return Parser.Eval();
  }
};

bool Compile(const char* panelText, TFormulaCode& code) {
  std::string error;
  code = CompileFormula(SubstitutePoint(panelText), error);
  if (!error.empty()) {
    std::fprintf(stderr, "'%s' does not compile: %s\n", panelText, error.c_str());
    return false;
  }
  return true;
}

bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Ours, the floor and muparser on every input of the ring: the benchmarks compare equals.
bool Agree(const TFormulaCase& formulaCase, const TFormulaCode& code) {
  TMuparser muparser(formulaCase.MuparserText);
  for (const TFormulaVariables& variables : Ring()) {
    std::string error;
    std::string nativeError;
    const double ours = EvalFormula(variables, code, error);
    const double floor = formulaCase.Native(variables, nativeError);
    const double peer = muparser.Eval(variables);
    const bool peerClose =
        std::fabs(ours - peer) <= kMuparserTolerance * std::fmax(1.0, std::fabs(ours));
    if (!error.empty() || !nativeError.empty() || !SameBits(ours, floor) || !peerClose) {
      std::fprintf(stderr,
                   "%s disagrees at X=%.17g Y=%.17g T=%.17g: nltransform %.17g '%s', native "
                   "%.17g '%s', muparser %.17g\n",
                   formulaCase.Name, variables.X, variables.Y, variables.T, ours, error.c_str(),
                   floor, nativeError.c_str(), peer);
      return false;
    }
  }
  return true;
}

// Evaluates every benchmarked and probe formula over the ring many times and counts the heap
// allocations on the way.
bool EvalNeedsNoHeap(const std::vector<TFormulaCode>& codes) {
  std::string error;
  error.reserve(64);
  constexpr int kRounds = 50;
  uint64_t calls = 0;
  double sink = 0.0;
  const uint64_t before = HeapAllocationCount();
  for (int round = 0; round < kRounds; ++round) {
    for (const TFormulaCode& code : codes) {
      for (const TFormulaVariables& variables : Ring()) {
        sink += EvalFormula(variables, code, error);
        ++calls;
      }
    }
  }
  const uint64_t allocations = HeapAllocationCount() - before;
  benchmark::DoNotOptimize(sink);
  std::printf("EvalFormula heap allocations: %llu in %llu calls over %zu formulas\n",
              static_cast<unsigned long long>(allocations), static_cast<unsigned long long>(calls),
              codes.size());
  return allocations == 0;
}

void TimeNltransform(benchmark::State& state, const TFormulaCode& code) {
  const TVariableRing& ring = Ring();
  std::string error;
  std::size_t index = 0;
  const uint64_t before = HeapAllocationCount();
  for (auto _ : state) {
    double value = EvalFormula(ring[index], code, error);
    benchmark::DoNotOptimize(value);
    index = (index + 1) % kRingSize;
  }
  state.counters["heap_allocs"] = benchmark::Counter(
      static_cast<double>(HeapAllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void TimeMuparser(benchmark::State& state, const char* expression) {
  const TVariableRing& ring = Ring();
  TMuparser muparser(expression);
  benchmark::DoNotOptimize(muparser.Eval(ring[0]));  // muparser compiles on its first Eval
  std::size_t index = 0;
  for (auto _ : state) {
    double value = muparser.Eval(ring[index]);
    benchmark::DoNotOptimize(value);
    index = (index + 1) % kRingSize;
  }
}

void TimeNative(benchmark::State& state, TNativeFormula native) {
  const TVariableRing& ring = Ring();
  std::string error;
  std::size_t index = 0;
  for (auto _ : state) {
    double value = native(ring[index], error);
    benchmark::DoNotOptimize(value);
    index = (index + 1) % kRingSize;
  }
}

void TimeLibm(benchmark::State& state, double (*function)(double)) {
  const TVariableRing& ring = Ring();
  std::size_t index = 0;
  for (auto _ : state) {
    double value = function(ring[index].X);
    benchmark::DoNotOptimize(value);
    index = (index + 1) % kRingSize;
  }
}

void TimeFunction(benchmark::State& state, TElementary function,
                  const std::vector<double>& arguments) {
  std::size_t index = 0;
  for (auto _ : state) {
    TExtended value = function(arguments[index]);
    benchmark::DoNotOptimize(value);
    index = (index + 1) & (kFunctionArguments - 1);
  }
}

void TimeCompileNltransform(benchmark::State& state) {
  const std::string text = SubstitutePoint(kCompileText);
  std::string error;
  for (auto _ : state) {
    TFormulaCode code = CompileFormula(text, error);
    benchmark::DoNotOptimize(code);
  }
}

// muparser parses its text on the first Eval after SetExpr, so the pair is its compilation.
void TimeCompileMuparser(benchmark::State& state) {
  TMuparser muparser(kCompileMuparserText);
  for (auto _ : state) {
    muparser.Parser.SetExpr(kCompileMuparserText);
    double value = muparser.Parser.Eval();
    benchmark::DoNotOptimize(value);
  }
}

// The slowest power: a base so close to 1 that every one of the 2^31 - 1 products changes the
// result, so nothing can stop the multiplication early. The inputs are read through volatile:
// DoNotOptimize on an input lets GCC drop its initial value (google/benchmark issue 903).
void TimeIntPowerWorst(benchmark::State& state) {
  volatile double base = 1.0000001;
  volatile int32_t exponent = 2147483647;
  for (auto _ : state) {
    double value = IntPower(base, exponent);
    benchmark::DoNotOptimize(value);
    // About e^214.75: a wrong input would show here rather than as a fast run.
    if (!(value > 1e93 && value < 1e94)) state.SkipWithError("IntPower gave a wrong value");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  // Stable storage: the registered benchmarks keep references into it.
  static std::vector<TFormulaCode> codes(std::size(kFormulaCases));
  for (std::size_t i = 0; i < std::size(kFormulaCases); ++i) {
    if (!Compile(kFormulaCases[i].PanelText, codes[i])) return 1;
    if (!Agree(kFormulaCases[i], codes[i])) return 1;
  }
  std::vector<TFormulaCode> probes = codes;
  for (const char* text : kHeapProbeTexts) {
    TFormulaCode& code = probes.emplace_back();
    if (!Compile(text, code)) return 1;
  }
  if (!EvalNeedsNoHeap(probes)) {
    std::fprintf(stderr, "EvalFormula allocated heap memory\n");
    return 1;
  }

  std::vector<TBenchRatio> ratios;
  for (std::size_t i = 0; i < std::size(kFormulaCases); ++i) {
    const TFormulaCase& formulaCase = kFormulaCases[i];
    const std::string prefix = std::string("Eval/") + formulaCase.Name + "/";
    benchmark::RegisterBenchmark((prefix + "nltransform").c_str(), TimeNltransform,
                                 std::cref(codes[i]));
    benchmark::RegisterBenchmark((prefix + "muparser").c_str(), TimeMuparser,
                                 formulaCase.MuparserText);
    benchmark::RegisterBenchmark((prefix + "native").c_str(), TimeNative, formulaCase.Native);
    ratios.push_back({prefix + "nltransform", prefix + "muparser", formulaCase.MuparserTarget});
    ratios.push_back({prefix + "nltransform", prefix + "native", 3.0});
  }
  for (const TLibmCase& libmCase : kLibmCases) {
    const std::string prefix = std::string("Libm/") + libmCase.Name + "/";
    benchmark::RegisterBenchmark((prefix + "extended").c_str(), TimeLibm, libmCase.Extended);
    benchmark::RegisterBenchmark((prefix + "double").c_str(), TimeLibm, libmCase.Double);
    ratios.push_back({prefix + "extended", prefix + "double", std::nullopt});
  }
  static std::vector<std::vector<double>> functionArguments;
  for (const TFunctionCase& functionCase : kFunctionCases) {
    functionArguments.push_back(FunctionArguments(functionCase));
  }
  for (std::size_t i = 0; i < std::size(kFunctionCases); ++i) {
    const TFunctionCase& functionCase = kFunctionCases[i];
    const std::string prefix = std::string("Function/") + functionCase.Name + "/";
    const std::pair<const char*, TElementary> implementations[] = {
        {"nltransform", functionCase.Ours},
        {"libc", functionCase.Libc},
        {"mpfr", functionCase.Mpfr}};
    for (const auto& [name, function] : implementations) {
      benchmark::RegisterBenchmark((prefix + name).c_str(), TimeFunction, function,
                                   std::cref(functionArguments[i]));
    }
    ratios.push_back({prefix + "nltransform", prefix + "libc", 1.0});
    ratios.push_back({prefix + "nltransform", prefix + "mpfr", std::nullopt});
  }
  if (!RegisterComplexBenchmarks(ratios)) return 1;
  benchmark::RegisterBenchmark("Compile/default/nltransform", TimeCompileNltransform);
  benchmark::RegisterBenchmark("Compile/default/muparser", TimeCompileMuparser);
  ratios.push_back({"Compile/default/nltransform", "Compile/default/muparser", std::nullopt});
  benchmark::RegisterBenchmark("IntPower/worst/nltransform", TimeIntPowerWorst)
      ->Iterations(1)
      ->Unit(benchmark::kSecond);

  TRatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
