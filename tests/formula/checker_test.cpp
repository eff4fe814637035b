// Checking and encoding: which texts pass, and what the compiler then reads.
#include "formula/checker.h"

#include <gtest/gtest.h>

#include <string>

#include "formula/alphabet.h"

namespace {

// An encoded text, with the single-byte codes spelled as bytes.
std::string Bytes(std::initializer_list<int> codes) {
  std::string text;
  for (int code : codes) text += static_cast<char>(code);
  return text;
}
const std::string kNeg = Bytes({fnNeg});

TEST(CheckFormula, EncodesNamesPrefixSignsAndCommas) {
  struct Case {
    std::string Text;
    std::string Encoded;
  };
  const Case cases[] = {
      {"X^2-2*SQRT(Y)+2", "X^2-2*" + Bytes({fnSqrt}) + "(Y)+2"},
      {"-X^2", kNeg + "X^2"},
      {"(+X)", "(X)"},
      {"+X", "X"},
      {"+", ""},  // the prefix plus is dropped and nothing is left
      {"(-X)-Y", "(" + kNeg + "X)-Y"},
      {"-(-X)", kNeg + "(" + kNeg + "X)"},
      {"2,5*X", "2.5*X"},
      {"0.5", "0.5"},
      {"1..2", "1..2"},  // left to the compiler
      {"X2", "X2"},
      {"sin(x)", Bytes({fnSin}) + "(X)"},
      {"S+N", "S+N"},
      {"S*R", "S*R"},
      {"S(X)", "S(X)"},  // a one-letter S is the variable, whatever follows
      {"K+N+R+S+T+X+Y+Z", "K+N+R+S+T+X+Y+Z"},
      {"PI", "P"},
      {"2*PI", "2*P"},
      {"PI(2)", "P(2)"},
      {"PI2", "P2"},
      {"EXP(1)", Bytes({fnExp}) + "(1)"},
      {"X+", "X+"},
      {"*X", "*X"},
      {")X(", ")X("},
      {"-", kNeg},
      {"ABS(X)SIN(X)SQR(X)SQRT(X)COS(X)ARCTAN(X)ARCSIN(X)ARCCOS(X)EXP(X)LN(X)TAN(X)FA(X)",
       Bytes({fnAbs,    '(', 'X', ')', fnSin,    '(', 'X', ')', fnSqr,    '(', 'X', ')',
              fnSqrt,   '(', 'X', ')', fnCos,    '(', 'X', ')', fnArcTan, '(', 'X', ')',
              fnArcSin, '(', 'X', ')', fnArcCos, '(', 'X', ')', fnExp,    '(', 'X', ')',
              fnLn,     '(', 'X', ')', fnTan,    '(', 'X', ')', fnFact,   '(', 'X', ')'})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(CheckFormula(c.Text), c.Encoded);
  }
}

TEST(CheckFormula, RefusesWithChybnyVyraz) {
  const std::string cases[] = {
      "",     // no formula at all
      "X,5",  // the point follows a letter
      ".5",       "5.",
      "X.",       ".",
      "XY",  // one name of two letters
      "SINX",     "SIN",
      "SIN (X)",  "SQ(X)",
      "PIE",      "E",
      "1E5",      "E(X)",
      "A",        "B",
      "D",        "IX",
      "(X",       "X)",
      "((X)",     " X",
      "X + Y",    "P[3]",
      "P[1]",     "X*-Y",
      "2^-1",     "X+)",
      "X--Y",     "X^*2",
      "\xC8(X)",   // a code typed into the text is no name
      "\xC4\x9B",  // an accented letter stays outside the alphabet
      "x\xFF",    std::string("X\0Y", 3),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CheckFormula(text), kMessageBadExpression);
  }
}

}  // namespace
