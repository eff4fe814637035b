// The image of one point under the map given by the two compiled formulas.
#pragma once

#include "app/evaluation_tally.h"
#include "plot/draw2d.h"
#include "plot/point3.h"

// Sets draw2d's VarX and VarY to P (VarT keeps the edge parameter) and returns (P'[1], P'[2]):
// Code1 and Code2 evaluated with FormulaError. A coordinate is NaN (no value) when its
// evaluation left any message in FormulaError, also when EvalFormula returned a value with it,
// and when its formula did not compile (then without an evaluation). z is 0. Floating-point
// faults propagate.
TPoint3 TransformPoint(TDraw2D& draw2d, TPoint3 P);
// The same, noting in tally each evaluation that left one of the evaluator's messages.
TPoint3 TransformPoint(TDraw2D& draw2d, TPoint3 P, TEvaluationTally& tally);
