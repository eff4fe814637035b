// Evaluating compiled formulas: values, messages, faults, malformed programs, the error text.
#include "formula/evaluator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <iomanip>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "formula/alphabet.h"
#include "formula/compiler.h"
#include "formula/constants.h"
#include "fp/float_fault.h"
#include "tests/support/bits.h"

namespace {

struct TOutcome {
  double Value;
  std::string Error;
};

// Compiles formula (which must compile) and evaluates it with a stale error text, which the
// evaluator has to empty.
TOutcome Evaluate(const std::string& formula, const TFormulaVariables& variables = {}) {
  std::string error;
  const TFormulaCode code = CompileFormula(formula, error);
  EXPECT_EQ(error, "") << formula;
  error = "stale text";
  const double value = EvalFormula(variables, code, error);
  return {value, error};
}

TEST(EvalFormula, ComputesOperatorsAndFunctions) {
  struct Case {
    std::string Formula;
    double Expected;  // compared bit for bit
  };
  const Case cases[] = {
      {"2-3", -1},
      {"1/4", 0.25},
      {"2^3", 8},
      {"2^3^2", 64},
      {"8/4/2", 1},
      {"8-4-2", 2},
      {"-3^2", -9},
      {"0^0", 1},
      {"0^2", 0},
      {"(-8)^3", -512},
      {"(-2)^(-2)", 0.25},
      {"2^(-1)", 0.5},
      {"4^2.5", 32},  // 2.5 rounds to 2, which differs: the real power
      // Just outside the 32-bit range an exponent still rounds into it, and differs: real power.
      {"1^2147483647.25", 1},
      {"1^(-2147483648.5)", 1},  // the tie goes to the even -2147483648
      {"1/0.000000000000001", 999999999999999.875},
      {"ARCSIN(1)", 1.5707963267948966},
      {"ARCSIN(-1)", -1.5707963267948966},
      {"ARCCOS(-1)", 3.141592653589793},
      {"ARCCOS(1)", 0},
      {"ARCSIN(0)", 0},
      {"TAN(0)", 0},
      {"SIN(0)", 0},
      {"COS(0)", 1},
      {"SIN(10000000000000000000)", 0},  // 1e19 >= 2^63
      {"COS(10000000000000000000)", 0},
      {"SIN(9223372036854775808)", 0},  // 2^63 itself
      {"COS(9223372036854775808)", 0},
      {"SIN(-9223372036854775808)", 0},
      {"EXP(0)", 1},
      {"LN(1)", 0},
      {"SQRT(0)", 0},
      {"SQRT(2.25)", 1.5},
      {"SQR(3)", 9},
      {"ABS(-2.5)", 2.5},
      {"ARCTAN(0)", 0},
      {"FA(0)", 1},
      {"FA(1)", 1},
      {"FA(5)", 120},
      {"FA(12)", 479001600},
      {"FA(13)", 1932053504},
      {"FA(17)", -288522240},
      {"FA(34)", 0},
      {"FA(2147483647)", 0},
      {"PI", 3.141592653589793},
      {"-(-2)", 2},
      {"R+S+Z+K+N", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Formula);
    const TOutcome outcome = Evaluate(c.Formula);
    EXPECT_EQ(outcome.Error, "");
    EXPECT_EQ(Bits(outcome.Value), Bits(c.Expected)) << outcome.Value;
  }
}

// The extended chains rounded once: arctan(v / sqrt(1 - v v)) for ARCSIN and ARCCOS, sine over
// cosine for TAN, e^(y ln x) for the real power. Each value in the second group differs from
// the double function's (asin, acos, tan, pow) in the last place.
// Every value is MPFR's, following that chain: each function rounded correctly to extended,
// the arithmetic rounded to extended, the result stored as a double. On some processors the C
// library's extended functions give another last bit for some of them (3^6.1, 6^1.1).
TEST(EvalFormula, TranscendentalValues) {
  struct Case {
    std::string Formula;
    double Expected;  // compared bit for bit
  };
  const Case cases[] = {
      {"2^0.5", 1.4142135623730951},
      {"ARCSIN(0.5)", 0.5235987755982989},
      {"ARCCOS(0.5)", 1.0471975511965979},
      {"LN(0.000000000000001)", -34.538776394910684},
      {"0.000000000000001^0.5", 3.1622776601683794e-08},  // a base of exactly 1e-15 is admitted
      {"EXP(1)", 2.718281828459045},
      {"ARCTAN(1)", 0.7853981633974483},
      // The double PI lies below pi.
      {"SIN(PI/6)", 0.49999999999999994},
      {"TAN(PI/4)", 0.99999999999999989},
      {"SIN(9223372036854774784)", 0.98915558139081095},  // the double below 2^63

      {"ARCCOS(0.9999999)", 0.00044721359910906793},
      {"ARCCOS(0.999)", 0.044725087168733448},
      {"ARCSIN(0.00571)", 0.0057100310286904172},
      {"TAN(0.08)", 0.080171104708072552},
      {"TAN(1.49)", 12.3498564416258},
      {"3^6.1", 813.65379387071596},
      {"6^1.1", 7.1773871931078936},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Formula);
    const TOutcome outcome = Evaluate(c.Formula);
    EXPECT_EQ(outcome.Error, "");
    EXPECT_EQ(Bits(outcome.Value), Bits(c.Expected)) << std::setprecision(17) << outcome.Value;
  }
}

