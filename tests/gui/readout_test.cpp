// The readout under the pointer in the plot window: what the status line says at a known pixel,
// that it never draws, and that it is off while a Draw runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "canvas/bitmap.h"
#include "gui/readout_overlay.h"
#include "gui/translation.h"
#include "windows_fixture.h"

namespace {

class ReadoutTest : public TWindowsTest {
 protected:
  void SetUp() override { StartWith(true); }

  TReadoutOverlay& Readout() { return *Plot().findChild<TReadoutOverlay*>(); }
  // A move of the pointer to at without a button, delivered at once.
  void Move(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, Plot().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Plot(), &move);
  }
};

// The default Draw: P'[1] = P[1]^2-2*sqrt(P[2])+2, P'[2] = sqrt(P[1])+P[1]*P[2]-1 in the window
// -3 ... 20 by -2 ... 8 on 500 x 500 pixels, so pixel (150, 300) is the point (3.9, 2).
TEST_F(ReadoutTest, ShowsThePointItsImageAndDetJAtThePixelUnderThePointer) {
  ASSERT_NE(Plot().findChild<TReadoutOverlay*>(), nullptr);
  EXPECT_EQ(Readout().Text(), "");
  QTest::mouseMove(&Plot(), QPoint(150, 300));
  EXPECT_EQ(Readout().Text(), "P = (3.9, 2) \u21A6 P\u2032 = (14.3816, 8.77484)   det J = 32.0132");
  // The marker at P' = (14.3816, 8.77484), above the picture, and the leader from P.
  ASSERT_TRUE(Readout().Marker());
  EXPECT_NEAR(Readout().Marker()->x(), 378.36, 0.01);
  EXPECT_NEAR(Readout().Marker()->y(), -38.24, 0.01);
  EXPECT_EQ(Readout().Pointer(), QPointF(150.5, 300.5));

  // Near the image of edge BC, whose point (2.5, 2.5) at T = 0.5 maps to pixel (175.8, 58.4):
  // the nearest point of the image lies a little before it.
  QTest::mouseMove(&Plot(), QPoint(176, 58));
  const QStringList lines = Readout().Text().split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[1], "edge BC, T = 0.499374, preimage (2.50188, 2.49812)");

  // Leaving the window clears it.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&Plot(), &leave);
  EXPECT_EQ(Readout().Text(), "");
  EXPECT_FALSE(Readout().Marker());
}

// It reads the Draw shown, never the fields as typed since, and never starts a Draw: the
// picture stays as it was.
TEST_F(ReadoutTest, ReadsTheDrawShownAndNeverDraws) {
  const TBitmap before = State().Picture();
  Panel->EditEq1->setText("P[1]");
  for (const QPoint at : {QPoint(150, 300), QPoint(20, 20), QPoint(499, 499)}) {
    Move(at);
    EXPECT_FALSE(Panel->Drawing());
  }
  Move(QPoint(150, 300));
  EXPECT_TRUE(Readout().Text().contains("P\u2032 = (14.3816, "));
  QTest::qWait(100);
  EXPECT_FALSE(Panel->Drawing());
  EXPECT_TRUE(State().Picture() == before);
}

TEST_F(ReadoutTest, IsOffWhileADrawRunsAndBackWithTheNextMoveAfterIt) {
  Move(QPoint(150, 300));
  ASSERT_NE(Readout().Text(), "");
  Panel->Triangle();
  ASSERT_TRUE(Panel->Drawing());
  // The start of the Draw cleared it, and a move during the Draw shows nothing.
  EXPECT_EQ(Readout().Text(), "");
  Move(QPoint(151, 300));
  EXPECT_EQ(Readout().Text(), "");
  WaitForDraw();
  EXPECT_EQ(Readout().Text(), "");
  Move(QPoint(150, 300));
  EXPECT_EQ(Readout().Text(), "P = (3.9, 2) \u21A6 P\u2032 = (14.3816, 8.77484)   det J = 32.0132");
}

// A held button is a gesture: the pan goes on as before, and the readout waits for its Draw.
TEST_F(ReadoutTest, GivesWayToAGesture) {
  Move(QPoint(300, 300));
  const std::string x1 = Panel->ReadTexts()[TPanelField::EditX1];
  QTest::mousePress(&Plot(), Qt::LeftButton, {}, QPoint(300, 300));
  EXPECT_EQ(Readout().Text(), "");
  QTest::mouseMove(&Plot(), QPoint(250, 300));
  EXPECT_EQ(Readout().Text(), "");
  QTest::mouseRelease(&Plot(), Qt::LeftButton, {}, QPoint(250, 300));
  WaitForDraw();
  EXPECT_NE(Panel->ReadTexts()[TPanelField::EditX1], x1);
  Move(QPoint(250, 300));
  EXPECT_NE(Readout().Text(), "");
}

class CzechReadoutTest : public TWindowsTest {
 protected:
  void SetUp() override {
    Translations = std::make_unique<TTranslations>(QLocale(QLocale::Czech, QLocale::Czechia));
    StartWith(true);
  }
  void TearDown() override {
    Panel.reset();
    Translations.reset();
  }

  std::unique_ptr<TTranslations> Translations;
};

TEST_F(CzechReadoutTest, SpeaksCzech) {
  TReadoutOverlay& readout = *Plot().findChild<TReadoutOverlay*>();
  // (-0.24, -1.8): both formulas take the square root of a negative P[2].
  QTest::mouseMove(&Plot(), QPoint(60, 490));
  EXPECT_EQ(readout.Text(),
            "P = (-0.24, -1.8) \u21A6 P\u2032 = (bez hodnoty, bez hodnoty)   det J = bez hodnoty");
  QTest::mouseMove(&Plot(), QPoint(176, 58));
  EXPECT_TRUE(readout.Text().endsWith("\nhrana BC, T = 0.499374, vzor (2.50188, 2.49812)"))
      << readout.Text().toStdString();
}

}  // namespace
