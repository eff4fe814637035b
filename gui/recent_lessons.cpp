// The recent lesson files in QSettings.
#include "gui/recent_lessons.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const char* const kKey = "lessons/recent";

}  // namespace

QStringList TRecentLessons::Paths() const {
  // The settings file may have been written by hand, or by another program.
  return QSettings().value(QString::fromUtf8(kKey)).toStringList().mid(0, kCount);
}

void TRecentLessons::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = Paths();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  Store(paths.mid(0, kCount));
}

void TRecentLessons::Remove(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(QFileInfo(path).absoluteFilePath());
  Store(paths);
}

void TRecentLessons::Store(const QStringList& paths) {
  QSettings().setValue(QString::fromUtf8(kKey), paths);
}
