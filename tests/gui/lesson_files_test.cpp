// The panel's File and Examples menus: lessons opened and saved, the recent files, the picture
// exported as PNG or SVG, the examples, and their keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "app/draw_run.h"
#include "app/examples.h"
#include "app/lesson.h"
#include "app/picture_file.h"
#include "canvas/bitmap.h"
#include "gui/control_panel.h"
#include "gui/draw2d_window.h"
#include "gui/view_section.h"
#include "gui/windows_app.h"
#include "modal_catcher.h"
#include "plot/draw2d.h"
#include "tests/support/draw_alone.h"
#include "tests/support/png_reader.h"

namespace {

// A lesson that differs from the panel at start-up in every field and in its view options.
TLesson SquareWithLabels() {
  // Square's fields plus labels and a grid of 4, so opening it changes every field and the view.
  TLesson lesson;
  ApplyExample(*FindExample("square"), lesson.Texts);
  lesson.View.Labels = true;
  lesson.View.Grid = 4;
  return lesson;
}

// Bytes of the whole file, or an empty string when it cannot be opened, as for a missing file.
std::string FileText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

class LessonFilesTest : public testing::Test {
 protected:
  // The view and lessons settings groups are removed before the windows start, so the panel reads
  // no options or recent files.
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    // Every view option off and no recent files, whatever an earlier test left.
    QSettings().remove(QStringLiteral("view"));
    QSettings().remove(QStringLiteral("lessons"));
    Panel = StartWindows();
  }

  QString PathOf(const QString& name) const { return QDir(Folder.path()).filePath(name); }
  // Writes raw text, for lessons that WriteLesson would never produce. The path is returned even
  // if the file could not be opened.
  QString Written(const QString& name, const std::string& text) const {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return PathOf(name);
  }
  QString Saved(const QString& name, const TLesson& lesson) const {
    return Written(name, WriteLesson(lesson));
  }

  TDraw2DWindow& Plot() { return Panel->PlotWindow(); }
  const TBitmap& Picture() { return Plot().State().Picture(); }

  // The 120-second limit only guards against a Draw that never ends.
  void WaitForDraw() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Panel->Drawing(); }, 120000));
  }
  // Draws and waits; a box the Draw opens is answered and returned.
  TBoxSeen Draw() {
    return AnswerMessageBox([this] {
      Panel->Triangle();
      WaitForDraw();
    });
  }
  // opened is what OpenLesson must return: false for the refused files.
  TBoxSeen Open(const QString& path, bool opened = true) {
    return AnswerMessageBox([&] {
      EXPECT_EQ(Panel->OpenLesson(path), opened);
      WaitForDraw();
    });
  }

  QTemporaryDir Folder;
  std::unique_ptr<TControl_Panel> Panel;
};

TEST_F(LessonFilesTest, OpeningALessonSetsTheFieldsAndOptionsAndDraws) {
  const TLesson lesson = SquareWithLabels();
  const QString path = Saved("square.nlt", lesson);
  EXPECT_FALSE(Open(path).Shown);
  EXPECT_EQ(Panel->ReadTexts().Texts, lesson.Texts.Texts);
  EXPECT_EQ(Panel->View->Options(), lesson.View);
  EXPECT_EQ(Picture(), DrawAlone(lesson.Texts, lesson.View).Picture);
  EXPECT_EQ(Panel->LessonPath(), path);
  // "[*]" is where Qt puts the modified mark in the title.
  EXPECT_EQ(Panel->windowTitle(), "square.nlt[*] - Control panel");
  EXPECT_FALSE(Panel->isWindowModified());
  // A change since the opening marks the title, and undoing it clears the mark.
  Panel->EditEq1->setText("P[1]");
  EXPECT_TRUE(Panel->isWindowModified());
  Panel->EditEq1->setText(QString::fromStdString(lesson.Texts[TPanelField::EditEq1]));
  EXPECT_FALSE(Panel->isWindowModified());
  // View options are part of the lesson, so toggling one marks the title too.
  Panel->View->Check("smooth")->click();
  WaitForDraw();
  EXPECT_TRUE(Panel->isWindowModified());
}

