// The parameters and where their values go.
#include "app/parameters.h"

bool TParameters::Set(std::string_view name, double value) {
  for (size_t i = 0; i < kParameters.size(); ++i) {
    if (kParameters[i].Name == name) {
      Values[i] = value;
      return true;
    }
  }
  return false;
}

void TParameters::ApplyTo(TFormulaVariables& variables) const {
  for (size_t i = 0; i < kParameters.size(); ++i) {
    if (Values[i]) variables.*kParameters[i].Variable = *Values[i];
  }
}

void TParameters::ApplyTo(TPlotState& state) const {
  for (size_t i = 0; i < kParameters.size(); ++i) {
    if (Values[i]) state.*kParameters[i].Plot = *Values[i];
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
