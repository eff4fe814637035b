// Mapping one sampled point with the compiled formulas.
#include "app/transform_point.h"

#include "app/formula_roles.h"
#include "formula/evaluator.h"

namespace {

// The coordinate of the image that formula gives.
double EvaluateCoordinate(TDraw2D& draw2d, const TFormulaRole& formula, TEvaluationTally* tally) {
  // No compilation produced code, so there is nothing to run.
  if (!*formula.Compiled) return kNoValue;
  const double value = draw2d.EvalFormula(*formula.Code, FormulaError);
  if (tally != nullptr) tally->Note(formula.Number, FormulaError, draw2d.VarT);
  // A value the engine flagged is never drawn: a program with an operand to spare (2P[1]*P[2])
  // returns its top value together with "Chybný výraz", and that value is not the formula's.
  return FormulaError.empty() ? value : kNoValue;
}

TPoint3 Transform(TDraw2D& draw2d, TPoint3 P, TEvaluationTally* tally) {
  draw2d.VarX = P.x;
  draw2d.VarY = P.y;
  TPoint3 image;
  image.x = EvaluateCoordinate(draw2d, FormulaRole(1), tally);
  image.y = EvaluateCoordinate(draw2d, FormulaRole(2), tally);
  return image;
}

}  // namespace

TPoint3 TransformPoint(TDraw2D& draw2d, TPoint3 P) {
  return Transform(draw2d, P, nullptr);
}

TPoint3 TransformPoint(TDraw2D& draw2d, TPoint3 P, TEvaluationTally& tally) {
  return Transform(draw2d, P, &tally);
}