TEST(EvalFormula, RoundsEachStepFromExtendedToDouble) {
  // 1 + (2^-53 + 2^-75): nearest to the exact sum is 1 + 2^-52, but the sum rounds first to
  // the extended 1 + 2^-53, a tie that then goes to even: 1.
  const TOutcome sum = Evaluate("X+Y", {.X = 1.0, .Y = 0x1.000004p-53});
  EXPECT_EQ(sum.Value, 1.0);
  EXPECT_NE(1.0 + 0x1.000004p-53, 1.0);
}

TEST(EvalFormula, NegativeZeroPassesSqrtAndFactorial) {
  const TOutcome root = Evaluate("SQRT(-0)");
  EXPECT_EQ(root.Error, "");
  EXPECT_EQ(Bits(root.Value), Bits(-0.0));
  const TOutcome factorial = Evaluate("FA(-0)");
  EXPECT_EQ(factorial.Error, "");
  EXPECT_EQ(factorial.Value, 1);
}

TEST(EvalFormula, ReadsEachVariableFromItsField) {
  const TFormulaVariables variables{.X = 1, .Y = 2, .T = 3, .R = 4, .S = 5, .Z = 6, .K = 7, .N = 8};
  const TOutcome outcome =
      Evaluate("X+10*Y+100*T+1000*R+10000*S+100000*Z+1000000*K+10000000*N", variables);
  EXPECT_EQ(outcome.Value, 87654321);
}

TEST(EvalFormula, InadmissibleArgumentsGiveTheirMessageAndNoValue) {
  struct Case {
    std::string Formula;
    std::string_view Message;
  };
  const Case cases[] = {
      {"1/0", kMessageDivisionByZero},
      {"1/0.0000000000000001", kMessageDivisionByZero},
      {"1/(-0.0000000000000001)", kMessageDivisionByZero},
      {"1/0.00000000000000099999", kMessageDivisionByZero},
      {"(-8)^(1/3)", kMessageBadPowerBase},
      {"0^0.5", kMessageBadPowerBase},
      {"0.0000000000000001^0.5", kMessageBadPowerBase},
      {"LN(0)", kMessageBadLogArgument},
      {"LN(-1)", kMessageBadLogArgument},
      {"LN(0.0000000000000001)", kMessageBadLogArgument},
      {"TAN(PI/2)", kMessageUndefinedTangent},
      {"TAN(-PI/2)", kMessageUndefinedTangent},
      {"TAN(10000000000000000000)", kMessageUndefinedTangent},
      {"TAN(9223372036854775808)", kMessageUndefinedTangent},
      {"SQRT(-1)", kMessageNegativeSqrtArgument},
      {"ARCSIN(1.0000001)", kMessageBadArcSinArgument},
      {"ARCSIN(-2)", kMessageBadArcSinArgument},
      {"ARCCOS(-1.5)", kMessageBadArcCosArgument},
      {"FA(2.5)", kMessageBadFactorialArgument},
      {"FA(-1)", kMessageBadFactorialArgument},
      {"FA(-2147483649)", kMessageBadFactorialArgument},
      {"FA(2147483647.25)", kMessageBadFactorialArgument},  // the sign test comes before rounding
      // The first failing slot ends the run: the later division by zero is never reached.
      {"SQRT(-1)+1/0", kMessageNegativeSqrtArgument},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Formula);
    const TOutcome outcome = Evaluate(c.Formula);
    EXPECT_EQ(outcome.Error, c.Message);
    EXPECT_TRUE(std::isnan(outcome.Value));
  }
}

