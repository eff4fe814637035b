// Answers the modal box, dialog or popup menu that a test's action opens, as a user would.
#pragma once

#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

// From construction on, waits for a modal widget or popup to open and calls answer once with it;
// answer must close it. The nested event loop of the box runs the wait, so a handler that opens
// a box returns to the test once it is answered.
class TModalCatcher {
 public:
  explicit TModalCatcher(std::function<void(QWidget*)> answer);
  TModalCatcher(const TModalCatcher&) = delete;
  TModalCatcher& operator=(const TModalCatcher&) = delete;

  bool Caught() const { return Caught_; }

 private:
  std::function<void(QWidget*)> Answer_;
  QTimer Timer_;
  bool Caught_ = false;
};

// What an answered error box showed.
struct TBoxSeen {
  bool Shown = false;
  bool Critical = false;
  QString Text;
  QString Informative;  // the box's second text, under Text
};

// Runs action; a message box it opens is recorded and closed.
TBoxSeen AnswerMessageBox(const std::function<void()>& action);
