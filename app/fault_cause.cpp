// Finding the cause of a fault from the phase of the Draw and the plot state it left.
#include "app/fault_cause.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/format_number.h"
#include "app/formula_roles.h"
#include "app/panel_fields.h"
#include "formula/translatable.h"
#include "fp/extended.h"

namespace {

using enum TPanelField;

// The name the user knows field by: "A x".
std::string FieldLabel(TPanelField field) {
  return std::string(PanelField(field).Label);
}

// A cause naming fields, whose line is form with its arguments.
TReportItem CauseItem(std::vector<TPanelField> fields, TTemplate form,
                      std::vector<TTranslatable> arguments = {}) {
  return WordedItem(std::move(fields), form, std::move(arguments));
}

// Whether PixelX or PixelY of value is a 32-bit integer, as every drawing call needs.
bool HasPixel(const TDraw2D& draw2d, int32_t (TDraw2D::*pixel)(double) const, double value) {
  try {
    (draw2d.*pixel)(value);
    return true;
  } catch (const TFloatFault&) {
    return false;
  }
}
bool HasColumn(const TDraw2D& draw2d, double x) {
  return HasPixel(draw2d, &TDraw2D::PixelX, x);
}
bool HasRow(const TDraw2D& draw2d, double y) {
  return HasPixel(draw2d, &TDraw2D::PixelY, y);
}

// One direction of the window, x or y: its bounds, their fields, and what its axis needs. The
// axis is drawn at 0 of the other direction, so its line needs that 0 on the picture's 32-bit
// pixels, and its ticks a window the right way round and within 2^31 units of 0. The lines are
// whole for each direction, so that each reads well in every language.
struct TDirection {
  int32_t (TDraw2D::*Pixel)(double) const;  // PixelX
  double TDraw2D::*Min;
  double TDraw2D::*Max;
  TPanelField MinField, MaxField;
  TTemplate Equal;     // its bounds %1 and %2 are equal
  TTemplate AxisFar;   // the window %1 is too far from 0 for its axis
  TTemplate Reversed;  // its max %1 is below its min %2
};
constexpr TDirection kX = {
    &TDraw2D::PixelX,
    &TDraw2D::XMin,
    &TDraw2D::XMax,
    EditX1,
    EditX2,
    NLT_TR("FaultCause", "%1 and %2 are equal: the window has no width"),
    NLT_TR("FaultCause", "the window %1 is too far from 0 to draw the x axis"),
    NLT_TR("FaultCause", "%1 is less than %2: the window is reversed")};
constexpr TDirection kY = {
    &TDraw2D::PixelY,
    &TDraw2D::YMin,
    &TDraw2D::YMax,
    EditY1,
    EditY2,
    NLT_TR("FaultCause", "%1 and %2 are equal: the window has no height"),
    NLT_TR("FaultCause", "the window %1 is too far from 0 to draw the y axis"),
    NLT_TR("FaultCause", "%1 is less than %2: the window is upside down")};

// "[-3, 20]": the window in direction, its bounds exactly, since they may differ only in far
// digits.
std::string WindowOf(const TDraw2D& draw2d, const TDirection& direction) {
  return "[" + FormatNumber(draw2d.*direction.Min) + ", " + FormatNumber(draw2d.*direction.Max) +
         "]";
}

TReportItem ScaleCause(const TDraw2D& draw2d) {
  for (const TDirection& direction : {kX, kY}) {
    if (draw2d.*direction.Min == draw2d.*direction.Max) {
      return CauseItem({direction.MinField, direction.MaxField}, direction.Equal,
                       {FieldLabel(direction.MinField), FieldLabel(direction.MaxField)});
    }
  }
  // The mapping of x shifts by x min, that of y by y max.
  const TDirection& direction =
      MapsOntoPixels(draw2d.XMin, draw2d.XMax, draw2d.XMin, draw2d.ImageWidth()) ? kY : kX;
  return CauseItem(
      {direction.MinField, direction.MaxField},
      NLT_TR("FaultCause", "the window %1 is too narrow or too wide to map onto the picture"),
      {WindowOf(draw2d, direction)});
}

// The axis of direction, drawn at 0 of other.
TReportItem AxisCause(const TDraw2D& draw2d, const TDirection& direction, const TDirection& other) {
  if (!HasPixel(draw2d, other.Pixel, 0)) {
    return CauseItem({other.MinField, other.MaxField}, direction.AxisFar,
                     {WindowOf(draw2d, other)});
  }
  if (draw2d.*direction.Max < draw2d.*direction.Min) {
    return CauseItem({direction.MinField, direction.MaxField}, direction.Reversed,
                     {FieldLabel(direction.MaxField), FieldLabel(direction.MinField)});
  }
  return CauseItem({direction.MinField, direction.MaxField},
                   NLT_TR("FaultCause", "the window %1 is too far from 0 for the axis labels"),
                   {WindowOf(draw2d, direction)});
}

TReportItem TooFar(TPanelField field, double value) {
  return CauseItem({field}, NLT_TR("FaultCause", "%1 = %2 is too far outside the window to draw"),
                   {FieldLabel(field), FormatBrief(value)});
}

TReportItem TriangleCause(const TDraw2D& draw2d) {
  for (const TVertexFields& vertex : kVertexFields) {
    const TPoint3& point = draw2d.*vertex.Point;
    if (!HasColumn(draw2d, point.x)) return TooFar(vertex.X, point.x);
    if (!HasRow(draw2d, point.y)) return TooFar(vertex.Y, point.y);
  }
  return CauseItem({EditA1, EditA2, EditB1, EditB2, EditC1, EditC2},
                   NLT_TR("FaultCause", "the triangle could not be drawn"));
}

// The formula whose evaluation raised the fault, 0 when none did. The run evaluates P'[1], then
// P'[2], with the variables it leaves set, and an evaluation depends on nothing else, so
// evaluating them again raises the fault again at the formula that raised it.
int FaultingFormula(const TDraw2D& draw2d) {
  for (const TFormulaRole& formula : kFormulaRoles) {
    if (!*formula.Compiled) continue;
    std::string error;
    try {
      draw2d.EvalFormula(*formula.Code, error);
    } catch (const TFloatFault&) {
      return formula.Number;
    }
  }
  return 0;
}

TReportItem EvaluationCause(const TDraw2D& draw2d, int formula, int edge, TFloatFaultKind kind) {
  const TFormulaRole& role = FormulaRole(formula);
  TTemplate form = NLT_TR("FaultCause", "%1 overflows on edge %2 at T = %3");
  switch (kind) {
    case TFloatFaultKind::Overflow: break;
    case TFloatFaultKind::DivisionByZero:
      form = NLT_TR("FaultCause",
                    "%1 divides by zero (a negative power of 0 or of a number too near it) on "
                    "edge %2 at T = %3");
      break;
    case TFloatFaultKind::InvalidOperation:
      form = NLT_TR("FaultCause",
                    "%1 needs a whole number beyond the 32-bit range (an exponent or a factorial) "
                    "on edge %2 at T = %3");
      break;
  }
  return CauseItem({role.Field}, form,
                   {std::string(role.Name), std::string(EdgeName(edge)), FormatBrief(draw2d.VarT)});
}

TReportItem ImageTooFar(int edge, int formula, double value) {
  return CauseItem(
      {FormulaRole(formula).Field},
      NLT_TR("FaultCause",
             "the image of a point of edge %1 under %2 is %3, too far outside the window "
             "to draw"),
      {std::string(EdgeName(edge)), std::string(FormulaRole(formula).Name), FormatBrief(value)});
}

// The first image, in the order Polyline converts them, whose pixel is no 32-bit integer;
// images without a value are left out of the line. The edge's images come first in
// MappedPoints, so the first such image is the one that stopped the line, even if older points
// after them would not convert either.
TReportItem PolylineCause(const TDraw2D& draw2d, int edge) {
  for (const TPoint3& image : draw2d.MappedPoints) {
    if (!std::isfinite(image.x) || !std::isfinite(image.y)) continue;
    if (!HasColumn(draw2d, image.x)) return ImageTooFar(edge, 1, image.x);
    if (!HasRow(draw2d, image.y)) return ImageTooFar(edge, 2, image.y);
  }
  return CauseItem({FormulaRole(1).Field, FormulaRole(2).Field},
                   NLT_TR("FaultCause", "the images of edge %1 could not be drawn"),
                   {std::string(EdgeName(edge))});
}

}  // namespace

TReportItem FaultCauseItem(const TDraw2D& draw2d, TDrawPhase phase, int edge,
                           TFloatFaultKind kind) {
  switch (phase) {
    case TDrawPhase::Reading: return ScaleCause(draw2d);
    case TDrawPhase::AxisX: return AxisCause(draw2d, kX, kY);
    case TDrawPhase::AxisY: return AxisCause(draw2d, kY, kX);
    case TDrawPhase::Triangle: return TriangleCause(draw2d);
    case TDrawPhase::Edges: {
      // A fault in an edge's part is its points' evaluation's, or else its line's.
      const int formula = FaultingFormula(draw2d);
      if (formula != 0) return EvaluationCause(draw2d, formula, edge, kind);
      return PolylineCause(draw2d, edge);
    }
    case TDrawPhase::Formulas: break;  // compiling raises no fault
    case TDrawPhase::Grid:
    case TDrawPhase::SmoothImages:
    case TDrawPhase::Fill: break;  // there a fault only leaves a point without value
  }
  return {{}, ""};
}
