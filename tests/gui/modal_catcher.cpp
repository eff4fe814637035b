// Answering the modal boxes, dialogs and popup menus that the window tests open.
#include "modal_catcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <utility>

// The timer stops at the first widget found, so answer is called once; a popup is looked for only
// when no modal widget is active.
TModalCatcher::TModalCatcher(std::function<void(QWidget*)> answer) : Answer_(std::move(answer)) {
  Timer_.setInterval(0);
  QObject::connect(&Timer_, &QTimer::timeout, [this] {
    QWidget* opened = QApplication::activeModalWidget();
    if (opened == nullptr) opened = QApplication::activePopupWidget();
    if (opened == nullptr) return;
    Timer_.stop();
    Caught_ = true;
    Answer_(opened);
  });
  Timer_.start();
}

// Whatever opens is closed, but only a message box's icon and texts are recorded; for a dialog or
// popup, Shown stays false.
TBoxSeen AnswerMessageBox(const std::function<void()>& action) {
  TBoxSeen seen;
  const TModalCatcher catcher([&seen](QWidget* opened) {
    if (auto* box = qobject_cast<QMessageBox*>(opened)) {
      seen.Shown = true;
      seen.Critical = box->icon() == QMessageBox::Critical;
      seen.Text = box->text();
      seen.Informative = box->informativeText();
    }
    opened->close();
  });
  action();
  return seen;
}
