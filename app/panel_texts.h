// The twelve texts of the control panel's input fields, as a Draw reads them.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "app/panel_fields.h"

// The text of each field exactly as typed, indexed by the field; a new one holds the texts the
// panel shows at start-up.
struct TPanelTexts {
  TPanelTexts() {
    for (const TPanelFieldRow& row : kPanelFields) (*this)[row.Field] = row.Initial;
  }

  std::string& operator[](TPanelField field) { return Texts[static_cast<size_t>(field)]; }
  const std::string& operator[](TPanelField field) const {
    return Texts[static_cast<size_t>(field)];
  }

  std::array<std::string, kPanelFieldCount> Texts;
  // The mode of the map: P'[1] and P'[2] (the classic, false), or w = f(z) with f typed in
  // ComplexFormula (true). Each mode keeps its texts while the other is in use.
  bool ComplexMode = false;
  std::string ComplexFormula = "z^2";
};
