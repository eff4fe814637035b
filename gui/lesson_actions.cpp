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
#include "gui/parameter_rows.h"
#include "gui/translation.h"
#include "gui/view_section.h"

// Makes the Open, Save and Save As actions, fills the File menu with them, the Recent submenu and
// the plot window's export action, and then adds one entry per example to the Examples menu.
void TControl_Panel::FillMenus() {
  // Each action is also added to the panel itself, because a shortcut only works while its action
  // belongs to a widget. Adding it to a menu as well does not register the shortcut a second time.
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
  // The Recent submenu is rebuilt each time the File menu opens, so it always matches Recent_,
  // including paths that OpenRecent has just removed.
  connect(file, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });

  QMenu* examples = ExamplesButton->menu();
  for (const TExample& example : kExamples) {
    QAction* action = examples->addAction(Translated(example.Title));
    // Unsaved changes are offered for saving first; if the user cancels, the example is not used.
    connect(action, &QAction::triggered, this, [this, &example] {
      if (MaySetAside()) UseExample(example);
    });
  }
}

// Rebuilds the submenu with one entry per recent path. Each entry shows the file name and has the
// full path as its tooltip. An empty list leaves the submenu disabled rather than empty.
void TControl_Panel::FillRecentMenu() {
  RecentMenu_->clear();
  const QStringList paths = Recent_.Paths();
  for (const QString& path : paths) {
    QAction* action = RecentMenu_->addAction(QFileInfo(path).fileName());
    action->setToolTip(path);
    // The path is captured by value because the list is local to this call.
    connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
  }
  RecentMenu_->setEnabled(!paths.isEmpty());
}

// A snapshot of everything a lesson file holds. Modified compares this snapshot with SavedLesson_,
// so any field left out here would never mark the panel as changed.
TLesson TControl_Panel::Lesson() const {
  return {ReadTexts(), View->Options(), Parameters->Values(), Parameters->Ranges()};
}

// On a load error, the loader's message is shown and the panel is left untouched. Otherwise the
// lesson replaces texts, view options, parameters and ranges as a single undo step.
bool TControl_Panel::OpenLesson(const QString& path) {
  TLesson lesson;
  std::string error;
  if (!LoadLesson(QFile::encodeName(path).toStdString(), lesson, error)) {
    QMessageBox::warning(this, tr("Open lesson"), QString::fromStdString(error));
    return false;
  }
  // A playback would move the morph or a parameter away from the lesson's at once.
  View->Stop();
  Parameters->Stop();
  // Any edit not yet recorded becomes its own Typing step first. Undoing the Lesson step then
  // returns to the edited state, not to an older one.
  RecordStep(TStepKind::Typing);
  WriteTexts(lesson.Texts);
  View->SetOptions(lesson.View);
  Parameters->SetValues(lesson.Parameters, lesson.Ranges);
  // The lesson is remembered as saved before its step is recorded, so the panel does not show it
  // as modified.
  SetLessonFile(path, lesson);
  RecordStep(TStepKind::Lesson);
  Triangle();
  return true;
}

// Only after a successful save do the path, the saved snapshot and the recent list change. A
// failed save keeps the previous file as the current one.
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

// Returns an empty path when the user cancels. Saving proposes the current file, or lesson.nlt if
// there is none, and adds the .nlt suffix when none is typed. Opening accepts only existing files
// and starts in the current lesson's folder.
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
  // The unsaved changes are settled before the file dialog appears, so cancelling the prompt never
  // shows that dialog.
  if (!MaySetAside()) return;
  const QString path = AskLessonPath(false);
  if (!path.isEmpty()) OpenLesson(path);
}

bool TControl_Panel::SaveAs() {
  const QString path = AskLessonPath(true);
  return !path.isEmpty() && SaveLessonTo(path);
}

// A lesson that has no file yet goes through Save As. The result is false on cancel or failure,
// and MaySetAside relies on that to stop.
bool TControl_Panel::Save() {
  if (LessonPath_.isEmpty()) return SaveAs();
  return SaveLessonTo(LessonPath_);
}

// A recent path whose file is gone is dropped from the list, and the user is warned without being
// asked to save anything.
bool TControl_Panel::OpenRecent(const QString& path) {
  if (!QFileInfo::exists(path)) {
    Recent_.Remove(path);
    QMessageBox::warning(this, tr("Open lesson"),
                         tr("%1 no longer exists; it is taken off the recent files.").arg(path));
    return false;
  }
  return MaySetAside() && OpenLesson(path);
}

void TControl_Panel::SetLessonFile(const QString& path, const TLesson& lesson) {
  LessonPath_ = path;
  SavedLesson_ = lesson;
  Recent_.Add(path);
  // Qt shows the [*] placeholder as a mark only while windowModified is set, and ShowModified sets
  // it from the comparison with the saved snapshot.
  setWindowTitle(tr("%1[*] - Control panel").arg(QFileInfo(path).fileName()));
  ShowModified();
}

bool TControl_Panel::Modified() const {
  return !(Lesson() == SavedLesson_);
}

void TControl_Panel::ShowModified() {
  // Until a file has been opened or saved, the modified mark is left alone.
  if (LessonPath_.isEmpty()) return;
  setWindowModified(Modified());
}

// Returns true when the current lesson may be replaced: it is unchanged, it was saved, or the user
// discarded it. It returns false on Cancel, on Escape, or when the save fails or is cancelled.
bool TControl_Panel::MaySetAside() {
  if (!Modified()) return true;
  // Over the window the user sees: the panel may be hidden.
  QMessageBox box(QMessageBox::Warning, QStringLiteral("nltransform"),
                  LessonPath_.isEmpty()
                      ? tr("Save the changes to this lesson?")
                      : tr("Save the changes to %1?").arg(QFileInfo(LessonPath_).fileName()),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                  isVisible() ? static_cast<QWidget*>(this) : PlotWindow_.get());
  box.setInformativeText(tr("Otherwise they are lost."));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      if (!Save()) return false;
      break;
    case QMessageBox::Discard: break;
    // This also covers the box being closed without a button.
    default: return false;
  }
  return true;
}
