// The text of the complex mode's cheat-sheet.
#include "complex/complex_help.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/formula_help.h"

namespace {

// A name or a few, and what they mean.
struct THelpLine {
  // One or more names set apart by spaces, printed as they stand in the sheet's left column.
  std::string_view Names;
  // A template, not finished text, so the constant tables hold only English and each entry is
  // translated when the sheet is built.
  TTemplate Meaning;
};

// The leaves a formula can read. Their names are laid out with Padded at width 10 below, and "R S
// K N", seven characters, is the widest of them.
constexpr THelpLine kValues[] = {
    {"z", NLT_TR("ComplexHelp", "the point being mapped, x + i*y")},
    {"x  y", NLT_TR("ComplexHelp", "its real and imaginary parts, the point's coordinates")},
    {"i", NLT_TR("ComplexHelp", "the imaginary unit")},
    {"PI  E", NLT_TR("ComplexHelp", "3.141592653589793 and 2.718281828459045: E^z is EXP(z)")},
    {"R S K N", NLT_TR("ComplexHelp", "the parameters, real numbers (Z is the point here)")},
};

// The functions. "SINH  COSH", ten characters, is the widest entry, which is why this column is
// given width 12 below, not the 10 of the values.
constexpr THelpLine kFunctions[] = {
    {"SQRT", NLT_TR("ComplexHelp",
                    "principal square root; cut along the negative real axis: "
                    "SQRT(-4) = 2i")},
    {"EXP", NLT_TR("ComplexHelp", "exponential")},
    {"LN  LOG", NLT_TR("ComplexHelp",
                       "principal logarithm; cut along the negative real axis: "
                       "LN(-1) = i*PI; LN(0) has no value")},
    {"SIN  COS", NLT_TR("ComplexHelp", "sine and cosine")},
    {"TAN", NLT_TR("ComplexHelp", "tangent")},
    {"SINH  COSH", NLT_TR("ComplexHelp", "hyperbolic sine and cosine")},
    {"TANH", NLT_TR("ComplexHelp", "hyperbolic tangent")},
    {"ARCSIN",
     NLT_TR("ComplexHelp", "arc sine; cuts along the real axis left of -1 and right of 1")},
    {"ARCCOS", NLT_TR("ComplexHelp", "arc cosine; the same cuts as ARCSIN")},
    {"ARCTAN", NLT_TR("ComplexHelp",
                      "arc tangent; cuts along the imaginary axis below -i and "
                      "above i; no value at i and -i")},
    {"CONJ", NLT_TR("ComplexHelp", "complex conjugate: CONJ(z) is x - i*y")},
    {"RE  IM", NLT_TR("ComplexHelp", "real part and imaginary part, as real numbers")},
    {"ABS", NLT_TR("ComplexHelp", "modulus, the distance from 0")},
    {"ARG", NLT_TR("ComplexHelp",
                   "argument, from -PI to PI; cut along the negative real axis; "
                   "ARG(0) is 0")},
};

// One rule per printed line, kept in this order. The sixth ends with a colon and the seventh
// continues it, so those two must stay adjacent.
constexpr TTemplate kRules[] = {
    NLT_TR("ComplexHelp", "+ - * / and ^ bind as in the real formulas; a product needs its *."),
    NLT_TR("ComplexHelp", "-z is 0 - z, so that -1 is -1 + 0i: LN(-1) = i*PI, SQRT(-4) = 2i."),
    NLT_TR("ComplexHelp",
           "z^w with w a whole number multiplies: z^2 is z*z, z^-1 is 1/z, z^0 is 1."),
    NLT_TR("ComplexHelp",
           "Any other w gives EXP(w*LN(z)), the principal branch: (-8)^(1/3) = "
           "1 + 1.732i, i^i = 0.2079."),
    NLT_TR("ComplexHelp",
           "0^w is 0 where the real part of w is positive; otherwise it has no value."),
    NLT_TR("ComplexHelp",
           "A point on a cut takes the side of its imaginary part's sign, as in C99:"),
    NLT_TR("ComplexHelp", "y = 0 the side above, y = -0 the side below: LN(CONJ(-1)) = -i*PI."),
    NLT_TR("ComplexHelp",
           "Where f has no value (a division by 0, a pole, a result beyond the "
           "double range) the image breaks."),
};

}  // namespace

// Builds the sheet top to bottom: a title, an introduction, then three sections from the tables,
// each entry indented by two spaces. With translate null, the header promises English.
std::string ComplexHelpText(TTranslator translate) {
  // Wraps a template and its arguments as a TTranslatable and renders it through translate. Every
  // text of the sheet goes through here, and no table entry passes arguments.
  const auto line = [translate](TTemplate form, std::vector<TTranslatable> arguments = {}) {
    return TTranslatable(form, std::move(arguments)).Text(translate);
  };
  // The introduction carries its own '\n' breaks inside one template, so a translation chooses
  // where its lines wrap.
  std::string text =
      line(NLT_TR("ComplexHelp", "The complex mode: w = f(z)")) + "\n\n" +
      line(NLT_TR("ComplexHelp",
                  "f(z) gives the image w = RE(f) + i*IM(f) of each point z = x + i*y of the "
                  "triangle's\nedges. It is computed with 'std::complex<double>', not by the "
                  "exact engine of the\nreal formulas: the last digits may differ from theirs.")) +
      "\n\n" + line(NLT_TR("ComplexHelp", "Values")) + "\n";
  for (const THelpLine& value : kValues) {
    text += "  " + Padded(value.Names, 10) + line(value.Meaning) + "\n";
  }
  text += "\n" +
          line(NLT_TR("ComplexHelp",
                      "Functions, each with its argument in brackets, and their branch cuts")) +
          "\n";
  for (const THelpLine& function : kFunctions) {
    text += "  " + Padded(function.Names, 12) + line(function.Meaning) + "\n";
  }
  text += "\n" + line(NLT_TR("ComplexHelp", "Operators and powers")) + "\n";
  // Rules have no name column, so they are indented but not padded.
  for (const TTemplate& rule : kRules) text += "  " + line(rule) + "\n";
  return text;
}
