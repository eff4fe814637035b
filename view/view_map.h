// The map of the two formulas as the view options evaluate it: safe to use from several threads.
#pragma once

#include <optional>
#include <string>

#include "complex/complex_evaluator.h"
#include "formula/formula_code.h"
#include "plot/point3.h"

// The formulas of a map: the substituted pair P'[1], P'[2], or in the complex mode w = f(z),
// which then maps P to (Re f, Im f) at z = P[1] + i P[2] instead.
struct TMapFormulas {
  std::string Formula1;
  std::string Formula2;
  std::optional<std::string> Complex;
};

// P -> P' by two compiled formulas, with variables of its own for each evaluation, so that one
// map may be sampled from several threads at once. The engine's rules hold: when formula 2 did
// not compile, no evaluation runs at all; when formula 1 did not, P'[1] has no value. A point
// whose evaluation left a message, or raised a floating-point fault, has no value (NaN).
class TViewMap {
 public:
  // Compiles both substituted formula texts. morph, when given, is the amount a of (1 - a) P + a
  // P'. R, S, Z, K and N read what parameters holds (its X, Y and T are not read).
  TViewMap(const std::string& formula1, const std::string& formula2,
           std::optional<double> morph = std::nullopt, const TFormulaVariables& parameters = {});
  // The map of formulas: the pair as above, or f(z), which compiles or gives no value anywhere.
  // f reads R, S, K and N from parameters.
  explicit TViewMap(const TMapFormulas& formulas, std::optional<double> morph = std::nullopt,
                    const TFormulaVariables& parameters = {});

  // The image of P sampled at parameter t (the formula variable T); x or y is NaN where that
  // coordinate has no value. z is 0.
  TPoint3 Image(TPoint3 P, double t) const;
  // The point drawn for P: its image or, with a morph's amount a, (1 - a) P + a P'; a = 0 gives P
  // itself and a = 1 the image, both exactly. Without value where the image has none (unless
  // a = 0).
  TPoint3 Drawn(TPoint3 P, double t) const;
  // Whether the point drawn for P has a value in both coordinates, and then that point, as Drawn
  // gives it, in drawn. Evaluation starts with formula first (1 or 2) and stops at the first
  // coordinate without a value, whose formula then becomes first: along a path, points without
  // a value come in runs, and each then costs one evaluation, not two.
  bool DrawnWithValue(TPoint3 P, double t, int& first, TPoint3& drawn) const;
  // The morph of P with its image, as Drawn combines them.
  static TPoint3 Morph(TPoint3 P, TPoint3 image, double s);

  std::optional<double> MorphAmount() const { return Morph_; }

 private:
  double Evaluate(const TFormulaCode& code, const TFormulaVariables& variables) const;
  // The image of P by f(z), NaN in both coordinates where f has no value.
  TPoint3 ComplexImage(TPoint3 P) const;

  // The variables every evaluation starts from: the parameters, X, Y and T then set.
  TFormulaVariables Variables_{};
  TFormulaCode Code1_{};
  TFormulaCode Code2_{};
  bool Compiled1_ = false;
  bool Compiled2_ = false;
  // In the complex mode, f's program; nothing when it did not compile.
  bool ComplexMode_ = false;
  std::optional<TComplexProgram> Complex_;
  std::optional<double> Morph_;
};