TEST_F(LessonFilesTest, SavingThenOpeningGivesTheSameFieldsAndPicture) {
  const TLesson typed = SquareWithLabels();
  Panel->WriteTexts(typed.Texts);
  Panel->View->SetOptions(typed.View);
  EXPECT_FALSE(Draw().Shown);
  const TBitmap drawn = Picture();
  const QString path = PathOf("kept.nlt");
  EXPECT_FALSE(AnswerMessageBox([&] { EXPECT_TRUE(Panel->SaveLessonTo(path)); }).Shown);
  EXPECT_EQ(Panel->windowTitle(), "kept.nlt[*] - Control panel");
  EXPECT_FALSE(Panel->isWindowModified());

  // Back to the panel as it starts, drawn, then the lesson again.
  Panel->WriteTexts(TPanelTexts());
  Panel->View->SetOptions({});
  EXPECT_FALSE(Draw().Shown);
  ASSERT_NE(Picture(), drawn);
  EXPECT_FALSE(Open(path).Shown);
  EXPECT_EQ(Panel->Lesson(), typed);
  EXPECT_EQ(Picture(), drawn);
}

TEST_F(LessonFilesTest, ARefusedFileChangesNothing) {
  struct TCase {
    const char* Name;
    const char* Text;  // nullptr: no such file
    const char* Said;  // in the box's message
  };
  // Said is what the message must contain: the line of the fault, or the name of the missing file.
  const TCase cases[] = {
      {"malformed.nlt", "# a lesson\neq1 P[1]\n", "line 2"},
      {"unknown.nlt", "a1 = 1\n\ncolour = red\n", "line 3"},
      {"late.nlt", "eq1 = P[1]\neq2 = P[2]\ngrid = many\n", "line 3"},
      {"missing.nlt", nullptr, "missing.nlt"},
  };
  // A good lesson is opened first, so there is a current state for each refusal to keep.
  const QString current = Saved("current.nlt", SquareWithLabels());
  EXPECT_FALSE(Open(current).Shown);
  const TLesson before = Panel->Lesson();
  const TBitmap picture = Picture();
  const QString title = Panel->windowTitle();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The missing file's case writes nothing and opens a path that does not exist.
    const QString path = c.Text != nullptr ? Written(c.Name, c.Text) : PathOf(c.Name);
    const TBoxSeen box = Open(path, false);
    EXPECT_TRUE(box.Shown);
    EXPECT_FALSE(box.Critical);
    EXPECT_TRUE(box.Text.contains(c.Said)) << box.Text.toStdString();
    EXPECT_FALSE(Panel->Drawing());
    EXPECT_EQ(Panel->Lesson(), before);
    EXPECT_EQ(Picture(), picture);
    EXPECT_EQ(Panel->LessonPath(), current);
    EXPECT_EQ(Panel->windowTitle(), title);
    // A refused file is not added to the recent list.
    EXPECT_EQ(Panel->RecentLessons(), QStringList{current});
  }
}

TEST_F(LessonFilesTest, AFailedSaveKeepsTheCurrentFile) {
  const QString current = Saved("current.nlt", SquareWithLabels());
  EXPECT_FALSE(Open(current).Shown);
  const std::string kept = FileText(current);
  Panel->EditEq1->setText("P[2]");
  const TBoxSeen box =
      AnswerMessageBox([&] { EXPECT_FALSE(Panel->SaveLessonTo(PathOf("no folder/x.nlt"))); });
  EXPECT_TRUE(box.Shown);
  EXPECT_FALSE(box.Text.isEmpty());
  EXPECT_EQ(Panel->LessonPath(), current);
  // After the failure, the change mark, the current file, the recent list and the file's bytes all
  // stay as they were.
  EXPECT_TRUE(Panel->isWindowModified());
  EXPECT_EQ(Panel->RecentLessons(), QStringList{current});
  EXPECT_EQ(FileText(current), kept);
}

