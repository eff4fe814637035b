// The two formulas of the map, P'[1] and P'[2], in one table that the panel's reading, the Draw
// run, TransformPoint and the report all read. Formulas are numbered 1 and 2 everywhere.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/formula_globals.h"
#include "app/panel_fields.h"
#include "formula/formula_code.h"

// One formula: the field it is typed in, the name the user knows it by, and its globals.
struct TFormulaRole {
  int Number;  // 1 for P'[1], 2 for P'[2]
  TPanelField Field;
  std::string_view Name;  // "P'[1]": the label of its field
  std::string* Text;      // Formula1: the text after point substitution
  TFormulaCode* Code;     // Code1: as compiled by the current Draw
  bool* Compiled;         // Code1Compiled
};

inline constexpr std::array<TFormulaRole, 2> kFormulaRoles = {{
    {1, TPanelField::EditEq1, PanelField(TPanelField::EditEq1).Label, &Formula1, &Code1,
     &Code1Compiled},
    {2, TPanelField::EditEq2, PanelField(TPanelField::EditEq2).Label, &Formula2, &Code2,
     &Code2Compiled},
}};

static_assert(
    [] {
      for (const TFormulaRole& role : kFormulaRoles) {
        if (role.Number != &role - kFormulaRoles.data() + 1) return false;
        if (PanelField(role.Field).Formula != role.Number) return false;
      }
      return true;
    }(),
    "kFormulaRoles holds formula 1, then 2, each the destination of its own field");

// The role of formula 1 or 2.
constexpr const TFormulaRole& FormulaRole(int number) {
  return kFormulaRoles[number - 1];
}
