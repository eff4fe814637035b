// The formula engine as the plot window offers it: its variables are the window's VarX ... VarN.
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "plot/draw2d.h"

TFormulaCode TDraw2D::CompileFormula(const std::string& text, std::string& error) const {
  return ::CompileFormula(text, error);
}

double TDraw2D::EvalFormula(const TFormulaCode& code, std::string& error) const {
  return ::EvalFormula(FormulaVariables(), code, error);
}

TFormulaVariables TDraw2D::FormulaVariables() const {
  return {.X = VarX, .Y = VarY, .T = VarT, .R = VarR, .S = VarS, .Z = VarZ, .K = VarK, .N = VarN};
}