TEST(EvalFormula, FaultsLeaveAsTFloatFaultWithTheErrorTextEmptied) {
  struct Case {
    std::string Formula;
    TFloatFaultKind Kind;
  };
  const Case cases[] = {
      {"0^(-1)", TFloatFaultKind::DivisionByZero},
      {"2^2147483648", TFloatFaultKind::InvalidOperation},
      {"2^2147483647.5", TFloatFaultKind::InvalidOperation},
      {"1^2147483647.5", TFloatFaultKind::InvalidOperation},
      {"1^(-2147483649)", TFloatFaultKind::InvalidOperation},
      {"0.5^(-2147483649)", TFloatFaultKind::InvalidOperation},
      {"FA(2147483648)", TFloatFaultKind::InvalidOperation},
      {"FA(2147483647.5)", TFloatFaultKind::InvalidOperation},
      {"10^400", TFloatFaultKind::Overflow},
      {"EXP(1000)", TFloatFaultKind::Overflow},
      {"10^200*10^200", TFloatFaultKind::Overflow},
      {"2^1024", TFloatFaultKind::Overflow},
      {"10^300/0.000000000000001", TFloatFaultKind::Overflow},
      {"1.5^2000.5", TFloatFaultKind::Overflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Formula);
    std::string error;
    const TFormulaCode code = CompileFormula(c.Formula, error);
    ASSERT_EQ(error, "");
    error = std::string(kMessageDivisionByZero);  // from an earlier evaluation
    try {
      EvalFormula({}, code, error);
      ADD_FAILURE() << "no fault";
    } catch (const TFloatFault& fault) {
      EXPECT_EQ(fault.Kind(), c.Kind);
    }
    EXPECT_EQ(error, "");
  }
}

TEST(EvalFormula, TooFewOperandsGiveChybnyVyrazAndNoValue) {
  for (const std::string formula : {"X+", "*X", "()", "+", "SIN()", "-", "2^", "FA()+1"}) {
    SCOPED_TRACE(formula);
    const TOutcome outcome = Evaluate(formula);
    EXPECT_EQ(outcome.Error, kMessageEvalBadExpression);
    EXPECT_TRUE(std::isnan(outcome.Value));
  }
}

TEST(EvalFormula, SurplusValuesAreReportedButTheTopIsReturned) {
  const TOutcome two = Evaluate("SIN(X)COS(Y)", {.X = 1, .Y = 0});
  EXPECT_EQ(two.Error, kMessageEvalBadExpression);
  EXPECT_EQ(two.Value, 1.0);
  const TOutcome pi = Evaluate("PI(2)");
  EXPECT_EQ(pi.Error, kMessageEvalBadExpression);
  EXPECT_EQ(pi.Value, 2.0);
}

// A program of slots written by hand, the rest tagEnd.
TFormulaCode Program(std::initializer_list<TFormulaSlot> slots) {
  TFormulaCode code;
  code.fill({tagEnd, 0.0});
  std::copy(slots.begin(), slots.end(), code.begin());
  return code;
}

