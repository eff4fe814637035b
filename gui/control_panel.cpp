// The control panel: its layout, the Draw and Exit handlers and the report of a Draw.
#include "gui/control_panel.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>

#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/view_window.h"
#include "fp/float_fault.h"
#include "gui/draw2d_window.h"
#include "gui/explore_handlers.h"
#include "gui/view_section.h"

TControl_Panel* Control_Panel = nullptr;

namespace {

// The client area: the layout's own 286 x 249, made taller for the report under the fields.
constexpr int kClientWidth = 286;
constexpr int kClientHeight = 314;
constexpr QRect kReportGeometry(7, 245, 267, 62);
// Below the View section, which comes under the report.
constexpr int kViewMargin = 6;

// Character heights in pixels: buttons, fields and the report use the form's font.
constexpr int kFormFontPixels = 10;
constexpr int kStaticTextPixels = 15;
constexpr int kCreditPixels = 9;

// The style that marks a field the report speaks about.
const char* const kMarkedField = "QLineEdit { border: 2px solid rgb(220, 0, 0); }";

// The layout's face is not found on most systems; the faces after it have similar widths, and
// the style hint falls back to the system's sans-serif face.
QFont SansSerifFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  return font;
}

QPushButton* MakeButton(QWidget* panel, const char* name, QRect geometry, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), panel);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(geometry);
  return button;
}

// The edit field of field, named after it and holding its initial text.
QLineEdit* MakeEdit(QWidget* panel, TPanelField field, QRect geometry) {
  const TPanelFieldRow& row = PanelField(field);
  auto* edit = new QLineEdit(QString::fromUtf8(row.Initial.data(), row.Initial.size()), panel);
  edit->setObjectName(QString::fromUtf8(row.Control.data(), row.Control.size()));
  // The field holds the form's font as its own: an inherited font does not survive the red
  // frame's style sheet being set and cleared again, which leaves the application's default.
  edit->setFont(panel->font());
  edit->setGeometry(geometry);
  return edit;
}

// How a static text makes room when its text is wider than its place in the layout: a heading
// grows to the right, a label in front of a field grows to the left, away from the field.
enum class TGrow { Right, Left };

QLabel* MakeStaticText(QWidget* panel, const char* name, QRect geometry, const char* caption,
                       int pixelSize, TGrow grow) {
  auto* label = new QLabel(QString::fromUtf8(caption), panel);
  label->setObjectName(QString::fromUtf8(name));
  label->setFont(SansSerifFont(pixelSize));
  const QSize needed = label->sizeHint();
  QRect place = geometry;
  place.setWidth(std::max(geometry.width(), needed.width()));
  place.setHeight(std::max(geometry.height(), needed.height()));
  if (grow == TGrow::Left) place.moveRight(std::max(geometry.right(), place.width() - 1));
  label->setGeometry(place);
  return label;
}

}  // namespace

