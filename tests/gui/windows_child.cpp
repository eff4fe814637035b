// The program's windows, started as nltransform starts them, acting out the scenario named by
// the first argument: "exit" clicks Exit, "close-plot" closes the plot window, "close-panel"
// closes the control panel. It prints "still running" if the event loop goes on afterwards
// (and then closes the plot window), and at the end whether the plot window was still shown.
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  const std::string scenario = argc > 1 ? argv[1] : "";
  int toolkitArgc = 1;
  return RunWindows(toolkitArgc, argv, [scenario](TControl_Panel& panel) {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&panel] {
      std::printf("at the end the plot window is %s\n",
                  panel.PlotWindow().isVisible() ? "shown" : "hidden");
      std::fflush(stdout);
    });
    QTimer::singleShot(0, &panel, [&panel, scenario] {
      if (scenario == "exit") {
        panel.Button1->click();
      } else if (scenario == "close-plot") {
        panel.PlotWindow().close();
      } else if (scenario == "close-panel") {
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
