// The control panel after start-up and through Draws: layout, texts, focus, picture and report.
#include "gui/control_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/examples.h"
#include "app/panel_texts.h"
#include "canvas/bitmap.h"
#include "canvas/color.h"
#include "complex/complex_help.h"
#include "formula/formula_help.h"
#include "gui/draw2d_window.h"
#include "gui/panel_layout.h"
#include "gui/parameter_rows.h"
#include "gui/view_section.h"
#include "gui/windows_app.h"
#include "modal_catcher.h"
#include "plot/draw2d.h"
#include "tests/support/draw_alone.h"
#include "tests/support/pixels.h"

namespace {

constexpr TColorRef kWhite = RGBColor(255, 255, 255);
constexpr TColorRef kRed = RGBColor(255, 0, 0);
constexpr TColorRef kTriangleColor = RGBColor(0, 160, 160);
constexpr TColorRef kImageColor = RGBColor(160, 0, 160);

// The controls under P'[1] lie one formula's diagnosis lower than in the classic layout, those
// under P'[2] two.
constexpr int kBelowEq1 = 42;
constexpr int kBelowEq2 = 2 * kBelowEq1;

// The rows of the layout that are edit fields, by name.
std::vector<QString> EditNames() {
  std::vector<QString> names;
  for (const TLayoutRow& row : PanelLayout()) {
    if (row.Kind == TControlKind::Edit) names.push_back(QString::fromUtf8(row.Name));
  }
  return names;
}

// The slowest legal Draw: at the first points every evaluation of P'[1] is a power of 2^31 - 1
// steps, seconds each, so that uncancelled it would run for more than an hour.
struct TFieldText {
  const char* Field;
  const char* Slow;
  const char* Initial;
};
const TFieldText kSlowDraw[] = {
    {"EditA1", "1.0000001", "0"},
    {"EditB1", "1.00000015", "4"},
    {"EditC1", "1.0000002", "1"},
    {"EditEq1", "P[1]^2147483647", "P[1]^2-2*sqrt(P[2])+2"},
};

// The Draw of the toolkit-free run on its own, for the picture and report the panel must show.
struct TCoreDraw {
  TBitmap Picture;
  QStringList Report;
  QStringList Fields;
};

TCoreDraw DrawWithoutWindows(const TPanelTexts& texts) {
  const TDrawnAlone drawn = DrawAlone(texts);
  TCoreDraw result{drawn.Picture, {}, {}};
  for (const TReportItem& item : drawn.Report.Items) {
    result.Report << QString::fromStdString(item.Text);
    for (const TPanelField field : item.Fields) {
      const std::string_view name = PanelField(field).Control;
      result.Fields << QString::fromUtf8(name.data(), name.size());
    }
  }
  return result;
}

// Whether the field shows the red frame that marks it: its left border is red.
bool Marked(QLineEdit* field) {
  const QImage image = field->grab().toImage();
  const QColor border = image.pixelColor(0, image.height() / 2);
  return border.red() > 150 && border.green() < 80 && border.blue() < 80;
}

class ControlPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    // Every view option off, whatever an earlier test left.
    QSettings().remove(QStringLiteral("view"));
    Panel = StartWindows();
  }

  TDraw2DWindow& Plot() { return Panel->PlotWindow(); }
  const TBitmap& Picture() { return Plot().State().Picture(); }

  QLineEdit* Field(const char* name) { return Panel->findChild<QLineEdit*>(name); }
  QLineEdit* Field(const QString& name) { return Panel->findChild<QLineEdit*>(name); }

  // Replaces the field's text by typing, as a user would.
  void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  // Lets the event loop run until the Draw under way has been shown. The bound is a guard
  // against a run that never ends, not a measurement.
  void WaitForDraw() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Panel->Drawing(); }, 120000));
  }

  // Clicks Draw and waits for the run's end; returns what an error box said, if one was shown.
  TBoxSeen ClickDraw() {
    return AnswerMessageBox([this] {
      QTest::mouseClick(Panel->Start_Button, Qt::LeftButton);
      WaitForDraw();
    });
  }

  // Types the slow Draw's texts, or the initial texts back, into the fields.
  void TypeSlowDraw(bool slow) {
    for (const TFieldText& row : kSlowDraw) Type(Field(row.Field), slow ? row.Slow : row.Initial);
  }

  // Starts the slow Draw and waits until its progress shows it inside the first point's power.
  void StartSlowDraw() {
    TypeSlowDraw(true);
    QTest::mouseClick(Panel->Start_Button, Qt::LeftButton);
    EXPECT_TRUE(Panel->Drawing());
    EXPECT_EQ(Panel->Start_Button->text(), "Cancel");
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Panel->Report->toPlainText().startsWith("Draw: tracing edge 1 of 3, 0%"); },
        120000))
        << Panel->Report->toPlainText().toStdString();
  }

  QStringList ReportLines() {
    const QString text = Panel->Report->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  }

  std::unique_ptr<TControl_Panel> Panel;
};

