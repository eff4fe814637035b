// Compiling formulas to postfix: precedence, worked examples, failures and capacity.
#include "formula/compiler.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "formula/alphabet.h"
#include "formula/constants.h"

namespace {

// The slots up to the end marker, numbers by value, codes by name, NEG for fnNeg.
std::string Postfix(const TFormulaCode& code) {
  std::string text;
  for (const TFormulaSlot& slot : code) {
    // Only slots up to the first end marker are printed; the rest of the array is not read.
    if (slot.Tag == tagEnd) break;
    if (!text.empty()) text += ' ';
    if (slot.Tag == tagNumber) {
      char number[32];
      // to_chars without a precision writes the shortest text that reads back to the same double,
      // so 2 prints as 2 and PI as 3.141592653589793.
      text.append(number, std::to_chars(number, number + sizeof number, slot.Value).ptr);
    } else if (slot.Tag == fnNeg) {
      text += "NEG";
    } else if (slot.Tag >= fnSin && slot.Tag <= fnFact) {
      for (size_t i = 0; i < kFunctionCodes.size(); ++i) {
        if (kFunctionCodes[i] == slot.Tag) text += FunctionNames[i];
      }
    } else {
      // Operators and variables are stored as their own character, such as '+' or 'X'.
      text += static_cast<char>(slot.Tag);
    }
  }
  return text;
}

// A refused compilation must leave every slot as the end marker with value 0, not a partial
// program.
bool IsEmptyProgram(const TFormulaCode& code) {
  for (const TFormulaSlot& slot : code) {
    if (slot.Tag != tagEnd || slot.Value != 0) return false;
  }
  return true;
}

TEST(CompileFormula, WorkedExampleFillsEverySlot) {
  // The error starts non-empty so the test sees that a success clears it.
  std::string error = "left over";
  const TFormulaCode code = CompileFormula("X^2-2*SQRT(Y)+2", error);
  EXPECT_EQ(error, "");
  const TFormulaSlot expected[] = {{'X', 0},    {tagNumber, 2}, {'^', 0}, {tagNumber, 2}, {'Y', 0},
                                   {fnSqrt, 0}, {'*', 0},       {'-', 0}, {tagNumber, 2}, {'+', 0}};
  // Every slot is checked: past the ten expected tokens each must be the end marker with value 0.
  for (size_t i = 0; i < code.size(); ++i) {
    SCOPED_TRACE(i);
    const TFormulaSlot want = i < std::size(expected) ? expected[i] : TFormulaSlot{tagEnd, 0};
    EXPECT_EQ(code[i].Tag, want.Tag);
    EXPECT_EQ(code[i].Value, want.Value);
  }
}

// The cases fix left association for ^, / and -, so 2^3^2 is (2^3)^2, and a prefix minus that
// binds below ^, * and / but above + and -: -X*Y negates the product, while -X+Y negates only X.
TEST(CompileFormula, FollowsThePrecedenceTable) {
  struct Case {
    std::string Text;
    std::string Postfix;
  };
  const Case cases[] = {
      {"SQRT(X)+X*Y-1", "X SQRT X Y * + 1 -"},
      {"SIN(X)^2", "X SIN 2 ^"},
      {"2^SIN(X)", "2 X SIN ^"},
      {"2^3^2", "2 3 ^ 2 ^"},
      {"8/4/2", "8 4 / 2 /"},
      {"8-4-2", "8 4 - 2 -"},
      {"1+2*3", "1 2 3 * +"},
      {"1*2+3", "1 2 * 3 +"},
      {"2*3^2", "2 3 2 ^ *"},
      {"-X^2", "X 2 ^ NEG"},
      {"-X*Y", "X Y * NEG"},
      {"-X/Y^2", "X Y 2 ^ / NEG"},
      {"-X+Y", "X NEG Y +"},
      {"-X-Y", "X NEG Y -"},
      {"-(-X)", "X NEG NEG"},
      {"X*(-Y)", "X Y NEG *"},
      {"2^(-1)", "2 1 NEG ^"},
      {"-SIN(X)", "X SIN NEG"},
      {"SIN(COS(X))", "X COS SIN"},
      {"SIN(X)COS(Y)", "X SIN Y COS"},
      {"X+", "X +"},
      {"*X", "X *"},
      {"()", ""},
      {"+", ""},
      {"((X))", "X"},
      {"0.5", "0.5"},
      {"PI", "3.141592653589793"},
      {"PI(2)", "3.141592653589793 2"},
      {"ARCTAN(X)+ARCSIN(Y)-ARCCOS(Z)*ABS(T)", "X ARCTAN Y ARCSIN + Z ARCCOS T ABS * -"},
      {"FA(N)+LN(K)+TAN(R)", "N FA K LN + R TAN +"},
      {"EXP(S)/SQR(X)", "S EXP X SQR /"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    std::string error = "Chybny vyraz";  // a failure left by another compilation is cleared
    const TFormulaCode code = CompileFormula(c.Text, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(Postfix(code), c.Postfix);
  }
}

// PI becomes a number slot holding kFormulaPi itself, not a variable.
TEST(CompileFormula, PiIsTheNearestDouble) {
  std::string error;
  const TFormulaCode code = CompileFormula("PI", error);
  EXPECT_EQ(code[0].Tag, tagNumber);
  EXPECT_EQ(code[0].Value, kFormulaPi);
}

TEST(CompileFormula, RefusalsProduceNoProgram) {
  struct Case {
    std::string Text;
    std::string_view Error;
  };
  const Case cases[] = {
      {"", kMessageBadExpression},      {"X Y", kMessageBadExpression},
      {")X(", kMessageBadExpression},   {"X)+(Y", kMessageBadExpression},
      {"1..2", kMessageBadNumber},      {"1.2.3", kMessageBadNumber},
      {"X+1.2.3*Y", kMessageBadNumber}, {std::string(400, '9'), kMessageBadNumber},
  };
  // 1..2 is passed on by the checker but refused here as a bad number; 400 nines overflow a double
  // and are refused the same way.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    std::string error = "left over";
    const TFormulaCode code = CompileFormula(c.Text, error);
    EXPECT_EQ(error, c.Error);
    EXPECT_TRUE(IsEmptyProgram(code));
  }
}

// Repeats piece count times.
std::string Repeat(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// With 255 tokens the end marker lands in slot 255, so a 256th token finds no room; the operator
// stack likewise holds 255 open brackets but not 256.
TEST(CompileFormula, HoldsAtMost255TokensAnd255StackEntries) {
  struct Case {
    std::string Name;
    std::string Text;
    bool Fits;
  };
  const Case cases[] = {
      // 128 operands and 127 operators: 255 tokens, the end marker in slot 255.
      {"255 tokens", "X" + Repeat("+X", 127), true},
      {"256 tokens", "-X" + Repeat("+X", 127), false},
      {"256 tokens, the last two sent out at the end", "X" + Repeat("+X", 126) + "+SIN(X)", false},
      {"255 open brackets", Repeat("(", 255) + "X" + Repeat(")", 255), true},
      {"256 open brackets", Repeat("(", 256) + "X" + Repeat(")", 256), false},
      // Each SIN( takes two entries: its code and the bracket.
      {"128 nested functions", Repeat("SIN(", 128) + "X" + Repeat(")", 128), false},
      {"127 nested functions", Repeat("SIN(", 127) + "X" + Repeat(")", 127), true},
  };
  // The prefix minus adds a NEG slot, making 129 + 127 = 256 tokens; X+...+SIN(X) has 128
  // operands, 127 pluses and SIN, also 256; 127 nested SIN( take 254 stack entries plus room for
  // the rest, 128 take 256.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string error = "left over";
    const TFormulaCode code = CompileFormula(c.Text, error);
    if (c.Fits) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(code.back().Tag, tagEnd);
    } else {
      EXPECT_EQ(error, kMessageBadExpression);
      EXPECT_TRUE(IsEmptyProgram(code));
    }
  }
  std::string error;
  const TFormulaCode full = CompileFormula("X" + Repeat("+X", 127), error);
  // In postfix the pluses follow their right operand, so the last of the 127 pluses sits in slot
  // 254, just before the end marker.
  EXPECT_EQ(full[254].Tag, '+');
  EXPECT_EQ(full[255].Tag, tagEnd);
}

}  // namespace
