// The program's windows, started as nltransform starts them, acting out the scenario named by
// the first argument: "exit" clicks Exit, "close-plot" closes the plot window, "close-panel"
// closes the control panel; with "-while-drawing" after the name, it first starts a Draw that
// would run for more than an hour and acts 0.3 s later. The second argument, "discard" or "cancel",
// answers the first question whether to save the changes (a later one is answered "discard"); each
// question prints "asked to save". It prints "still running" if the event loop goes on afterwards
// (and then closes the plot window), and at the end whether the plot window was still shown.
// "captions" prints the Draw button's caption and ends. "density" draws, drags vertex B 50 pixels
// of the layout to the right and prints the picture's size, its line scale, the rows of the x
// axis's line at the middle column, the pixels where the window's screen differs from the picture,
// and the text of field B1; run it with QT_SCALE_FACTOR set.
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>

#include "canvas/color.h"

#include "gui/control_panel.h"
#include "gui/draw2d_window.h"
#include "gui/windows_app.h"

namespace {

// Runs then after the event loop has gone round a few more times; a loop that was told to end
// stops before.
void AfterSomeRounds(QObject* context, int rounds, const std::function<void()>& then) {
  if (rounds == 0) {
    then();
    return;
  }
  QTimer::singleShot(0, context, [=] { AfterSomeRounds(context, rounds - 1, then); });
}

// Answers each message box that opens: the first with answer, later ones with Discard.
void AnswerSaveQuestions(QObject* context, QMessageBox::StandardButton answer) {
  auto* timer = new QTimer(context);
  QObject::connect(timer, &QTimer::timeout, [answer]() mutable {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    std::printf("asked to save\n");
    std::fflush(stdout);
    box->button(answer)->click();
    answer = QMessageBox::Discard;
  });
  timer->start(10);
}

// Runs then once no Draw is under way.
void AfterTheDraw(TControl_Panel& panel, const std::function<void()>& then) {
  if (panel.Drawing()) {
    QTimer::singleShot(10, &panel, [&panel, then] { AfterTheDraw(panel, then); });
    return;
  }
  then();
}

void ActOutDensity(TControl_Panel& panel) {
  panel.Triangle();
  AfterTheDraw(panel, [&panel] {
    TDraw2DWindow& window = panel.PlotWindow();
    const TBitmap& picture = window.State().Picture();
    std::printf("picture %d x %d, scale %g\n", picture.Width(), picture.Height(),
                window.State().LineScale());
    // The x axis (y = 0 of -2 ... 8) lies at 4/5 of the height; its numbers lie further down.
    std::printf("x axis rows at the middle column:");
    const int axis = picture.Height() * 4 / 5;
    for (int row = axis - 10; row <= axis + 3; ++row) {
      if (picture.Pixel(picture.Width() / 2, row) == RGBColor(255, 0, 0)) std::printf(" %d", row);
    }
    const QImage screen = window.grab().toImage();
    int differences = screen.width() == picture.Width() && screen.height() == picture.Height()
                          ? 0
                          : picture.Width() * picture.Height();
    for (int y = 0; y < picture.Height() && differences == 0; ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const QRgb pixel = screen.pixel(x, y);
        differences += RGBColor(qRed(pixel), qGreen(pixel), qBlue(pixel)) != picture.Pixel(x, y);
      }
    }
    std::printf("\nscreen differs at %d pixels\n", differences);
    // Vertex B = (4, 1) of the default window, at the picture's pixel (304, 700) when it is
    // 1000 x 1000: (152, 350) of the layout.
    const QPoint from(152, 350), to(202, 350);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&window, to);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, to);
    AfterTheDraw(panel, [&panel] {
      std::printf("B1 %s\n", panel.EditB1->text().toStdString().c_str());
      std::fflush(stdout);
      panel.PlotWindow().close();
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::string scenario = argc > 1 ? argv[1] : "";
  const std::string answer = argc > 2 ? argv[2] : "discard";
  int toolkitArgc = 1;
  return RunWindows(toolkitArgc, argv, [scenario, answer](TControl_Panel& panel) {
    AnswerSaveQuestions(&panel, answer == "cancel" ? QMessageBox::Cancel : QMessageBox::Discard);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&panel] {
      std::printf("at the end the plot window is %s\n",
                  panel.PlotWindow().isVisible() ? "shown" : "hidden");
      std::fflush(stdout);
    });
    if (scenario == "density") {
      QTimer::singleShot(0, &panel, [&panel] { ActOutDensity(panel); });
      return;
    }
    if (scenario == "captions") {
      std::printf("Draw button: %s\n", panel.Start_Button->text().toStdString().c_str());
      std::fflush(stdout);
      QTimer::singleShot(0, &panel, [&panel] { panel.PlotWindow().close(); });
      return;
    }
    std::string action = scenario;
    int delay = 0;
    if (const size_t at = scenario.find("-while-drawing"); at != std::string::npos) {
      action = scenario.substr(0, at);
      delay = 300;
      // Each evaluation of P'[1] at the first points is a power of 2^31 - 1 steps.
      panel.EditA1->setText("1.0000001");
      panel.EditB1->setText("1.00000015");
      panel.EditC1->setText("1.0000002");
      panel.EditEq1->setText("P[1]^2147483647");
      panel.Start_Button->click();
    }
    QTimer::singleShot(delay, &panel, [&panel, action] {
      if (action == "exit") {
        panel.Button1->click();
      } else if (action == "close-plot") {
        panel.PlotWindow().close();
      } else if (action == "close-panel") {
        panel.close();
      }
      AfterSomeRounds(&panel, 3, [&panel] {
        std::printf("still running\n");
        std::fflush(stdout);
        panel.PlotWindow().close();
      });
    });
  });
}
