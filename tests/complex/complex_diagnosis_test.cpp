// The diagnosis of f(z): each error with its column and its one-click mend, and the note of a
// pole in the triangle.
#include "complex/complex_diagnosis.h"

#include <gtest/gtest.h>

#include <string>

#include "complex/complex_compiler.h"

namespace {

// What is typed, the column of its one error, and the mend offered.
struct TCase {
  const char* Typed;
  int Column;
  const char* Suggestion;  // "" when none is offered
};

TEST(ComplexDiagnosis, ErrorsAndTheirMends) {
  // For a missing '*', the column falls on the second factor and the mend inserts the '*'. A
  // misspelt name is mended to the nearest known one. SQR becomes a squared bracket. "|z" and
  // "foo(z)" get no mend.
  const TCase cases[] = {
      {"2z", 2, "2*z"},
      {"2z+3z^2", 2, "2*z+3*z^2"},
      {"(z+1)(z-1)", 6, "(z+1)*(z-1)"},
      {"2sin(z)", 2, "2*sin(z)"},
      {"e^iz", 3, "e^i*z"},
      {"z\xC2\xB2+1", 2, "z^2+1"},
      {"z\xC2\xB3", 2, "z^3"},
      {"2\xC2\xB7z \xE2\x88\x92 1", 2, "2*z - 1"},
      {"|z|", 1, "ABS(z)"},
      {"|z-1|/|z+1|", 1, "ABS(z-1)/ABS(z+1)"},
      {"|z", 1, ""},
      {"sin z", 1, "sin(z)"},
      {"sni(z)", 1, "SIN(z)"},
      {"exq(z)", 1, "EXP(z)"},
      {"zz", 1, "z*z"},
      {"SQR(z+1)*2", 1, "(z+1)^2*2"},
      {"sqr(SQR(z))", 1, "((z)^2)^2"},
      {"PIz", 1, "PI*z"},
      {"foo(z)", 1, ""},
      {"z+", 3, ""},
      {"(z", 1, ""},
      {"z)", 2, ""},
      {"", 1, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    const std::vector<TFormulaFinding> findings = DiagnoseComplex(c.Typed);
    ASSERT_EQ(findings.size(), 1u);
    const TFormulaFinding& finding = findings[0];
    EXPECT_EQ(finding.Severity, TFindingSeverity::Error);
    EXPECT_EQ(finding.Column, c.Column);
    // The message is the compiler's, at the same column.
    TComplexError error;
    // The finding must read exactly as the compiler's own error for the same text.
    CompileComplex(c.Typed, error);
    EXPECT_EQ(finding.Wording.Text(), error.Message.Text());
    EXPECT_EQ(finding.Suggestion, c.Suggestion);
    // A mend, when one is offered, must itself compile without error.
    if (!finding.Suggestion.empty()) {
      CompileComplex(finding.Suggestion, error);
      EXPECT_FALSE(error.Failed()) << "the mend compiles";
    }
  }
}

TEST(ComplexDiagnosis, AcceptedFormulasHaveNoFindings) {
  // Both cases of e, a parameter R and lower-case names are accepted, and with no triangle given
  // they yield no findings.
  for (const char* typed : {"e^z", "E^z", "z^2", "1/z", "EXP(i*R)*z", "sqrt(z)"}) {
    SCOPED_TRACE(typed);
    EXPECT_TRUE(DiagnoseComplex(typed).empty());
  }
}

TEST(ComplexDiagnosis, APoleInTheTriangleIsANote) {
  // around holds 0 inside, onEdge has 0 on its edge from -i to i, and away lies wholly at real
  // part 1 or more.
  const std::array<TComplex, 3> around = {TComplex(-1, -1), TComplex(2, 0), TComplex(0, 2)};
  const std::array<TComplex, 3> onEdge = {TComplex(0, -1), TComplex(0, 1), TComplex(2, 0)};
  const std::array<TComplex, 3> away = {TComplex(1, 1), TComplex(3, 1), TComplex(2, 3)};
  const std::vector<TFormulaFinding> note = DiagnoseComplex("1/z", around);
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0].Severity, TFindingSeverity::Note);
  EXPECT_EQ(note[0].Wording.Text(),
            "f has no value at z = 0, which lies in the triangle: the image breaks there");
  // A pole on an edge counts as in the triangle.
  EXPECT_EQ(DiagnoseComplex("z+1/z", onEdge).size(), 1u);
  EXPECT_TRUE(DiagnoseComplex("1/z", away).empty());
  EXPECT_TRUE(DiagnoseComplex("z^2", around).empty());
  // A parameter moves the pole away: 1/(z-R) with R = 5.
  EXPECT_TRUE(DiagnoseComplex("1/(z-R)", around, {.R = 5.0}).empty());
  // With no parameters given, the pole of 1/(z-R) is found inside around.
  EXPECT_EQ(DiagnoseComplex("1/(z-R)", around).size(), 1u);
}

}  // namespace