TEST_F(ControlPanelTest, StartsWithBothWindowsPlacedAndCaptioned) {
  EXPECT_TRUE(Panel->isVisible());
  EXPECT_EQ(Panel->windowTitle(), "Control panel");
  EXPECT_EQ(Panel->pos(), QPoint(100, 42));
  // The layout's 286 x 314 with the formulas' diagnosis, and the View section below.
  EXPECT_EQ(Panel->width(), 286);
  EXPECT_EQ(Panel->View->y(), 314 + kBelowEq2);
  EXPECT_TRUE(Panel->rect().contains(Panel->View->geometry()));

  EXPECT_TRUE(Plot().isVisible());
  EXPECT_EQ(Plot().windowTitle(), "Nonlinear Transform");
  EXPECT_EQ(Plot().pos(), QPoint(400, 40));
  EXPECT_EQ(Plot().size(), QSize(500, 500));
  EXPECT_EQ(Draw2D, &Plot().State());
  EXPECT_EQ(Control_Panel, Panel.get());
}

TEST_F(ControlPanelTest, StartsWithAnEntirelyWhitePicture) {
  ASSERT_EQ(Picture().Width(), 500);
  ASSERT_EQ(Picture().Height(), 500);
  EXPECT_EQ(CountPixels(Picture(), kWhite), 500 * 500);
  const QImage shown = Plot().grab().toImage();
  EXPECT_EQ(shown.size(), QSize(500, 500));
  int white = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) white += shown.pixel(x, y) == qRgb(255, 255, 255);
  }
  EXPECT_EQ(white, 500 * 500);
}