TEST_F(LessonFilesTest, RecentFilesAreNewestFirstAtMostEightAndAMissingOneIsDropped) {
  QStringList saved;
  // prepend keeps saved newest first: saved[0] is lesson9.nlt. Only the first kCount are listed.
  for (int i = 0; i < 10; ++i) {
    saved.prepend(PathOf(QStringLiteral("lesson%1.nlt").arg(i)));
    ASSERT_TRUE(Panel->SaveLessonTo(saved.front()));
  }
  EXPECT_EQ(Panel->RecentLessons(), saved.mid(0, TRecentLessons::kCount));

  // Opening one from further down brings it to the top, once.
  EXPECT_FALSE(AnswerMessageBox([&] { EXPECT_TRUE(Panel->OpenRecent(saved[5])); }).Shown);
  WaitForDraw();
  // Before, the list was saved[0..7]. Opening saved[5] moves it to the front and leaves the others
  // in order.
  const QStringList reordered = {saved[5], saved[0], saved[1], saved[2],
                                 saved[3], saved[4], saved[6], saved[7]};
  EXPECT_EQ(Panel->RecentLessons(), reordered);

  // A file gone since is taken off the list with a message, and nothing else changes.
  ASSERT_TRUE(QFile::remove(saved[2]));
  const TLesson before = Panel->Lesson();
  const TBoxSeen box = AnswerMessageBox([&] { EXPECT_FALSE(Panel->OpenRecent(saved[2])); });
  EXPECT_TRUE(box.Shown);
  EXPECT_TRUE(box.Text.contains(saved[2])) << box.Text.toStdString();
  QStringList dropped = reordered;
  dropped.removeAll(saved[2]);
  EXPECT_EQ(Panel->RecentLessons(), dropped);
  EXPECT_EQ(Panel->Lesson(), before);
  EXPECT_EQ(Panel->LessonPath(), saved[5]);
  // The list outlives the panel.
  Panel.reset();
  EXPECT_EQ(TRecentLessons().Paths(), dropped);
  // Settings that hold more, written by hand, still give eight.
  QSettings().setValue(QStringLiteral("lessons/recent"), saved);
  EXPECT_EQ(TRecentLessons().Paths(), saved.mid(0, TRecentLessons::kCount));
}

TEST_F(LessonFilesTest, ExportedPngIsTheWindowsPicture) {
  Panel->WriteTexts(SquareWithLabels().Texts);
  EXPECT_FALSE(Draw().Shown);
  // The upper-case suffix is still taken as PNG.
  const QString path = PathOf("picture.PNG");
  EXPECT_FALSE(AnswerMessageBox([&] { EXPECT_TRUE(Plot().ExportPictureTo(path)); }).Shown);
  TBitmap read;
  std::string error;
  ASSERT_TRUE(ReadPng(QFile::encodeName(path).toStdString(), read, error)) << error;
  EXPECT_EQ(read, Picture());
}

TEST_F(LessonFilesTest, ExportedSvgIsTheShownPictureNotTheEditedFields) {
  const TLesson shown = SquareWithLabels();
  Panel->WriteTexts(shown.Texts);
  Panel->View->SetOptions(shown.View);
  EXPECT_FALSE(Draw().Shown);
  // Edited since, without a Draw.
  Panel->EditEq1->setText("P[1]+1");
  Panel->EditX2->setText("9");
  Panel->View->SetOptions({});

  const QString path = PathOf("picture.svg");
  EXPECT_FALSE(AnswerMessageBox([&] { EXPECT_TRUE(Plot().ExportPictureTo(path)); }).Shown);
  const std::string svg = FileText(path);
  // The title carries the equations of the Draw as they were drawn.
  EXPECT_NE(svg.find("<title>P'[1] = SQR(P[1])-SQR(P[2]), P'[2] = 2*P[1]*P[2]</title>"),
            std::string::npos)
      << svg.substr(0, 400);
  // The same document as the shown Draw's, recorded on its own.
  TWhiteDraw2D draw2d;
  // The shown lesson, drawn again on a separate TWhiteDraw2D and recorded, must give the same SVG
  // text byte for byte.
  const std::string expected = RecordSvg(draw2d, shown.Texts, [&] {
    TDrawReport report;
    Triangle(draw2d, shown.Texts, report, {.View = shown.View});
  });
  EXPECT_EQ(svg, expected);
}

