// Mapping one point: the variables it sets, compile outcomes and the tally of messages.
#include "app/transform_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/formula_globals.h"
#include "app/substitute_point.h"
#include "formula/compiler.h"

namespace {

// Compiles both formulas as a Draw does, each keeping its own outcome.
class TransformPointTest : public testing::Test {
 protected:
  // Each compile overwrites the shared FormulaError, so its emptiness is sampled right after each
  // call; by the end FormulaError holds only the second formula's outcome.
  void Compile(const std::string& text1, const std::string& text2) {
    Code1 = CompileFormula(SubstitutePoint(text1), FormulaError);
    Code1Compiled = FormulaError.empty();
    Code2 = CompileFormula(SubstitutePoint(text2), FormulaError);
    Code2Compiled = FormulaError.empty();
  }

  TDraw2D Draw2D;
};

// With the point (3, 4), SubstitutePoint turns the texts into X+Y and X*Y+T, giving 3+4 = 7 and
// 3*4+0.25 = 12.25; the third coordinate comes back as 0 even though the point's z is 7.
TEST_F(TransformPointTest, BothFormulasSeeThePointAndTheEdgeParameter) {
  Compile("P[1]+P[2]", "P[1]*P[2]+T");
  Draw2D.VarT = 0.25;
  const TPoint3 image = TransformPoint(Draw2D, TPoint3{3, 4, 7});
  EXPECT_EQ(image.x, 7);
  EXPECT_EQ(image.y, 12.25);
  EXPECT_EQ(image.z, 0);
  EXPECT_EQ(Draw2D.VarX, 3);
  EXPECT_EQ(Draw2D.VarY, 4);
  EXPECT_EQ(Draw2D.VarT, 0.25);
  EXPECT_EQ(FormulaError, "");
}

// An operand to spare: the evaluator returns its top value (Y) together with "Chybný výraz".
TEST_F(TransformPointTest, ACoordinateWhoseEvaluationLeftAMessageHasNoValue) {
  // SubstitutePoint makes "2X*Y" of the first text: it compiles, yet the evaluation leaves a
  // message, so x is NaN while y is still 3+1 = 4.
  Compile("2P[1]*P[2]", "P[1]+1");
  ASSERT_TRUE(Code1Compiled);
  const TPoint3 image = TransformPoint(Draw2D, TPoint3{3, 4, 0});
  EXPECT_TRUE(std::isnan(image.x));
  EXPECT_EQ(image.y, 4);
  // The second compile swaps the roles: now only formula 2 leaves a message, so only it is counted
  // in the tally, and FormulaError keeps the evaluator's text.
  Compile("P[1]+1", "(P[1]+1)(P[1]-1)");
  TEvaluationTally tally;
  const TPoint3 tallied = TransformPoint(Draw2D, TPoint3{3, 4, 0}, tally);
  EXPECT_EQ(tallied.x, 4);
  EXPECT_TRUE(std::isnan(tallied.y));
  EXPECT_EQ(FormulaError, "Chybný výraz");
  EXPECT_EQ(tally.Formula(2).Count, 1);
}

TEST_F(TransformPointTest, AFormulaThatDidNotCompileIsNotEvaluated) {
  // The first Compile succeeds for both; the second must replace those outcomes, so the earlier
  // success of formula 1 does not carry over.
  Compile("P[1]+", "P[1]");  // both compile
  Compile("(", "P[2]");
  ASSERT_FALSE(Code1Compiled);
  ASSERT_TRUE(Code2Compiled);
  const TPoint3 image = TransformPoint(Draw2D, TPoint3{3, 4, 0});
  EXPECT_TRUE(std::isnan(image.x));
  EXPECT_EQ(image.y, 4);
}

// Only the last Compile counts: "sqrt(" leaves a compile error in FormulaError, and although
// formula 1 compiled, both coordinates come back NaN.
TEST_F(TransformPointTest, ACompileErrorInTheSharedTextHoldsBackBothFormulas) {
  Compile("P[1]", "P[2]+");
  Compile("P[1]", "sqrt(");
  ASSERT_TRUE(Code1Compiled);
  ASSERT_EQ(FormulaError, "Chybny vyraz");
  TEvaluationTally tally;
  const TPoint3 image = TransformPoint(Draw2D, TPoint3{3, 4, 0}, tally);
  EXPECT_TRUE(std::isnan(image.x));
  EXPECT_TRUE(std::isnan(image.y));
  EXPECT_EQ(FormulaError, "Chybny vyraz");
  EXPECT_EQ(tally.Formula(1).Count, 0);  // a held-back evaluation is no message of its own
  EXPECT_EQ(tally.Formula(2).Count, 0);
}

// The four points give formula 1 a division by zero at (0, 1) and (0, -1), and formula 2 a
// logarithm of zero or less at (1, 0) and (0, -1); each first message keeps the Edge and T in
// force when it happened.
TEST_F(TransformPointTest, TheTallyNotesEachFormulasMessagesWithEdgeAndT) {
  Compile("1/P[1]", "LN(P[2])");
  TEvaluationTally tally;
  tally.Edge = 2;
  Draw2D.VarT = 0.5;
  TransformPoint(Draw2D, TPoint3{1, 0, 0}, tally);  // LN(0)
  tally.Edge = 3;
  Draw2D.VarT = 0.75;
  TransformPoint(Draw2D, TPoint3{0, 1, 0}, tally);   // 1/0
  TransformPoint(Draw2D, TPoint3{0, -1, 0}, tally);  // both
  TransformPoint(Draw2D, TPoint3{1, 1, 0}, tally);   // neither
  EXPECT_EQ(tally.Formula(1).Count, 2);
  EXPECT_EQ(tally.Formula(1).FirstMessage, "Dělení nulou");
  EXPECT_EQ(tally.Formula(1).FirstEdge, 3);
  EXPECT_EQ(tally.Formula(1).FirstT, 0.75);
  EXPECT_EQ(tally.Formula(2).Count, 2);
  EXPECT_EQ(tally.Formula(2).FirstEdge, 2);
  EXPECT_EQ(tally.Formula(2).FirstT, 0.5);
  // The two logarithm messages count as the same message, so OtherMessages stays false.
  EXPECT_FALSE(tally.Formula(2).OtherMessages);
}

}  // namespace
