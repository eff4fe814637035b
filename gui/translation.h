// The windows' language: English as written, or the user's language where a translation exists.
#pragma once

#include <QString>
#include <QTranslator>
#include <string>

#include "formula/translatable.h"

class QLocale;

// While it lives, the application shows its texts in the language of locale: the program's own
// translation, built into the program, and Qt's for its standard dialogs where the system has
// it. There is none for English, whose texts stay as written. Needs the QApplication.
class TTranslations {
 public:
  explicit TTranslations(const QLocale& locale);
  ~TTranslations();
  TTranslations(const TTranslations&) = delete;
  TTranslations& operator=(const TTranslations&) = delete;

  // Whether the program's own texts are translated.
  bool Translated() const { return ProgramInstalled_; }

 private:
  QTranslator Program_;
  QTranslator Toolkit_;
  bool ProgramInstalled_ = false;
  bool ToolkitInstalled_ = false;
};

// A template of the toolkit-free code in the language shown, as UTF-8: the TTranslator of the
// windows.
std::string TranslateTemplate(const TTemplate& form);
// The text in the language shown.
QString Translated(const TTranslatable& text);
