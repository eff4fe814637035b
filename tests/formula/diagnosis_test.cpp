// The diagnosis of typed formulas: what it finds, where, the mend it offers, and that it misses
// nothing the engine refuses.
#include "formula/diagnosis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/substitute_point.h"
#include "formula/alphabet.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "fp/float_fault.h"

namespace {

using enum TFindingSeverity;

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Whether the typed text goes through the panel's path to a program that leaves one value.
bool RunsCleanly(const std::string& typed) {
  std::string error;
  const TFormulaCode code = CompileFormula(SubstitutePoint(typed), error);
  if (!error.empty()) return false;
  try {
    EvalFormula(TFormulaVariables{0.7, 1.3, 0.4}, code, error);
  } catch (const TFloatFault&) {
    return true;  // a fault of the arithmetic, not of the formula's form
  }
  return error != kMessageEvalBadExpression;
}

bool HasError(const std::vector<TFormulaFinding>& findings) {
  for (const TFormulaFinding& finding : findings) {
    if (finding.Severity == Error) return true;
  }
  return false;
}

// A suggestion must run cleanly and be free of errors itself.
void ExpectSoundSuggestions(const std::vector<TFormulaFinding>& findings) {
  for (const TFormulaFinding& finding : findings) {
    if (finding.Suggestion.empty()) continue;
    SCOPED_TRACE("suggestion " + finding.Suggestion);
    EXPECT_TRUE(RunsCleanly(finding.Suggestion));
    EXPECT_FALSE(HasError(DiagnoseFormula(finding.Suggestion)));
  }
}

// The engine's verdict on a text and the diagnosis must agree: every text that is refused or
// would not leave one value gets an error, found by the scan itself (so with a column).
void ExpectAgreementWithEngine(const std::string& typed) {
  const std::vector<TFormulaFinding> findings = DiagnoseFormula(typed);
  if (!RunsCleanly(typed)) {
    EXPECT_TRUE(HasError(findings));
  }
  for (const TFormulaFinding& finding : findings) {
    if (finding.Severity == Error && !typed.empty()) {
      EXPECT_GE(finding.Column, 1) << FindingLine(finding);
    }
  }
  ExpectSoundSuggestions(findings);
}

TEST(DiagnoseFormula, FindsTheProblemItsColumnAndAMend) {
  struct Case {
    std::string Typed;
    size_t Index;  // of the finding checked; findings.size() when there are none
    TFindingSeverity Severity;
    int Column;
    std::string Explanation;  // a key part of it
    std::string Suggestion;
  };
  const std::string tooManySlots = "X" + Repeated("+X", 128);  // 257 slots
  const std::string tooDeep = Repeated("(", 256) + "X" + Repeated(")", 256);
  const Case cases[] = {
      {"P[1]^2 - P[2]^2", 0, Error, 7, "blanks are not allowed in a formula", "P[1]^2-P[2]^2"},
      {"2 P[1]", 0, Error, 2, "blanks are not allowed", "2*P[1]"},
      {"2P[1]*P[2]", 0, Error, 2, "'2' is followed by 'P' with no operator; write 2*P[1]",
       "2*P[1]*P[2]"},
      {"(P[1]+1)(P[1]-1)", 0, Error, 9,
       "')' is followed by '(' with no operator; write (P[1]+1)*(P[1]-1)", "(P[1]+1)*(P[1]-1)"},
      {"P[1]p[2]", 0, Error, 5, "write P[1]*p[2]", "P[1]*p[2]"},
      {"sin(P[1])P[2]", 0, Error, 10, "write sin(P[1])*P[2]", "sin(P[1])*P[2]"},
      {"PI(2)", 0, Error, 3, "'I' is followed by '('", "PI*(2)"},
      {"X2", 0, Error, 2, "write X*2", "X*2"},
      {"sqrt(P[2]+1", 0, Error, 5, "'(' is never closed", "sqrt(P[2]+1)"},
      {"P[1]^2)", 0, Error, 7, "')' closes no bracket", "P[1]^2"},
      {")X(", 0, Error, 1, "')' closes no bracket", ""},
      {"LOG(P[1])", 0, Error, 1,
       "did you mean LN? The functions are ABS, SIN, SQR, SQRT, COS, "
       "ARCTAN, ARCSIN, ARCCOS, EXP, LN, TAN and FA",
       "LN(P[1])"},
      {"2*atan(x)", 0, Error, 3, "did you mean arctan?", "2*arctan(x)"},
      {"ARCSINE(X)", 0, Error, 1, "did you mean ARCSIN?", "ARCSIN(X)"},
      // Four letters are enough to guess by; the first function in the list wins.
      {"SQTR(X)", 0, Error, 1, "did you mean SQR?", "SQR(X)"},
      {"SIM(X)", 0, Error, 1, "'SIM' is not a name; the functions are ABS", ""},
      {"COSH(X)", 0, Error, 1, "'COSH' is not a name; the functions are ABS", ""},
      {"XY", 0, Error, 1, "'XY' is not a name; write X*Y", "X*Y"},
      {"sinx", 0, Error, 1, "write sin(x)", "sin(x)"},
      {"SIN2*X", 0, Error, 1, "'SIN' needs its argument in brackets; write SIN(2)", "SIN(2)*X"},
      {"A+1", 0, Error, 1, "'A' is not a variable; the variables are X, Y, T, R, S, Z, K and N",
       ""},
      {"E^X", 0, Error, 1, "write EXP(1) for e", "EXP(1)^X"},
      {"1E5", 0, Error, 2, "write 1*10^5", "1*10^5"},
      {"P[1]*2.5e-3", 0, Error, 9, "write 2.5*10^(-3)", "P[1]*2.5*10^(-3)"},
      {"X*-Y", 0, Error, 3, "'-' may not follow '*' at once; write X*(-Y)", "X*(-Y)"},
      {"2^-1", 0, Error, 3, "write 2^(-1)", "2^(-1)"},
      {"P[1]/-P[2]^2*3", 0, Error, 6, "write P[1]/(-P[2]^2)", "P[1]/(-P[2]^2)*3"},
      {"2^-X^2", 0, Error, 3, "write 2^(-X)", "2^(-X)^2"},
      {"--X", 0, Error, 2, "write -(-X)", "-(-X)"},
      {"X+*Y", 0, Error, 3, "'*' may not follow '+'", ""},
      {"X**2", 0, Error, 2, "'**' is not a power; write ^", "X^2"},
      {"P[3]", 0, Error, 1, "the point has only the coordinates P[1] and P[2]", ""},
      {"SIN(P[2", 0, Error, 5, "'P[2' lacks its closing bracket; write P[2]", "SIN(P[2])"},
      {"p[1*2", 0, Error, 1, "'p[1' lacks its closing bracket; write p[1]", "p[1]*2"},
      {"P(1)*2", 0, Error, 1, "'P(1)' is not a coordinate: they take square brackets; write P[1]",
       "P[1]*2"},
      {"P [1]", 0, Error, 2, "blanks are not allowed in a formula", "P[1]"},
      {"P", 0, Error, 1, "write P[1] or P[2]", ""},
      {"1.2.3", 0, Error, 4, "'1.2.3' has more than one decimal point", ""},
      {"X+1..2", 0, Error, 5, "more than one decimal point", ""},
      {".5*X", 0, Error, 1, "'.' needs a digit before it; write 0.5", "0.5*X"},
      {"X*5,", 0, Error, 4, "'5,' needs a digit after its point", "X*5,0"},
      {"X,5", 0, Error, 2, "',' needs a digit before it", ""},
      {"1" + Repeated("0", 400), 0, Error, 1, "is too large for a number", ""},
      {"X#2", 0, Error, 2, "the character '#' is not allowed in a formula", ""},
      {"X\x1F", 0, Error, 2, "the control character 0x1F is not allowed", ""},
      {"X\x7F", 0, Error, 2, "the control character 0x7F is not allowed", ""},
      {"X\xC2\x85", 0, Error, 2, "the control character 0x85 is not allowed", ""},
      {"X\xC2\x9F", 0, Error, 2, "the control character 0x9F is not allowed", ""},
      {"X\xC2\xA0", 0, Error, 2, "the character '\xC2\xA0' is not allowed", ""},
      {"X\xC3\x97Y", 0, Error, 2, "the character '\xC3\x97' is not allowed in a formula; write *",
       "X*Y"},
      {"\xC8(X)", 0, Error, 1, "the byte 0xC8 is not allowed", ""},
      // Malformed UTF-8 is named byte by byte, never quoted: an overlong form, a surrogate.
      {"X\xE0\x80\x80", 0, Error, 2, "the byte 0xE0 is not allowed", ""},
      {"X\xED\xA0\x80", 0, Error, 2, "the byte 0xED is not allowed", ""},
      {"[X+1]*2", 0, Error, 1, "brackets are ( and )", "(X+1)*2"},
      {tooManySlots, 0, Error, 257, "too long for the 255 slots", ""},
      {tooDeep, 0, Error, 256, "too long for the 255 slots", ""},
      // The slot that finds no room is the last '+', sent out at the end.
      {"-X" + Repeated("+X", 127), 0, Error, 255, "too long for the 255 slots", ""},
      // Columns count the typed text, where each coordinate is four characters.
      {"P[1]" + Repeated("+P[2]", 128), 0, Error, 641, "too long for the 255 slots", ""},
      // and each name as many as it has letters, though the compiler reads it as one byte.
      {"PI" + Repeated("+PI", 128), 0, Error, 385, "too long for the 255 slots", ""},
      {Repeated("sin(", 128) + "X" + Repeated(")", 128), 0, Error, 512, "too long", ""},
      {"", 0, Error, 0, "the formula is empty", ""},
      {"X+", 0, Error, 2, "'+' has no right operand", ""},
      {"-", 0, Error, 1, "'-' has no operand", ""},
      {"*X", 0, Error, 1, "'*' has no left operand", ""},
      {"SIN()", 0, Error, 5, "nothing stands between '(' and ')'", ""},
      // Texts that compile: what the Draw gives their letters, the parameters being set below.
      {"r*cos(t)", 0, Note, 1, "R is a parameter: set it below", ""},
      {"r*cos(t)", 1, Note, 7, "T runs from 0 to 1 along each edge", ""},
      // In the order of their columns, not of the letters.
      {"Z+R", 0, Note, 1, "Z is a parameter: set it below", ""},
      {"Z+R", 1, Note, 3, "R is a parameter: set it below", ""},
      {"S+Z*K-N", 3, Note, 7, "N is a parameter: set it below", ""},
      // The S and N of SIN are no parameters.
      {"SIN(P[1])", 0, Error, 0, "", ""},
      {"P[1]^2-2*sqrt(P[2])+2", 0, Error, 0, "", ""},
      {"-(+X)*2,5", 0, Error, 0, "", ""},
      {"X" + Repeated("+X", 127), 0, Error, 0, "", ""},                      // 255 slots
      {Repeated("(", 255) + "X" + Repeated(")", 255), 0, Error, 0, "", ""},  // 255 on the stack
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed.substr(0, 40));
    const std::vector<TFormulaFinding> findings = DiagnoseFormula(c.Typed);
    if (c.Explanation.empty()) {
      EXPECT_TRUE(findings.empty()) << FindingLine(findings.front());
      continue;
    }
    ASSERT_LT(c.Index, findings.size());
    const TFormulaFinding& finding = findings[c.Index];
    EXPECT_EQ(finding.Severity, c.Severity);
    EXPECT_EQ(finding.Column, c.Column);
    const std::string explanation = finding.Wording.Text();
    EXPECT_NE(explanation.find(c.Explanation), std::string::npos) << explanation;
    EXPECT_EQ(finding.Suggestion, c.Suggestion);
    if (c.Severity == Error) {
      EXPECT_EQ(findings.size(), 1u);
    }
    ExpectAgreementWithEngine(c.Typed);
  }
}

