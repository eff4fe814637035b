// The parameters and where their values go.
#include "app/parameters.h"

#include "formula/alphabet.h"

bool TParameters::Set(std::string_view name, double value) {
  const std::optional<size_t> index = ParameterIndex(name);
  if (!index) return false;
  Values[*index] = value;
  return true;
}

std::optional<size_t> ParameterIndex(std::string_view name) {
  for (size_t i = 0; i < kParameters.size(); ++i) {
    if (kParameters[i].Name == name) return i;
  }
  return std::nullopt;
}

bool FormulaUsesParameter(std::string_view typed, size_t index) {
  // Each name is one upper-case letter; clearing bit 0x20 of an ASCII letter gives its upper case,
  // so 'r' (0x72) compares as 'R' (0x52).
  const char letter = kParameters[index].Name.front();
  size_t i = 0;
  while (i < typed.size()) {
    if (IsCoordinateAt(typed, i)) {
      // Skips the four characters of a coordinate such as P[1] whole, so that its letter never
      // counts as a name.
      i += 4;
    } else if (IsAsciiLetter(typed[i])) {
      const size_t end = NameEnd(typed, i);
      // Only a one-letter name matches: in "SIN", end is i + 3, so its S is passed over.
      if (end == i + 1 && (typed[i] & ~0x20) == letter) return true;
      i = end;
    } else {
      ++i;
    }
  }
  return false;
}

void TParameters::ApplyTo(TFormulaVariables& variables) const {
  for (size_t i = 0; i < kParameters.size(); ++i) {
    // value_or(0) writes 0 for a parameter not given, over any value the variables held.
    variables.*kParameters[i].Variable = Values[i].value_or(0);
  }
}

void TParameters::ApplyTo(TPlotState& state) const {
  for (size_t i = 0; i < kParameters.size(); ++i) {
    state.*kParameters[i].Plot = Values[i].value_or(0);
  }
}

std::string ParameterNames() {
  std::string names;
  for (const TParameterRow& parameter : kParameters) {
    if (!names.empty()) names += ", ";
    names += parameter.Name;
  }
  return names;
}
