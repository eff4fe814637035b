// The parameters: the formula variables R, S, Z, K and N, which read 0 unless a value is given.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "formula/formula_code.h"
#include "plot/plot_state.h"

// One parameter: its name as a formula spells it, and where its value goes in the formula
// variables and in the plot state.
struct TParameterRow {
  std::string_view Name;
  double TFormulaVariables::*Variable;
  double TPlotState::*Plot;
};

inline constexpr std::array<TParameterRow, 5> kParameters = {{
    {"R", &TFormulaVariables::R, &TPlotState::VarR},
    {"S", &TFormulaVariables::S, &TPlotState::VarS},
    {"Z", &TFormulaVariables::Z, &TPlotState::VarZ},
    {"K", &TFormulaVariables::K, &TPlotState::VarK},
    {"N", &TFormulaVariables::N, &TPlotState::VarN},
}};

// The values given to the parameters, by the row of kParameters; one not given keeps its 0.
struct TParameters {
  std::array<std::optional<double>, kParameters.size()> Values;

  // Gives the parameter named name (exactly as kParameters spells it) value, over any value it
  // had. False, changing nothing, when no parameter has that name.
  bool Set(std::string_view name, double value);
  // Copies the values given into variables (into state), and 0 for the parameters not given, so
  // that a state that held a value before reads 0 again; the other variables keep theirs.
  void ApplyTo(TFormulaVariables& variables) const;
  void ApplyTo(TPlotState& state) const;
  bool operator==(const TParameters& other) const = default;
};

// The range a parameter's slider and Play run over, both ends included; Min < Max, both finite.
inline constexpr double kParameterMin = -5;
inline constexpr double kParameterMax = 5;
struct TParameterRange {
  double Min = kParameterMin;
  double Max = kParameterMax;
  bool operator==(const TParameterRange& other) const = default;
};
// One range per row of kParameters.
using TParameterRanges = std::array<TParameterRange, kParameters.size()>;

// The row of kParameters named name (exactly as it spells it), or nothing.
std::optional<size_t> ParameterIndex(std::string_view name);

// Whether the formula as typed reads the parameter of row index: its letter, in either case,
// standing alone as a name (the S of SIN is no use, nor the P of P[1]). Any text is safe.
bool FormulaUsesParameter(std::string_view typed, size_t index);

// The names of the parameters, "R, S, Z, K, N".
std::string ParameterNames();
