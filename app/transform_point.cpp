// Mapping one sampled point with the compiled formulas.
#include "app/transform_point.h"

#include <limits>

#include "app/formula_globals.h"

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// One coordinate of the image. formula is 0 for P'[1] and 1 for P'[2].
double EvaluateCoordinate(TDraw2D& draw2d, bool compiled, const TFormulaCode& code, int formula,
                          TEvaluationTally* tally) {
  // No compilation produced code, so there is nothing to run.
  if (!compiled) return kNoValue;
  const double value = draw2d.EvalFormula(code, FormulaError);
  if (tally != nullptr) tally->Note(formula, FormulaError, draw2d.VarT);
  return value;
}

TPoint3 Transform(TDraw2D& draw2d, TPoint3 P, TEvaluationTally* tally) {
  draw2d.VarX = P.x;
  draw2d.VarY = P.y;
  TPoint3 image;
  image.x = EvaluateCoordinate(draw2d, Code1Compiled, Code1, 0, tally);
  image.y = EvaluateCoordinate(draw2d, Code2Compiled, Code2, 1, tally);
  return image;
}

}  // namespace

TPoint3 TransformPoint(TDraw2D& draw2d, TPoint3 P) {
  return Transform(draw2d, P, nullptr);
}

TPoint3 TransformPoint(TDraw2D& draw2d, TPoint3 P, TEvaluationTally& tally) {
  return Transform(draw2d, P, &tally);
}