TEST_F(LessonFilesTest, ExportRefusesOtherSuffixesAndWritesNothing) {
  EXPECT_FALSE(Draw().Shown);
  // Each name lacks an accepted suffix: a wrong one, none, one hidden behind ".txt", or the lesson
  // suffix.
  for (const char* name : {"picture.jpg", "picture", "picture.svg.txt", "picture.nlt"}) {
    SCOPED_TRACE(name);
    const TBoxSeen box =
        AnswerMessageBox([&] { EXPECT_FALSE(Plot().ExportPictureTo(PathOf(name))); });
    EXPECT_TRUE(box.Shown);
    EXPECT_TRUE(box.Text.contains(".png, .svg or .gif")) << box.Text.toStdString();
  }
  // Nothing was written for any refused name, so the folder is still empty.
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(LessonFilesTest, EachExampleFillsTheFieldsAndDrawsWithoutAReportLine) {
  // Each example must draw with no box and an empty report, giving the same picture as drawing its
  // fields alone.
  for (const TExample& example : kExamples) {
    SCOPED_TRACE(std::string(example.Name));
    const TBoxSeen box = AnswerMessageBox([&] {
      Panel->UseExample(example);
      WaitForDraw();
    });
    EXPECT_FALSE(box.Shown);
    TLesson expected;
    ApplyExample(example, expected.Texts);
    EXPECT_EQ(Panel->ReadTexts().Texts, expected.Texts.Texts);
    EXPECT_EQ(Panel->Report->toPlainText(), "");
    EXPECT_EQ(Picture(), DrawAlone(expected.Texts, expected.View).Picture);
  }
  // The menu lists the table, once each.
  QStringList titles;
  for (const QAction* action : Panel->ExamplesButton->menu()->actions()) titles << action->text();
  // Checked before front() is used: one menu entry per example.
  ASSERT_EQ(titles.size(), static_cast<qsizetype>(kExamples.size()));
  EXPECT_EQ(titles.front().toStdString(), kExamples.front().Title.Text);
}

TEST_F(LessonFilesTest, TheKeysAreTheActionsAndWorkFromEitherWindow) {
  EXPECT_EQ(Panel->OpenAction->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(Panel->SaveAction->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(Panel->SaveAsAction->shortcut(), QKeySequence("Ctrl+Shift+S"));
  EXPECT_EQ(Plot().ExportAction()->shortcut(), QKeySequence("Ctrl+E"));
  // The plot window's export action is the very one in the panel's File menu.
  EXPECT_TRUE(Panel->FileButton->menu()->actions().contains(Plot().ExportAction()));

  // Ctrl+S in the plot window saves to the current file.
  const QString path = Saved("current.nlt", SquareWithLabels());
  EXPECT_FALSE(Open(path).Shown);
  Panel->EditEq2->setText("P[2]*3");
  Plot().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Plot()));
  QTest::keyClick(&Plot(), Qt::Key_S, Qt::ControlModifier);
  // Ctrl+S in the plot window saved to the opened file, clearing the mark; reading the file back
  // confirms the edit was written.
  EXPECT_FALSE(Panel->isWindowModified());
  TLesson read;
  std::string error;
  ASSERT_TRUE(LoadLesson(QFile::encodeName(path).toStdString(), read, error)) << error;
  EXPECT_EQ(read.Texts[TPanelField::EditEq2], "P[2]*3");

  // Ctrl+E in the panel and Ctrl+O in the plot window ask for their files.
  struct TKey {
    QWidget* Window;
    Qt::Key Key;
    QFileDialog::AcceptMode Mode;
    const char* Filter;
  };
  const TKey keys[] = {{Panel.get(), Qt::Key_E, QFileDialog::AcceptSave, "*.svg"},
                       {&Plot(), Qt::Key_O, QFileDialog::AcceptOpen, "*.nlt"}};
  for (const TKey& key : keys) {
    SCOPED_TRACE(key.Filter);
    key.Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(key.Window));
    bool asked = false;
    // asked is set only for a file dialog with the expected mode and filter. Whatever opened is
    // closed, so the key's handler returns.
    const TModalCatcher catcher([&](QWidget* opened) {
      if (auto* dialog = qobject_cast<QFileDialog*>(opened)) {
        asked = dialog->acceptMode() == key.Mode &&
                dialog->nameFilters().join(';').contains(key.Filter);
      }
      opened->close();
    });
    QTest::keyClick(key.Window, key.Key, Qt::ControlModifier);
    EXPECT_TRUE(catcher.Caught());
    EXPECT_TRUE(asked);
  }
}

TEST(LessonArgumentTest, OneNameEndingInNltOpensTheWindows) {
  struct TCase {
    std::vector<std::string> Args;
    bool Lesson;
  };
  // A lesson is named only by exactly one argument ending in ".nlt"; spaces in the path are fine,
  // and options or a second name rule it out.
  const TCase cases[] = {
      {{"lesson.nlt"}, true},
      {{"/tmp/a b.nlt"}, true},
      {{}, false},
      {{"render"}, false},
      {{"lesson.txt"}, false},
      {{"lesson.nlt.bak"}, false},
      {{"lesson.nlt", "x.nlt"}, false},
      {{"--load", "x.nlt"}, false},
  };
  for (const TCase& c : cases) {
    // The trace shows the first argument, or "(none)" when there are none.
    SCOPED_TRACE(c.Args.empty() ? std::string("(none)") : c.Args.front());
    EXPECT_EQ(NamesLesson(c.Args), c.Lesson);
  }
}

}  // namespace
