// The control panel's layout table and the making of each control from its row.
#include "gui/panel_layout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

#include "app/panel_fields.h"
#include "app/panel_texts.h"
#include "gui/control_panel.h"
#include "gui/parameter_rows.h"

namespace {

// The controls under P'[1] move down by one formula block, those under P'[2] by two.
constexpr int kBelowEq1 = kFormulaBlock;
// With kFormulaBlock at 42 this is 84, so for example EditA1's layout top of 163 becomes 247.
constexpr int kBelowEq2 = 2 * kFormulaBlock;

// Character heights in pixels: buttons, fields and the report use the form's font.
constexpr int kStaticTextPixels = 15;
// The small size of the credit line, against kStaticTextPixels for headings and labels.
constexpr int kCreditPixels = 9;

// The place under a formula field's place: its diagnosis, and the suggestion's button under that.
constexpr QRect DiagnosisPlace(QRect field) {
  // QRect's bottom is top + height - 1. For kEq1Place (59, 78, 215, 21) the bottom is 98, so the
  // diagnosis starts at y 100 and is 24 high.
  return {field.x(), field.bottom() + 2, field.width(), kDiagnosisHeight};
}
constexpr QRect SuggestionPlace(QRect field) {
  // For kEq1Place this gives y 98 + 2 + 24 + 1 = 125 and a height of 16, ending at 140, just above
  // P'[2]'s field at 146.
  return {field.x(), field.bottom() + 2 + kDiagnosisHeight + 1, field.width(), kUseHeight};
}
constexpr QRect kEq1Place(59, 78, 215, 21);
// P'[2]'s field sits one formula block lower than its layout top of 104, which makes room for
// P'[1]'s diagnosis and suggestion.
constexpr QRect kEq2Place(59, 104 + kBelowEq1, 215, 21);
// Right under the report, as wide, and empty until the report offers a mend.
constexpr QRect kActionsPlace(kReportGeometry.left(), kReportGeometry.bottom() + 3,
                              kReportGeometry.width(), 0);
// Between the report and its buttons, and between the buttons and the View section.
constexpr int kActionsMargin = 3;

// Stores control in the panel's member, as the member's own type.
template <auto Field>
void Keep(TControl_Panel& panel, QWidget* control) {
  using TControl = std::remove_pointer_t<std::remove_reference_t<decltype(panel.*Field)>>;
  // The member's type is deduced from the pointer to member, so a single template serves every
  // row. The cast relies on the row's Kind making a widget of that type.
  panel.*Field = static_cast<TControl*>(control);
}

using enum TControlKind;
using P = TControl_Panel;

// The Parameters and View rows start at kClientHeight, 398, below everything else. GrownPlace uses
// that top to push them down, and the Parameters row starts with a height of 0.
const auto kRows = std::to_array<TLayoutRow>({
    {"Start_Button",
     Button,
     {7, 13, 59, 27},
     QT_TRANSLATE_NOOP("TControl_Panel", "Draw"),
     Keep<&P::Start_Button>},
    {"EditA1", Edit, {59, 163 + kBelowEq2, 39, 21}, "", Keep<&P::EditA1>},
    {"EditA2", Edit, {111, 163 + kBelowEq2, 39, 21}, "", Keep<&P::EditA2>},
    {"EditB1", Edit, {59, 189 + kBelowEq2, 39, 21}, "", Keep<&P::EditB1>},
    {"EditB2", Edit, {111, 189 + kBelowEq2, 39, 21}, "", Keep<&P::EditB2>},
    {"EditC2", Edit, {111, 215 + kBelowEq2, 39, 21}, "", Keep<&P::EditC2>},
    {"Button1",
     Button,
     {91, 13, 59, 27},
     QT_TRANSLATE_NOOP("TControl_Panel", "Exit"),
     Keep<&P::Button1>},
    {"ModeBox", ModeChoice, {156, 15, 118, 23}, "", Keep<&P::ModeBox>, TGrowth::Stretch},
    {"StaticText1", FieldLabel, {33, 163 + kBelowEq2, 20, 20}, "A=", Keep<&P::StaticText1>},
    {"StaticText3", FieldLabel, {33, 215 + kBelowEq2, 20, 20}, "C=", Keep<&P::StaticText3>},
    {"StaticText4",
     Heading,
     {65, 137 + kBelowEq2, 54, 20},
     QT_TRANSLATE_NOOP("TControl_Panel", "Triangle"),
     Keep<&P::StaticText4>},
    {"StaticText5",
     Heading,
     {189, 137 + kBelowEq2, 39, 20},
     QT_TRANSLATE_NOOP("TControl_Panel", "Scale"),
     Keep<&P::StaticText5>},
    {"EditC1", Edit, {59, 215 + kBelowEq2, 39, 21}, "", Keep<&P::EditC1>},
    {"EditX1", Edit, {182, 163 + kBelowEq2, 40, 21}, "", Keep<&P::EditX1>},
    {"StaticText6", FieldLabel, {33, 189 + kBelowEq2, 20, 20}, "B=", Keep<&P::StaticText6>},
    {"EditX2", Edit, {234, 163 + kBelowEq2, 40, 21}, "", Keep<&P::EditX2>},
    {"EditY1", Edit, {182, 189 + kBelowEq2, 40, 21}, "", Keep<&P::EditY1>},
    {"EditY2", Edit, {234, 189 + kBelowEq2, 40, 21}, "", Keep<&P::EditY2>},
    {"StaticText2", FieldLabel, {163, 163 + kBelowEq2, 10, 20}, "x", Keep<&P::StaticText2>},
    {"StaticText7", FieldLabel, {163, 189 + kBelowEq2, 11, 20}, "y", Keep<&P::StaticText7>},
    {"StaticText8",
     Heading,
     {59, 52, 124, 20},
     QT_TRANSLATE_NOOP("TControl_Panel", "NonLinear transform"),
     Keep<&P::StaticText8>},
    {"EditEq1", Edit, kEq1Place, "", Keep<&P::EditEq1>, TGrowth::Stretch},
    {"EditEq2", Edit, kEq2Place, "", Keep<&P::EditEq2>, TGrowth::Stretch},
    {"StaticText9", FieldLabel, {13, 78, 41, 20}, "P' [1]=", Keep<&P::StaticText9>},
    {"StaticText10", FieldLabel, {13, 104 + kBelowEq1, 41, 20}, "P' [2]=", Keep<&P::StaticText10>},
    {"EditF", ComplexEdit, kEq1Place, "", Keep<&P::EditF>, TGrowth::Stretch},
    {"StaticTextF", FieldLabel, {13, 78, 41, 20}, "f(z)=", Keep<&P::StaticTextF>},
    {"StaticText11", Credit, {183, 222 + kBelowEq2, 11, 15}, "\u00a9", Keep<&P::StaticText11>},
    {"StaticText12",
     Credit,
     {196, 222 + kBelowEq2, 74, 15},
     "nltransform 2026",
     Keep<&P::StaticText12>},
    {"Report", Report, kReportGeometry, "", Keep<&P::Report>, TGrowth::Stretch},
    {"DiagnosisEq1", Diagnosis, DiagnosisPlace(kEq1Place), "", Keep<&P::DiagnosisEq1>,
     TGrowth::Stretch},
    {"UseEq1", Suggestion, SuggestionPlace(kEq1Place), "", Keep<&P::UseEq1>, TGrowth::Stretch},
    {"DiagnosisEq2", Diagnosis, DiagnosisPlace(kEq2Place), "", Keep<&P::DiagnosisEq2>,
     TGrowth::Stretch},
    {"UseEq2", Suggestion, SuggestionPlace(kEq2Place), "", Keep<&P::UseEq2>, TGrowth::Stretch},
    {"ReportActions", Actions, kActionsPlace, "", Keep<&P::ReportActions>, TGrowth::Stretch},
    {"HelpButton", Button, {254, 52, 20, 20}, "?", Keep<&P::HelpButton>, TGrowth::MoveRight},
    {"Parameters",
     Parameters,
     {kReportGeometry.left(), kClientHeight, kReportGeometry.width(), 0},
     "",
     Keep<&P::Parameters>,
     TGrowth::Stretch},
    {"View",
     View,
     {kReportGeometry.left(), kClientHeight, kReportGeometry.width(), TViewSection::kHeight},
     "",
     Keep<&P::View>,
     TGrowth::Stretch},
    {"FileButton",
     Menu,
     {kReportGeometry.left(), kMenuTop, 70, kMenuHeight},
     QT_TRANSLATE_NOOP("TControl_Panel", "File"),
     Keep<&P::FileButton>},
    {"ExamplesButton",
     Menu,
     {kReportGeometry.left() + 76, kMenuTop, 90, kMenuHeight},
     QT_TRANSLATE_NOOP("TControl_Panel", "Examples"),
     Keep<&P::ExamplesButton>},
});

}  // namespace

