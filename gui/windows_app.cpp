// Start-up of the windows: the application object, the control panel and the event loop.
#include "gui/windows_app.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "gui/control_panel.h"
#include "gui/translation.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt aborts when no platform plugin starts, as on a machine without a display. While the
// application object is made, such a fatal message ends the program with a plain failure and
// a hint instead; other messages go on as before.
void ExitWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (previousHandler != nullptr)
    previousHandler(type == QtFatalMsg ? QtCriticalMsg : type, context, text);
  if (type != QtFatalMsg) return;
  std::fputs(
      "nltransform: the windows need a display; the command line runs without one "
      "(nltransform --help)\n",
      stderr);
  std::fflush(nullptr);
  std::_Exit(1);
}

}  // namespace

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
  previousHandler = qInstallMessageHandler(ExitWithoutDisplay);
  QApplication application(argc, argv);
  qInstallMessageHandler(previousHandler);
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

bool NamesLesson(const std::vector<std::string>& args) {
  return args.size() == 1 && args.front().ends_with(".nlt");
}

int RunWindowsWithLesson(int& argc, char** argv, const std::string& path) {
  const QString lesson = QFile::decodeName(QByteArray::fromStdString(path));
  return RunWindows(argc, argv, [lesson](TControl_Panel& panel) { panel.OpenLesson(lesson); });
}
