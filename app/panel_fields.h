// The twelve input fields of the control panel, in one table that the panel, the reading of a
// Draw, its report and the command line all read.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "plot/draw2d.h"

// The fields in the order a Draw reads them: the ten numbers, then the two formulas.
enum class TPanelField {
  EditA1,
  EditA2,
  EditB1,
  EditB2,
  EditC1,
  EditC2,
  EditX1,
  EditX2,
  EditY1,
  EditY2,
  EditEq1,
  EditEq2,
};
inline constexpr size_t kPanelFieldCount = 12;

// One field of the panel.
struct TPanelFieldRow {
  TPanelField Field;
  std::string_view Control;  // the control's name, by which a report names the field: "EditA1"
  std::string_view Option;   // the command-line name: "a1" for the option --a1
  std::string_view Label;    // the name the user knows the field by: "A x"
  std::string_view Initial;  // the text the panel shows at start-up
  // What the field's option sets, in the command-line help; empty where the option shares the
  // line of the field above ("--a1 TEXT, --a2 TEXT    vertex A").
  std::string_view Help;
  // Where the field's text goes: the plot-state field of a number, or formula 1 or 2.
  double& (*Number)(TDraw2D&);  // nullptr for a formula field
  int Formula;                  // 0 for a number field
};

// The rows, indexed by TPanelField.
inline constexpr std::array<TPanelFieldRow, kPanelFieldCount> kPanelFields = {{
    {TPanelField::EditA1, "EditA1", "a1", "A x", "0", "vertex A",
     [](TDraw2D& d) -> double& { return d.PointA.x; }, 0},
    {TPanelField::EditA2, "EditA2", "a2", "A y", "0", "",
     [](TDraw2D& d) -> double& { return d.PointA.y; }, 0},
    {TPanelField::EditB1, "EditB1", "b1", "B x", "4", "vertex B",
     [](TDraw2D& d) -> double& { return d.PointB.x; }, 0},
    {TPanelField::EditB2, "EditB2", "b2", "B y", "1", "",
     [](TDraw2D& d) -> double& { return d.PointB.y; }, 0},
    {TPanelField::EditC1, "EditC1", "c1", "C x", "1", "vertex C",
     [](TDraw2D& d) -> double& { return d.PointC.x; }, 0},
    {TPanelField::EditC2, "EditC2", "c2", "C y", "4", "",
     [](TDraw2D& d) -> double& { return d.PointC.y; }, 0},
    {TPanelField::EditX1, "EditX1", "x1", "x min", "-3", "left and right edge of the window",
     [](TDraw2D& d) -> double& { return d.XMin; }, 0},
    {TPanelField::EditX2, "EditX2", "x2", "x max", "20", "",
     [](TDraw2D& d) -> double& { return d.XMax; }, 0},
    {TPanelField::EditY1, "EditY1", "y1", "y min", "-2", "bottom and top edge of the window",
     [](TDraw2D& d) -> double& { return d.YMin; }, 0},
    {TPanelField::EditY2, "EditY2", "y2", "y max", "8", "",
     [](TDraw2D& d) -> double& { return d.YMax; }, 0},
    {TPanelField::EditEq1, "EditEq1", "eq1", "P'[1]", "P[1]^2-2*sqrt(P[2])+2",
     "formula P'[1] in P[1], P[2]", nullptr, 1},
    {TPanelField::EditEq2, "EditEq2", "eq2", "P'[2]", "sqrt(P[1])+P[1]*P[2]-1", "formula P'[2]",
     nullptr, 2},
}};

static_assert(
    [] {
      for (size_t i = 0; i < kPanelFields.size(); ++i) {
        if (kPanelFields[i].Field != static_cast<TPanelField>(i)) return false;
      }
      return true;
    }(),
    "kPanelFields is indexed by TPanelField");

// The row of field.
constexpr const TPanelFieldRow& PanelField(TPanelField field) {
  return kPanelFields[static_cast<size_t>(field)];
}

// A vertex of the plot state and the fields of its two coordinates.
struct TVertexFields {
  TPoint3 TDraw2D::*Point;
  TPanelField X, Y;
};
// A, B, C: the order in which TriangleOutline converts them.
inline constexpr std::array<TVertexFields, 3> kVertexFields = {{
    {&TDraw2D::PointA, TPanelField::EditA1, TPanelField::EditA2},
    {&TDraw2D::PointB, TPanelField::EditB1, TPanelField::EditB2},
    {&TDraw2D::PointC, TPanelField::EditC1, TPanelField::EditC2},
}};
