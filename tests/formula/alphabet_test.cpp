// The vocabulary: the source alphabet, the codes of the names, messages and constants.
#include "formula/alphabet.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "formula/constants.h"

namespace {

// Every byte value is tried, including NUL and those above 127, which become negative chars where
// char is signed; only bytes found in the alphabet string may pass.
TEST(Alphabet, SourceCharactersAreExactlyTheFormulaAlphabet) {
  const std::string alphabet = "0123456789.()+-*/^ABCEFIKLNOPQRSTXYZ";
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    SCOPED_TRACE(byte);
    EXPECT_EQ(IsSourceCharacter(c), alphabet.find(c) != std::string::npos);
  }
}

TEST(Alphabet, LookedUpNamesMapToTheirCodes) {
  struct Case {
    const char* Name;
    int Code;  // -1: not found by the lookup
  };
  const Case cases[] = {{"ABS", fnAbs},       {"SIN", fnSin},       {"SQR", fnSqr},
                        {"SQRT", fnSqrt},     {"COS", fnCos},       {"ARCTAN", fnArcTan},
                        {"ARCSIN", fnArcSin}, {"ARCCOS", fnArcCos}, {"EXP", fnExp},
                        {"LN", fnLn},         {"TAN", fnTan},       {"FA", fnFact},
                        {"PI", -1},           {"SINX", -1},         {"sin", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // FindFunctionName gives an index into the tables parallel to FunctionNames, or a negative
    // number when the text is not an exact, case-sensitive name: SINX and sin both miss, and PI is
    // no function name.
    const int index = FindFunctionName(c.Name);
    EXPECT_EQ(index < 0 ? -1 : kFunctionCodes[index], c.Code);
  }
  EXPECT_EQ(FunctionNames.size(), 14u);
  EXPECT_EQ(FunctionNames[0], "E");  // an entry that no one-letter name ever reaches
}

TEST(Alphabet, EvaluatorMessagesAreUtf8WithDiacritics) {
  EXPECT_EQ(kMessageDivisionByZero, "D\xC4\x9Blen\xC3\xAD nulou");
  EXPECT_EQ(kMessageEvalBadExpression, "Chybn\xC3\xBD v\xC3\xBDraz");
  EXPECT_NE(kMessageEvalBadExpression, kMessageBadExpression);
  EXPECT_EQ(kMessageBadFactorialArgument,
            "Nep\xC5\x99\xC3\xADpustn\xC3\xBD argument faktori\xC3\xA1lu");
  // IsCompileError recognises only the unaccented spellings in their exact case; the accented
  // form, a lowercase one and the empty string are not compile errors.
  EXPECT_TRUE(IsCompileError("Chybny vyraz"));
  EXPECT_TRUE(IsCompileError("Chybne cislo"));
  EXPECT_FALSE(IsCompileError("Chybný výraz"));
  EXPECT_FALSE(IsCompileError("chybny vyraz"));
  EXPECT_FALSE(IsCompileError(""));
}

// The 64-bit significand and the unbiased exponent of an extended value.
struct TExtendedBits {
  uint64_t Significand;
  int Exponent;
};
// Reads TExtended as the x87 80-bit format on a little-endian machine: the first 8 bytes are the
// significand with its explicit integer bit, bytes 8 and 9 hold the sign and a 15-bit exponent
// biased by 16383.
TExtendedBits BitsOf(TExtended value) {
  unsigned char bytes[sizeof(TExtended)] = {};
  // Only 10 bytes are copied because sizeof(TExtended) may include padding.
  std::memcpy(bytes, &value, 10);
  TExtendedBits bits{};
  std::memcpy(&bits.Significand, bytes, 8);
  bits.Exponent = ((bytes[9] & 0x7F) << 8 | bytes[8]) - 16383;
  return bits;
}

TEST(Constants, AreBuiltBitForBit) {
  EXPECT_EQ(std::bit_cast<uint64_t>(kFormulaPi), 0x400921FB54442D18u);
  EXPECT_EQ(std::bit_cast<uint64_t>(kPiHalfDouble), 0x3FF921FB54442D18u);
  EXPECT_EQ(std::bit_cast<uint64_t>(-kPiHalfDouble), 0xBFF921FB54442D18u);

  const TExtendedBits tolerance = BitsOf(kToleranceExtended);
  EXPECT_EQ(tolerance.Significand, 0x901D7CF73AB0ACD9u);
  // 1e-15 lies between 2^-50, about 8.9e-16, and 2^-49, so the exponent is -50; pi/2, about 1.57,
  // gives 0.
  EXPECT_EQ(tolerance.Exponent, -50);
  const TExtendedBits piHalf = BitsOf(kPiHalfExtended);
  EXPECT_EQ(piHalf.Significand, 0xC90FDAA22168C235u);
  EXPECT_EQ(piHalf.Exponent, 0);
}

TEST(Constants, ToleranceIsTheExtendedNearestTo1e15AndNoDoubleLiesBelowItAndAbove1e15) {
  EXPECT_EQ(kToleranceExtended, 1e-15L);  // the compiler rounds the literal correctly
  const double oneE15 = 1e-15;
  // The tolerance sits just below the double 1e-15 and above the next double down, so for any
  // double d, d >= tolerance holds exactly when d >= 1e-15.
  EXPECT_LT(kToleranceExtended, oneE15);
  EXPECT_LT(std::nextafter(oneE15, 0.0), kToleranceExtended);
  EXPECT_EQ(kPiHalfExtended, std::acos(-1.0L) / 2);
}

}  // namespace