TEST_F(ControlPanelTest, HasTheLayoutsControlsInItsOrder) {
  std::vector<QWidget*> controls;
  for (QObject* child : Panel->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
      controls.push_back(widget);
    }
  }
  const std::span<const TLayoutRow> layout = PanelLayout();
  ASSERT_EQ(controls.size(), layout.size());
  EXPECT_EQ(EditNames().size(), kPanelFieldCount);
  const QRect client = Panel->rect();
  for (size_t i = 0; i < controls.size(); ++i) {
    const TLayoutRow& row = layout[i];
    QWidget* control = controls[i];
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(control->objectName(), row.Name);
    // The report's buttons have no room until there are some.
    if (row.Kind != TControlKind::Actions) {
      EXPECT_TRUE(client.contains(control->geometry()));
    }
    switch (row.Kind) {
      case TControlKind::Button:
        ASSERT_TRUE(qobject_cast<QPushButton*>(control));
        EXPECT_EQ(qobject_cast<QPushButton*>(control)->text(), row.Caption);
        EXPECT_EQ(control->geometry(), row.Place);
        break;
      case TControlKind::Suggestion:
        ASSERT_TRUE(qobject_cast<QPushButton*>(control));
        EXPECT_TRUE(qobject_cast<QPushButton*>(control)->isHidden());
        EXPECT_EQ(control->geometry(), row.Place);
        break;
      case TControlKind::Edit: {
        ASSERT_TRUE(qobject_cast<QLineEdit*>(control));
        const auto field =
            std::find_if(kPanelFields.begin(), kPanelFields.end(),
                         [&](const TPanelFieldRow& f) { return f.Control == row.Name; });
        ASSERT_NE(field, kPanelFields.end());
        EXPECT_EQ(qobject_cast<QLineEdit*>(control)->text().toStdString(), field->Initial);
        EXPECT_EQ(control->geometry(), row.Place);
        break;
      }
      case TControlKind::Heading:
      case TControlKind::FieldLabel:
      case TControlKind::Credit:
        ASSERT_TRUE(qobject_cast<QLabel*>(control));
        EXPECT_EQ(qobject_cast<QLabel*>(control)->text(), row.Caption);
        // A text wider than its place in the layout makes room, so that all of it shows.
        EXPECT_TRUE(control->geometry().contains(row.Place));
        EXPECT_GE(control->width(), control->sizeHint().width());
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
        break;
      case TControlKind::Diagnosis:
        ASSERT_TRUE(qobject_cast<QLabel*>(control));
        EXPECT_TRUE(qobject_cast<QLabel*>(control)->text().isEmpty());
        EXPECT_EQ(control->geometry(), row.Place);
        break;
      case TControlKind::Report: EXPECT_EQ(control, Panel->Report); break;
      case TControlKind::Actions:
        EXPECT_EQ(control, Panel->ReportActions);
        EXPECT_TRUE(control->isHidden());
        break;
      case TControlKind::View: EXPECT_EQ(control, Panel->View); break;
      case TControlKind::ModeChoice:
        EXPECT_EQ(control, Panel->ModeBox);
        EXPECT_EQ(Panel->ModeBox->count(), 2);
        EXPECT_EQ(Panel->ModeBox->currentText(), "Two real formulas");
        EXPECT_EQ(control->geometry(), row.Place);
        break;
      case TControlKind::ComplexEdit:
        EXPECT_EQ(control, Panel->EditF);
        EXPECT_EQ(Panel->EditF->text(), "z^2");
        EXPECT_TRUE(control->isHidden());
        EXPECT_EQ(control->geometry(), row.Place);
        break;
      case TControlKind::Parameters:
        // The initial formulas use no parameter: no row, and no room.
        EXPECT_EQ(control, Panel->Parameters);
        EXPECT_EQ(control->height(), 0);
        break;
      case TControlKind::Menu:
        ASSERT_TRUE(qobject_cast<QToolButton*>(control));
        EXPECT_EQ(qobject_cast<QToolButton*>(control)->text(), row.Caption);
        EXPECT_EQ(control->geometry(), row.Place);
        EXPECT_FALSE(qobject_cast<QToolButton*>(control)->menu()->isEmpty());
        break;
    }
    // Nothing covers another control shown, the report and the View section included; the
    // complex mode's field stands where P'[1]'s does, hidden.
    for (QWidget* other : controls) {
      if (other != control && !other->isHidden() && !control->isHidden()) {
        EXPECT_FALSE(control->geometry().intersects(other->geometry()))
            << other->objectName().toStdString();
      }
    }
  }
  // Under each formula field, its diagnosis, then the button of its suggestion.
  EXPECT_EQ(Panel->DiagnosisEq1->geometry(), QRect(59, 100, 215, 24));
  EXPECT_EQ(Panel->UseEq2->geometry(), QRect(59, 104 + kBelowEq1 + 47, 215, 16));
  // The strip of the File and Examples menus under the View section.
  EXPECT_EQ(Panel->FileButton->geometry(), QRect(7, 500, 70, 22));
}

TEST_F(ControlPanelTest, TabMovesThroughButtonsAndFieldsInLayoutOrder) {
  Panel->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Panel.get()));
  Panel->Start_Button->setFocus();
  const QStringList expected = {
      "EditA1",      "EditA2",  "EditB1",     "EditB2",     "EditC2",         "Button1",
      "ModeBox",     "EditC1",  "EditX1",     "EditX2",     "EditY1",         "EditY2",
      "EditEq1",     "EditEq2", "HelpButton", "labels",     "smooth",         "fit",
      "equal",       "fill",    "grid",       "gridCount",  "axes",           "morph",
      "morphSlider", "Play",    "PlayMenu",   "FileButton", "ExamplesButton", "Start_Button"};
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(ControlPanelTest, DrawPaintsTheDefaultPicture) {
  EXPECT_FALSE(ClickDraw().Shown);

  // The x axis along row 400 and the y axis along column 65, in red.
  EXPECT_EQ(Picture().Pixel(300, 400), kRed);
  EXPECT_EQ(Picture().Pixel(65, 100), kRed);
  // The middle of side B-C, (152, 350) to (87, 200).
  EXPECT_TRUE(ColorNear(Picture(), 119, 275, kTriangleColor, 1));
  // The images of A (2, -1) and B (16, 5), where the traced edges begin and turn.
  EXPECT_TRUE(ColorNear(Picture(), 109, 450, kImageColor, 1));
  EXPECT_TRUE(ColorNear(Picture(), 413, 150, kImageColor, 1));
  EXPECT_GT(CountPixels(Picture(), kTriangleColor), 500);
  EXPECT_GT(CountPixels(Picture(), kImageColor), 1000);

  EXPECT_EQ(Picture(), DrawWithoutWindows(TPanelTexts{}).Picture);
  EXPECT_TRUE(ReportLines().isEmpty());
}

