// The benchmarked formulas written by hand with the evaluator's exact semantics: the floor.
//
// Each keeps what the evaluator does for its formula: the entry test of the error text, extended
// precision for every operation with the result rounded to double (StoreDouble, which also
// raises overflow), and the argument checks with the evaluator's messages. What an interpreter
// adds on top (dispatch, the operand stack, the copy of the program) is what these leave out.
#pragma once

#include <string>

#include "formula/formula_code.h"

// 'X^2-2*SQRT(Y)+2'
double NativeDefault1(const TFormulaVariables& variables, std::string& error);
// 'SQRT(X)+X*Y-1'
double NativeDefault2(const TFormulaVariables& variables, std::string& error);
// 'SIN(X)*COS(Y)+EXP(-(X*X+Y*Y))/(1+SQR(T))'
double NativeWave(const TFormulaVariables& variables, std::string& error);
