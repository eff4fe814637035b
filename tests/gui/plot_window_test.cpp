// The plot window: how it shows its picture and how it saves it.
#include "gui/draw2d_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>

#include "canvas/bitmap.h"
#include "canvas/color.h"
#include "modal_catcher.h"
#include "tests/support/png_reader.h"

namespace {

// A picture whose neighbouring pixels all differ, so that any blending or shift shows.
void PaintChecker(TDraw2D& draw2d) {
  draw2d.SetPicture(500, 500);
  TBitmap& picture = draw2d.Picture();
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      picture.SetPixel(x, y, (x + y) % 2 == 0 ? RGBColor(10, 200, 30) : RGBColor(250, 5, 120));
    }
  }
}

TColorRef ColorOf(const QImage& image, int x, int y) {
  const QRgb pixel = image.pixel(x, y);
  return RGBColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

TEST(PlotWindowTest, ShowsEachPicturePixelAsOneScreenPixel) {
  TDraw2DWindow window;
  PaintChecker(window.State());
  window.SetClientSize(500, 500);
  const QImage shown = window.grab().toImage();
  ASSERT_EQ(shown.size(), QSize(500, 500));
  int differences = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 500; ++x)
      differences += ColorOf(shown, x, y) != window.State().Picture().Pixel(x, y);
  }
  EXPECT_EQ(differences, 0);
}

// A picture drawn for a screen of density 1, painted where there are twice as many pixels (a grab
// at another density, or a move to a denser screen before the picture is drawn again), is
// repeated, never smoothed.
TEST(PlotWindowTest, OnTwiceTheDensityEachPixelBecomesATwoByTwoBlock) {
  TDraw2DWindow window;
  PaintChecker(window.State());
  window.SetClientSize(500, 500);
  QImage screen(1000, 1000, QImage::Format_RGB888);
  screen.setDevicePixelRatio(2.0);
  window.render(&screen);
  int differences = 0;
  for (int y = 0; y < 1000; ++y) {
    for (int x = 0; x < 1000; ++x) {
      differences += ColorOf(screen, x, y) != window.State().Picture().Pixel(x / 2, y / 2);
    }
  }
  EXPECT_EQ(differences, 0);
}

class ExportPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    PaintChecker(Window.State());
  }

  QString PathOf(const QString& name) const { return QDir(Folder.path()).filePath(name); }

  QTemporaryDir Folder;
  TDraw2DWindow Window;
};

TEST_F(ExportPictureTest, WritesThePictureAsPng) {
  const QString path = PathOf("picture.png");
  const TBoxSeen box = AnswerMessageBox([&] { EXPECT_TRUE(Window.ExportPictureTo(path)); });
  EXPECT_FALSE(box.Shown);
  TBitmap read;
  std::string error;
  ASSERT_TRUE(ReadPng(QFile::encodeName(path).toStdString(), read, error)) << error;
  EXPECT_EQ(read, Window.State().Picture());
}

TEST_F(ExportPictureTest, AFileThatCannotBeWrittenGivesAnErrorBox) {
  const QString path = PathOf("missing folder/picture.png");
  const TBoxSeen box = AnswerMessageBox([&] { EXPECT_FALSE(Window.ExportPictureTo(path)); });
  EXPECT_TRUE(box.Shown);
  EXPECT_TRUE(box.Critical);
  EXPECT_FALSE(box.Text.isEmpty());
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

// Whether the file dialog that action opens is the save dialog for PNG and SVG files; the dialog is
// answered with name when it is not empty, else cancelled.
bool AnswerSaveDialog(const std::function<void()>& action, const QString& name) {
  bool saveDialog = false;
  const TModalCatcher catcher([&](QWidget* opened) {
    auto* dialog = qobject_cast<QFileDialog*>(opened);
    if (dialog == nullptr) {
      opened->close();
      return;
    }
    saveDialog = dialog->acceptMode() == QFileDialog::AcceptSave &&
                 dialog->nameFilters().join(';').contains("*.png") &&
                 dialog->nameFilters().join(';').contains("*.svg");
    if (name.isEmpty()) {
      dialog->reject();
    } else {
      dialog->selectFile(name);
      static_cast<QDialog*>(dialog)->accept();
    }
  });
  action();
  return saveDialog && catcher.Caught();
}

TEST_F(ExportPictureTest, CtrlEAsksForTheFileAndWritesNothingWhenCancelled) {
  Window.show();
  Window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  // The dialog starts in the working folder, where a careless save would land.
  const QString previous = QDir::currentPath();
  QDir::setCurrent(Folder.path());
  EXPECT_TRUE(AnswerSaveDialog([&] { QTest::keyClick(&Window, Qt::Key_E, Qt::ControlModifier); },
                               QString()));
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());

  // A name without an extension gets ".png".
  Window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  EXPECT_TRUE(AnswerSaveDialog([&] { QTest::keyClick(&Window, Qt::Key_E, Qt::ControlModifier); },
                               PathOf("chosen")));
  EXPECT_TRUE(QFile::exists(PathOf("chosen.png")));
  QDir::setCurrent(previous);
}

TEST_F(ExportPictureTest, TheContextMenuOffersExportPicture) {
  Window.show();
  QStringList entries;
  const TModalCatcher catcher([&](QWidget* opened) {
    if (auto* menu = qobject_cast<QMenu*>(opened)) {
      for (QAction* action : menu->actions()) entries << action->text();
    }
    opened->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(250, 250),
                          Window.mapToGlobal(QPoint(250, 250)));
  QApplication::sendEvent(&Window, &event);
  EXPECT_TRUE(catcher.Caught());
  EXPECT_EQ(entries, QStringList{QString::fromUtf8("Export picture\u2026")});

  bool saved = false;
  for (QAction* action : Window.actions()) {
    if (action->text() == QString::fromUtf8("Export picture\u2026")) {
      saved = AnswerSaveDialog([&] { action->trigger(); }, PathOf("from menu.png"));
    }
  }
  EXPECT_TRUE(saved);
  EXPECT_TRUE(QFile::exists(PathOf("from menu.png")));
}

}  // namespace
