// The cheat-sheet of the formula language, put together from its tables.
#include "formula/formula_help.h"

#include <algorithm>
#include <array>

#include "formula/alphabet.h"
#include "formula/translatable.h"
#include "text/utf8.h"

namespace {

// In the order of FunctionNames.
constexpr std::array<TTemplate, FunctionNames.size()> FunctionMeanings = {{
    TTemplate{"FormulaHelp", ""},  // "E" names nothing
    NLT_TR("FormulaHelp", "absolute value"),
    NLT_TR("FormulaHelp", "sine, of an angle in radians"),
    NLT_TR("FormulaHelp", "square: SQR(X) is X*X"),
    NLT_TR("FormulaHelp", "square root"),
    NLT_TR("FormulaHelp", "cosine"),
    NLT_TR("FormulaHelp", "arc tangent, between -PI/2 and PI/2"),
    NLT_TR("FormulaHelp", "arc sine, of -1 to 1"),
    NLT_TR("FormulaHelp", "arc cosine, of -1 to 1"),
    NLT_TR("FormulaHelp", "exponential: EXP(1) is e"),
    NLT_TR("FormulaHelp", "natural logarithm"),
    NLT_TR("FormulaHelp", "tangent"),
    NLT_TR("FormulaHelp", "factorial of a whole number (exact up to FA(12))"),
    NLT_TR("FormulaHelp", "3.141592653589793, written without brackets"),
}};

// Rows run from the first binding to the last. FormulaHelpText prints them in this order as four
// columns: formula, bracketed form, value and rule. Only the rule is translated, so "2^3^2" reads
// 64 in every language.
constexpr THelpReading Readings[] = {
    {"FA(3)^2", "(FA(3))^2", "36", NLT_TR("FormulaHelp", "a function binds first")},
    {"2^3^2", "(2^3)^2", "64", NLT_TR("FormulaHelp", "^ next, grouped to the left")},
    {"-2^2", "-(2^2)", "-4", NLT_TR("FormulaHelp", "a sign covers a power")},
    {"2*3^2", "2*(3^2)", "18", NLT_TR("FormulaHelp", "then * and /")},
    {"8/4/2", "(8/4)/2", "1", NLT_TR("FormulaHelp", "grouped to the left")},
    {"8-4-2", "(8-4)-2", "2", NLT_TR("FormulaHelp", "+ and - last, grouped to the left")},
};

// A row with an empty What shares the reason of the row above. FormulaHelpText still pads that
// empty cell to 28 characters, so its refused text lines up under the one before.
constexpr THelpRefusal Refusals[] = {
    {NLT_TR("FormulaHelp", "blanks"), "P[1] + 1", "P[1]+1"},
    {NLT_TR("FormulaHelp", "a product without *"), "2P[1]", "2*P[1]"},
    {NLT_TR("FormulaHelp", "the exponent form"), "1E5", "1*10^5"},
    {NLT_TR("FormulaHelp", "a sign after an operator"), "X*-Y", "X*(-Y)"},
    {TTemplate{"FormulaHelp", ""}, "2^-1", "2^(-1)"},  // the line above's
    {NLT_TR("FormulaHelp", "other names for functions"), "LOG(X)", "LN(X)"},
};

// Each example prints as a P'[1] line and a P'[2] line, with its translated meaning indented
// beneath them.
constexpr THelpExample Examples[] = {
    {"P[1]^2-P[2]^2", "2*P[1]*P[2]",
     NLT_TR("FormulaHelp", "the square of the complex number P[1]+iP[2]")},
    {"P[1]*COS(P[2])", "P[1]*SIN(P[2])",
     NLT_TR("FormulaHelp", "polar coordinates: P[1] is the radius, P[2] the angle")},
    {"EXP(P[1])*COS(P[2])", "EXP(P[1])*SIN(P[2])",
     NLT_TR("FormulaHelp", "the complex exponential")},
};

// A variable or two that mean the same, and what they read.
struct THelpVariable {
  // The names form a template too, so the word joining two names is translated with them.
  TTemplate Names;
  TTemplate Meaning;
};
// Printed in this order under "Variables", names padded to 12 characters.
constexpr THelpVariable Variables[] = {
    {NLT_TR("FormulaHelp", "P[1] or X"),
     NLT_TR("FormulaHelp", "the first coordinate of the point being mapped")},
    {NLT_TR("FormulaHelp", "P[2] or Y"), NLT_TR("FormulaHelp", "its second coordinate")},
    {TTemplate{"FormulaHelp", "T"}, NLT_TR("FormulaHelp", "runs from 0 to 1 along each edge")},
    {TTemplate{"FormulaHelp", "R S Z K N"},
     NLT_TR("FormulaHelp", "parameters: 0 unless given a value")},
};

}  // namespace

