// The picture follows the plot window: resizing, a dense screen, presentation mode and export at
// any size.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "gui/control_panel.h"
#include "gui/draw2d_window.h"
#include "gui/presentation_mode.h"
#include "gui/view_section.h"
#include "gui/windows_app.h"
#include "modal_catcher.h"
#include "tests/support/pixels.h"
#include "tests/support/png_reader.h"
#include "view/readable_axes.h"

namespace {

constexpr TColorRef kAxes = RGBColor(255, 0, 0);
constexpr TColorRef kTriangle = RGBColor(0, 160, 160);

class PictureFollowsWindow : public testing::Test {
 protected:
  void SetUp() override {
    QSettings().remove(QStringLiteral("view"));
    Panel = StartWindows();
    Panel->Triangle();
    WaitForPicture();
  }

  // Waits until the Draw for the window's size and scale is shown.
  void WaitForPicture() {
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
          return !Panel->Drawing() &&
                 TPictureSize{State().ImageWidth(), State().ImageHeight()} ==
                     Plot().PictureSize() &&
                 State().LineScale() == Plot().LineScale();
        },
        120000));
  }

  // Presses key in the plot window, once it is active.
  void Press(Qt::Key key) {
    Plot().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Plot()));
    QTest::keyClick(&Plot(), key);
  }

  TDraw2DWindow& Plot() { return Panel->PlotWindow(); }
  const TDraw2D& State() { return Plot().State(); }

  std::unique_ptr<TControl_Panel> Panel;
};

TEST_F(PictureFollowsWindow, AResizedWindowIsDrawnAgainForItsWholeClientArea) {
  const TBitmap classic = State().Picture();
  ASSERT_EQ(classic.Width(), 500);
  ASSERT_EQ(classic.Height(), 500);
  // A drag of the frame: many sizes in a row, then the last one is drawn.
  for (int width = 510; width <= 800; width += 10) {
    Plot().resize(width, 300 + width / 4);
    QCoreApplication::processEvents();
  }
  WaitForPicture();
  ASSERT_EQ(State().ImageWidth(), 800);
  ASSERT_EQ(State().ImageHeight(), 500);
  // The window's corners are the picture's; the plane's y = 0 of -2 ... 8 lies at 4/5.
  EXPECT_EQ(State().PixelX(State().XMin), 0);
  EXPECT_EQ(State().PixelX(State().XMax), 800);
  EXPECT_EQ(State().PixelY(State().YMax), 0);
  EXPECT_EQ(RowsOfColor(State().Picture(), 790, kAxes).front(), 400);
  EXPECT_GT(CountPixels(State().Picture(), kTriangle), 100);

  // Back at the first size, the picture is the first one again, bit for bit.
  Plot().resize(500, 500);
  WaitForPicture();
  EXPECT_EQ(State().Picture(), classic);
}

TEST_F(PictureFollowsWindow, PresentationModeFillsTheScreenAndEscapeLeavesIt) {
  const TBitmap classic = State().Picture();
  QAction* presentation = Panel->Presentation().PresentationAction();
  QAction* showPanel = Panel->Presentation().PanelAction();
  EXPECT_TRUE(Plot().actions().contains(presentation));
  EXPECT_TRUE(Plot().actions().contains(showPanel));
  EXPECT_EQ(presentation->shortcut(), QKeySequence(Qt::Key_F11));
  EXPECT_FALSE(showPanel->isEnabled());

  QCheckBox* readable = Panel->View->Check("axes");
  ASSERT_FALSE(readable->isChecked());
  Press(Qt::Key_F11);
  EXPECT_TRUE(Panel->Presentation().On());
  EXPECT_TRUE(Plot().isFullScreen());
  EXPECT_FALSE(Panel->isVisible());
  // The room reads plain numbers.
  EXPECT_TRUE(readable->isChecked());
  WaitForPicture();
  // The offscreen screen is 800 x 600: the axis numbers at least 15 pixels high.
  EXPECT_EQ(State().ImageWidth(), Plot().width());
  EXPECT_EQ(State().ImageHeight(), Plot().height());
  EXPECT_EQ(State().LineScale(), PresentationScale(Plot().height(), 1));
  EXPECT_GE(State().Scaled(kAxisFontHeight), 0.025 * Plot().height());
  const std::vector<int> axisRows =
      RowsOfColor(State().Picture(), State().ImageWidth() / 2 + 1, kReadableAxisColor);
  ASSERT_FALSE(axisRows.empty());
  EXPECT_EQ(axisRows[1] - axisRows[0], 1);  // the line is more than one pixel thick

  // The panel can be shown over the picture and hidden again.
  showPanel->trigger();
  EXPECT_TRUE(Panel->isVisible());
  showPanel->trigger();
  EXPECT_FALSE(Panel->isVisible());

  // While a Draw runs, Escape cancels it and presentation mode stays.
  const TPanelTexts classicTexts = Panel->ReadTexts();
  Panel->EditA1->setText("1.0000001");
  Panel->EditB1->setText("1.00000015");
  Panel->EditC1->setText("1.0000002");
  Panel->EditEq1->setText("P[1]^2147483647");
  Panel->Triangle();
  ASSERT_TRUE(Panel->Drawing());
  Press(Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Panel->Drawing(); }, 120000));
  EXPECT_TRUE(Panel->Presentation().On());
  EXPECT_TRUE(Plot().isFullScreen());

  // With no Draw running, Escape leaves: the window, the panel and the picture as they were.
  Panel->WriteTexts(classicTexts);
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Panel->Presentation().On());
  EXPECT_FALSE(presentation->isChecked());
  EXPECT_FALSE(Plot().isFullScreen());
  EXPECT_TRUE(Panel->isVisible());
  EXPECT_FALSE(readable->isChecked());
  // The Draw that was cancelled is not run again by the resize; Draw runs it.
  Panel->Triangle();
  WaitForPicture();
  EXPECT_EQ(State().LineScale(), 1);
  EXPECT_EQ(State().Picture(), classic);
}