TEST_F(ControlPanelTest, ShowsTheDrawnPicturePixelForPixel) {
  ClickDraw();
  const QImage shown = Plot().grab().toImage().convertToFormat(QImage::Format_RGB888);
  ASSERT_EQ(shown.size(), QSize(500, 500));
  int differences = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 500; ++x) {
      const QRgb pixel = shown.pixel(x, y);
      const TColorRef color = RGBColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
      differences += color != Picture().Pixel(x, y);
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST_F(ControlPanelTest, EnterInAnyFieldRunsDraw) {
  const TBitmap expected = DrawWithoutWindows(TPanelTexts{}).Picture;
  for (const QString& name : EditNames()) {
    SCOPED_TRACE(name.toStdString());
    Draw2D->ClearPicture(255, 255, 255);
    const TBoxSeen box = AnswerMessageBox([&] {
      QTest::keyClick(Field(name), Qt::Key_Return);
      WaitForDraw();
    });
    EXPECT_FALSE(box.Shown);
    EXPECT_EQ(Picture(), expected);
  }
}

TEST_F(ControlPanelTest, EqualWindowBoundsShowTheDivisionByZeroAndTheNextDrawWorks) {
  ClickDraw();
  Type(Panel->EditX2, "-3");
  const TBoxSeen box = ClickDraw();
  EXPECT_TRUE(box.Shown);
  EXPECT_TRUE(box.Critical);
  EXPECT_EQ(box.Text, "Floating point division by zero");
  EXPECT_EQ(CountPixels(Picture(), kWhite), 500 * 500);

  Type(Panel->EditX2, "20");
  EXPECT_FALSE(ClickDraw().Shown);
  EXPECT_EQ(Picture(), DrawWithoutWindows(TPanelTexts{}).Picture);
}

TEST_F(ControlPanelTest, ReportNamesWhatWentWrongAndMarksTheField) {
  struct TCase {
    const char* Field;
    const char* Text;
  };
  const TCase cases[] = {
      {"EditEq1", "P[1]^^2"},       // does not compile
      {"EditEq2", "P[2]^^2"},       // does not compile, and holds P'[1] back
      {"EditEq2", "sqrt(P[1]-3)"},  // no value at some points
      {"EditA2", "0,5"},            // not a well-formed number
      {"EditY1", "1e999"},          // out of range
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Field);
    QLineEdit* field = Field(test.Field);
    const QString initial = field->text();
    const QFont font = field->font();
    Type(field, test.Text);
    TCoreDraw expected = DrawWithoutWindows(Panel->ReadTexts());
    ASSERT_FALSE(expected.Report.isEmpty());
    ASSERT_TRUE(expected.Fields.contains(test.Field));

    EXPECT_FALSE(ClickDraw().Shown);
    EXPECT_EQ(ReportLines(), expected.Report);
    EXPECT_EQ(Picture(), expected.Picture);
    for (const QString& name : EditNames()) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_EQ(Marked(Field(name)), expected.Fields.contains(name));
    }

    // A clean Draw clears the report and the mark, and the field looks as before.
    Type(field, initial);
    EXPECT_FALSE(ClickDraw().Shown);
    EXPECT_TRUE(ReportLines().isEmpty());
    EXPECT_FALSE(Marked(field));
    EXPECT_EQ(field->font(), font);
    EXPECT_EQ(QFontInfo(field->font()).pixelSize(), QFontInfo(font).pixelSize());
  }
}

TEST_F(ControlPanelTest, CancelStopsALongDrawAndTheNextDrawPaintsTheDefaultPicture) {
  StartSlowDraw();
  // The windows answer while the run goes on.
  EXPECT_FALSE(Plot().grab().isNull());

  const TBoxSeen box = ClickDraw();  // the button reads "Cancel"
  EXPECT_FALSE(box.Shown);
  EXPECT_EQ(ReportLines(), QStringList{"Draw cancelled while tracing edge 1 of 3, at T=0"});
  EXPECT_EQ(Panel->Start_Button->text(), "Draw");
  // The picture keeps what was drawn: the axes and the triangle, no image yet.
  EXPECT_GT(CountPixels(Picture(), kTriangleColor), 0);
  EXPECT_EQ(CountPixels(Picture(), kImageColor), 0);

  TypeSlowDraw(false);
  EXPECT_FALSE(ClickDraw().Shown);
  EXPECT_EQ(Picture(), DrawWithoutWindows(TPanelTexts{}).Picture);
  EXPECT_TRUE(ReportLines().isEmpty());
}