// What a hint tells the user to write is what its Use button puts in, even where the mend takes
// several rounds: "2xy" is written 2*x*y, not 2*xy.
TEST(DiagnoseFormula, AHintWritesWhatItsSuggestionPutsIn) {
  struct Case {
    std::string Typed;
    std::string Written;  // what the hint says to write
    std::string Suggestion;
  };
  const Case cases[] = {
      {"2xy", "2*x*y", "2*x*y"},
      {"2xy+sinxy", "2*x*y", "2*x*y+sin(x*y)"},
      {"2sqrtx", "2*sqrt(x)", "2*sqrt(x)"},
      {"x*-yz", "x*(-y*z)", "x*(-y*z)"},
      {"3(x+1)(x-1)", "3*(x+1)", "3*(x+1)*(x-1)"},
      {"sinxy", "sin(x*y)", "sin(x*y)"},
      {"P(1)xy", "P[1]", "P[1]*x*y"},
      {"1E5x", "1*10^5", "1*10^5*x"},
      {".5x", "0.5", "0.5*x"},
      {"1.x", "1.0", "1.0*x"},
      {"SIN2*xy", "SIN(2)", "SIN(2)*x*y"},
      {"x\xC3\x97y", "*", "x*y"},
      {"2xy + 1", "2*x*y", "2*x*y+1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    const std::vector<TFormulaFinding> findings = DiagnoseFormula(c.Typed);
    ASSERT_EQ(findings.size(), 1u);
    const std::string line = FindingLine(findings[0]);
    const size_t write = line.find("write ");
    ASSERT_NE(write, std::string::npos) << line;
    // The written text runs to the end of the line, or to the next blank.
    const std::string written = line.substr(write + 6, line.find(' ', write + 6) - write - 6);
    EXPECT_EQ(written, c.Written) << line;
    EXPECT_EQ(findings[0].Suggestion, c.Suggestion);
    EXPECT_NE(findings[0].Suggestion.find(written), std::string::npos);
  }
}

TEST(DiagnoseFormula, FindingLineLeadsWithTheColumn) {
  EXPECT_EQ(FindingLine(DiagnoseFormula("P[1]^2 - P[2]^2").front()),
            "column 7: blanks are not allowed in a formula");
  EXPECT_EQ(FindingLine(DiagnoseFormula("").front()), "the formula is empty");
}

// The fuzzer's seeds and finds, and random texts made of the pieces formulas go wrong with.
TEST(DiagnoseFormula, EveryTextTheEngineRefusesGetsAnError) {
  std::vector<std::string> texts;
  for (const char* folder : {"corpus", "regressions"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(NLT_FUZZ_DIR) / folder)) {
      // The Draw fuzzer's inputs lie in a folder of their own.
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      texts.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
  }
  const std::vector<std::string> pieces = {
      "P[1]", "p[2]", "P[3]", "P",    "[",   "]",  "X",   "y", "T", "R",        "PI",   "E",
      "2",    "0",    ".",    ",",    "1E5", "e-", "(",   ")", "+", "-",        "*",    "/",
      "^",    " ",    "SIN",  "sqrt", "SQR", "FA", "LOG", "A", "#", "\xC3\x97", "\xC8", "\xE2\x88"};
  std::mt19937 random(11);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int count = static_cast<int>(random() % 9);
    for (int k = 0; k < count; ++k) text += pieces[random() % pieces.size()];
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    ExpectAgreementWithEngine(text);
  }
}

