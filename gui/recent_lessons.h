// The lesson files opened or saved last, remembered from one session to the next.
#pragma once

#include <QString>
#include <QStringList>

// The list lives in QSettings, newest first, at most kCount paths, each absolute and listed once.
class TRecentLessons {
 public:
  static constexpr int kCount = 8;

  // The newest first, at most kCount of them whatever the settings hold.
  QStringList Paths() const;
  // Puts path, made absolute, first; an older place of it in the list and the paths beyond
  // kCount go.
  void Add(const QString& path);
  void Remove(const QString& path);

 private:
  void Store(const QStringList& paths);
};
