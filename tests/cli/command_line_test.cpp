// The command line in-process: eval, compile, help and usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/command_run.h"

namespace {

// With x 1 and y 4, the first formula gives 1 - 2*2 + 2 = -1 and the second gives 1 + 4 - 1 = 4.
// 2^3^2 gives 64, so ^ groups from the left as (2^3)^2 and not as 2^9. Each output line is the
// value, a tab and the error text, which is empty when there is none.
TEST(EvalCommand, PrintsValueAndErrorTextPerFormula) {
  const TCommandRun run =
      RunCommand({"eval", "--x", "1", "--y", "4", "P[1]^2-2*sqrt(P[2])+2", "sqrt(P[1])+P[1]*P[2]-1",
                  "1/0", "X+", "X Y", "1..2", "2^3^2", "2P[1]*P[2]"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out,
            "-1\t\n"
            "4\t\n"
            "nan\tD\xC4\x9Blen\xC3\xAD nulou\n"
            "nan\tChybn\xC3\xBD v\xC3\xBDraz\n"
            "nan\tChybny vyraz\n"
            "nan\tChybne cislo\n"
            "64\t\n"
            // An operand to spare: the engine's top value and its message, as they are.
            "4\tChybn\xC3\xBD v\xC3\xBDraz\n");
  EXPECT_EQ(run.Err, "");
}

TEST(EvalCommand, ReadsTheVariablesAsDecimalNumbers) {
  struct Case {
    std::vector<std::string> Args;
    std::string Out;
  };
  // Variables default to 0, so X*Y*T+R+S+Z+K+N gives 2*3*4 = 24. 1.0000000000000002 - 1 prints as
  // 2.220446049250313e-16, so the value is read at full double precision. 1e-400 underflows to 0
  // and is accepted. After --, -X^2 is a formula: it gives -0 at X 0 and -9 at X 3, so the minus
  // applies after the power.
  const Case cases[] = {
      {{"eval", "X"}, "0\t\n"},
      {{"eval", "--x", "-2.5", "X"}, "-2.5\t\n"},
      {{"eval", "--x=-2.5", "X"}, "-2.5\t\n"},
      {{"eval", "--y", "1.0000000000000002", "Y-1"}, "2.220446049250313e-16\t\n"},
      {{"eval", "--t", "0.005", "--t", "0.25", "T"}, "0.25\t\n"},  // the last one counts
      {{"eval", "--x", "1e-400", "X"}, "0\t\n"},                   // as strtod reads it
      {{"eval", "--x", "-0", "X"}, "-0\t\n"},
      {{"eval", "--x", "2", "--y", "3", "--t", "4", "X*Y*T+R+S+Z+K+N"}, "24\t\n"},
      {{"eval", "--", "-X^2"}, "-0\t\n"},
      {{"eval", "--x", "3", "--", "-X^2", "--x"}, "-9\t\nnan\tChybny vyraz\n"},
      {{"eval", "X", "-X"}, "0\t\n-0\t\n"},  // after the first formula all are formulas
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const TCommandRun run = RunCommand(c.Args);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, c.Out);
  }
}

TEST(EvalCommand, AFaultEndsOnlyItsFormulaAndGivesStatus3) {
  // Each formula faults on its own and prints fault, a tab and the message. 1+1 still prints 2
  // after four faults, and any fault turns the exit status to 3.
  const TCommandRun run =
      RunCommand({"eval", "10^400", "0^(-1)", "2^2147483648", "EXP(1000)", "1+1"});
  EXPECT_EQ(run.Status, 3);
  EXPECT_EQ(run.Out,
            "fault\tFloating point overflow\n"
            "fault\tFloating point division by zero\n"
            "fault\tInvalid floating point operation\n"
            "fault\tFloating point overflow\n"
            "2\t\n");
}

TEST(JacobianCommand, PrintsTheMatrixAndItsDeterminant) {
  struct Case {
    std::vector<std::string> Args;
    int Status;
    std::string Out;
  };
  // With x 1 and y 2, P[1]^2-P[2]^2 has partials 2x = 2 and -2y = -4, and 2*P[1]*P[2] has partials
  // 2y = 4 and 2x = 2. The det is 2*2 - (-4)*4 = 20. A row is the two partials and the error text;
  // a faulting formula prints a fault line instead and gives status 3.
  const Case cases[] = {
      {{"jacobian", "--x", "1", "--y", "2", "--", "P[1]^2-P[2]^2", "2*P[1]*P[2]"},
       0,
       "2\t-4\t\n4\t2\t\ndet\t20\n"},
      // No derivative at a kink, and none from a formula with an error text.
      {{"jacobian", "ABS(X)", "Y"}, 0, "no value\t0\t\n0\t1\t\ndet\tno value\n"},
      {{"jacobian", "X+", "1/Y"},
       0,
       "no value\tno value\tChybn\xC3\xBD v\xC3\xBDraz\n"
       "no value\tno value\tD\xC4\x9Blen\xC3\xAD nulou\n"
       "det\tno value\n"},
      {{"jacobian", "EXP(1000)", "X"},
       3,
       "fault\tFloating point overflow\n1\t0\t\ndet\tno value\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const TCommandRun run = RunCommand(c.Args);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Out, c.Out);
    EXPECT_EQ(run.Err, "");
  }
}

TEST(CompileCommand, PrintsThePostfixProgram) {
  const TCommandRun run =
      RunCommand({"compile", "P[1]^2-2*sqrt(P[2])+2", "2^3^2", "-X*(-Y)", "PI",
                  "ARCTAN(X)+ARCSIN(Y)-ARCCOS(Z)*ABS(T)", "FA(N)+LN(K)+TAN(R)",
                  "SIN(X)COS(Y)+EXP(S)/SQR(X)*SQRT(Y)", "0.1+1E", "()", "+", "", ")X(", "1..2"});
  EXPECT_EQ(run.Status, 0);
  // -X*(-Y) compiles to X Y NEG * NEG, so the leading minus applies to the whole product. PI
  // compiles to its value as a literal. (), + and the empty formula compile to an empty program
  // with no error text, while )X( and 1..2 report errors.
  EXPECT_EQ(run.Out,
            "X 2 ^ 2 Y SQRT * - 2 +\t\n"
            "2 3 ^ 2 ^\t\n"
            "X Y NEG * NEG\t\n"
            "3.141592653589793\t\n"
            "X ARCTAN Y ARCSIN + Z ARCCOS T ABS * -\t\n"
            "N FA K LN + R TAN +\t\n"
            "X SIN Y COS S EXP X SQR / Y SQRT * +\t\n"
            "\tChybny vyraz\n"
            "\t\n"
            "\t\n"
            "\tChybny vyraz\n"
            "\tChybny vyraz\n"
            "\tChybne cislo\n");
}

TEST(CommandLine, HelpAndUsage) {
  struct Case {
    std::vector<std::string> Args;
    std::string OutStart;
  };
  // -h still prints eval's usage when it comes after --x 1.
  const Case cases[] = {
      {{}, "Usage: nltransform COMMAND"},
      {{"--help"}, "Usage: nltransform COMMAND"},
      {{"-h"}, "Usage: nltransform COMMAND"},
      {{"eval", "--help"}, "Usage: nltransform eval"},
      {{"eval", "--x", "1", "-h", "X"}, "Usage: nltransform eval"},
      {{"compile", "--help"}, "Usage: nltransform compile"},
      {{"jacobian", "--help"}, "Usage: nltransform jacobian"},
      {{"help"}, "Usage: nltransform help TOPIC"},
      {{"help", "formulas"}, "Formulas\n\nP'[1] gives the x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const TCommandRun run = RunCommand(c.Args);
    EXPECT_EQ(run.Status, 0);
    // rfind from position 0 can only match at 0, so this checks that Out starts with OutStart.
    EXPECT_EQ(run.Out.rfind(c.OutStart, 0), 0u) << run.Out;
    EXPECT_EQ(run.Err, "");
  }
  // Each command must appear in the usage on its own line, indented by two spaces.
  const std::string usage = RunCommand({}).Out;
  EXPECT_NE(usage.find("\n  eval "), std::string::npos);
  EXPECT_NE(usage.find("\n  compile "), std::string::npos);
  EXPECT_NE(usage.find("\n  jacobian "), std::string::npos);
}

TEST(CommandLine, UsageErrorsGiveStatus2AndAMessageOnly) {
  struct Case {
    std::vector<std::string> Args;
    std::string Message;  // a part of the message on stderr
  };
  // A case with an empty message must succeed instead. Every other case must give status 2, print
  // nothing on stdout and name the problem on stderr. 99.99999999999999999 reads as exactly 100 as
  // a double yet is refused, so whole numbers are judged by their text. Hexadecimal forms, a
  // leading space, inf and nan are refused, although strtod would read them.
  const Case cases[] = {
      {{"draw"}, "unknown command 'draw'"},
      {{"a.nlt", "b.nlt"}, "the windows open one lesson at a time: 'nltransform a.nlt'"},
      {{"eval"}, "no formula given"},
      {{"eval", "--x", "1"}, "no formula given"},
      {{"compile"}, "no formula given"},
      {{"jacobian", "X"}, "two formulas needed, EQ1 and EQ2"},
      {{"jacobian", "X", "Y", "X"}, "two formulas needed"},
      {{"jacobian", "--x", "abc", "X", "Y"}, "'abc' is not a finite decimal number"},
      {{"help", "colours"}, "unknown topic 'colours'"},
      {{"help", "formulas", "colours"}, "one topic at a time"},
      {{"eval", "-X^2"}, "unknown option '-X^2'"},
      {{"eval", "--z", "1", "X"}, "unknown option '--z'"},
      {{"compile", "--x", "1", "X"}, "unknown option '--x'"},
      {{"eval", "X", "--x"}, ""},  // not an error: '--x' is a second formula
      {{"eval", "--x"}, "option --x needs a number"},
      {{"eval", "--x", "abc", "X"}, "'abc' is not a finite decimal number"},
      {{"eval", "--x", "1.5x", "X"}, "'1.5x'"},
      {{"eval", "--x", "", "X"}, "''"},
      {{"eval", "--x=", "X"}, "''"},
      {{"eval", "--y", "1,5", "X"}, "'1,5'"},
      {{"eval", "--t", "inf", "X"}, "'inf'"},
      {{"eval", "--t", "nan", "X"}, "'nan'"},
      {{"eval", "--x", "1e400", "X"}, "'1e400'"},
      {{"eval", "--x", "0x10", "X"}, "'0x10' is not a finite decimal number"},
      {{"eval", "--x", " 1", "X"}, "' 1' is not a finite decimal number"},
      {{"points", "--grid", "0x64"}, "option --grid: '0x64' is not a whole number from 1 to 100"},
      {{"points", "--grid", "0X1p3"}, "'0X1p3' is not a whole number"},
      {{"points", "--grid", "99.99999999999999999"}, "is not a whole number"},
      {{"points", "--morph", "0x1p-1"}, "option --morph: '0x1p-1' is not a number from 0 to 1"},
      {{"points", "--gird", "5"}, "unknown option '--gird' (did you mean '--grid'?)"},
      {{"eval", "--tt", "1", "X"}, "unknown option '--tt'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const TCommandRun run = RunCommand(c.Args);
    if (c.Message.empty()) {
      EXPECT_EQ(run.Status, 0);
      continue;
    }
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
  }
}

}  // namespace
