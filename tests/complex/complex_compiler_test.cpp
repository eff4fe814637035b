// The compiler of w = f(z): what it accepts, its precedence, and each error with its column.
#include "complex/complex_compiler.h"

#include <gtest/gtest.h>

#include <string>

#include "complex/complex_evaluator.h"

namespace {

// One formula that must fail to compile, the 1-based column the error names, and the exact
// message.
struct TErrorCase {
  const char* Formula;
  int Column;
  const char* Message;
};

TEST(ComplexCompiler, ErrorsWithTheirColumns) {
  // The column points at the offending spot: for "2z" it is 2, where z follows the number. For "z+
  // " it is 4, one past the trailing space. For "(z+(1" it is 1, the outermost unclosed '('.
  const TErrorCase cases[] = {
      {"", 1, "the formula is empty"},
      {"   ", 1, "the formula is empty"},
      {"2z", 2, "an operator is missing before 'z' (write * between factors)"},
      {"z(1+z)", 2, "an operator is missing before '(' (write * between factors)"},
      {"(z)(z)", 4, "an operator is missing before '(' (write * between factors)"},
      {"z \xC2\xB2", 3, "'\xC2\xB2' cannot stand in a formula"},
      {"|z|", 1, "'|' cannot stand in a formula"},
      {"z+", 3, "a value is missing here"},
      {"z+ ", 4, "a value is missing here"},
      {"*z", 1, "a value is missing here"},
      {"z*/2", 3, "a value is missing here"},
      {"()", 2, "a value is missing here"},
      {"SIN()", 5, "a value is missing here"},
      {"1.2.3", 1, "'1.2.3' is not a number"},
      {"1e999", 1, "'1e999' is not a number"},
      {"foo(z)", 1, "unknown name 'foo'"},
      {"SQR(z)", 1, "unknown name 'SQR'"},
      {"zz", 1, "unknown name 'zz'"},
      {"sin z", 1, "SIN takes its argument in brackets, as in SIN(z)"},
      {"z)", 2, "this ')' closes no '('"},
      {"(z+(1", 1, "this '(' is never closed"},
      {"SIN(z", 4, "this '(' is never closed"},
  };
  for (const TErrorCase& c : cases) {
    SCOPED_TRACE(c.Formula);
    TComplexError error;
    const TComplexCode code = CompileComplex(c.Formula, error);
    EXPECT_TRUE(error.Failed());
    EXPECT_EQ(error.Column, c.Column);
    EXPECT_EQ(error.Message.Text(), c.Message);
    // A failed compile leaves a program that ends at its first step.
    EXPECT_EQ(code[0].Op, coEnd);
  }
}

TEST(ComplexCompiler, CapacityIsCheckedWhereTheSlotIsWritten) {
  // 128 z joined by 127 '+' are 255 slots: the most a program holds.
  std::string fits = "z";
  // 128 z and 127 '+', so 255 slots.
  for (int i = 1; i < 128; ++i) fits += "+z";
  TComplexError error;
  const TComplexCode code = CompileComplex(fits, error);
  EXPECT_FALSE(error.Failed()) << error.Message.Text();
  // At z = 1 the sum of 128 ones is 128 + 0i, so every slot was kept.
  EXPECT_EQ(EvalComplex(code, {.Z = 1.0}), TComplex(128.0, 0.0));
  // A 129th z makes 256 slots, one past the limit.
  CompileComplex(fits + "+z", error);
  EXPECT_EQ(error.Message.Text(), "the formula is too long (more than 255 steps)");
  // The last z is the slot that finds no room.
  EXPECT_EQ(error.Column, static_cast<int>(fits.size()) + 2);
  // Brackets fill the operator stack first.
  CompileComplex(std::string(300, '(') + "z" + std::string(300, ')'), error);
  EXPECT_EQ(error.Message.Text(), "the formula is too long (more than 255 steps)");
  // The '(' at column 256 is the 256th open bracket and the first that finds no room, before the z
  // is reached.
  EXPECT_EQ(error.Column, 256);
}

// A formula and the same formula with its order spelled out.
struct TSameCase {
  const char* Formula;
  const char* Same;  // written out with brackets
};

TEST(ComplexCompiler, PrecedenceAndSpelling) {
  // These cases show the reading rules. ^ groups from the left and binds tighter than unary minus,
  // while a sign after ^ applies to the exponent. Names take any case, log means LN, and e^ means
  // EXP. A comma stands for the decimal point.
  const TSameCase cases[] = {
      {"1+2*z^2", "1+(2*(z^2))"},
      {"-z^2", "-(z^2)"},
      {"-z*3+1", "(-(z*3))+1"},
      {"z^2^3", "(z^2)^3"},
      {"z-1-1", "(z-1)-1"},
      {"z/2/3", "(z/2)/3"},
      {"2^-z", "2^(-z)"},
      {"+z", "z"},
      {"sin(z)", "SIN(z)"},
      {" Exp ( Z ) ", "EXP(z)"},
      {"log(z)", "LN(z)"},
      {"e^z", "EXP(z)"},
      {"1,5*z", "1.5*z"},
      {"2E3*z", "2000*z"},
      {"2e-1+z", "0.2+z"},
      {"pi", "PI"},
      {"SIN(COS(z))+SQRT(ABS(z))", "SIN((COS(z)))+(SQRT((ABS(z))))"},
  };
  // Both parts nonzero, so a dropped or swapped part changes the value.
  const TComplex z(0.3, -0.8);
  for (const TSameCase& c : cases) {
    SCOPED_TRACE(c.Formula);
    TComplexError error;
    const TComplexCode code = CompileComplex(c.Formula, error);
    const TComplexCode same = CompileComplex(c.Same, error);
    const auto a = EvalComplex(code, {.Z = z});
    const auto b = EvalComplex(same, {.Z = z});
    // Both formulas must evaluate before their parts are compared to within 1e-15.
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->real(), b->real(), 1e-15);
    EXPECT_NEAR(a->imag(), b->imag(), 1e-15);
  }
}

TEST(ComplexCompiler, AnyBytesAreSafe) {
  std::string text;
  // All 256 byte values, the NUL and every non-ASCII byte included, in one text that must fail
  // without harm.
  for (int c = 0; c < 256; ++c) text += static_cast<char>(c);
  TComplexError error;
  CompileComplex(text, error);
  EXPECT_TRUE(error.Failed());
  CompileComplex("\xE2\x82", error);  // a cut UTF-8 character
  // A cut multi-byte character is reported at the column where it starts.
  EXPECT_EQ(error.Column, 1);
}

}  // namespace