// Width counts characters, not bytes, so translated words with multibyte characters keep the
// columns aligned. At least one blank always follows. For example, 5 characters at width 12 get 7
// blanks, while 12 or more characters get exactly 1.
std::string Padded(std::string_view text, size_t width) {
  const size_t length = CharacterCount(text);
  return std::string(text) + std::string(std::max(width, length + 1) - length, ' ');
}

// The spans view the static tables above, so they stay valid for the whole run.
std::span<const THelpReading> HelpReadings() {
  return Readings;
}
std::span<const THelpRefusal> HelpRefusals() {
  return Refusals;
}
std::span<const THelpExample> HelpExamples() {
  return Examples;
}

// An index past the table gives "" instead of reading out of range. The table's type ties its size
// to FunctionNames.
std::string_view FunctionMeaning(size_t index) {
  return index < FunctionMeanings.size() ? FunctionMeanings[index].Text : "";
}

// A null translate leaves the English text. Sections follow a fixed order: intro, variables,
// functions, operators, refusals, examples.
std::string FormulaHelpText(TTranslator translate) {
  // Each template is a line or a paragraph; the words between the columns are translated alone.
  const auto line = [translate](TTemplate form, std::vector<TTranslatable> arguments = {}) {
    // Builds the template with its arguments, each standing for a %1-style placeholder, and
    // renders it through translate.
    return TTranslatable(form, std::move(arguments)).Text(translate);
  };
  std::string text = line(NLT_TR("FormulaHelp", "Formulas")) + "\n\n" +
                     line(NLT_TR("FormulaHelp",
                                 "P'[1] gives the x and P'[2] the y of the image of each point P = "
                                 "(P[1], P[2]) of the\ntriangle's edges. Upper and lower case are "
                                 "the same; a decimal comma counts as the\npoint (2,5 is 2.5).")) +
                     "\n\n" + line(NLT_TR("FormulaHelp", "Variables")) + "\n";
  for (const THelpVariable& variable : Variables) {
    // Names and meaning are both translated; the names column is 12 characters wide.
    text += "  " + Padded(line(variable.Names), 12) + line(variable.Meaning) + "\n";
  }
  text += "\n" +
          line(NLT_TR("FormulaHelp", "Functions, each with its argument in brackets: %1"),
               {"SIN(P[1])"}) +
          "\n";
  // Starts at 1 to skip entry 0, "E", whose meaning is empty.
  for (size_t i = 1; i < FunctionNames.size(); ++i) {
    // Function names stay untranslated, since a formula must spell them this way.
    text += "  " + Padded(FunctionNames[i], 8) + line(FunctionMeanings[i]) + "\n";
  }
  text +=
      "\n" + line(NLT_TR("FormulaHelp", "Operators, from the first to bind to the last")) + "\n";
  for (const THelpReading& reading : Readings) {
    // Formula, bracketed form and value are not translated, being formula text; their widths of
    // 10, 12 and 5 keep the "=" signs in line.
    text += "  " + Padded(reading.Formula, 10) + "= " + Padded(reading.Bracketed, 12) + "= " +
            Padded(reading.Value, 5) + line(reading.Rule) + "\n";
  }
  text += "  " +
          line(NLT_TR("FormulaHelp",
                      "A sign + or - may open the formula or follow '(' and nowhere else.")) +
          "\n  " +
          line(NLT_TR("FormulaHelp", "A power with a fractional exponent needs a positive base.")) +
          "\n\n" + line(NLT_TR("FormulaHelp", "Not accepted")) + "\n";
  for (const THelpRefusal& refusal : Refusals) {
    // Only What and the "write %1" frame are translated; the refused and written texts are shown
    // as a formula field takes them.
    text += "  " + Padded(line(refusal.What), 28) + Padded(refusal.Refused, 10) +
            line(NLT_TR("FormulaHelp", "write %1"), {std::string(refusal.Written)}) + "\n";
  }
  text += "\n" + line(NLT_TR("FormulaHelp", "Examples")) + "\n";
  for (const THelpExample& example : Examples) {
    // Example formulas are printed verbatim after the fixed labels P'[1] and P'[2].
    text += "  P'[1] = " + std::string(example.First) +
            "\n  P'[2] = " + std::string(example.Second) + "\n    " + line(example.Meaning) + "\n";
  }
  return text;
}
