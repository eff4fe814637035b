// The cheat-sheet's claims, checked against the engine and the diagnosis.
#include "formula/formula_help.h"

#include <gtest/gtest.h>

#include <string>

#include "app/substitute_point.h"
#include "formula/compiler.h"
#include "formula/diagnosis.h"
#include "formula/evaluator.h"

namespace {

// Value runs SubstitutePoint on the text, compiles it and evaluates it at the fixed variables
// {0.5, 2.0, 0.25}. One error string serves both steps and must end up empty, or the failure names
// the formula; the value is returned either way.
double Value(std::string_view formula) {
  std::string error;
  const TFormulaCode code = CompileFormula(SubstitutePoint(std::string(formula)), error);
  const double value = EvalFormula(TFormulaVariables{0.5, 2.0, 0.25}, code, error);
  EXPECT_EQ(error, "") << formula;
  return value;
}

TEST(FormulaHelp, ReadingsHoldInTheEngine) {
  for (const THelpReading& reading : HelpReadings()) {
    SCOPED_TRACE(reading.Formula);
    // Each reading's Value is text parsed with std::stod, and both the plain and the bracketed
    // forms must give exactly that double, with no tolerance.
    EXPECT_EQ(Value(reading.Formula), std::stod(std::string(reading.Value)));
    EXPECT_EQ(Value(reading.Bracketed), std::stod(std::string(reading.Value)));
  }
}

TEST(FormulaHelp, RefusedTextsGetTheWrittenFormAsSuggestion) {
  for (const THelpRefusal& refusal : HelpRefusals()) {
    SCOPED_TRACE(refusal.Refused);
    const std::vector<TFormulaFinding> findings = DiagnoseFormula(std::string(refusal.Refused));
    // An ASSERT returns from the whole test, so one refusal with no findings ends the loop for
    // every refusal after it.
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings.front().Severity, TFindingSeverity::Error);
    EXPECT_EQ(findings.front().Suggestion, refusal.Written);
  }
}

TEST(FormulaHelp, ExamplesAreSound) {
  for (const THelpExample& example : HelpExamples()) {
    for (std::string_view formula : {example.First, example.Second}) {
      SCOPED_TRACE(formula);
      EXPECT_TRUE(DiagnoseFormula(std::string(formula)).empty());
      // Called only for its own error check, its result discarded.
      Value(formula);
    }
  }
}

}  // namespace
