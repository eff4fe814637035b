// The elementary functions on their hard cases, bit for bit: arguments whose true value lies a
// tiny fraction of a unit in the last place from a midpoint between two extended values, where
// a rounding test that is too generous or a sloppy slow path gives the wrong last bit; arguments
// where the C library's function, stored as a double, gives another double than the true value;
// and the edges of each range. bench/elementary_hard_cases found them among 2,000,000 arguments
// per function (the C library's misses on the machine it ran on); every expected value is
// MPFR's, and each test checks that it still is, so that a value typed wrong shows as such.
#include "fp/elementary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "fp/elementary_reference.h"

namespace {

using NElementaryReference::Rounded;
using NElementaryReference::TFunction;

struct THardCase {
  TExtended Argument;
  TExtended Expected;
};

struct TPowerCase {
  double X;
  double Y;
  TExtended Expected;
};

std::string Hex(TExtended value) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", value);
  return text;
}

// The 80 bits of an extended value; the padding after them is anything.
bool SameBits(TExtended a, TExtended b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// SIN of doubles.
constexpr THardCase kSinCases[] = {
    // Within 2^-17 to 2^-25 units in the last place of a midpoint, found at random
    {-0x8.163cd01513bp+41L, -0xf.ff92dd03ea012a2p-4L},
    {0xc.5d50b0a4cda7p+51L, -0xe.43736b04f7a7065p-4L},
    {0x8.99574e1c67918p+0L, 0xb.c2e6b531a6791fap-4L},
    {-0xd.99eb60650bccp-9L, -0xd.99828a6cc7151efp-9L},
    {0xc.e3383414abcd8p-12L, 0xc.e336cf5506fe53dp-12L},
    {-0xb.78f288ef5d378p+38L, 0xb.76739682d3e8afcp-13L},
    // sinl, stored as a double, gives another double than the true value
    {0xb.980a4b46d5e68p+48L, -0x9.0011f61d89c9cp-9L},
    {-0xe.7c8ccf9bf492p+37L, -0xb.d28dee520547bffp-15L},
    {-0x9.113e7b3f9e59p+58L, 0xe.096c847312084p-7L},
    {-0x8.16125ff7a26p+42L, -0xf.74318abac96fcp-9L},
    {-0xc.e9c772d060b98p+31L, -0x8.9555d5f40383401p-19L},
    {-0xb.75a663a36bcc8p+54L, 0x9.708f8b7eec9dcp-6L},
    // Edges
    {-0x0p+0L, -0x0p+0L},                               // -0 keeps its sign
    {0x8p-1077L, 0x8p-1077L},                           // the smallest subnormal
    {0xf.ffffffffffff8p+59L, 0xf.d394cd8bab9e9bap-4L},  // the double below 2^63
    {0xc.90fdaa22168cp-2L, 0x8.d313198a2e03707p-56L},   // the double PI
};

// COS of doubles.
constexpr THardCase kCosCases[] = {
    // Within 2^-17 to 2^-25 units in the last place of a midpoint, found at random
    {0xd.a0d2b38c94be8p+58L, 0xd.b35df4e25867bdcp-4L},
    {-0xf.6c3ca1887e28p-8L, 0xf.f891ac616be7e99p-4L},
    {-0xb.f8906585dfdf8p-4L, 0xb.ba0fb1366a9bff5p-4L},
    {0xa.6bb5ade278fa8p+52L, -0xf.fda11ba11106ed6p-4L},
    {0xa.2695117060d7p-5L, 0xf.33a5f4d3fa4bb37p-4L},
    {-0xf.6a350cb2f5f58p+45L, -0x9.1c9209ae5a90642p-6L},
    // cosl, stored as a double, gives another double than the true value
    {-0x8.8e284bfe4c288p+54L, -0xb.1fb0d46cda91bffp-6L},
    {0x9.60f0b2d01d1c8p-1L, -0xb.cd48473005e64p-9L},
    {-0xd.bf207e32705c8p-3L, -0x9.6854887399f6bffp-6L},
    {-0x9.16eb1b8eebe18p+44L, 0x8.e380911bcfbe401p-6L},
    {0xd.1aa590cb0241p+5L, -0x9.2df58b5acdbabffp-7L},
    {0x8.0449330aef13p+44L, -0xa.24429ba02a2ebffp-7L},
    // Near 0, within 2^-57 units in the last place of a midpoint just below 1, stepped to it
    {-0xcp-34L, 0xf.ffffffffffffffcp-4L},
    {0xcp-34L, 0xf.ffffffffffffffcp-4L},
    {0xap-33L, 0xf.ffffffffffffff4p-4L},
    {-0xap-33L, 0xf.ffffffffffffff4p-4L},
    {0xep-33L, 0xf.fffffffffffffe8p-4L},
    {-0xep-33L, 0xf.fffffffffffffe8p-4L},
    // Edges
    {0x0p+0L, 0x8p-3L},                                  // exact
    {0xf.ffffffffffff8p+59L, -0x9.6657b20ea130f52p-6L},  // the double below 2^63
    {0xc.90fdaa22168cp-3L, 0x8.d313198a2e03707p-57L},    // the double nearest to pi/2
};

// EXP of doubles.
constexpr THardCase kExpCases[] = {
    // Within 2^-17 to 2^-25 units in the last place of a midpoint, found at random
    {0xb.15b7c39c08168p+10L, 0xe.60acbd250a7536fp+16372L},
    {0xb.16661102d9d1p+10L, 0xd.b0448da4885dc79p+16376L},
    {-0xb.171c5a4e2abb8p+10L, 0x2.2adca08f23babbp-16385L},
    {0xa.687f0bcb1e718p+2L, 0x8.5bf5c45f7e9a07fp+57L},
    {0xe.83b056aa0d4cp-24L, 0x8.0000741d85fffcap-3L},
    {-0xb.19b9979dc30f8p+10L, 0x0.000415745271d7bp-16385L},
    // expl, stored as a double, gives another double than the true value
    {0xa.b8342117f14f8p+6L, 0xd.91a9b32c3709bffp+986L},
    {-0xd.378886d8f9438p+0L, 0xf.436e8bf9aef8bffp-23L},
    {-0xa.98afa2ecac528p+0L, 0xd.1c2157a2f7de401p-19L},
    {0x9.9b17f04454f8p-3L, 0xd.4a47aa9a0a1fbffp-2L},
    {0x9.3c4ddcb7601fp+0L, 0xa.03dbd61f3284401p+10L},
    {-0xf.c428a9148bdep+0L, 0x9.8a7452c8a195bffp-26L},
    // Near 0, within 2^-59 units in the last place of a midpoint next to 1, stepped to it
    {0xap-65L, 0x8.000000000000003p-3L},
    {-0x9p-65L, 0xf.ffffffffffffffcp-4L},
    {0xep-65L, 0x8.000000000000004p-3L},
    {-0xbp-65L, 0xf.ffffffffffffffbp-4L},
    {0x9p-64L, 0x8.000000000000005p-3L},
    {-0xdp-65L, 0xf.ffffffffffffffap-4L},
    // Edges: exact, overflow, subnormal results and underflow to 0
    {0x0p+0L, 0x8p-3L},                            // exact
    {-0x0p+0L, 0x8p-3L},                           // exact
    {0xb.172p+10L, 0xf.a13dba329dd768dp+16380L},   // near the largest extended value
    {0xb.174p+10L, HUGE_VALL},                     // beyond the extended range
    {-0xb.16cp+10L, 0x9.2cf78ab801959c5p-16385L},  // normal
    {-0xb.1f8p+10L, 0x0.000000000001a0ep-16385L},  // subnormal
    {-0xb.21cp+10L, 0x0.000000000000001p-16385L},  // subnormal
    {-0xb.22p+10L, 0x0p+0L},                       // below half the smallest subnormal
    {0x8p-73L, 0x8p-3L},                           // tiny
};

// EXP of extended values, as y * ln x of a real power gives them.
constexpr THardCase kExpOfExtendedCases[] = {
    // Within 2^-17 to 2^-25 units in the last place of a midpoint, found at random
    {0xd.09aa7fcedb76802p+7L, 0xc.453473464d83f4ep+2404L},
    {0x8.8d2b9ffff95458ep-45L, 0x8.0000000002234aep-3L},
    {0x8.d5c31f06505297ep+0L, 0xd.6b4e6c460dfdcc8p+9L},
    {0xf.004cfe8deacd4ecp-8L, 0x8.7b9863d2e4068d7p-3L},
    {-0xb.2178e6eb24de0dep+10L, 0x0.000000000000002p-16385L},
    {-0xa.04a5e02e15ea185p+1L, 0x8.89721d9570432c1p-32L},
    // expl, stored as a double, gives another double than the true value
    {-0xc.18d68b73c9d6807p+0L, 0xb.b1a33f356e1abffp-21L},
    {-0xf.8f04cd4a2665edbp+3L, 0xa.c4a9203718204p-183L},
    {-0xb.922112a2346c70fp-7L, 0xe.9df9eafa50a2bffp-4L},
    {0xe.a0e0ab69062a13dp+2L, 0xa.af394edfa4d4401p+81L},
    {-0x9.27f38574f336ba8p-2L, 0xc.f991e4cb54d6401p-7L},
    {-0xd.afad19f3324cdecp+1L, 0xb.6432bfcce189bffp-43L},
    // Near 0, within 2^-62 units in the last place of a midpoint next to 1, stepped to it
    {0xf.fbffffffffffe01p-58L, 0x8.0000000000002p-3L},
    {0xe.95ffffffffffcadp-57L, 0x8.0000000000003a5p-3L},
    {-0x8.b80000000000026p-60L, 0xf.fffffffffffff75p-4L},
    {0xf.fcffffffffff803p-56L, 0x8.0000000000007ffp-3L},
    {-0xc.2d0000000000251p-57L, 0xf.ffffffffffff9e9p-4L},
    {-0xf.4c00000000000eap-59L, 0xf.ffffffffffffe16p-4L},
};

// LN of doubles.
constexpr THardCase kLnCases[] = {
    // Within 2^-17 to 2^-25 units in the last place of a midpoint, found at random
    {0xf.fffffffffdff8p-4L, -0x8.020000000080401p-46L},
    {0xf.fffffffffdfe8p-4L, -0x8.060000000080c05p-46L},
    {0xf.fffffffffdfd8p-4L, -0x8.0a000000008140dp-46L},
    {0xf.fffffffffdfc8p-4L, -0x8.0e0000000081c19p-46L},
    {0xf.fffffffffdfb8p-4L, -0x8.120000000082429p-46L},
    {0xf.fffffffffdfa8p-4L, -0x8.160000000082c3dp-46L},
    // logl, stored as a double, gives another double than the true value
    {0x9.c86ef1f524bap-596L, -0xc.d6ae3e09cb69bffp+5L},
    {0x8.01a98be124568p-3L, 0xd.4afd893abe85bffp-14L},
    {0xf.fffffffc0273p-4L, -0xf.f6340001fd8dbffp-38L},
    {0x9.e8e3af17fa11p+998L, 0xa.d837b5585d564p+6L},
    {0xa.7c896c2007aa8p-441L, -0x9.7a9f6066ebfa4p+5L},
    {0x8.000000522aa58p-3L, 0xa.4554afcb414dbffp-32L},
    // Edges
    {0x8p-3L, 0x0p+0L},                                   // exact +0
    {0x8p-1077L, -0xb.a1c2a236b8e1b1dp+6L},               // the smallest subnormal
    {0xf.ffffffffffffp-1026L, -0xb.1195eebd5e691f3p+6L},  // the largest subnormal
    {0xf.ffffffffffff8p+1020L, 0xb.17217f7d1cf79aap+6L},  // the largest double
    {0x8.0000000000008p-3L, 0xf.ffffffffffff8p-56L},      // the double above 1
    {0xf.ffffffffffff8p-4L, -0x8.0000000000002p-56L},     // the double below 1
};

// ARCTAN of doubles.
constexpr THardCase kArcTanCases[] = {
    // Within 2^-17 to 2^-25 units in the last place of a midpoint, found at random
    {0xc.b43c92d0b1a9p-5L, 0xc.17e939ea74452dfp-5L},
    {-0xd.55e2937848308p-2L, -0xa.3c2daf8d1eaca02p-3L},
    {-0x8.4eb0cfe487ea8p-4L, -0xf.5322ee11296b8c9p-5L},
    {0xc.6d5ca950a93c8p-6L, 0xc.46427224609846ap-6L},
    {-0xa.52d84396fc85p-7L, -0xa.4d22f365059bc62p-7L},
    {-0x8.e107af5b70d2p-9L, -0x8.e0cd5ccd18da49ap-9L},
    // atanl, stored as a double, gives another double than the true value
    {-0xe.33f8d6071797p-2L, -0xa.5ec631473f7d401p-3L},
    {-0xc.fc535dc1b02p-1L, -0xb.58065d52626acp-3L},
    {0x8.81fbc44d3f0a8p-2L, 0x9.0ce9756878ee401p-3L},
    {-0xb.3a6d9e13b1da8p-2L, -0x9.d41c0a98045a401p-3L},
    // Far out, within 2^-52 units in the last place of a midpoint just off pi/2, stepped to it
    {-0xb.caf5b8a3aa52p+44L, -0xc.90fdaa22168148bp-3L},
    {-0xd.6a61fc56343p+49L, -0xc.90fdaa22168bd7p-3L},
    {-0xc.4a329512742f8p+48L, -0xc.90fdaa22168b7cap-3L},
    {-0xe.83a9b0b49e2b8p+47L, -0xc.90fdaa22168b092p-3L},
    {0xb.5c5ece3960d78p+52L, 0xc.90fdaa22168c181p-3L},
    {-0xb.b1a2327ce7628p+51L, -0xc.90fdaa22168c0d7p-3L},
    // Edges
    {-0x0p+0L, -0x0p+0L},                // -0 keeps its sign
    {0x8p-3L, 0xc.90fdaa22168c235p-4L},  // pi/4
};

// ARCTAN of extended values, as v / sqrt(1 - v*v) of ARCSIN and ARCCOS gives them.
constexpr THardCase kArcTanOfExtendedCases[] = {
    // Within 2^-17 to 2^-25 units in the last place of a midpoint, found at random
    {0x9.21eee7b8acfce9p-9L, 0x9.21af71813ece96fp-9L},
    {-0xb.d3876e5bf1350fbp+7L, -0xc.8fa35147a7efd83p-3L},
    {-0x8.69d7a9de2e841c3p-23L, -0x8.69d7a9de2b6a096p-23L},
    {0xa.b182fa2c88353ccp-8L, 0xa.afebcf746c94c22p-8L},
    {-0x8.330e840e9c6467dp-4L, -0xf.277be61920fb774p-5L},
    {-0xe.04f3185e2556558p-9L, -0xe.040d9543c20f3a2p-9L},
    // atanl, stored as a double, gives another double than the true value
    {0xd.5a560ea358ee04cp-3L, 0x8.3f88db127292401p-3L},
    {-0xf.ebe4e0eaec30a9cp+2L, -0xc.70d5ee4a0331cp-3L},
    {-0x8.37f6a85875205d6p-4L, -0xf.2f40ab46019dcp-5L},
    {0xd.113f3e9085a628p-8L, 0xd.0e58a07685b14p-8L},
    {0x8.215ac3ffd040127p+1L, 0xc.1333575acab0cp-3L},
    {0xa.30aa71ea61302e4p+1L, 0xc.2c94ebda2265cp-3L},
    // Far out, within 2^-56 units in the last place of a midpoint just off pi/2, stepped to it
    {0xf.e1e7654ce17196ap+38L, 0xc.90fdaa221488592p-3L},
    {0xc.582423b0e909984p+42L, 0xc.90fdaa221662a95p-3L},
    {0xe.3367050ade177c2p+43L, 0xc.90fdaa22167a1c6p-3L},
    {-0x8.361ffc364a0217ep+49L, -0xc.90fdaa22168ba6ap-3L},
    {-0xe.b53d26e1768652fp+45L, -0xc.90fdaa221687c95p-3L},
    {-0xd.345cad38211ea19p+43L, -0xc.90fdaa221678c03p-3L},
    // Edges
    {0xf.fffffffffffffffp+16380L, 0xc.90fdaa22168c235p-3L},      // pi/2 rounded
    {-0xf.fffffffffffffffp+16380L, -0xc.90fdaa22168c235p-3L},    // -pi/2 rounded
    {0x0.000000000000001p-16385L, 0x0.000000000000001p-16385L},  // the smallest subnormal
};

// x^y = e^(y * ln x), each step rounded to extended: the extended result of the chain.
constexpr TPowerCase kPowerCases[] = {
    // e^(y * ln x) within 2^-18 to 2^-23 units in the last place of a midpoint, found at random
    {0x1.ffffffffff1adp-1, 0x1.e872d02bc4b33p+48, 0xb.cf1695fd810b2ffp-319L},
    {0x1.34637bbc0491fp+4, -0x1.52f9f5b45a87p-2, 0xc.043fad0e2d4b79ap-5L},
    {0x1.801d6c67d691fp-10, 0x1.700b8b3cd0814p+0, 0xb.0a96864ebec4616p-17L},
    {0x1.0078e7a38e54fp+0, -0x1.621868e67d203p+17, 0xf.081e5138c03c769p-486L},
    {0x1.2427dc4dd393cp+8, -0x1.fca252eed694ap-1, 0xe.8d962699e6356dap-12L},
    {0x1.bb42a33c42db3p-912, 0x1.d75546b4e8461p-11, 0x9.117a0facd8a2a96p-4L},
    // expl(y * logl(x)), stored as a double, gives another double than the true chain
    {0x1.fffffffffa8b3p-1, 0x1.5dac40287446fp+47, 0xe.8e26277a8db4f1dp-692L},
    {0x1.0f7a08519a41bp+0, 0x1.0a7b9c3616265p+13, 0x8.d58446f00ab7b17p+719L},
    {0x1.000087a71b6dep+0, -0x1.eea8cd54067cp+25, 0xc.f088c9da2d8967p-760L},
    {0x1.0002a36b0e3eep+0, -0x1.1d09919cc8012p+22, 0xd.a0575acbe991cbep-275L},
    {0x1.9b120740e233dp-852, 0x1.812b92c53ca62p-2, 0xd.c4d9e04de7e1d3cp-324L},
    {0x1.0000000152f2ep+0, 0x1.a46365bb75cabp+40, 0x8.098d26137e662f2p+800L},
    // A tiny y: e^(y * ln x) within 2^-55 units in the last place of a midpoint next to 1
    {0x1.6f300b1e9005ep-2, -0x1.3af020037c551p-56, 0x8.0000000000000a1p-3L},
    {0x1.5f41bc2267d0dp+5, 0x1.8621312ae6157p-55, 0x8.0000000000005c4p-3L},
    {0x1.0d8330d9cc34bp+0, -0x1.512edc6df9729p-52, 0xf.ffffffffffffeebp-4L},
    {0x1.d817431804decp+1, 0x1.b890bae10ae91p-56, 0x8.00000000000011fp-3L},
    {0x1.e998984ac9241p-1, -0x1.2db78e729cc52p-55, 0x8.00000000000000ep-3L},
    {0x1.28c7ca509d608p+4, 0x1.35342cef5a04p-56, 0x8.0000000000001c3p-3L},
};

// Each case through function, and its expected value against MPFR's.
void ExpectHardCases(TExtended (*function)(TExtended), TFunction truth,
                     std::span<const THardCase> cases, bool doubleArguments) {
  for (const THardCase& c : cases) {
    SCOPED_TRACE("argument " + Hex(c.Argument));
    if (doubleArguments) {
      ASSERT_EQ(static_cast<double>(c.Argument), c.Argument) << "not a double";
    }
    EXPECT_TRUE(SameBits(Rounded(truth, c.Argument), c.Expected)) << "not MPFR's value";
    const TExtended value = function(c.Argument);
    EXPECT_TRUE(SameBits(value, c.Expected)) << Hex(value) << " instead of " << Hex(c.Expected);
  }
}

TEST(ElementaryFunctions, SinOnHardCases) {
  ExpectHardCases([](TExtended x) { return SinExtended(static_cast<double>(x)); }, TFunction::Sin,
                  kSinCases, true);
}

TEST(ElementaryFunctions, CosOnHardCases) {
  ExpectHardCases([](TExtended x) { return CosExtended(static_cast<double>(x)); }, TFunction::Cos,
                  kCosCases, true);
}

TEST(ElementaryFunctions, ExpOnHardCases) {
  ExpectHardCases(ExpExtended, TFunction::Exp, kExpCases, true);
  ExpectHardCases(ExpExtended, TFunction::Exp, kExpOfExtendedCases, false);
}

TEST(ElementaryFunctions, LnOnHardCases) {
  ExpectHardCases([](TExtended x) { return LnExtended(static_cast<double>(x)); }, TFunction::Ln,
                  kLnCases, true);
}

TEST(ElementaryFunctions, ArcTanOnHardCases) {
  ExpectHardCases(ArcTanExtended, TFunction::ArcTan, kArcTanCases, true);
  ExpectHardCases(ArcTanExtended, TFunction::ArcTan, kArcTanOfExtendedCases, false);
}

// The real power as the evaluator computes it for a y that is no 32-bit integer.
TEST(ElementaryFunctions, RealPowerOnHardCases) {
  for (const TPowerCase& c : kPowerCases) {
    SCOPED_TRACE(Hex(c.X) + " ^ " + Hex(c.Y));
    EXPECT_TRUE(SameBits(Rounded(TFunction::Exp, c.Y * Rounded(TFunction::Ln, c.X)), c.Expected))
        << "not MPFR's value";
    const TExtended value = ExpExtended(c.Y * LnExtended(c.X));
    EXPECT_TRUE(SameBits(value, c.Expected)) << Hex(value) << " instead of " << Hex(c.Expected);
  }
}

}  // namespace