TEST_F(ControlPanelTest, EscapeInEitherWindowCancelsTheDraw) {
  for (QWidget* window : {static_cast<QWidget*>(Panel.get()), static_cast<QWidget*>(&Plot())}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    StartSlowDraw();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    WaitForDraw();
    EXPECT_EQ(ReportLines(), QStringList{"Draw cancelled while tracing edge 1 of 3, at T=0"});
  }
}

TEST_F(ControlPanelTest, DrawDuringARunStartsAgainWithTheCurrentTexts) {
  StartSlowDraw();
  TypeSlowDraw(false);
  const TBoxSeen box = AnswerMessageBox([this] {
    QTest::keyClick(Field("EditEq1"), Qt::Key_Return);
    WaitForDraw();
  });
  EXPECT_FALSE(box.Shown);
  // The first run's end is not shown: only the second one's picture and report.
  EXPECT_EQ(Picture(), DrawWithoutWindows(TPanelTexts{}).Picture);
  EXPECT_TRUE(ReportLines().isEmpty());
}

TEST_F(ControlPanelTest, AFaultShowsItsCauseAndFramesTheFieldsConcerned) {
  struct TCase {
    std::vector<std::pair<const char*, const char*>> Typed;
    const char* Box;
    const char* Cause;
    QStringList Framed;
  };
  const TCase cases[] = {
      {{{"EditX2", "-3"}},
       "Floating point division by zero",
       "x min and x max are equal: the window has no width",
       {"EditX1", "EditX2"}},
      {{{"EditY1", "8"}, {"EditY2", "-2"}},
       "Floating point division by zero",
       "y max is less than y min: the window is upside down",
       {"EditY1", "EditY2"}},
      {{{"EditEq1", "EXP(T*1000)"}},
       "Floating point overflow",
       "P'[1] overflows on edge AB at T = 0.71",
       {"EditEq1"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Cause);
    QStringList initial;
    for (const auto& [name, text] : c.Typed) {
      initial << Field(name)->text();
      Type(Field(name), text);
    }
    const TBoxSeen box = ClickDraw();
    EXPECT_TRUE(box.Shown);
    EXPECT_EQ(box.Text, c.Box);  // the fault's own text
    ASSERT_FALSE(ReportLines().isEmpty());
    EXPECT_EQ(ReportLines().back(), c.Cause);
    for (const QString& name : EditNames()) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_EQ(Marked(Field(name)), c.Framed.contains(name));
    }
    for (qsizetype i = 0; i < initial.size(); ++i) Type(Field(c.Typed[i].first), initial[i]);
  }
}

// Before each Draw the diagnosis shows under its formula, the place concerned is selected with
// the cursor before it, and the field with an error takes the focus; the picture is the run's.
TEST_F(ControlPanelTest, TheDiagnosisShowsUnderItsFormulaAndMarksTheColumn) {
  Panel->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Panel.get()));
  struct TCase {
    const char* Field;
    const char* Text;
    int Column;  // 0 when nothing is marked
    QString Selected;
    QString Shown;
    QString Use;  // empty when the button is hidden
    bool Focused;
  };
  const TCase cases[] = {
      {"EditEq2", "P[1]^2 - P[2]^2", 7, " ", "column 7: blanks are not allowed in a formula",
       "Use: P[1]^2-P[2]^2", true},
      {"EditEq1", "2P[1]*P[2]", 2, "P",
       "column 2: '2' is followed by 'P' with no operator; write 2*P[1]", "Use: 2*P[1]*P[2]", true},
      // A note marks nothing: the cursor stays where the typing left it.
      {"EditEq1", "r*cos(t)", 0, "",
       "column 1: R is a parameter: set it below\ncolumn 7: T runs from 0 to 1 along each edge", "",
       false},
      {"EditEq2", "P[1]*T", 0, "", "column 6: T runs from 0 to 1 along each edge", "", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    QLineEdit* field = Field(c.Field);
    const bool first = QString(c.Field) == "EditEq1";
    QLabel* diagnosis = first ? Panel->DiagnosisEq1 : Panel->DiagnosisEq2;
    QPushButton* use = first ? Panel->UseEq1 : Panel->UseEq2;
    const QString initial = field->text();
    Type(field, c.Text);
    Panel->Start_Button->setFocus();
    ClickDraw();
    EXPECT_EQ(diagnosis->text(), c.Shown);
    EXPECT_EQ(field->cursorPosition(), c.Column > 0 ? c.Column - 1 : field->text().size());
    EXPECT_EQ(field->selectionStart(), c.Column - 1);  // -1 for no selection
    EXPECT_EQ(field->selectedText(), c.Selected);
    EXPECT_EQ(use->isVisible(), !c.Use.isEmpty());
    if (!c.Use.isEmpty()) {
      EXPECT_EQ(use->text(), c.Use);
    }
    EXPECT_EQ(QApplication::focusWidget() == field, c.Focused);
    EXPECT_EQ(Picture(), DrawWithoutWindows(Panel->ReadTexts()).Picture);

    // A formula with nothing to say clears its diagnosis.
    Type(field, initial);
    ClickDraw();
    EXPECT_EQ(diagnosis->text(), "");
    EXPECT_FALSE(use->isVisible());
  }
}

