// The control panel's File and Examples menus and its lesson files: open, save, recent files.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <string>

#include "app/examples.h"
#include "app/lesson.h"
#include "gui/control_panel.h"
#include "gui/draw2d_window.h"
#include "gui/translation.h"
#include "gui/view_section.h"

void TControl_Panel::FillMenus() {
  auto makeAction = [this](const QString& text, const QKeySequence& keys, auto handler) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    // The plot window is the main window: the keys work there too.
    action->setShortcutContext(Qt::ApplicationShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    return action;
  };
  OpenAction = makeAction(tr("Open\u2026"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Open(); });
  SaveAction = makeAction(tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Save(); });
  SaveAsAction = makeAction(tr("Save As\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                            [this] { SaveAs(); });

  QMenu* file = FileButton->menu();
  file->addAction(OpenAction);
  RecentMenu_ = file->addMenu(tr("Recent"));
  file->addAction(SaveAction);
  file->addAction(SaveAsAction);
  file->addSeparator();
  file->addAction(PlotWindow_->ExportAction());
  connect(file, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });

  QMenu* examples = ExamplesButton->menu();
  for (const TExample& example : kExamples) {
    QAction* action = examples->addAction(Translated(example.Title));
    connect(action, &QAction::triggered, this, [this, &example] { UseExample(example); });
  }
}

void TControl_Panel::FillRecentMenu() {
  RecentMenu_->clear();
  const QStringList paths = Recent_.Paths();
  for (const QString& path : paths) {
    QAction* action = RecentMenu_->addAction(QFileInfo(path).fileName());
    action->setToolTip(path);
    connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
  }
  RecentMenu_->setEnabled(!paths.isEmpty());
}

TLesson TControl_Panel::Lesson() const {
  return {ReadTexts(), View->Options()};
}

bool TControl_Panel::OpenLesson(const QString& path) {
  TLesson lesson;
  std::string error;
  if (!LoadLesson(QFile::encodeName(path).toStdString(), lesson, error)) {
    QMessageBox::warning(this, tr("Open lesson"), QString::fromStdString(error));
    return false;
  }
  // A playback would move the morph away from the lesson's at once.
  View->Stop();
  WriteTexts(lesson.Texts);
  View->SetOptions(lesson.View);
  SetLessonFile(path, lesson);
  Triangle();
  return true;
}

bool TControl_Panel::SaveLessonTo(const QString& path) {
  const TLesson lesson = Lesson();
  std::string error;
  if (!SaveLesson(lesson, QFile::encodeName(path).toStdString(), error)) {
    QMessageBox::warning(this, tr("Save lesson"), QString::fromStdString(error));
    return false;
  }
  SetLessonFile(path, lesson);
  return true;
}

QString TControl_Panel::AskLessonPath(bool saving) {
  QFileDialog dialog(this, saving ? tr("Save lesson") : tr("Open lesson"));
  dialog.setNameFilter(tr("nltransform lessons (*.nlt)"));
  if (saving) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("nlt"));
    dialog.selectFile(LessonPath_.isEmpty() ? QStringLiteral("lesson.nlt") : LessonPath_);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!LessonPath_.isEmpty()) dialog.setDirectory(QFileInfo(LessonPath_).absolutePath());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void TControl_Panel::Open() {
  const QString path = AskLessonPath(false);
  if (!path.isEmpty()) OpenLesson(path);
}

void TControl_Panel::SaveAs() {
  const QString path = AskLessonPath(true);
  if (!path.isEmpty()) SaveLessonTo(path);
}

void TControl_Panel::Save() {
  if (LessonPath_.isEmpty()) {
    SaveAs();
  } else {
    SaveLessonTo(LessonPath_);
  }
}

bool TControl_Panel::OpenRecent(const QString& path) {
  if (!QFileInfo::exists(path)) {
    Recent_.Remove(path);
    QMessageBox::warning(this, tr("Open lesson"),
                         tr("%1 no longer exists; it is taken off the recent files.").arg(path));
    return false;
  }
  return OpenLesson(path);
}

void TControl_Panel::SetLessonFile(const QString& path, const TLesson& lesson) {
  LessonPath_ = path;
  SavedLesson_ = lesson;
  Recent_.Add(path);
  setWindowTitle(tr("%1[*] - Control panel").arg(QFileInfo(path).fileName()));
  ShowModified();
}

void TControl_Panel::ShowModified() {
  if (LessonPath_.isEmpty()) return;
  setWindowModified(!(Lesson() == SavedLesson_));
}
