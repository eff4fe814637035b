// What is wrong with a formula as typed, where it is, and how to put it right.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula/translatable.h"

enum class TFindingSeverity { Error, Warning, Note };

// One finding about a typed formula.
struct TFormulaFinding {
  TFindingSeverity Severity = TFindingSeverity::Error;
  // 1-based column of the first character concerned in the text as typed; 0 when none applies.
  int Column = 0;
  std::string Suggestion;  // the whole text put right, which compiles cleanly; "" when unclear
  // The explanation, without the column: a template and its arguments, for the windows to show
  // translated; Wording.Text() is its English text.
  TTranslatable Wording;
};

// Examines a formula as typed in a formula field, before P[1] and P[2] become X and Y. When the
// checker or the compiler refuses the text, or its program would not leave exactly one value (an
// operand missing or to spare, as in 2P[1] or X+), returns one error about the leftmost problem.
// Otherwise returns a note for each of R, S, Z, K and N that the text reads ("R is a parameter:
// set it below") and one for T, in the order they first appear; given names those parameters that
// the run gives a value, which get no note. Columns count bytes; all before an error's column is
// ASCII, so they count characters too. Any bytes are safe; the work is linear in the text's length.
std::vector<TFormulaFinding> DiagnoseFormula(const std::string& typed, std::string_view given = {});

// The finding as one line: "column 7: blanks are not allowed in a formula", or the explanation
// alone when no column applies.
std::string FindingLine(const TFormulaFinding& finding);
// The same line as a template and its arguments.
TTranslatable FindingWording(const TFormulaFinding& finding);