TEST_F(ControlPanelTest, OneClickOnTheSuggestionPutsItInAndDraws) {
  Type(Panel->EditEq2, "P[1]^2 - P[2]^2");
  ClickDraw();
  ASSERT_TRUE(Panel->UseEq2->isVisible());
  EXPECT_EQ(CountPixels(Picture(), kImageColor), 0);  // P'[2] does not compile: no images

  const TBoxSeen box = AnswerMessageBox([this] {
    QTest::mouseClick(Panel->UseEq2, Qt::LeftButton);
    WaitForDraw();
  });
  EXPECT_FALSE(box.Shown);
  EXPECT_EQ(Panel->EditEq2->text(), "P[1]^2-P[2]^2");
  TPanelTexts texts;
  texts[TPanelField::EditEq2] = "P[1]^2-P[2]^2";
  EXPECT_EQ(Picture(), DrawWithoutWindows(texts).Picture);
  EXPECT_GT(CountPixels(Picture(), kImageColor), 0);
  EXPECT_TRUE(ReportLines().isEmpty());
  EXPECT_EQ(Panel->DiagnosisEq2->text(), "");
  EXPECT_FALSE(Panel->UseEq2->isVisible());
}

TEST_F(ControlPanelTest, TheComplexModeShowsFAndKeepsTheRealFormulas) {
  const QString eq1 = Panel->EditEq1->text();
  const auto choose = [this](int mode) {
    Panel->ModeBox->setCurrentIndex(mode);
    emit Panel->ModeBox->activated(mode);
    WaitForDraw();
  };
  choose(1);
  EXPECT_TRUE(Panel->EditF->isVisible());
  EXPECT_TRUE(Panel->StaticTextF->isVisible());
  EXPECT_FALSE(Panel->EditEq1->isVisible());
  EXPECT_FALSE(Panel->EditEq2->isVisible());
  EXPECT_FALSE(Panel->StaticText9->isVisible());

  Type(Panel->EditF, "2z");
  ClickDraw();
  // f's diagnosis in P'[1]'s place, with its mend; nothing maps the points.
  EXPECT_TRUE(Panel->DiagnosisEq1->text().contains("an operator is missing before 'z'"))
      << Panel->DiagnosisEq1->text().toStdString();
  ASSERT_TRUE(Panel->UseEq1->isVisible());
  EXPECT_EQ(CountPixels(Picture(), kImageColor), 0);
  QTest::mouseClick(Panel->UseEq1, Qt::LeftButton);
  WaitForDraw();
  EXPECT_EQ(Panel->EditF->text(), "2*z");

  TPanelTexts texts;
  texts.ComplexMode = true;
  texts.ComplexFormula = "2*z";
  EXPECT_EQ(Picture(), DrawWithoutWindows(texts).Picture);
  EXPECT_GT(CountPixels(Picture(), kImageColor), 0);
  EXPECT_TRUE(ReportLines().isEmpty()) << ReportLines().join('\n').toStdString();
  EXPECT_TRUE(Panel->Lesson().Texts.ComplexMode);
  EXPECT_EQ(Panel->Lesson().Texts.ComplexFormula, "2*z");

  // Back to the real formulas: their texts as they were, f's kept for the next switch.
  choose(0);
  EXPECT_TRUE(Panel->EditEq1->isVisible());
  EXPECT_FALSE(Panel->EditF->isVisible());
  EXPECT_EQ(Panel->EditEq1->text(), eq1);
  EXPECT_EQ(Panel->EditF->text(), "2*z");
  EXPECT_EQ(Picture(), DrawWithoutWindows(TPanelTexts{}).Picture);

  // An example brings its complex form; one without shows the real formulas.
  choose(1);
  Panel->UseExample(*FindExample("cube"));
  WaitForDraw();
  EXPECT_EQ(Panel->EditF->text(), "z^3");
  EXPECT_TRUE(Panel->EditF->isVisible());
  Panel->UseExample(*FindExample("shear"));
  WaitForDraw();
  EXPECT_FALSE(Panel->EditF->isVisible());
  EXPECT_EQ(Panel->EditF->text(), "z^3");
  // Undo goes back to the cube in the complex mode.
  Panel->UndoAction->trigger();
  WaitForDraw();
  EXPECT_TRUE(Panel->EditF->isVisible());
}

