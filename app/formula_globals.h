// The formulas of the current Draw, shared by the panel's reading, the run and TransformPoint.
#pragma once

#include <string>

#include "formula/formula_code.h"

// The texts of P'[1] and P'[2] after point substitution, set by ReadPanel.
extern std::string Formula1;
extern std::string Formula2;
// The formula engine's one error text, for both formulas and for compilation and evaluation
// alike: while it holds a compile error, every evaluation returns at once without a value.
extern std::string FormulaError;
// Formula1 and Formula2 as compiled by the current Draw.
extern TFormulaCode Code1;
extern TFormulaCode Code2;
// Whether the current Draw's compilation of Formula1 (Formula2) succeeded; a formula that did
// not compile has no program to run, so it is never evaluated. False until a Draw compiles.
extern bool Code1Compiled;
extern bool Code2Compiled;
