// The postfix compiler: a substituted formula text into a TFormulaCode.
#pragma once

#include <string>

#include "formula/formula_code.h"

// Checks and encodes text, then compiles it by operator precedence. Sets error to "" on
// success, otherwise to "Chybny vyraz" or "Chybne cislo"; when no program is produced (the
// checker refuses, a number does not convert, a ')' without '(', more than 255 tokens or
// operator-stack entries) the result holds only tagEnd slots.
TFormulaCode CompileFormula(const std::string& text, std::string& error);