TEST_F(ControlPanelTest, TheHelpButtonOpensTheCheatSheetBesideThePanel) {
  QTest::mouseClick(Panel->HelpButton, Qt::LeftButton);
  const QList<QDialog*> dialogs = Panel->findChildren<QDialog*>("FormulaHelp");
  ASSERT_EQ(dialogs.size(), 1);
  QDialog* help = dialogs.front();
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());  // the formulas can be typed while it is open
  auto* text = help->findChild<QPlainTextEdit*>("FormulaHelpText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->toPlainText().toStdString(), FormulaHelpText() + "\n" + ComplexHelpText());

  // Closed and asked for again, the same sheet comes back.
  help->close();
  QTest::mouseClick(Panel->HelpButton, Qt::LeftButton);
  EXPECT_EQ(Panel->findChildren<QDialog*>("FormulaHelp").size(), 1);
  EXPECT_TRUE(help->isVisible());
}

TEST_F(ControlPanelTest, ClosingThePanelOnlyHidesIt) {
  EXPECT_TRUE(Panel->close());
  EXPECT_FALSE(Panel->isVisible());
  EXPECT_TRUE(Plot().isVisible());
}

// The report's buttons under it, one per mend it offers.
QList<QPushButton*> ReportButtons(const TControl_Panel& panel) {
  QList<QPushButton*> shown;
  for (QPushButton* button : panel.ReportActions->findChildren<QPushButton*>()) {
    if (button->isVisibleTo(panel.ReportActions)) shown << button;
  }
  return shown;
}

// Each control of the layout is at its place in the layout table.
void ExpectLayoutPlaces(const TControl_Panel& panel) {
  for (const TLayoutRow& row : PanelLayout()) {
    SCOPED_TRACE(row.Name);
    const auto* control = panel.findChild<QWidget*>(row.Name, Qt::FindDirectChildrenOnly);
    ASSERT_NE(control, nullptr);
    const bool text = row.Kind == TControlKind::Heading || row.Kind == TControlKind::FieldLabel ||
                      row.Kind == TControlKind::Credit;
    if (text) {
      EXPECT_TRUE(control->geometry().contains(row.Place));
    } else {
      EXPECT_EQ(control->geometry(), row.Place);
    }
  }
}

// A number with a decimal comma is read up to the comma, as ever, and the report offers the
// number meant with one click, which puts it in and draws.
TEST_F(ControlPanelTest, ADecimalCommaInANumberFieldOffersTheNumberMeant) {
  Type(Panel->EditB2, "1,25");
  ClickDraw();
  EXPECT_EQ(ReportLines(), QStringList{"B y: '1,25' uses a decimal comma; read as 1. Write 1.25"});
  EXPECT_TRUE(Marked(Panel->EditB2));
  const QList<QPushButton*> buttons = ReportButtons(*Panel);
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons.front()->text(), "Use: 1.25");
  EXPECT_TRUE(Panel->ReportActions->isVisible());
  // The button sits under the report and the View section moves down to make room for it.
  EXPECT_GT(Panel->ReportActions->geometry().top(), Panel->Report->geometry().bottom());
  EXPECT_GT(Panel->View->geometry().top(), Panel->ReportActions->geometry().bottom());
  EXPECT_TRUE(Panel->rect().contains(Panel->FileButton->geometry()));

  const TBoxSeen box = AnswerMessageBox([&] {
    QTest::mouseClick(buttons.front(), Qt::LeftButton);
    WaitForDraw();
  });
  EXPECT_FALSE(box.Shown);
  EXPECT_EQ(Panel->EditB2->text(), "1.25");
  EXPECT_EQ(Plot().State().PointB.y, 1.25);
  EXPECT_TRUE(ReportLines().isEmpty());
  EXPECT_FALSE(Panel->ReportActions->isVisible());
  ExpectLayoutPlaces(*Panel);
  EXPECT_EQ(Panel->height(), GrownHeight({}));
}

