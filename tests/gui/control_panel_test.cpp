// The control panel after start-up and through Draws: layout, texts, focus, picture and report.
#include "gui/control_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/panel_texts.h"
#include "canvas/bitmap.h"
#include "canvas/color.h"
#include "gui/draw2d_window.h"
#include "gui/view_section.h"
#include "gui/windows_app.h"
#include "modal_catcher.h"
#include "plot/draw2d.h"
#include "tests/support/pixels.h"

namespace {

constexpr TColorRef kWhite = RGBColor(255, 255, 255);
constexpr TColorRef kRed = RGBColor(255, 0, 0);
constexpr TColorRef kTriangleColor = RGBColor(0, 160, 160);
constexpr TColorRef kImageColor = RGBColor(160, 0, 160);

// The form's controls in declared order: kind, place in the client area, caption or text.
enum class TKind { Button, Edit, Static };
struct TControlRow {
  const char* Name;
  TKind Kind;
  QRect Place;
  const char* Text;  // nullptr for the credit line, whose text is the program's own
};

const TControlRow kLayout[] = {
    {"Start_Button", TKind::Button, {7, 13, 59, 27}, "Draw"},
    {"EditA1", TKind::Edit, {59, 163, 39, 21}, "0"},
    {"EditA2", TKind::Edit, {111, 163, 39, 21}, "0"},
    {"EditB1", TKind::Edit, {59, 189, 39, 21}, "4"},
    {"EditB2", TKind::Edit, {111, 189, 39, 21}, "1"},
    {"EditC2", TKind::Edit, {111, 215, 39, 21}, "4"},
    {"Button1", TKind::Button, {91, 13, 59, 27}, "Exit"},
    {"StaticText1", TKind::Static, {33, 163, 20, 20}, "A="},
    {"StaticText3", TKind::Static, {33, 215, 20, 20}, "C="},
    {"StaticText4", TKind::Static, {65, 137, 54, 20}, "Triangle"},
    {"StaticText5", TKind::Static, {189, 137, 39, 20}, "Scale"},
    {"EditC1", TKind::Edit, {59, 215, 39, 21}, "1"},
    {"EditX1", TKind::Edit, {182, 163, 40, 21}, "-3"},
    {"StaticText6", TKind::Static, {33, 189, 20, 20}, "B="},
    {"EditX2", TKind::Edit, {234, 163, 40, 21}, "20"},
    {"EditY1", TKind::Edit, {182, 189, 40, 21}, "-2"},
    {"EditY2", TKind::Edit, {234, 189, 40, 21}, "8"},
    {"StaticText2", TKind::Static, {163, 163, 10, 20}, "x"},
    {"StaticText7", TKind::Static, {163, 189, 11, 20}, "y"},
    {"StaticText8", TKind::Static, {59, 52, 124, 20}, "NonLinear transform"},
    {"EditEq1", TKind::Edit, {59, 78, 215, 21}, "P[1]^2-2*sqrt(P[2])+2"},
    {"EditEq2", TKind::Edit, {59, 104, 215, 21}, "sqrt(P[1])+P[1]*P[2]-1"},
    {"StaticText9", TKind::Static, {13, 78, 41, 20}, "P' [1]="},
    {"StaticText10", TKind::Static, {13, 104, 41, 20}, "P' [2]="},
    {"StaticText11", TKind::Static, {183, 222, 11, 15}, nullptr},
    {"StaticText12", TKind::Static, {196, 222, 74, 15}, nullptr},
};

// The Draw of the toolkit-free run on its own, for the picture and report the panel must show.
struct TCoreDraw {
  TBitmap Picture;
  QStringList Report;
  QStringList Fields;
};

TCoreDraw DrawWithoutWindows(const TPanelTexts& texts) {
  TDraw2D draw2d;
  draw2d.SetPicture(500, 500);
  draw2d.ClearPicture(255, 255, 255);
  TDrawReport report;
  Triangle(draw2d, texts, report);
  TCoreDraw result{draw2d.Picture(), {}, {}};
  for (const TReportItem& item : report.Items) {
    result.Report << QString::fromStdString(item.Text);
    result.Fields << QString::fromStdString(item.Field);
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

  // Replaces the field's text by typing, as a user would.
  void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  // Clicks Draw; returns what an error box said, if one was shown.
  TBoxSeen ClickDraw() {
    return AnswerMessageBox([this] { QTest::mouseClick(Panel->Start_Button, Qt::LeftButton); });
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
  // The layout's 286 x 314, and the View section below.
  EXPECT_EQ(Panel->width(), 286);
  EXPECT_EQ(Panel->View->y(), 314);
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

TEST_F(ControlPanelTest, HasTheLayoutsControlsInDeclaredOrder) {
  std::vector<QWidget*> controls;
  for (QObject* child : Panel->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child);
        widget && widget != Panel->Report && widget != Panel->View) {
      controls.push_back(widget);
    }
  }
  ASSERT_EQ(controls.size(), std::size(kLayout));
  const QRect client = Panel->rect();
  for (size_t i = 0; i < controls.size(); ++i) {
    const TControlRow& row = kLayout[i];
    QWidget* control = controls[i];
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(control->objectName(), row.Name);
    EXPECT_TRUE(client.contains(control->geometry()));
    switch (row.Kind) {
      case TKind::Button:
        ASSERT_TRUE(qobject_cast<QPushButton*>(control));
        EXPECT_EQ(qobject_cast<QPushButton*>(control)->text(), row.Text);
        EXPECT_EQ(control->geometry(), row.Place);
        break;
      case TKind::Edit:
        ASSERT_TRUE(qobject_cast<QLineEdit*>(control));
        EXPECT_EQ(qobject_cast<QLineEdit*>(control)->text(), row.Text);
        EXPECT_EQ(control->geometry(), row.Place);
        break;
      case TKind::Static:
        ASSERT_TRUE(qobject_cast<QLabel*>(control));
        if (row.Text != nullptr) {
          EXPECT_EQ(qobject_cast<QLabel*>(control)->text(), row.Text);
        }
        // A text wider than its place in the layout makes room, so that all of it shows.
        EXPECT_TRUE(control->geometry().contains(row.Place));
        EXPECT_GE(control->width(), control->sizeHint().width());
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
        break;
    }
    // Nothing covers another control, the report included.
    for (QWidget* other : controls) {
      if (other != control) {
        EXPECT_FALSE(control->geometry().intersects(other->geometry()))
            << other->objectName().toStdString();
      }
    }
    EXPECT_FALSE(control->geometry().intersects(Panel->Report->geometry()));
    EXPECT_FALSE(control->geometry().intersects(Panel->View->geometry()));
  }
  EXPECT_FALSE(qobject_cast<QLabel*>(controls[24])->text().isEmpty());
  EXPECT_TRUE(client.contains(Panel->Report->geometry()));
}

TEST_F(ControlPanelTest, TabMovesThroughButtonsAndFieldsInLayoutOrder) {
  Panel->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Panel.get()));
  Panel->Start_Button->setFocus();
  const QStringList expected = {
      "EditA1", "EditA2", "EditB1",    "EditB2",  "EditC2",      "Button1", "EditC1",      "EditX1",
      "EditX2", "EditY1", "EditY2",    "EditEq1", "EditEq2",     "labels",  "smooth",      "fit",
      "equal",  "grid",   "gridCount", "morph",   "morphSlider", "Play",    "Start_Button"};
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
  for (const TControlRow& row : kLayout) {
    if (row.Kind != TKind::Edit) continue;
    SCOPED_TRACE(row.Name);
    Draw2D->ClearPicture(255, 255, 255);
    const TBoxSeen box =
        AnswerMessageBox([&] { QTest::keyClick(Field(row.Name), Qt::Key_Return); });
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
    for (const TControlRow& row : kLayout) {
      if (row.Kind == TKind::Edit) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Marked(Field(row.Name)), expected.Fields.contains(row.Name));
      }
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

TEST_F(ControlPanelTest, ClosingThePanelOnlyHidesIt) {
  EXPECT_TRUE(Panel->close());
  EXPECT_FALSE(Panel->isVisible());
  EXPECT_TRUE(Plot().isVisible());
}

}  // namespace
