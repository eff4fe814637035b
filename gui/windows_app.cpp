// Start-up of the windows: the application object, the control panel and the event loop.
#include "gui/windows_app.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>

#include "gui/control_panel.h"

std::unique_ptr<TControl_Panel> StartWindows() {
  // The plot window is the main window: closing it ends the program, closing the panel does not.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  auto panel = std::make_unique<TControl_Panel>();
  panel->show();
  return panel;
}

int RunWindows(int& argc, char** argv, const std::function<void(TControl_Panel&)>& started) {
  // Sizes are pixels; a high-density screen may enlarge them by a whole factor only, so the
  // picture's pixels are never blended.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("nltransform"));
  // The View section's settings go to ~/.config/nltransform/nltransform.conf.
  QApplication::setOrganizationName(QStringLiteral("nltransform"));
  const std::unique_ptr<TControl_Panel> panel = StartWindows();
  if (started) started(*panel);
  return QApplication::exec();
}

bool NamesLesson(const std::vector<std::string>& args) {
  return args.size() == 1 && args.front().ends_with(".nlt");
}

int RunWindowsWithLesson(int& argc, char** argv, const std::string& path) {
  const QString lesson = QFile::decodeName(QByteArray::fromStdString(path));
  return RunWindows(argc, argv, [lesson](TControl_Panel& panel) { panel.OpenLesson(lesson); });
}
