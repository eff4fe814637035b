// Loading the translations and translating the toolkit-free code's texts.
#include "gui/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

TTranslations::TTranslations(const QLocale& locale) {
  // Built in by the build from the .ts files of gui/translations.
  if (Program_.load(locale, QStringLiteral("nltransform"), QStringLiteral("_"),
                    QStringLiteral(":/i18n"))) {
    ProgramInstalled_ = QCoreApplication::installTranslator(&Program_);
  }
  // Qt's own (the buttons of its boxes and file dialogs), only beside the program's, so that a
  // window never mixes two languages more than it must.
  if (ProgramInstalled_ && Toolkit_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    ToolkitInstalled_ = QCoreApplication::installTranslator(&Toolkit_);
  }
}

TTranslations::~TTranslations() {
  if (ToolkitInstalled_) QCoreApplication::removeTranslator(&Toolkit_);
  if (ProgramInstalled_) QCoreApplication::removeTranslator(&Program_);
}

std::string TranslateTemplate(const TTemplate& form) {
  // translate takes texts that end in a NUL.
  const std::string context(form.Context);
  const std::string text(form.Text);
  return QCoreApplication::translate(context.c_str(), text.c_str()).toStdString();
}

QString Translated(const TTranslatable& text) {
  return QString::fromStdString(text.Text(&TranslateTemplate));
}
