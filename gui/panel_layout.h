// The control panel's layout: one row per control, from which the panel builds itself.
#pragma once

#include <QFont>
#include <QRect>
#include <array>
#include <span>

#include "gui/view_section.h"

class QWidget;
class TControl_Panel;

// Under each formula field, room for its diagnosis (two lines) and its suggestion's button;
// the controls below a formula field move down by this much.
inline constexpr int kFormulaBlock = 42;
inline constexpr int kDiagnosisHeight = 24;
inline constexpr int kUseHeight = 16;

// The client area: the layout's own 286 x 249, made taller for the report under the fields and
// the formulas' diagnosis.
inline constexpr int kClientWidth = 286;
inline constexpr int kClientHeight = 314 + 2 * kFormulaBlock;
inline constexpr QRect kReportGeometry(7, 245 + 2 * kFormulaBlock, 267, 62);
// Below the View section, which comes under the report.
inline constexpr int kViewMargin = 6;
// The strip of the File and Examples menus, under the View section.
inline constexpr int kMenuHeight = 22;
inline constexpr int kMenuTop = kClientHeight + TViewSection::kHeight + kViewMargin;

// The style that marks a field whose text the report speaks about.
inline constexpr const char* kMarkedFieldStyle = "QLineEdit { border: 2px solid rgb(220, 0, 0); }";

// What a row makes. Static texts differ in how they make room when their text is wider than
// their place: a heading or the credit grows to the right, a label in front of a field to the
// left, away from the field.
enum class TControlKind {
  Button,       // a push button with the caption
  Edit,         // the edit field of the panel field of the row's name, with its initial text
  Heading,      // a static text in the form's text size
  FieldLabel,   // the same, in front of a field
  Credit,       // a static text in the small size of the credit line
  Report,       // the report of the last Draw
  Diagnosis,    // the diagnosis under a formula field: two lines, or as many as its text needs
  Suggestion,   // the button under a diagnosis that puts the suggested text in; hidden at first
  Actions,      // under the report, the buttons of its one-click mends; none at first
  View,         // the View section; its place gives left, top and width
  Parameters,   // the parameters' rows, above the View section; as tall as the rows shown
  Menu,         // a tool button that opens its menu
  ModeChoice,   // the map's mode: a list of kMapModes' entries, the classic one chosen
  ComplexEdit,  // the field of f(z), at P'[1]'s place; hidden until the complex mode is chosen
};

// The entries of the mode switch, in the order of TPanelTexts::ComplexMode (false, then true).
extern const std::array<const char*, 2> kMapModes;

// How a control follows the panel when it is wider than the layout: it keeps its place, takes
// the extra width, or moves right by it.
enum class TGrowth { Fixed, Stretch, MoveRight };

// One control: its object name, what it is, its place in the client area (pixels), its caption
// in English (translated in the panel's context where the program has a translation; empty for
// an edit field or for none), where the panel keeps it (nullptr for a control the panel finds by
// its name) and how it follows the panel's width.
struct TLayoutRow {
  const char* Name;
  TControlKind Kind;
  QRect Place;
  const char* Caption;
  void (*Member)(TControl_Panel& panel, QWidget* control);
  TGrowth Growth = TGrowth::Fixed;
};

// What the panel's contents need beyond the layout: the extra width the user gave the panel,
// the extra height of each formula's diagnosis, the height of the report's buttons and that of
// the parameters' rows shown.
struct TPanelGrowth {
  int Width = 0;
  int Eq1 = 0;
  int Eq2 = 0;
  int Actions = 0;
  int Parameters = 0;
};
// The place of the control of row, made at initial, for growth: controls under a diagnosis or
// the report's buttons move down by their extra height, and each follows the width as its row
// says. No growth gives initial.
QRect GrownPlace(const TLayoutRow& row, QRect initial, const TPanelGrowth& growth);
// The client height that the layout needs for growth.
int GrownHeight(const TPanelGrowth& growth);

// The rows in the order the controls are made, which is also their tab order (static texts take
// no focus), but for each suggestion's button, which the panel puts after its formula field.
std::span<const TLayoutRow> PanelLayout();

// The layout's face in pixelSize pixels. The face is not found on most systems; the faces after
// it have similar widths, and the style hint falls back to the system's sans-serif face.
QFont SansSerifFont(int pixelSize);

// The control of row, a child of panel, named, placed and captioned; not yet kept in a member.
QWidget* MakeControl(QWidget* panel, const TLayoutRow& row);
