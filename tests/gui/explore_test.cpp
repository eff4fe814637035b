// Exploring with the mouse and the View section: each change is in the fields and in the Draw.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "app/format_number.h"
#include "app/text_to_number.h"
#include "app/view_window.h"
#include "canvas/color.h"
#include "gui/control_panel.h"
#include "gui/draw2d_window.h"
#include "gui/explore_handlers.h"
#include "gui/view_section.h"
#include "gui/windows_app.h"
#include "modal_catcher.h"
#include "tests/support/pixels.h"
#include "view/curve_sampler.h"
#include "view/view_picture.h"
#include "windows_fixture.h"

namespace {

class ExploreTest : public TWindowsTest {
 protected:
  void SetUp() override { StartWith(true); }

  std::string Text(TPanelField field) { return Panel->ReadTexts()[field]; }
  // The fields as numbers, and the window the last Draw used.
  double Number(TPanelField field) { return TextToNumber(Text(field)); }
  TPixelMapping Mapping() { return TPixelMapping::Of(State()); }

  QAction* Action(const char* text) {
    for (QAction* action : Plot().actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }
};

TEST_F(ExploreTest, DraggingAVertexSetsItsFieldsAndDrawsAtEveryMove) {
  // B = (4, 1) is at pixel (152, 350) of the default window.
  ASSERT_EQ(State().PixelX(4), 152);
  ASSERT_EQ(State().PixelY(1), 350);
  const TPixelMapping before = Mapping();
  QTest::mouseMove(&Plot(), QPoint(156, 346));  // 5.7 px away
  EXPECT_EQ(Plot().cursor().shape(), Qt::OpenHandCursor);
  QTest::mousePress(&Plot(), Qt::LeftButton, {}, QPoint(156, 346));
  for (const QPoint to : {QPoint(200, 150), QPoint(20, 480), QPoint(301, 2)}) {
    SCOPED_TRACE(testing::Message() << to.x() << ", " << to.y());
    QTest::mouseMove(&Plot(), to);
    WaitForDraw();
    // The field holds the shortest decimal within half a pixel of the centre of the pixel under
    // the pointer ...
    const double x = before.PlaneX(to.x()), y = before.PlaneY(to.y());
    EXPECT_EQ(Text(TPanelField::EditB1), FormatWithinPixel(x, 1 / before.ScaleX));
    EXPECT_EQ(Text(TPanelField::EditB2), FormatWithinPixel(y, 1 / before.ScaleY));
    // ... and the Draw has run with it: B is drawn on that pixel.
    EXPECT_EQ(State().PixelX(State().PointB.x), to.x());
    EXPECT_EQ(State().PixelY(State().PointB.y), to.y());
  }
  QTest::mouseRelease(&Plot(), Qt::LeftButton, {}, QPoint(301, 2));
  // Released, the pointer moves without dragging.
  const std::string kept = Text(TPanelField::EditB1);
  QTest::mouseMove(&Plot(), QPoint(400, 400));
  EXPECT_EQ(Text(TPanelField::EditB1), kept);
  EXPECT_NE(Plot().cursor().shape(), Qt::OpenHandCursor);
  EXPECT_EQ(Text(TPanelField::EditA1), "0");
  EXPECT_EQ(Text(TPanelField::EditX1), "-3");

  // A release the window never sees (an error box took it) ends the drag at the next move.
  QTest::mousePress(&Plot(), Qt::LeftButton, {}, QPoint(301, 2));
  QMouseEvent unpressed(QEvent::MouseMove, QPointF(250, 250), Plot().mapToGlobal(QPointF(250, 250)),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&Plot(), &unpressed);
  EXPECT_EQ(Text(TPanelField::EditB1), kept);
}

// With fit on, the window stays as it was while a vertex is dragged, so the vertex stays under the
// pointer, and is fitted once when the drag ends.
TEST_F(ExploreTest, WithFitTheWindowStaysDuringADragAndIsFittedOnceAtItsEnd) {
  Panel->View->Check("fit")->setChecked(true);
  WaitForDraw();
  const TPixelMapping pressed = Mapping();
  const QPoint b(State().PixelX(State().PointB.x), State().PixelY(State().PointB.y));
  QTest::mousePress(&Plot(), Qt::LeftButton, {}, b);
  for (const QPoint to : {QPoint(200, 150), QPoint(260, 100), QPoint(120, 300)}) {
    SCOPED_TRACE(testing::Message() << to.x() << ", " << to.y());
    QTest::mouseMove(&Plot(), to);
    WaitForDraw();
    EXPECT_EQ(Text(TPanelField::EditB1),
              FormatWithinPixel(pressed.PlaneX(to.x()), 1 / pressed.ScaleX));
    EXPECT_EQ(Text(TPanelField::EditB2),
              FormatWithinPixel(pressed.PlaneY(to.y()), 1 / pressed.ScaleY));
    EXPECT_EQ(Mapping().ScaleX, pressed.ScaleX);
    EXPECT_EQ(Mapping().ShiftX, pressed.ShiftX);
    EXPECT_EQ(Mapping().ShiftY, pressed.ShiftY);
    EXPECT_EQ(State().PixelX(State().PointB.x), to.x());
  }
  QTest::mouseRelease(&Plot(), Qt::LeftButton, {}, QPoint(120, 300));
  WaitForDraw();
  TPanelTexts fitted = Panel->ReadTexts();
  TViewOptions fit;
  fit.Fit = true;
  ApplyWindowOptions(fitted, fit);
  EXPECT_EQ(Panel->ReadTexts().Texts, fitted.Texts);
  EXPECT_EQ(State().XMin, Number(TPanelField::EditX1));
  EXPECT_EQ(State().YMax, Number(TPanelField::EditY2));
  EXPECT_NE(Mapping().ShiftY, pressed.ShiftY);
}

// A playback with fit on fits once, for all its frames: the axes stay still while it plays, from
// the triangle itself (amount 0) to its image (amount 1).
TEST_F(ExploreTest, APlaybackWithFitFitsOnceForAllItsFrames) {
  TViewSection& view = *Panel->View;
  view.MorphSlider->setValue(250);
  WaitForDraw();
  view.Check("fit")->setChecked(true);
  WaitForDraw();
  const TPixelMapping before = Mapping();
  TPanelTexts expected = Panel->ReadTexts();
  ApplyPlayWindowOptions(expected, view.Options());
  view.Play();
  std::vector<double> scales;
  while (view.Playing()) {
    QTest::qWait(20);
    if (scales.empty() || scales.back() != Mapping().ScaleX) scales.push_back(Mapping().ScaleX);
  }
  WaitForDraw();
  EXPECT_EQ(view.Options().Morph, 1.0);
  // The window of the whole playback, from its first frame to its last.
  EXPECT_EQ(Panel->ReadTexts().Texts, expected.Texts);
  EXPECT_NE(Mapping().ScaleX, before.ScaleX);
  EXPECT_LE(scales.size(), 2u);  // the picture before the first frame, then one window
  EXPECT_EQ(scales.back(), Mapping().ScaleX);
}

TEST_F(ExploreTest, APressFartherThanSixPixelsFromEveryVertexPans) {
  // 7 px right of B; the pointer moves 50 px right and 20 px up.
  QTest::mousePress(&Plot(), Qt::LeftButton, {}, QPoint(159, 350));
  QTest::mouseMove(&Plot(), QPoint(209, 330));
  WaitForDraw();
  QTest::mouseRelease(&Plot(), Qt::LeftButton, {}, QPoint(209, 330));
  EXPECT_EQ(Text(TPanelField::EditB1), "4");
  EXPECT_EQ(Text(TPanelField::EditB2), "1");
  // 50 px of 500 is 2.3 units of x; 20 px is 0.4 of y, and the plane follows the pointer.
  EXPECT_DOUBLE_EQ(Number(TPanelField::EditX1), -5.3);
  EXPECT_DOUBLE_EQ(Number(TPanelField::EditX2), 17.7);
  EXPECT_DOUBLE_EQ(Number(TPanelField::EditY1), -2.4);
  EXPECT_DOUBLE_EQ(Number(TPanelField::EditY2), 7.6);
  EXPECT_EQ(State().XMin, Number(TPanelField::EditX1));
  EXPECT_EQ(State().YMax, Number(TPanelField::EditY2));
}

TEST_F(ExploreTest, TheWheelZoomsAboutThePointUnderThePointer) {
  struct TCase {
    int Angle;
    double Factor;  // of the window's spans
  };
  const TCase cases[] = {{120, 1 / 1.25}, {-240, 1.25 * 1.25}, {60, 1 / std::sqrt(1.25)}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Angle);
    const QPoint at(300, 120);
    const double x = Mapping().PlaneX(at.x()), y = Mapping().PlaneY(at.y());
    const double width = State().XMax - State().XMin, height = State().YMax - State().YMin;
    Wheel(at, c.Angle);
    // Each bound is written to within half a pixel of the zoomed window's.
    const double pixelX = width * c.Factor / 500, pixelY = height * c.Factor / 500;
    EXPECT_NEAR(State().XMax - State().XMin, width * c.Factor, pixelX);
    EXPECT_NEAR(State().YMax - State().YMin, height * c.Factor, pixelY);
    // The point under the pointer stays there.
    EXPECT_NEAR(Mapping().PlaneX(at.x()), x, pixelX);
    EXPECT_NEAR(Mapping().PlaneY(at.y()), y, pixelY);
    EXPECT_EQ(State().XMin, Number(TPanelField::EditX1));
    EXPECT_EQ(State().YMin, Number(TPanelField::EditY1));
  }
}

// The numbers a gesture writes are the shortest that keep the place to half a pixel.
TEST_F(ExploreTest, ZoomAndDragWriteShortNumbers) {
  // About (10.8, 5.6) by 1.25: the window [-0.24, 18.16] x [-0.48, 7.52], 0.0368 per pixel.
  Wheel(QPoint(300, 120), 120);
  EXPECT_EQ(Text(TPanelField::EditX1), "-0.24");
  EXPECT_EQ(Text(TPanelField::EditX2), "18.16");
  EXPECT_EQ(Text(TPanelField::EditY1), "-0.48");
  EXPECT_EQ(Text(TPanelField::EditY2), "7.52");
  // B = (4, 1), at pixel (115, 408), dragged by (31, 17) px to the centre of pixel (146, 425),
  // (5.1328, 0.72): "5.13" is 0.0028 away, less than half of 0.0368.
  const QPoint b(State().PixelX(4), State().PixelY(1));
  QTest::mousePress(&Plot(), Qt::LeftButton, {}, b);
  QTest::mouseMove(&Plot(), b + QPoint(31, 17));
  WaitForDraw();
  QTest::mouseRelease(&Plot(), Qt::LeftButton, {}, b + QPoint(31, 17));
  EXPECT_EQ(Text(TPanelField::EditB1), "5.13");
  EXPECT_EQ(Text(TPanelField::EditB2), "0.72");
  EXPECT_EQ(State().PixelX(State().PointB.x), b.x() + 31);
  EXPECT_EQ(State().PixelY(State().PointB.y), b.y() + 17);
}

// With Shift held, a dragged vertex snaps to the axes' steps, or to the grid's when it is on.
TEST_F(ExploreTest, ShiftSnapsADraggedVertex) {
  const auto dragWithShift = [this](QPoint from, QPoint to) {
    QTest::mousePress(&Plot(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), Plot().mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&Plot(), &move);
    WaitForDraw();
    QTest::mouseRelease(&Plot(), Qt::LeftButton, {}, to);
  };
  struct TCase {
    const char* Name;
    int Grid;
    bool Readable;
    const char *X, *Y;
  };
  // The pointer at (210, 160) is (6.66, 4.8) in the default window.
  const TCase cases[] = {
      {"classic unit 1", 0, false, "7", "5"},
      {"readable steps 5 and 2", 0, true, "5", "4"},
      {"grid of 10: steps 2 and 1", 10, true, "6", "5"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TViewOptions options;
    options.Grid = c.Grid;
    options.Axes = c.Readable ? TAxesStyle::Readable : TAxesStyle::Classic;
    Panel->View->SetOptions(options);
    TPanelTexts texts = Panel->ReadTexts();
    texts[TPanelField::EditB1] = "4";
    texts[TPanelField::EditB2] = "1";
    Panel->WriteTexts(texts);
    Panel->Redraw();
    WaitForDraw();
    dragWithShift(QPoint(152, 350), QPoint(210, 160));
    EXPECT_EQ(Text(TPanelField::EditB1), c.X);
    EXPECT_EQ(Text(TPanelField::EditB2), c.Y);
  }
}

TEST_F(ExploreTest, ZoomAndPanTurnFitOffAndTheContextMenuFitsAndEqualises) {
  QAction* fit = Action("Fit window");
  QAction* equal = Action("Equal axes");
  ASSERT_NE(fit, nullptr);
  ASSERT_NE(equal, nullptr);
  fit->trigger();
  WaitForDraw();
  EXPECT_EQ(Text(TPanelField::EditX1), "-5");
  EXPECT_EQ(Text(TPanelField::EditY2), "8");
  EXPECT_EQ(State().XMin, -5);
  equal->trigger();
  WaitForDraw();
  EXPECT_EQ(Text(TPanelField::EditY1), "-9.5");
  EXPECT_EQ(Text(TPanelField::EditY2), "15.5");
  EXPECT_EQ(State().YMax, 15.5);

  // With fit on, every Draw fits; a zoom or a pan takes the window in hand.
  Panel->View->Check("fit")->setChecked(true);
  WaitForDraw();
  EXPECT_EQ(Text(TPanelField::EditY1), "-2");
  Wheel(QPoint(250, 250), 120);
  EXPECT_FALSE(Panel->View->Check("fit")->isChecked());
  EXPECT_EQ(State().XMax - State().XMin, 25 / 1.25);
}

TEST_F(ExploreTest, ViewOptionsDrawAtOnceAndAreRememberedForTheNextSession) {
  const TColorRef edge1 = kEdgeColors[0];
  EXPECT_EQ(CountPixels(State().Picture(), edge1), 0);
  Panel->View->Check("labels")->click();
  WaitForDraw();
  EXPECT_GT(CountPixels(State().Picture(), edge1), 100);
  Panel->View->GridCount->setValue(4);
  WaitForDraw();
  EXPECT_EQ(Panel->View->Options().Grid, 4);
  EXPECT_GT(CountPixels(State().Picture(), kGridColor), 100);

  Panel.reset();
  Panel = StartWindows();
  TViewOptions expected;
  expected.Labels = true;
  expected.Grid = 4;
  EXPECT_EQ(Panel->View->Options(), expected);
}

TEST_F(ExploreTest, ARedrawDuringADrawComesOnceItEnds) {
  QLineEdit* b1 = Panel->findChild<QLineEdit*>("EditB1");
  b1->setText("5");
  Panel->Redraw();
  ASSERT_TRUE(Panel->Drawing());
  // Faster than the Draw: this one waits for it, and is not lost.
  b1->setText("6");
  Panel->Redraw();
  WaitForDraw();
  EXPECT_EQ(State().PointB.x, 6);
}

TEST_F(ExploreTest, PlayRunsTheMorphFromZeroToOneInTwoSeconds) {
  TViewSection& view = *Panel->View;
  view.Play();
  EXPECT_TRUE(view.Playing());
  EXPECT_EQ(view.Options().Morph, 0.0);
  EXPECT_EQ(view.PlayButton->text(), "Stop");
  // The steps as the playback's clock gives them, without its timer.
  view.Stop();
  view.PlayStep(0.5);
  EXPECT_EQ(view.Options().Morph, 0.25);
  view.PlayStep(1);
  EXPECT_EQ(view.Options().Morph, 0.5);
  EXPECT_EQ(view.MorphSlider->value(), 500);
  WaitForDraw();
  // Half way, A = (0, 0) goes to the middle of A and its image (2, -1).
  EXPECT_TRUE(ColorNear(State().Picture(), State().PixelX(1), State().PixelY(-0.5),
                        RGBColor(160, 0, 160), 2));
  view.Play();
  view.PlayStep(2.5);
  EXPECT_EQ(view.Options().Morph, 1.0);
  EXPECT_FALSE(view.Playing());
  EXPECT_EQ(view.PlayButton->text(), "Play");
  WaitForDraw();

  // A fault stops the playback, so that one error box is shown, not one per step.
  Panel->findChild<QLineEdit*>("EditEq1")->setText("EXP(T*1000)");
  EXPECT_TRUE(AnswerMessageBox([this, &view] {
                view.Play();
                WaitForDraw();
              }).Shown);
  EXPECT_FALSE(view.Playing());
  EXPECT_LT(*view.Options().Morph, 1.0);
}

}  // namespace
