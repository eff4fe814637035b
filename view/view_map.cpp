// Evaluating the map for the view options, one point at a time and without shared state.
#include "view/view_map.h"

#include <cmath>

#include "complex/complex_compiler.h"
#include "complex/complex_evaluator.h"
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
                   std::optional<double> morph, const TFormulaVariables& parameters)
    : Variables_(parameters), Morph_(morph) {
  std::string error;
  Code1_ = CompileFormula(formula1, error);
  Compiled1_ = error.empty();
  Code2_ = CompileFormula(formula2, error);
  Compiled2_ = error.empty();
}

TViewMap::TViewMap(const TMapFormulas& formulas, std::optional<double> morph,
                   const TFormulaVariables& parameters)
    : TViewMap(formulas.Formula1, formulas.Formula2, morph, parameters) {
  if (!formulas.Complex) return;
  ComplexMode_ = true;
  TComplexError error;
  const TComplexCode code = CompileComplex(*formulas.Complex, error);
  if (!error.Failed()) Complex_.emplace(code);
}

TPoint3 TViewMap::ComplexImage(TPoint3 P) const {
  TPoint3 image{kNoValue, kNoValue, 0.0};
  if (!Complex_) return image;
  const std::optional<TComplex> w = Complex_->Eval(ComplexVariablesAt({P.x, P.y}, Variables_));
  if (w) image = TPoint3{w->real(), w->imag(), 0.0};
  return image;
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
  if (ComplexMode_) return ComplexImage(P);
  TPoint3 image{kNoValue, kNoValue, 0.0};
  // A failed formula 2 holds back every evaluation, as in the Draw.
  if (!Compiled2_) return image;
  TFormulaVariables variables = Variables_;
  variables.X = P.x;
  variables.Y = P.y;
  variables.T = t;
  if (Compiled1_) image.x = Evaluate(Code1_, variables);
  image.y = Evaluate(Code2_, variables);
  return image;
}

bool TViewMap::DrawnWithValue(TPoint3 P, double t, int& first, TPoint3& drawn) const {
  if (Morph_ && *Morph_ == 0) {
    drawn = TPoint3{P.x, P.y, 0.0};
    return std::isfinite(drawn.x) && std::isfinite(drawn.y);
  }
  if (ComplexMode_) {
    const TPoint3 image = ComplexImage(P);
    if (!std::isfinite(image.x)) return false;
    drawn = Morph_ ? Morph(P, image, *Morph_) : image;
    return std::isfinite(drawn.x) && std::isfinite(drawn.y);
  }
  // An image without a value in a coordinate is drawn without one there, morphed or not.
  if (!Compiled1_ || !Compiled2_) return false;
  TFormulaVariables variables = Variables_;
  variables.X = P.x;
  variables.Y = P.y;
  variables.T = t;
  TPoint3 image{kNoValue, kNoValue, 0.0};
  for (const int formula : {first, 3 - first}) {
    double& value = formula == 1 ? image.x : image.y;
    value = Evaluate(formula == 1 ? Code1_ : Code2_, variables);
    if (!std::isfinite(value)) {
      first = formula;
      return false;
    }
  }
  drawn = Morph_ ? Morph(P, image, *Morph_) : image;
  return std::isfinite(drawn.x) && std::isfinite(drawn.y);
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
