// The formula globals of the application: one Draw at a time, and only the thread that runs it
// touches them.
#include "app/formula_globals.h"

std::string Formula1;
std::string Formula2;
std::string FormulaError;
TFormulaCode Code1{};
TFormulaCode Code2{};
bool Code1Compiled = false;
bool Code2Compiled = false;
