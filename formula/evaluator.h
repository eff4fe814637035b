// The postfix evaluator: runs a compiled formula against the current variables.
#pragma once

#include <array>
#include <limits>
#include <string>

#include "formula/formula_code.h"

// The result of an evaluation that gives no value, and of a coordinate that has none.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Returns the value of code for variables. If error holds "Chybny vyraz" or "Chybne cislo"
// it returns kNoValue at once and leaves error alone; otherwise error ends empty, or holds the
// message of an inadmissible argument or a malformed program (kNoValue returned), or "Chybný výraz"
// for surplus values (the top value returned). Floating-point faults leave as TFloatFault.
// Allocates nothing itself; never reads outside code or its own fixed stack.
double EvalFormula(const TFormulaVariables& variables, const TFormulaCode& code,
                   std::string& error);

// The values a run left on top of the stack, by slot: steps[i] is the value of the
// subexpression that ends at slot i, as that subexpression alone would give it.
using TStepValues = std::array<double, std::tuple_size_v<TFormulaCode>>;

// EvalFormula that also writes steps[i] for each slot i its run completed; the slots after the
// step that ended the run are left as they were. The same value, error and faults as
// EvalFormula, by the same loop.
double EvalFormulaSteps(const TFormulaVariables& variables, const TFormulaCode& code,
                        std::string& error, TStepValues& steps);

// The two ways an evaluation rounds + - * / and square roots, to the same bits: by SSE checked
// with fused multiply-add, or by the extended unit. EvalFormula takes the first where the
// processor has fused multiply-add.
enum class TEvalArithmetic { Fused, Extended };

// EvalFormula by the given way; Fused falls back to Extended on a processor without fused
// multiply-add. Lets tests run both on one machine.
double EvalFormulaWith(TEvalArithmetic arithmetic, const TFormulaVariables& variables,
                       const TFormulaCode& code, std::string& error);