// A random well-formed formula: operands joined by operators, a sign only where the engine
// takes one, every case of letters and both decimal marks.
std::string SoundFormula(std::mt19937& random, int depth) {
  static const std::vector<std::string> operands = {"2", "0.5", "3,25", "10",   "X",    "y", "T",
                                                    "r", "PI",  "pi",   "P[1]", "p[2]", "K"};
  std::string text = random() % 4 == 0 ? "-" : random() % 8 == 0 ? "+" : "";
  const int terms = 1 + static_cast<int>(random() % 3);
  for (int i = 0; i < terms; ++i) {
    if (i > 0) text += "+-*/^"[random() % 5];
    const unsigned kind = depth > 0 ? random() % 4 : 0;
    if (kind == 0 || kind == 1) {
      text += operands[random() % operands.size()];
    } else if (kind == 2) {
      std::string name(FunctionNames[1 + random() % 12]);
      if (random() % 2 == 0) {
        for (char& c : name) c = static_cast<char>(c - 'A' + 'a');
      }
      text += name + "(" + SoundFormula(random, depth - 1) + ")";
    } else {
      text += "(" + SoundFormula(random, depth - 1) + ")";
    }
  }
  return text;
}

TEST(DiagnoseFormula, WellFormedTextsGetNoError) {
  std::mt19937 random(7);
  for (int i = 0; i < 5000; ++i) {
    const std::string text = SoundFormula(random, 3);
    SCOPED_TRACE(text);
    EXPECT_TRUE(RunsCleanly(text));
    for (const TFormulaFinding& finding : DiagnoseFormula(text)) {
      EXPECT_NE(finding.Severity, Error) << FindingLine(finding);
    }
  }
}

}  // namespace
