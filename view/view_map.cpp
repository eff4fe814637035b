// Evaluating the map for the view options, one point at a time and without shared state.
#include "view/view_map.h"

#include <cmath>

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "fp/extended.h"
#include "fp/float_fault.h"

namespace {

double Mix(double p, double image, double s) {
  const TExtended mixed = (1.0L - s) * p + static_cast<TExtended>(s) * image;
  // Between two doubles, the mix stays in the double range; NaN stays NaN.
  return static_cast<double>(mixed);
}

}  // namespace

TViewMap::TViewMap(const std::string& formula1, const std::string& formula2,
                   std::optional<double> morph)
    : Morph_(morph) {
  std::string error;
  Code1_ = CompileFormula(formula1, error);
  Compiled1_ = error.empty();
  Code2_ = CompileFormula(formula2, error);
  Compiled2_ = error.empty();
}

double TViewMap::Evaluate(const TFormulaCode& code, const TFormulaVariables& variables) const {
  std::string error;
  try {
    const double value = EvalFormula(variables, code, error);
    return error.empty() ? value : kNoValue;
  } catch (const TFloatFault&) {
    // Between the Draw's own samples a fault only means that this point has no value.
    return kNoValue;
  }
}

TPoint3 TViewMap::Image(TPoint3 P, double t) const {
  TPoint3 image{kNoValue, kNoValue, 0.0};
  // A failed formula 2 holds back every evaluation, as in the Draw.
  if (!Compiled2_) return image;
  const TFormulaVariables variables{.X = P.x, .Y = P.y, .T = t};
  if (Compiled1_) image.x = Evaluate(Code1_, variables);
  image.y = Evaluate(Code2_, variables);
  return image;
}

TPoint3 TViewMap::Morph(TPoint3 P, TPoint3 image, double s) {
  if (s == 0) return TPoint3{P.x, P.y, 0.0};
  if (s == 1) return image;
  return TPoint3{Mix(P.x, image.x, s), Mix(P.y, image.y, s), 0.0};
}

TPoint3 TViewMap::Drawn(TPoint3 P, double t) const {
  if (!Morph_) return Image(P, t);
  // The triangle itself needs no evaluation.
  if (*Morph_ == 0) return TPoint3{P.x, P.y, 0.0};
  return Morph(P, Image(P, t), *Morph_);
}
