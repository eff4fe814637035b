// The partial derivatives of compiled formulas with respect to the point, by forward-mode
// automatic differentiation (dual numbers) over the postfix program.
#pragma once

#include <array>
#include <string>

#include "formula/evaluator.h"
#include "formula/formula_code.h"

// One formula at one point: its value and its two partial derivatives.
struct TFormulaDerivatives {
  // The engine's own value and error text, exactly as EvalFormula gives them.
  double Value = kNoValue;
  std::string Error;
  // d/dX and d/dY (d/dP[1] and d/dP[2]), computed in extended precision and rounded to double;
  // kNoValue where the formula is not differentiable at the point, where some step gives an
  // error, or where the derivative lies beyond the double range.
  double DX = kNoValue;
  double DY = kNoValue;
};

// The value and the partial derivatives of code at variables.X, variables.Y; every other
// variable is held constant. Floating-point faults of the value leave as TFloatFault, as from
// EvalFormula; the derivatives themselves never raise one.
TFormulaDerivatives DifferentiateFormula(const TFormulaVariables& variables,
                                         const TFormulaCode& code);

// The partial derivatives of code by X and Y into derivatives.DX and .DY, from the values its
// steps left (steps as EvalFormulaSteps records them), for a program that the evaluator ran to
// its end without an error text. DifferentiateFormula is this after one recorded run.
void DifferentiateSteps(const TFormulaCode& code, const TStepValues& steps,
                        TFormulaDerivatives& derivatives);

// The Jacobian matrix of the map (first, second) at a point and its determinant.
struct TJacobian {
  std::array<TFormulaDerivatives, 2> Rows;
  // DX of the first row times DY of the second minus DY of the first times DX of the second, in
  // extended precision rounded to double; kNoValue when a partial derivative has none or the
  // result lies beyond the double range.
  double Determinant = kNoValue;
};

// The Jacobian of (first, second) at variables.X, variables.Y. Faults leave as TFloatFault.
TJacobian EvaluateJacobian(const TFormulaVariables& variables, const TFormulaCode& first,
                           const TFormulaCode& second);

// The determinant of the rows' partial derivatives, as TJacobian::Determinant holds it.
double JacobianDeterminant(const TFormulaDerivatives& first, const TFormulaDerivatives& second);
