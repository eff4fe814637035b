// The cheat-sheet of the formula language, put together from its tables.
#include "formula/formula_help.h"

#include <algorithm>
#include <array>

#include "formula/alphabet.h"

namespace {

// In the order of FunctionNames.
constexpr std::array<std::string_view, FunctionNames.size()> FunctionMeanings = {
    "",
    "absolute value",
    "sine, of an angle in radians",
    "square: SQR(X) is X*X",
    "square root",
    "cosine",
    "arc tangent, between -PI/2 and PI/2",
    "arc sine, of -1 to 1",
    "arc cosine, of -1 to 1",
    "exponential: EXP(1) is e",
    "natural logarithm",
    "tangent",
    "factorial of a whole number (exact up to FA(12))",
    "3.141592653589793, written without brackets",
};

constexpr THelpReading Readings[] = {
    {"FA(3)^2", "(FA(3))^2", "36", "a function binds first"},
    {"2^3^2", "(2^3)^2", "64", "^ next, grouped to the left"},
    {"-2^2", "-(2^2)", "-4", "a sign covers a power"},
    {"2*3^2", "2*(3^2)", "18", "then * and /"},
    {"8/4/2", "(8/4)/2", "1", "grouped to the left"},
    {"8-4-2", "(8-4)-2", "2", "+ and - last, grouped to the left"},
};

constexpr THelpRefusal Refusals[] = {
    {"blanks", "P[1] + 1", "P[1]+1"},
    {"a product without *", "2P[1]", "2*P[1]"},
    {"the exponent form", "1E5", "1*10^5"},
    {"a sign after an operator", "X*-Y", "X*(-Y)"},
    {"", "2^-1", "2^(-1)"},
    {"other names for functions", "LOG(X)", "LN(X)"},
};

constexpr THelpExample Examples[] = {
    {"P[1]^2-P[2]^2", "2*P[1]*P[2]", "the square of the complex number P[1]+iP[2]"},
    {"P[1]*COS(P[2])", "P[1]*SIN(P[2])", "polar coordinates: P[1] is the radius, P[2] the angle"},
    {"EXP(P[1])*COS(P[2])", "EXP(P[1])*SIN(P[2])", "the complex exponential"},
};

std::string Padded(std::string_view text, size_t width) {
  std::string padded(text);
  padded.resize(std::max(width, text.size() + 1), ' ');
  return padded;
}

}  // namespace

std::span<const THelpReading> HelpReadings() {
  return Readings;
}
std::span<const THelpRefusal> HelpRefusals() {
  return Refusals;
}
std::span<const THelpExample> HelpExamples() {
  return Examples;
}

std::string_view FunctionMeaning(size_t index) {
  return index < FunctionMeanings.size() ? FunctionMeanings[index] : "";
}

std::string FormulaHelpText() {
  std::string text =
      "Formulas\n"
      "\n"
      "P'[1] gives the x and P'[2] the y of the image of each point P = (P[1], P[2]) of the\n"
      "triangle's edges. Upper and lower case are the same; a decimal comma counts as the\n"
      "point (2,5 is 2.5).\n"
      "\n"
      "Variables\n"
      "  P[1] or X   the first coordinate of the point being mapped\n"
      "  P[2] or Y   its second coordinate\n"
      "  T           runs from 0 to 1 along each edge\n"
      "  R S Z K N   always read 0\n"
      "\n"
      "Functions, each with its argument in brackets: SIN(P[1])\n";
  for (size_t i = 1; i < FunctionNames.size(); ++i) {
    text += "  " + Padded(FunctionNames[i], 8) + std::string(FunctionMeanings[i]) + "\n";
  }
  text +=
      "\n"
      "Operators, from the first to bind to the last\n";
  for (const THelpReading& reading : Readings) {
    text += "  " + Padded(reading.Formula, 10) + "= " + Padded(reading.Bracketed, 12) + "= " +
            Padded(reading.Value, 5) + std::string(reading.Rule) + "\n";
  }
  text +=
      "  A sign + or - may open the formula or follow '(' and nowhere else.\n"
      "  A power with a fractional exponent needs a positive base.\n"
      "\n"
      "Not accepted\n";
  for (const THelpRefusal& refusal : Refusals) {
    text += "  " + Padded(refusal.What, 28) + Padded(refusal.Refused, 10) + "write " +
            std::string(refusal.Written) + "\n";
  }
  text +=
      "\n"
      "Examples\n";
  for (const THelpExample& example : Examples) {
    text += "  P'[1] = " + std::string(example.First) +
            "\n  P'[2] = " + std::string(example.Second) + "\n    " + std::string(example.Meaning) +
            "\n";
  }
  return text;
}