TControl_Panel::TControl_Panel() {
  Control_Panel = this;
  setWindowTitle(QStringLiteral("Control panel"));
  setFont(SansSerifFont(kFormFontPixels));

  constexpr TGrow kRight = TGrow::Right;
  constexpr TGrow kLeft = TGrow::Left;
  constexpr int kText = kStaticTextPixels;
  Start_Button = MakeButton(this, "Start_Button", {7, 13, 59, 27}, "Draw");
  EditA1 = MakeEdit(this, TPanelField::EditA1, {59, 163, 39, 21});
  EditA2 = MakeEdit(this, TPanelField::EditA2, {111, 163, 39, 21});
  EditB1 = MakeEdit(this, TPanelField::EditB1, {59, 189, 39, 21});
  EditB2 = MakeEdit(this, TPanelField::EditB2, {111, 189, 39, 21});
  EditC2 = MakeEdit(this, TPanelField::EditC2, {111, 215, 39, 21});
  Button1 = MakeButton(this, "Button1", {91, 13, 59, 27}, "Exit");
  StaticText1 = MakeStaticText(this, "StaticText1", {33, 163, 20, 20}, "A=", kText, kLeft);
  StaticText3 = MakeStaticText(this, "StaticText3", {33, 215, 20, 20}, "C=", kText, kLeft);
  StaticText4 = MakeStaticText(this, "StaticText4", {65, 137, 54, 20}, "Triangle", kText, kRight);
  StaticText5 = MakeStaticText(this, "StaticText5", {189, 137, 39, 20}, "Scale", kText, kRight);
  EditC1 = MakeEdit(this, TPanelField::EditC1, {59, 215, 39, 21});
  EditX1 = MakeEdit(this, TPanelField::EditX1, {182, 163, 40, 21});
  StaticText6 = MakeStaticText(this, "StaticText6", {33, 189, 20, 20}, "B=", kText, kLeft);
  EditX2 = MakeEdit(this, TPanelField::EditX2, {234, 163, 40, 21});
  EditY1 = MakeEdit(this, TPanelField::EditY1, {182, 189, 40, 21});
  EditY2 = MakeEdit(this, TPanelField::EditY2, {234, 189, 40, 21});
  StaticText2 = MakeStaticText(this, "StaticText2", {163, 163, 10, 20}, "x", kText, kLeft);
  StaticText7 = MakeStaticText(this, "StaticText7", {163, 189, 11, 20}, "y", kText, kLeft);
  StaticText8 =
      MakeStaticText(this, "StaticText8", {59, 52, 124, 20}, "NonLinear transform", kText, kRight);
  EditEq1 = MakeEdit(this, TPanelField::EditEq1, {59, 78, 215, 21});
  EditEq2 = MakeEdit(this, TPanelField::EditEq2, {59, 104, 215, 21});
  StaticText9 = MakeStaticText(this, "StaticText9", {13, 78, 41, 20}, "P' [1]=", kText, kLeft);
  StaticText10 = MakeStaticText(this, "StaticText10", {13, 104, 41, 20}, "P' [2]=", kText, kLeft);
  StaticText11 =
      MakeStaticText(this, "StaticText11", {183, 222, 11, 15}, "\u00a9", kCreditPixels, kRight);
  StaticText12 = MakeStaticText(this, "StaticText12", {196, 222, 74, 15}, "nltransform 2026",
                                kCreditPixels, kRight);

  Report = new QPlainTextEdit(this);
  Report->setObjectName(QStringLiteral("Report"));
  Report->setGeometry(kReportGeometry);
  Report->setReadOnly(true);
  Report->setPlaceholderText(
      QStringLiteral("Draw lists here what it finds wrong with the inputs."));
  // A click lets the user select and copy the text; Tab keeps to the layout's controls.
  Report->setFocusPolicy(Qt::ClickFocus);

  View = new TViewSection(this, kReportGeometry.left(), kClientHeight, kReportGeometry.width());
  View->Changed = [this] { Triangle(); };

  connect(Start_Button, &QPushButton::clicked, this, [this] { Triangle(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Exit(); });
  // Draw is the default button: Enter in any field runs it.
  Start_Button->setDefault(true);
  for (const TPanelFieldRow& row : kPanelFields) {
    connect(Field(row.Field), &QLineEdit::returnPressed, this, [this] { Triangle(); });
  }

  resize(kClientWidth, kClientHeight + TViewSection::kHeight + kViewMargin);
  move(100, 42);
  SetDraw2D();
  Explore_ = std::make_unique<TExploreHandlers>(*PlotWindow_, *this);
}

TControl_Panel::~TControl_Panel() {
  Draw2D = nullptr;
  Control_Panel = nullptr;
}

void TControl_Panel::SetDraw2D() {
  PlotWindow_ = std::make_unique<TDraw2DWindow>();
  Draw2D = &PlotWindow_->State();
  Draw2D->Window().Place(400, 40);
  Draw2D->Window().SetClientSize(500, 500);
  Draw2D->SetPicture(500, 500);
  Draw2D->ClearPicture(255, 255, 255);
  Draw2D->Window().SetCaption("Nonlinear Transform");
  Draw2D->Window().Show();
}

void TControl_Panel::Triangle() {
  const TViewOptions view = View->Options();
  TPanelTexts texts = ReadTexts();
  ApplyWindowOptions(texts, view);
  WriteTexts(texts);
  TDrawReport report;
  QString fault;
  try {
    ::Triangle(*Draw2D, texts, report, {}, view, {});
  } catch (const TFloatFault& error) {
    fault = QString::fromUtf8(error.what());
  }
  // What was drawn and found before a fault stays on show behind the error box.
  ShowReport(report);
  PlotWindow_->update();
  if (fault.isEmpty()) return;
  // A playback would draw, and fail, again and again behind the box.
  View->Stop();
  QMessageBox::critical(this, QStringLiteral("nltransform"), fault);
}

void TControl_Panel::Exit() {
  PlotWindow_->hide();
  QCoreApplication::exit(0);
}

TPanelTexts TControl_Panel::ReadTexts() const {
  TPanelTexts texts;
  for (const TPanelFieldRow& row : kPanelFields)
    texts[row.Field] = Field(row.Field)->text().toStdString();
  return texts;
}

void TControl_Panel::WriteTexts(const TPanelTexts& texts) {
  for (const TPanelFieldRow& row : kPanelFields) {
    const QString text = QString::fromStdString(texts[row.Field]);
    if (Field(row.Field)->text() != text) Field(row.Field)->setText(text);
  }
}

void TControl_Panel::ShowReport(const TDrawReport& report) {
  for (const TPanelFieldRow& row : kPanelFields) Field(row.Field)->setStyleSheet(QString());
  QStringList lines;
  for (const TReportItem& item : report.Items) {
    lines << QString::fromStdString(item.Text);
    if (QLineEdit* field = FieldNamed(item.Field)) field->setStyleSheet(kMarkedField);
  }
  Report->setPlainText(lines.join(QLatin1Char('\n')));
}

QLineEdit* TControl_Panel::Field(TPanelField field) const {
  const std::string_view name = PanelField(field).Control;
  return findChild<QLineEdit*>(QString::fromUtf8(name.data(), name.size()),
                               Qt::FindDirectChildrenOnly);
}

QLineEdit* TControl_Panel::FieldNamed(const std::string& name) const {
  for (const TPanelFieldRow& row : kPanelFields) {
    if (name == row.Control) return Field(row.Field);
  }
  return nullptr;
}
