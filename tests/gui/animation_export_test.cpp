// "Export animation…" in Play's menu: the morph of the picture shown as an animated GIF, drawn
// behind a progress box that can cancel it, and the boxes that refuse.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/examples.h"
#include "app/lesson.h"
#include "gui/control_panel.h"
#include "gui/parameter_rows.h"
#include "gui/view_section.h"
#include "gui/windows_app.h"
#include "tests/support/draw_alone.h"
#include "tests/support/gif_reader.h"

namespace {

// What the boxes of an export showed.
struct TExportSeen {
  QStringList Boxes;  // the texts of the message boxes, each answered
  bool Progress = false;
};

// How a test answers the progress box: not at all (nullptr), or as a user ends it.
using TProgressAnswer = std::function<void(QProgressDialog*)>;

// Runs action, answering each message box it opens and the progress box with answer.
TExportSeen WatchExport(const std::function<void()>& action,
                        const TProgressAnswer& answer = nullptr) {
  TExportSeen seen;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* opened = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(opened); box != nullptr && box->isVisible()) {
      seen.Boxes << box->text();
      box->close();
    } else if (auto* progress = qobject_cast<QProgressDialog*>(opened)) {
      if (!seen.Progress && answer) answer(progress);
      seen.Progress = true;
    }
  });
  timer.start();
  action();
  return seen;
}

class AnimationExportTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    QSettings().remove(QStringLiteral("view"));
    Panel = StartWindows();
  }

  std::string PathOf(const QString& name) const {
    return QFile::encodeName(QDir(Folder.path()).filePath(name)).toStdString();
  }
  void DrawAndWait() {
    Panel->Triangle();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Panel->Drawing(); }, 120000));
  }
  bool Export(const QString& name, int frames, TExportSeen& seen,
              const TProgressAnswer& answer = nullptr,
              std::optional<size_t> parameter = std::nullopt) {
    bool written = false;
    seen = WatchExport(
        [&] {
          written =
              Panel->ExportAnimationTo(QString::fromStdString(PathOf(name)), frames, parameter);
        },
        answer);
    return written;
  }

  QTemporaryDir Folder;
  std::unique_ptr<TControl_Panel> Panel;
};

TEST_F(AnimationExportTest, PlaysMenuHoldsTheExport) {
  const QList<QAction*> actions = Panel->View->PlayMenuButton->menu()->actions();
  ASSERT_TRUE(actions.contains(Panel->View->ExportAnimationAction));
  EXPECT_EQ(Panel->View->ExportAnimationAction->text(), QString::fromUtf8("Export animation…"));
}

TEST_F(AnimationExportTest, TheFramesAreTheShownDrawsMorphedFromZeroToOne) {
  TLesson lesson;
  ApplyExample(*FindExample("square"), lesson.Texts);
  lesson.View.Grid = 4;
  lesson.View.Labels = true;
  lesson.View.Morph = 0.3;
  Panel->WriteTexts(lesson.Texts);
  Panel->View->SetOptions(lesson.View);
  DrawAndWait();
  // Edited since, without a Draw: the animation is the picture shown's.
  Panel->EditEq1->setText("P[1]+1");

  TExportSeen seen;
  EXPECT_TRUE(Export("square.gif", 3, seen));
  EXPECT_TRUE(seen.Boxes.isEmpty()) << seen.Boxes.join('\n').toStdString();
  EXPECT_TRUE(seen.Progress);
  TGifContents gif;
  std::string error;
  ASSERT_TRUE(ReadGif(PathOf("square.gif"), gif, error)) << error;
  ASSERT_EQ(gif.Frames.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    TViewOptions view = lesson.View;
    view.Morph = k / 2.0;
    EXPECT_EQ(gif.Frames[static_cast<size_t>(k)], DrawAlone(lesson.Texts, view).Picture);
  }
}

// From a parameter's row: the frames run it from the row's min to its max, each the Draw of its
// value written into the formulas.
TEST_F(AnimationExportTest, AParametersFramesRunFromItsMinToItsMax) {
  TParameterRows& rows = *Panel->Parameters;
  ASSERT_TRUE(rows.Row(0).PlayMenu->menu()->actions().contains(rows.Row(0).ExportAnimationAction));
  const auto rotation = [](const std::string& r) {
    TPanelTexts texts;
    texts[TPanelField::EditEq1] = "P[1]*COS(" + r + ")-P[2]*SIN(" + r + ")";
    texts[TPanelField::EditEq2] = "P[1]*SIN(" + r + ")+P[2]*COS(" + r + ")*K";
    return texts;
  };
  Panel->WriteTexts(rotation("R"));
  TParameters values;
  values.Set("R", 3);  // shown, but the frames run R over the range
  values.Set("K", 0.5);
  TParameterRanges ranges{};
  ranges[0] = {0, 2};
  rows.SetValues(values, ranges);
  DrawAndWait();
  TExportSeen seen;
  EXPECT_TRUE(Export("r.gif", 3, seen, nullptr, 0));
  EXPECT_TRUE(seen.Boxes.isEmpty()) << seen.Boxes.join('\n').toStdString();
  TGifContents gif;
  std::string error;
  ASSERT_TRUE(ReadGif(PathOf("r.gif"), gif, error)) << error;
  ASSERT_EQ(gif.Frames.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    TPanelTexts texts = rotation(std::to_string(k));
    texts[TPanelField::EditEq2] =
        "P[1]*SIN(" + std::to_string(k) + ")+P[2]*COS(" + std::to_string(k) + ")*0.5";
    EXPECT_EQ(gif.Frames[static_cast<size_t>(k)], DrawAlone(texts).Picture);
  }
}

TEST_F(AnimationExportTest, RefusesWithABoxAndWritesNothing) {
  TExportSeen seen;
  EXPECT_FALSE(Export("early.gif", 3, seen));
  EXPECT_EQ(seen.Boxes, QStringList{"Nothing has been drawn yet."});
  DrawAndWait();
  EXPECT_FALSE(Export("still.png", 3, seen));
  ASSERT_EQ(seen.Boxes.size(), 1);
  EXPECT_TRUE(seen.Boxes[0].contains(".gif")) << seen.Boxes[0].toStdString();
  EXPECT_FALSE(Export("missing/run.gif", 3, seen));
  ASSERT_EQ(seen.Boxes.size(), 1);
  EXPECT_TRUE(seen.Boxes[0].contains("No such file or directory")) << seen.Boxes[0].toStdString();
  EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(AnimationExportTest, CancelStopsTheFramesAndLeavesNoFile) {
  TViewOptions view;
  view.Smooth = true;
  view.Grid = 20;
  Panel->View->SetOptions(view);
  DrawAndWait();
  const struct {
    const char* Name;
    TProgressAnswer Answer;
  } cases[] = {
      {"the Cancel button",
       [](QProgressDialog* progress) { progress->findChild<QPushButton*>()->click(); }},
      // Escape where the box's shortcut does not reach it: the box goes, and so do the frames.
      {"the box rejected", [](QProgressDialog* progress) { progress->reject(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TExportSeen seen;
    EXPECT_FALSE(Export("long.gif", 500, seen, c.Answer));
    EXPECT_TRUE(seen.Progress);
    EXPECT_TRUE(seen.Boxes.isEmpty()) << seen.Boxes.join('\n').toStdString();
    EXPECT_TRUE(QDir(Folder.path()).isEmpty());
  }
  // The panel draws again afterwards.
  DrawAndWait();
  EXPECT_EQ(Panel->Report->toPlainText(), "");
}

}  // namespace
