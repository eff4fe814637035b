// The windows as the program starts them, for the window tests: no remembered view options or
// recent lessons, and the Draw waited for.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "gui/control_panel.h"
#include "gui/draw2d_window.h"
#include "gui/windows_app.h"

class TWindowsTest : public testing::Test {
 public:
  // Starts the windows and, with draw, runs the first Draw.
  void StartWith(bool draw) {
    QSettings().remove(QStringLiteral("view"));
    QSettings().remove(QStringLiteral("lessons"));
    Panel = StartWindows();
    if (!draw) return;
    Panel->Triangle();
    WaitForDraw();
  }
  // The Draw runs on a thread of its own: this waits for its end.
  void WaitForDraw() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Panel->Drawing(); }, 120000));
  }
  // Turns the wheel in the plot window at by angle (120 is a notch zooming in) and waits.
  void Wheel(QPoint at, int angle) {
    QWheelEvent event(at, Plot().mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Plot(), &event);
    WaitForDraw();
  }
  TDraw2DWindow& Plot() { return Panel->PlotWindow(); }
  const TDraw2D& State() { return Plot().State(); }

  std::unique_ptr<TControl_Panel> Panel;
};