class ExportAtSize : public PictureFollowsWindow {
 protected:
  QString PathOf(const QString& name) const { return QDir(Folder.path()).filePath(name); }

  TBitmap Read(const QString& path) {
    TBitmap picture;
    std::string error;
    EXPECT_TRUE(ReadPng(QFile::encodeName(path).toStdString(), picture, error)) << error;
    return picture;
  }

  QTemporaryDir Folder;
};

TEST_F(ExportAtSize, TheDialogOffersTheSizeOnScreenAndDrawsAgainAtAnother) {
  // Answers the dialog with name, after setting the size and the scale's choice.
  const auto exportWith = [&](const QString& name, int width, int height, int scale) {
    QSize offered;
    const TModalCatcher catcher([&](QWidget* opened) {
      auto* dialog = qobject_cast<QFileDialog*>(opened);
      ASSERT_NE(dialog, nullptr);
      auto* widthField = dialog->findChild<QSpinBox*>("ExportWidth");
      auto* heightField = dialog->findChild<QSpinBox*>("ExportHeight");
      auto* scaleChoice = dialog->findChild<QComboBox*>("ExportScale");
      ASSERT_TRUE(widthField && heightField && scaleChoice);
      offered = QSize(widthField->value(), heightField->value());
      widthField->setValue(width);
      heightField->setValue(height);
      scaleChoice->setCurrentIndex(scale);
      dialog->selectFile(PathOf(name));
      static_cast<QDialog*>(dialog)->accept();
    });
    Plot().ExportPicture();
    EXPECT_TRUE(catcher.Caught());
    return offered;
  };

  EXPECT_EQ(exportWith("shown.png", 500, 500, 0), QSize(500, 500));
  EXPECT_EQ(Read(PathOf("shown.png")), State().Picture());

  // 2000 x 2000 for a worksheet: the x axis at row 1600, its line as thick as the scale.
  struct TCase {
    int Scale;
    std::vector<int> AxisRows;
  };
  // A pen of 5 is centred on its pixel.
  const TCase cases[] = {{0, {1600}}, {1, {1598, 1599, 1600, 1601, 1602}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Scale);
    const QString name = QStringLiteral("large%1.png").arg(c.Scale);
    exportWith(name, 2000, 2000, c.Scale);
    const TBitmap large = Read(PathOf(name));
    ASSERT_EQ(large.Width(), 2000);
    ASSERT_EQ(large.Height(), 2000);
    std::vector<int> rows = RowsOfColor(large, 1001, kAxes);
    std::erase_if(rows, [](int row) { return row < 1590 || row > 1610; });
    EXPECT_EQ(rows, c.AxisRows);
  }
  // The window shown is untouched by the export.
  EXPECT_EQ(State().ImageWidth(), 500);

  // An SVG document of the size asked for.
  exportWith("wide.svg", 900, 300, 0);
  QFile svg(PathOf("wide.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("width=\"900\" height=\"300\" viewBox=\"0 0 900 300\""));
}

// QT_SCALE_FACTOR applies to a whole process: the windows run in a child of their own.
TEST(DenseScreen, ThePictureIsDrawnAtDevicePixelsAndGesturesFindTheirPixel) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_SCALE_FACTOR", "2");
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(NLT_WINDOWS_CHILD, {"density"});
  // A guard against a program that never ends, not a measurement.
  ASSERT_TRUE(child.waitForFinished(120000));
  const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("picture 1000 x 1000, scale 2\n")) << output.toStdString();
  // The x axis two pixels thick, each picture pixel one pixel of the screen.
  EXPECT_TRUE(output.contains("x axis rows at the middle column: 800 801\n"))
      << output.toStdString();
  EXPECT_TRUE(output.contains("screen differs at 0 pixels\n")) << output.toStdString();
  // B dragged from the picture's column 304 by 100 to the centre of column 404:
  // x = (404 - 3000 / 23) / (1000 / 23) = 6.292, written as the shortest decimal within half a
  // pixel (0.023 wide) of it.
  EXPECT_TRUE(output.contains("B1 6.3\n")) << output.toStdString();
}

}  // namespace