// A classic line across a pole is named in the report, which offers Smooth with one click.
TEST_F(ControlPanelTest, ALineAcrossAPoleOffersSmoothWhichBreaksIt) {
  Type(Panel->EditA1, "-1.13");
  Type(Panel->EditA2, "0.5");
  Type(Panel->EditEq1, "1/P[1]");
  Type(Panel->EditEq2, "P[2]");
  ClickDraw();
  EXPECT_EQ(ReportLines(),
            QStringList({"the image of edge AB jumps at T \u2248 0.2203 (a pole?); Smooth breaks "
                         "the line there",
                         "the image of edge AC jumps at T \u2248 0.5305 (a pole?); Smooth breaks "
                         "the line there"}));
  // One button for both lines.
  const QList<QPushButton*> buttons = ReportButtons(*Panel);
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons.front()->text(), "Turn Smooth on");
  EXPECT_FALSE(Panel->View->Options().Smooth);

  QTest::mouseClick(buttons.front(), Qt::LeftButton);
  WaitForDraw();
  EXPECT_TRUE(Panel->View->Options().Smooth);
  EXPECT_TRUE(ReportLines().isEmpty());
  EXPECT_TRUE(ReportButtons(*Panel).isEmpty());
}

// The panel made wider widens the formula fields, their diagnoses, the report and the View
// section; a diagnosis longer than two lines shows whole and pushes what lies below it down.
// Back at the layout's width with a short diagnosis, every control is at its place again.
TEST_F(ControlPanelTest, ThePanelFitsItsContent) {
  const QRect field = Panel->EditEq1->geometry();
  const QRect help = Panel->HelpButton->geometry();
  const QRect triangle = Panel->EditA1->geometry();
  Panel->resize(kClientWidth + 200, Panel->height());
  EXPECT_EQ(Panel->EditEq1->geometry(), field.adjusted(0, 0, 200, 0));
  EXPECT_EQ(Panel->EditEq2->width(), field.width() + 200);
  EXPECT_EQ(Panel->DiagnosisEq1->width(), field.width() + 200);
  EXPECT_EQ(Panel->Report->width(), kReportGeometry.width() + 200);
  EXPECT_EQ(Panel->View->width(), kReportGeometry.width() + 200);
  EXPECT_EQ(Panel->HelpButton->geometry(), help.translated(200, 0));
  EXPECT_EQ(Panel->EditA1->geometry(), triangle);
  // The swirl's formulas, the longest of the examples, show whole.
  Panel->ExamplesButton->menu()->actions().back()->trigger();
  WaitForDraw();
  for (QLineEdit* formula : {Panel->EditEq1, Panel->EditEq2}) {
    EXPECT_LE(formula->fontMetrics().horizontalAdvance(formula->text()) + 8, formula->width())
        << formula->text().toStdString();
  }

  // A diagnosis that needs more than two lines at the layout's width.
  Panel->resize(kClientWidth, Panel->height());
  Type(Panel->EditEq1, "ROOT(P[1])+P[2]");
  ClickDraw();
  const QString diagnosis = Panel->DiagnosisEq1->text();
  ASSERT_TRUE(diagnosis.contains("TAN and FA")) << diagnosis.toStdString();
  const int needed = Panel->DiagnosisEq1->heightForWidth(Panel->DiagnosisEq1->width());
  EXPECT_GT(needed, kDiagnosisHeight);
  EXPECT_GE(Panel->DiagnosisEq1->height(), needed);
  const int extra = Panel->DiagnosisEq1->height() - kDiagnosisHeight;
  EXPECT_EQ(Panel->UseEq1->geometry().top(), 125 + extra);
  EXPECT_EQ(Panel->EditEq2->geometry().top(), 146 + extra);
  EXPECT_EQ(Panel->FileButton->geometry().top(), 500 + extra);
  EXPECT_GE(Panel->height(), GrownHeight({}) + extra);
  EXPECT_TRUE(Panel->rect().contains(Panel->FileButton->geometry()));

  Type(Panel->EditEq1, "P[1]");
  ClickDraw();
  ExpectLayoutPlaces(*Panel);
  EXPECT_EQ(Panel->height(), GrownHeight({}));
}

}  // namespace