TEST(EvalFormula, MalformedProgramsGiveChybnyVyrazAndNoValue) {
  TFormulaCode noEnd;
  noEnd.fill({tagNumber, 1.0});  // 256 values and no end marker
  TFormulaCode noEndAfterOperators;
  noEndAfterOperators.fill({fnNeg, 0.0});
  noEndAfterOperators[0] = {tagNumber, 1.0};
  struct Case {
    std::string Name;
    TFormulaCode Code;
  };
  const Case cases[] = {
      {"all zero, as never compiled", TFormulaCode{}},
      {"256 numbers without an end", noEnd},
      {"a value negated 255 times without an end", noEndAfterOperators},
      {"a bracket", Program({{tagNumber, 1}, {'(', 0}})},
      {"tagBadNumber", Program({{tagBadNumber, 1}})},
      {"a letter that is no variable", Program({{'A', 0}})},
      {"a code above the functions", Program({{tagNumber, 1}, {0xD4, 0}})},
      {"an operator on an empty stack", Program({{'/', 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string error;
    const double value = EvalFormula({}, c.Code, error);
    EXPECT_EQ(error, kMessageEvalBadExpression);
    EXPECT_TRUE(std::isnan(value));
  }
}

// A later value must not make up for an operand missing at the step: each step counts its own.
TEST(EvalFormula, EachOperatorNeedsTwoValuesAndEachFunctionOneAtItsOwnStep) {
  std::vector<std::pair<int, TFormulaCode>> cases;  // the step's tag, the program
  for (const uint8_t op : {'+', '-', '*', '/', '^'}) {
    cases.emplace_back(op, Program({{tagNumber, 1}, {op, 0}, {tagNumber, 2}}));
  }
  for (int function = fnNeg; function <= fnFact; ++function) {
    cases.emplace_back(function, Program({{static_cast<uint8_t>(function), 0}, {tagNumber, 2}}));
  }
  for (const auto& [tag, code] : cases) {
    SCOPED_TRACE(tag);
    std::string error;
    const double value = EvalFormula({}, code, error);
    EXPECT_EQ(error, kMessageEvalBadExpression);
    EXPECT_TRUE(std::isnan(value));
  }
}

TEST(EvalFormula, AFullStackOf255ValuesIsAnsweredWithItsTop) {
  TFormulaCode code;
  code.fill({tagEnd, 0.0});
  for (int i = 0; i < 255; ++i) code[i] = {tagNumber, static_cast<double>(i)};
  std::string error;
  EXPECT_EQ(EvalFormula({}, code, error), 254.0);
  EXPECT_EQ(error, kMessageEvalBadExpression);
}

TEST(EvalFormula, CompileErrorsStopItAndOtherTextsAreEmptied) {
  std::string error;
  const TFormulaCode code = CompileFormula("X+1", error);
  struct Case {
    std::string Before;
    std::string After;
    bool Runs;
  };
  const Case cases[] = {
      {"Chybny vyraz", "Chybny vyraz", false},
      {"Chybne cislo", "Chybne cislo", false},
      {std::string(kMessageEvalBadExpression), "", true},
      {std::string(kMessageDivisionByZero), "", true},
      {"chybny vyraz", "", true},
      {"Chybny vyraz ", "", true},
      {"", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Before);
    error = c.Before;
    const double value = EvalFormula({.X = 2}, code, error);
    EXPECT_EQ(error, c.After);
    if (c.Runs) {
      EXPECT_EQ(value, 3.0);
    } else {
      EXPECT_TRUE(std::isnan(value));
    }
  }
}

TEST(EvalFormula, NeverChangesTheProgram) {
  std::string error;
  const TFormulaCode code = CompileFormula("SIN(X)*COS(Y)+EXP(-(X*X+Y*Y))/(1+SQR(T))", error);
  const TFormulaCode copy = code;
  EvalFormula({.X = 0.5, .Y = -1, .T = 0.25}, code, error);
  EXPECT_EQ(error, "");
  for (size_t i = 0; i < code.size(); ++i) {
    EXPECT_EQ(code[i].Tag, copy[i].Tag);
    EXPECT_EQ(Bits(code[i].Value), Bits(copy[i].Value));
  }
}

// What one evaluation gives: the value's bits, the message, and the fault if one left.
struct TRun {
  uint64_t ValueBits = 0;
  std::string Error;
  std::optional<TFloatFaultKind> Fault;
  bool operator==(const TRun&) const = default;
};

void PrintTo(const TRun& run, std::ostream* out) {
  *out << std::hex << run.ValueBits << std::dec << " '" << run.Error << "'"
       << (run.Fault ? " fault" : "");
}

TRun EvaluateCode(const TFormulaCode& code, const TFormulaVariables& variables) {
  TRun run;
  try {
    run.ValueBits = Bits(EvalFormula(variables, code, run.Error));
  } catch (const TFloatFault& fault) {
    run.Fault = fault.Kind();
  }
  return run;
}

// The same on a thread of its own, which has met no argument before.
TRun EvaluateOnFreshThread(const TFormulaCode& code, const TFormulaVariables& variables) {
  TRun run;
  std::thread([&] { run = EvaluateCode(code, variables); }).join();
  return run;
}

// The evaluator remembers its latest costly results per thread. Arguments that come back, that
// differ only in the sign of zero or in the last bit, that are refused or that fault must give,
// each time, exactly what an evaluation that has met none of them before gives.
TEST(EvalFormula, RepeatedArgumentsGiveWhatAFreshEvaluationGives) {
  const double justAboveOne = std::nextafter(1.0, 2.0);
  const double halfPi = kFormulaPi / 2;  // TAN refuses it: its cosine lies below the tolerance
  // In turn: a repeat, zeros of both signs, 1 and the double above it, refusals (LN, ARCSIN,
  // ARCCOS and TAN) and a fault (EXP) twice each.
  const double xs[] = {0.5,    0.5,          -0.0,   0.0,     -0.0, 0.0,  1.0,  justAboveOne,
                       1.0,    justAboveOne, 0.0,    2.0,     2.0,  -1.0, -1.0, 1000.0,
                       1000.0, halfPi,       halfPi, -halfPi, 0.5,  -0.0};
  const char* const formulas[] = {
      "SIN(X)",
      "COS(X)",
      "TAN(X)",
      "EXP(X)",
      "LN(X)",
      "ARCTAN(X)",
      "ARCSIN(X)",
      "ARCCOS(X)",
      // Two arguments of one function in each evaluation, the second the previous first.
      "SIN(X)*COS(Y)+SIN(Y)/(2+COS(X))",
  };
  for (const char* formula : formulas) {
    std::string error;
    const TFormulaCode code = CompileFormula(formula, error);
    ASSERT_EQ(error, "") << formula;
    double previous = 0.25;
    for (const double x : xs) {
      SCOPED_TRACE(std::string(formula) + " at X = " + std::to_string(x) +
                   (std::signbit(x) ? " (negative)" : ""));
      const TFormulaVariables variables{.X = x, .Y = previous};
      EXPECT_EQ(EvaluateCode(code, variables), EvaluateOnFreshThread(code, variables));
      previous = x;
    }
  }
}

}  // namespace