// QT_TRANSLATE_NOOP only marks these texts for the translation tools; Caption translates them when
// the combo box is filled.
const std::array<const char*, 2> kMapModes = {
    QT_TRANSLATE_NOOP("TControl_Panel", "Two real formulas"),
    QT_TRANSLATE_NOOP("TControl_Panel", "w = f(z)")};

namespace {

// The caption in the panel's context: the translation where the program has one.
QString Caption(const char* caption) {
  // The text comes back unchanged when the program has no translation for it.
  return QCoreApplication::translate("TControl_Panel", caption);
}

// The edit field of the panel field named name, holding its initial text.
QLineEdit* MakeEdit(QWidget* panel, std::string_view name) {
  // Every Edit row's name is expected in kPanelFields, which gives the field its initial text.
  const auto* row =
      std::find_if(kPanelFields.begin(), kPanelFields.end(),
                   [name](const TPanelFieldRow& field) { return field.Control == name; });
  auto* edit = new QLineEdit(QString::fromUtf8(row->Initial.data(), row->Initial.size()), panel);
  // The field holds the form's font as its own: an inherited font does not survive the red
  // frame's style sheet being set and cleared again, which leaves the application's default.
  edit->setFont(panel->font());
  return edit;
}

// A static text, grown to the right, or to the left (fieldLabel), where its text needs more room
// than place.
QLabel* MakeStaticText(QWidget* panel, QRect place, const QString& caption, int pixelSize,
                       bool fieldLabel) {
  // The label never shrinks below its place: width and height are each the larger of the layout's
  // and the text's needs. A heading keeps its left edge and grows to the right.
  auto* label = new QLabel(caption, panel);
  label->setFont(SansSerifFont(pixelSize));
  const QSize needed = label->sizeHint();
  const QRect layout = place;
  place.setWidth(std::max(layout.width(), needed.width()));
  place.setHeight(std::max(layout.height(), needed.height()));
  // A field label keeps its right edge next to its field and grows to the left, but never past x
  // 0. For example, StaticText9 at (13, 78, 41, 20) has its right edge at 53; with a text 50
  // pixels wide it becomes (4, 78, 50, 20).
  if (fieldLabel) place.moveRight(std::max(layout.right(), place.width() - 1));
  label->setGeometry(place);
  return label;
}

// Makes the controls whose size does not depend on their caption; MakeControl places them
// afterwards. The static text kinds never reach this switch and would give nullptr.
QWidget* MakeUnplaced(QWidget* panel, const TLayoutRow& row) {
  switch (row.Kind) {
    case Button: return new QPushButton(Caption(row.Caption), panel);
    case Edit: return MakeEdit(panel, row.Name);
    case Report: {
      auto* report = new QPlainTextEdit(panel);
      report->setReadOnly(true);
      // A click lets the user select and copy the text; Tab keeps to the layout's controls.
      report->setFocusPolicy(Qt::ClickFocus);
      return report;
    }
    case Diagnosis: {
      auto* label = new QLabel(panel);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case Suggestion: {
      auto* button = new QPushButton(panel);
      // Left-aligned with a small padding so that the suggested text reads like the diagnosis
      // above it. The button stays hidden until the panel has a suggestion.
      button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 0 4px; }"));
      button->hide();
      return button;
    }
    // The View section takes its left, top and width as constructor arguments, and its height is
    // its own kHeight.
    case View: return new TViewSection(panel, row.Place.left(), row.Place.top(), row.Place.width());
    case Parameters: return new TParameterRows(panel);
    case Menu: {
      auto* button = new QToolButton(panel);
      button->setText(Caption(row.Caption));
      // The menu opens at once on a click, without a separate arrow. It is a child of the button,
      // and FillMenus fills it.
      button->setPopupMode(QToolButton::InstantPopup);
      button->setMenu(new QMenu(button));
      return button;
    }
    case Actions: {
      auto* strip = new QWidget(panel);
      strip->hide();
      return strip;
    }
    case ModeChoice: {
      auto* box = new QComboBox(panel);
      // The items are in kMapModes' order, so index 0 is the classic mode, which is the one chosen
      // at first.
      for (const char* mode : kMapModes) box->addItem(Caption(mode));
      return box;
    }
    case ComplexEdit: {
      // The initial f(z) comes from a default TPanelTexts. The field is hidden because the panel
      // starts in the classic mode.
      auto* edit = new QLineEdit(QString::fromStdString(TPanelTexts().ComplexFormula), panel);
      edit->setFont(panel->font());
      edit->hide();
      return edit;
    }
    case Heading:
    case FieldLabel:
    case Credit: break;
  }
  return nullptr;
}

}  // namespace

