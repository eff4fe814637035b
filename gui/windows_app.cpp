// Start-up of the windows: the application object, the control panel and the event loop.
#include "gui/windows_app.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>

#include "gui/control_panel.h"
#include "gui/translation.h"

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
  // The windows speak the language of the system's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  // where they have it, English otherwise; the command line speaks English.
  const TTranslations translations{QLocale()};
  const std::unique_ptr<TControl_Panel> panel = StartWindows();
  if (started) started(*panel);
  return QApplication::exec();
}
