// The report's wording: the engine's messages with their gloss, edges, T and the diagnosis line.
#include "app/draw_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/alphabet.h"

namespace {

// Glossed matches the whole text against the engine's messages and, on a match, appends the
// English meaning in parentheses. The last case differs from the bad-expression message only in
// letter case and comes back untouched, so the match is exact.
TEST(DrawReport, EveryMessageOfTheEngineKeepsItsTextAndGainsAGloss) {
  struct TCase {
    std::string_view Message;
    const char* Line;
  };
  const TCase cases[] = {
      // The compile and evaluation spellings stay apart and are explained alike.
      {kMessageBadExpression, "Chybny vyraz (malformed formula)"},
      {kMessageEvalBadExpression, "Chybný výraz (malformed formula)"},
      {kMessageBadNumber, "Chybne cislo (malformed number)"},
      {kMessageDivisionByZero, "Dělení nulou (division by zero)"},
      {kMessageBadPowerBase,
       "Nepřípustný základ reálné mocniny (a power with a fractional exponent needs a positive "
       "base)"},
      {kMessageBadLogArgument,
       "Nepřípustný argument logaritmu (logarithm of a number that is not positive)"},
      {kMessageUndefinedTangent, "Nedefinovaný tangens (tangent where the cosine is 0)"},
      {kMessageNegativeSqrtArgument,
       "Záporný argument odmocniny (square root of a negative number)"},
      {kMessageBadArcSinArgument,
       "Nepřípustný argument arcsin (arcsin of a number outside -1 to 1)"},
      {kMessageBadArcCosArgument,
       "Nepřípustný argument arccos (arccos of a number outside -1 to 1)"},
      {kMessageBadFactorialArgument,
       "Nepřípustný argument faktoriálu (factorial of a number that is not a whole number from 0 "
       "up)"},
      {"Chybny Vyraz", "Chybny Vyraz"},  // no message of the engine: no gloss
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(Glossed(c.Message), c.Line);
  }
}

// A number written with a decimal comma is still read up to the comma, and the line says what to
// write instead, which the windows offer with one click.
TEST(DrawReport, ADecimalCommaInANumberFieldIsNamedWithTheNumberMeant) {
  struct TCase {
    TPanelField Field;
    const char* Typed;
    const char* Line;
    const char* Use;  // "" for no mend
  };
  // Each mend is the typed text with its comma made a point and its leading blanks dropped ("  ,5"
  // offers ".5"). The read-as value is what the reader kept before the comma, as "2,5" is read as
  // 2. The last five get no mend: a second comma, a point before the comma, a trailing blank, a
  // lone comma, and an exponent of 999.
  const TCase cases[] = {
      {TPanelField::EditA1, "-1,13", "A x: '-1,13' uses a decimal comma; read as 1. Write -1.13",
       "-1.13"},
      {TPanelField::EditB2, "2,5", "B y: '2,5' uses a decimal comma; read as 2. Write 2.5", "2.5"},
      {TPanelField::EditX2, "1,5e3", "x max: '1,5e3' uses a decimal comma; read as 1. Write 1.5e3",
       "1.5e3"},
      {TPanelField::EditY1, "  ,5", "y min: '  ,5' uses a decimal comma; read as 0. Write .5",
       ".5"},
      // Not a number with its comma a point: the usual line, and no mend.
      {TPanelField::EditA1, "1,5,3", "A x: '1,5,3' is not a well-formed number; read as 1", ""},
      {TPanelField::EditA1, "1.5,3", "A x: '1.5,3' is not a well-formed number; read as 15", ""},
      {TPanelField::EditA1, "2,5 ", "A x: '2,5 ' is not a well-formed number; read as 2", ""},
      {TPanelField::EditA1, ",", "A x: ',' is not a well-formed number; read as 0", ""},
      {TPanelField::EditA1, "1,5e999", "A x: '1,5e999' is not a well-formed number; read as 1", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    const TNumberReading reading = ReadNumberText(c.Typed);
    // NumberFieldItem is only given readings that are not well formed; this checks that each case
    // really is one.
    ASSERT_FALSE(reading.WellFormed);
    const TReportItem item = NumberFieldItem(c.Field, c.Typed, reading);
    EXPECT_EQ(item.Text, c.Line);
    EXPECT_EQ(item.Fields, std::vector<TPanelField>{c.Field});
    // An empty Use stands for no mend: the action is then None and UseText stays empty.
    EXPECT_EQ(item.Action, *c.Use == 0 ? TReportAction::None : TReportAction::UseText);
    EXPECT_EQ(item.UseText, c.Use);
    // What the line offers reads back as the number meant.
    if (*c.Use != 0) {
      // The offered text must read back as well formed, so taking it clears the finding.
      EXPECT_TRUE(ReadNumberText(item.UseText).WellFormed);
    }
  }
  // A well-formed number is no finding at all, so it never gets here; "1.5" is read whole.
  EXPECT_EQ(ReadNumberText("1.5").Value, 1.5);
}

TEST(DrawReport, EvaluationLinesNameTheFormulaEdgeAndAShortT) {
  struct TCase {
    int Formula;
    TFormulaTally Tally;
    const char* Line;
  };
  // Each tally gives the count of points with a message, the first message, the edge it was first
  // met on (1 AB, 2 BC, 3 AC), the T there, and whether other messages followed. T is printed
  // short, so 0.35000000000000026 shows as 0.35 and 0.12345 as 0.1235.
  const TCase cases[] = {
      {1,
       {2, "Dělení nulou", 1, 0.0, false},
       "P'[1]: Dělení nulou (division by zero) at 2 of 600 points, first on edge AB at T = 0"},
      {2,
       {5, "Nedefinovaný tangens", 2, 0.35000000000000026, false},
       "P'[2]: Nedefinovaný tangens (tangent where the cosine is 0) at 5 of 600 points, first on "
       "edge BC at T = 0.35"},
      {2,
       {7, "Chybný výraz", 3, 0.9950000000000008, true},
       "P'[2]: Chybný výraz (malformed formula) and other messages at 7 of 600 points, first on "
       "edge AC at T = 0.995"},
      {1,
       {1, "Záporný argument odmocniny", 3, 0.12345, false},
       "P'[1]: Záporný argument odmocniny (square root of a negative number) at 1 of 600 points, "
       "first on edge AC at T = 0.1235"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    // 600 is the total that the count is set against, as in "at 2 of 600 points".
    const TReportItem item = EvaluationItem(c.Formula, c.Tally, 600);
    EXPECT_EQ(item.Text, c.Line);
    // The line points at the formula's own field: EditEq1 for formula 1, EditEq2 otherwise.
    EXPECT_EQ(item.Fields, std::vector<TPanelField>{c.Formula == 1 ? TPanelField::EditEq1
                                                                   : TPanelField::EditEq2});
  }
}

TEST(DrawReport, TheSamplingLimitNamesTheCurvesItHeldBack) {
  struct TCase {
    bool Grid;
    std::vector<int> Edges;
    const char* Line;
  };
  // Grid and edges combine into one sentence. The grid's images come first, one edge takes
  // "image", and two edges are joined by "and" under "images".
  const TCase cases[] = {
      {true, {}, "The grid's images were sampled to the limit; steep parts are drawn coarser"},
      {false, {2}, "The image of edge BC was sampled to the limit; steep parts are drawn coarser"},
      {false,
       {1, 3},
       "The images of edges AB and AC were sampled to the limit; steep parts are drawn coarser"},
      {true,
       {1},
       "The grid's images and the image of edge AB were sampled to the limit; steep parts are "
       "drawn coarser"},
  };
  for (const TCase& c : cases) {
    const TReportItem item = SamplingLimitItem(c.Grid, c.Edges);
    EXPECT_EQ(item.Text, c.Line);
    // Unlike the formula and number lines, the limit line names no field to mend.
    EXPECT_TRUE(item.Fields.empty());
  }
}

// Both formulas are checked before any finding is listed, with P'[1]'s first. Columns count
// characters from 1, so the t of "r*cos(t)" and the blank after "P[1]^2" are both column 7. A
// lower-case r is taken as the parameter R.
TEST(DrawReport, TheDiagnosisOfBothFormulasComesFirstForP1WithTheMend) {
  TPanelTexts texts;
  texts[TPanelField::EditEq1] = "r*cos(t)";
  texts[TPanelField::EditEq2] = "P[1]^2 - P[2]^2";
  const std::vector<TReportItem> items = DiagnoseFormulas(texts);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Text, "P'[1]: column 1: R is a parameter: set it below");
  EXPECT_EQ(items[1].Text, "P'[1]: column 7: T runs from 0 to 1 along each edge");
  // Only the blank finding offers a mend: the formula with its blanks removed.
  EXPECT_EQ(items[2].Text,
            "P'[2]: column 7: blanks are not allowed in a formula; use: P[1]^2-P[2]^2");
  EXPECT_EQ(items[2].Fields, std::vector<TPanelField>{TPanelField::EditEq2});
  // The panel's initial texts give no diagnosis at all.
  EXPECT_TRUE(DiagnoseFormulas(TPanelTexts{}).empty());
}

}  // namespace