// The families are tried in order, and the style hint is the last fallback.
QFont SansSerifFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
  font.setStyleHint(QFont::SansSerif);
  // A pixel size, not a point size, keeps the text in step with the layout's pixel coordinates
  // whatever the screen's resolution.
  font.setPixelSize(pixelSize);
  return font;
}

std::span<const TLayoutRow> PanelLayout() {
  return kRows;
}

// The row's layout top decides which growths apply, not initial, which may already have moved. A
// control moves only when it lies strictly below a diagnosis's top, so the diagnosis itself does
// not move but grows taller. For example, with Eq1 at 12, EditEq2 moves from 146 to 158 and
// DiagnosisEq1's height grows from 24 to 36.
QRect GrownPlace(const TLayoutRow& row, QRect initial, const TPanelGrowth& growth) {
  const int top = row.Place.top();
  int down = 0;
  if (top > DiagnosisPlace(kEq1Place).top()) down += growth.Eq1;
  if (top > DiagnosisPlace(kEq2Place).top()) down += growth.Eq2;
  // kActionsPlace's top is the report's bottom, 390, plus 3, so 393. The Parameters row, the View
  // section and the menus, all at 398 or below, move down by the report's buttons.
  if (top > kActionsPlace.top()) down += growth.Actions;
  // The View section and the menus make room for the parameters' rows above them.
  if (top >= kClientHeight && row.Kind != Parameters) down += growth.Parameters;
  initial.translate(0, down);
  if (row.Kind == Parameters) initial.setHeight(growth.Parameters);
  if (row.Kind == Diagnosis) {
    initial.setHeight(initial.height() +
                      (row.Place == DiagnosisPlace(kEq1Place) ? growth.Eq1 : growth.Eq2));
  }
  // The margin below the buttons is taken out of the strip's height, and the height never goes
  // below zero. Actions of 25 gives 22, and Actions of 3 or less gives 0.
  if (row.Kind == Actions) initial.setHeight(std::max(0, growth.Actions - kActionsMargin));
  if (row.Growth == TGrowth::Stretch) initial.setWidth(initial.width() + growth.Width);
  if (row.Growth == TGrowth::MoveRight) initial.translate(growth.Width, 0);
  return initial;
}

// The layout's bottom is the menu strip's bottom plus the View section's margin. Every height
// growth adds to it, while width growth adds nothing.
int GrownHeight(const TPanelGrowth& growth) {
  return kMenuTop + kMenuHeight + kViewMargin + growth.Eq1 + growth.Eq2 + growth.Actions +
         growth.Parameters;
}

// Static texts are sized from their translated caption, and the others are placed at their row's
// place. Every control gets the row's name so the panel can find by name the ones it keeps in no
// member.
QWidget* MakeControl(QWidget* panel, const TLayoutRow& row) {
  QWidget* control = nullptr;
  switch (row.Kind) {
    case Heading:
    case FieldLabel:
      control = MakeStaticText(panel, row.Place, Caption(row.Caption), kStaticTextPixels,
                               row.Kind == FieldLabel);
      break;
    case Credit:
      control = MakeStaticText(panel, row.Place, Caption(row.Caption), kCreditPixels, false);
      break;
    default:
      control = MakeUnplaced(panel, row);
      // The View section places itself.
      if (row.Kind != View) control->setGeometry(row.Place);
  }
  control->setObjectName(QString::fromUtf8(row.Name));
  return control;
}
