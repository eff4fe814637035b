// One input of the formula fuzzer, shared by the fuzz target and the regression test.
#pragma once

#include <string_view>

// Feeds bytes through the token reader, SubstitutePoint, CheckFormula, CompileFormula,
// DiagnoseFormula and EvalFormula (at a few points), and runs the raw bytes as a program too.
// Floating-point faults are a legal outcome; a broken contract of the engine aborts.
void ReplayFormulaInput(std::string_view bytes);
