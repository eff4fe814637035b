// Nothing is lost: the question before the lesson is given up, undo and redo of every step, the way
// back to a hidden panel, the morph of a new session and the picture of a cancelled Draw.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>

#include "app/examples.h"
#include "app/lesson.h"
#include "app/text_to_number.h"
#include "canvas/color.h"
#include "gui/control_panel.h"
#include "gui/draw2d_window.h"
#include "gui/view_section.h"
#include "gui/windows_app.h"
#include "tests/support/pixels.h"
#include "windows_fixture.h"

namespace {

// What the user answers, as the boxes and dialogs come: the save question with Answer, and a file
// dialog by cancelling it.
class TAnswers {
 public:
  // The zero interval makes the timer fire whenever the event loop is idle, including inside the
  // nested loop of a box or dialog that the action opened. A box shown while the action's call is
  // still on the stack is therefore answered from within it. The timer is never stopped, so every
  // box and dialog that opens while this object lives is answered and counted, not just the first.
  explicit TAnswers(QMessageBox::StandardButton answer) : Answer_(answer) {
    Timer_.setInterval(0);
    // Only the active modal widget is looked at: a message box gets the chosen answer, a file
    // dialog is cancelled, and anything else is left open.
    QObject::connect(&Timer_, &QTimer::timeout, [this] {
      QWidget* opened = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(opened)) {
        ++Questions;
        // The click ends the box's own loop with Answer_, so the code that asked carries on with
        // that answer.
        box->button(Answer_)->click();
      } else if (auto* dialog = qobject_cast<QFileDialog*>(opened)) {
        ++FileDialogs;
        dialog->reject();
      }
    });
    Timer_.start();
  }

  // Read by the tests after the action, to tell how many save questions and file dialogs came
  // while this object lived.
  int Questions = 0;
  int FileDialogs = 0;

 private:
  QMessageBox::StandardButton Answer_;
  // Lives as long as the object, so the answering ends when the TAnswers goes out of scope.
  QTimer Timer_;
};

// Public, for the tables' actions.
class KeepingWorkTest : public TWindowsTest {
 public:
  void SetUp() override {
    // With no temporary folder, the test stops here before any lesson file is written.
    ASSERT_TRUE(Folder.isValid());
    StartWith(true);
  }

  // Every file of a test goes into the run's own temporary folder.
  QString PathOf(const QString& name) const { return QDir(Folder.path()).filePath(name); }
  // The path goes through QFile::encodeName, so its bytes are in the form the file system takes. A
  // failed save fails the expectation with its message, but the path is still returned.
  QString Saved(const QString& name, const TLesson& lesson) const {
    std::string error;
    EXPECT_TRUE(SaveLesson(lesson, QFile::encodeName(PathOf(name)).toStdString(), error)) << error;
    return PathOf(name);
  }
  // On a failed load, returns the default lesson with whatever LoadLesson left in it, after
  // failing the expectation.
  TLesson Read(const QString& path) const {
    TLesson lesson;
    std::string error;
    EXPECT_TRUE(LoadLesson(QFile::encodeName(path).toStdString(), lesson, error)) << error;
    return lesson;
  }
  // The field's text, taken as a number, so it can be compared with the window and vertices the
  // picture was drawn from.
  double Number(TPanelField field) { return TextToNumber(Panel->ReadTexts()[field]); }
  // Looks the plot window's actions up by their exact text; returns nullptr when none has it.
  QAction* PlotAction(const QString& text) {
    for (QAction* action : Plot().actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }
  // Key clicks reach only the active window, so the test waits until the window is reported active
  // and fails otherwise.
  void Activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Removed with its files when the test object is destroyed.
  QTemporaryDir Folder;
};

TEST_F(KeepingWorkTest, GivingUpAChangedLessonAsksAndCancelKeepsEverything) {
  // other holds the square example's fields, so the lesson opened through the recent path differs
  // from the panel's.
  const TExample& square = *FindExample("square");
  TLesson other;
  ApplyExample(square, other.Texts);
  // Name only labels the trace. Act gives up the current lesson one way, and WentOn tells from the
  // panel or the counts whether that way went through.
  struct TPath {
    const char* Name;
    std::function<void(KeepingWorkTest&)> Act;
    // Whether the action went on after the question.
    std::function<bool(KeepingWorkTest&, const TAnswers&)> WentOn;
  };
  // Open counts as gone on when its file dialog came, since TAnswers cancels it. The example
  // counts when Eq1 became the example's. The recent lesson counts when its path became current.
  const TPath paths[] = {
      {"Open", [](KeepingWorkTest& t) { t.Panel->Open(); },
       [](KeepingWorkTest&, const TAnswers& answers) { return answers.FileDialogs == 1; }},
      {"an example",
       [square](KeepingWorkTest& t) {
         // Triggers the examples menu entry whose text is the square's title.
         for (QAction* action : t.Panel->ExamplesButton->menu()->actions()) {
           if (action->text().toStdString() == square.Title.Text) action->trigger();
         }
       },
       [square](KeepingWorkTest& t, const TAnswers&) {
         TPanelTexts texts;
         ApplyExample(square, texts);
         return t.Panel->ReadTexts()[TPanelField::EditEq1] == texts[TPanelField::EditEq1];
       }},
      {"a recent lesson", [](KeepingWorkTest& t) { t.Panel->OpenRecent(t.PathOf("other.nlt")); },
       [](KeepingWorkTest& t, const TAnswers&) {
         return t.Panel->LessonPath() == t.PathOf("other.nlt");
       }},
  };
  const QMessageBox::StandardButton answers[] = {QMessageBox::Cancel, QMessageBox::Discard,
                                                 QMessageBox::Save};
  // Each of the three paths meets each of the three answers, so nine rounds run on the same panel.
  for (const TPath& path : paths) {
    for (const QMessageBox::StandardButton answer : answers) {
      SCOPED_TRACE(testing::Message() << path.Name << ", answer " << answer);
      // Rewritten every round, so the recent path always finds other.nlt, even after an earlier
      // round opened it.
      Saved("other.nlt", other);
      // Saving here each round clears the change mark and leaves current.nlt holding saved, the
      // lesson the round starts from.
      ASSERT_TRUE(Panel->SaveLessonTo(PathOf("current.nlt")));
      const TLesson saved = Panel->Lesson();
      // Unchanged, nothing is asked.
      EXPECT_FALSE(Panel->Modified());
      EXPECT_TRUE(Panel->MaySetAside());
      // Appending "*2" to Eq1 is the change that makes the panel ask.
      Panel->EditEq1->setText(Panel->EditEq1->text() + "*2");
      const TLesson changed = Panel->Lesson();
      ASSERT_TRUE(Panel->Modified());
      // Made after the change and before the action, so it counts only the question that the
      // action raises.
      const TAnswers answered(answer);
      path.Act(*this);
      // An action that went on may have started a Draw.
      WaitForDraw();
      // Whatever the answer, the question comes exactly once.
      EXPECT_EQ(answered.Questions, 1);
      // Cancel stops the action; Discard and Save both let it go on.
      EXPECT_EQ(path.WentOn(*this, answered), answer != QMessageBox::Cancel);
      // Only Save writes the changed lesson to the file before going on; otherwise the file still
      // holds saved.
      EXPECT_EQ(Read(PathOf("current.nlt")), answer == QMessageBox::Save ? changed : saved);
      // After Cancel, the edited fields and the current file are kept.
      if (answer == QMessageBox::Cancel) {
        EXPECT_EQ(Panel->Lesson(), changed);
        EXPECT_EQ(Panel->LessonPath(), PathOf("current.nlt"));
      }
    }
  }
}

TEST_F(KeepingWorkTest, SaveWithoutAFileAsksWhereAndGoesOnOnlyOnceSaved) {
  // The panel at start-up is what a change is measured from.
  EXPECT_FALSE(Panel->Modified());
  // Setting B1 to "5" is a change measured against the start-up panel, which has no file.
  Panel->EditB1->setText("5");
  EXPECT_TRUE(Panel->Modified());
  const TLesson changed = Panel->Lesson();
  // Save with no file opens the Save As dialog, and TAnswers cancels it.
  const TAnswers answered(QMessageBox::Save);
  // The first example, which would replace the changed fields if the save question let it go on.
  Panel->ExamplesButton->menu()->actions().front()->trigger();
  // The Save As dialog was cancelled: nothing was saved, and the example is not put in.
  EXPECT_EQ(answered.Questions, 1);
  EXPECT_EQ(answered.FileDialogs, 1);
  EXPECT_EQ(Panel->Lesson(), changed);
  EXPECT_TRUE(Panel->LessonPath().isEmpty());
}

// A fitted window, which the Draw sets by itself, is no change of the user's.
TEST_F(KeepingWorkTest, FieldsTheDrawSetsByItselfAreNoChange) {
  // With fit on, the Draw sets the window fields itself; for the start-up fields X1 comes out as
  // -5.
  Panel->View->Check("fit")->click();
  WaitForDraw();
  EXPECT_EQ(Panel->ReadTexts()[TPanelField::EditX1], "-5");
  EXPECT_TRUE(Panel->Modified());  // fit was turned on
  // Same lesson but with X1 typed as -3. Opening it, the Draw fits X1 back to -5, and the panel
  // still counts the lesson as unchanged.
  TLesson typed = Panel->Lesson();
  typed.Texts[TPanelField::EditX1] = "-3";
  Saved("typed.nlt", typed);
  ASSERT_TRUE(Panel->OpenLesson(PathOf("typed.nlt")));
  WaitForDraw();
  EXPECT_EQ(Panel->ReadTexts()[TPanelField::EditX1], "-5");
  EXPECT_FALSE(Panel->Modified());
  EXPECT_FALSE(Panel->isWindowModified());
}

TEST_F(KeepingWorkTest, CtrlPAndThePlotWindowsMenuShowTheHiddenPanel) {
  // Ctrl+P is the action's shortcut, and the plot window lists the same action object.
  EXPECT_EQ(Panel->ShowPanelAction->shortcut(), QKeySequence("Ctrl+P"));
  EXPECT_EQ(PlotAction("Show control panel"), Panel->ShowPanelAction);
  // Closing the panel only hides it; the plot window stays, and the shortcut is sent to it.
  Panel->close();
  ASSERT_FALSE(Panel->isVisible());
  Activate(Plot());
  QTest::keyClick(&Plot(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(Panel->isVisible());
  Panel->close();
  // Shows the panel again through the plot window's menu instead of the key.
  PlotAction("Show control panel")->trigger();
  EXPECT_TRUE(Panel->isVisible());
  EXPECT_TRUE(Plot().isVisible());
}

// Every gesture is one step: Ctrl+Z gives back the fields and options before it, drawn, and
// Ctrl+Shift+Z those after it.
TEST_F(KeepingWorkTest, EachGestureIsOneStepThatUndoAndRedoGiveBackAndDraw) {
  // C2 and labels differ from the start-up panel, so opening this lesson is a change and gets a
  // step.
  const QString lesson = Saved("lesson.nlt", [] {
    TLesson saved;
    saved.Texts[TPanelField::EditC2] = "3";
    saved.View.Labels = true;
    return saved;
  }());
  struct TGesture {
    const char* Name;
    std::function<void(KeepingWorkTest&)> Act;
  };
  // Each gesture must change the lesson; one that changed nothing would leave nothing to undo.
  const TGesture gestures[] = {
      {"typed field",
       [](KeepingWorkTest& t) {
         t.Panel->EditA2->setFocus();
         t.Panel->EditA2->selectAll();
         QTest::keyClicks(t.Panel->EditA2, "-1");
         QTest::keyClick(t.Panel->EditA2, Qt::Key_Return);
       }},
      {"drag",
       [](KeepingWorkTest& t) {
         // Pixel of vertex B, mapped from its field coordinates through the state, where the press
         // grabs it. It is dragged through two points with a Draw between moves, and the release
         // ends the drag as one step.
         const QPoint b(t.State().PixelX(t.State().PointB.x), t.State().PixelY(t.State().PointB.y));
         QTest::mousePress(&t.Plot(), Qt::LeftButton, {}, b);
         for (const QPoint to : {QPoint(200, 150), QPoint(260, 100)}) {
           QTest::mouseMove(&t.Plot(), to);
           t.WaitForDraw();
         }
         QTest::mouseRelease(&t.Plot(), Qt::LeftButton, {}, QPoint(260, 100));
       }},
      // Two notches in quick succession are one step.
      {"zoom",
       [](KeepingWorkTest& t) {
         // Two notches of 120, one notch each in Qt's wheel units, at the same point with no
         // pause.
         t.Wheel(QPoint(300, 120), 120);
         t.Wheel(QPoint(300, 120), 120);
       }},
      {"pan",
       [](KeepingWorkTest& t) {
         // One press, one move of 50 left and 30 up, and a release.
         QTest::mousePress(&t.Plot(), Qt::LeftButton, {}, QPoint(400, 450));
         QTest::mouseMove(&t.Plot(), QPoint(350, 420));
         t.WaitForDraw();
         QTest::mouseRelease(&t.Plot(), Qt::LeftButton, {}, QPoint(350, 420));
       }},
      {"Fit", [](KeepingWorkTest& t) { t.PlotAction("Fit window")->trigger(); }},
      {"Equal", [](KeepingWorkTest& t) { t.PlotAction("Equal axes")->trigger(); }},
      {"view option", [](KeepingWorkTest& t) { t.Panel->View->Check("grid")->click(); }},
      {"example", [](KeepingWorkTest& t) { t.Panel->UseExample(*FindExample("square")); }},
      {"lesson", [lesson](KeepingWorkTest& t) { t.Panel->OpenLesson(lesson); }},
  };
  // Ctrl+Z and Ctrl+Shift+Z are sent to the plot window, which must be active.
  Activate(Plot());
  const QUndoStack& stack = Panel->Steps().Stack();
  // Gestures run in order on one panel, each starting from where the previous one's redo left it.
  for (const TGesture& gesture : gestures) {
    SCOPED_TRACE(gesture.Name);
    const TLesson before = Panel->Lesson();
    const int steps = stack.count();
    gesture.Act(*this);
    WaitForDraw();
    const TLesson after = Panel->Lesson();
    // A gesture with no change would make the undo checks pass without testing anything.
    ASSERT_FALSE(after == before);
    // One gesture, however many events it took, adds exactly one step.
    EXPECT_EQ(stack.count(), steps + 1);
    // Typing into a field or opening a lesson may have taken focus to the panel, so the plot
    // window is made active again.
    Activate(Plot());
    QTest::keyClick(&Plot(), Qt::Key_Z, Qt::ControlModifier);
    WaitForDraw();
    EXPECT_EQ(Panel->Lesson(), before);
    // And drawn: the picture's window and vertices are the fields'.
    EXPECT_EQ(State().XMin, Number(TPanelField::EditX1));
    EXPECT_EQ(State().YMax, Number(TPanelField::EditY2));
    EXPECT_EQ(State().PointB.x, Number(TPanelField::EditB1));
    // Ctrl+Shift+Z redoes, giving back the lesson after the gesture.
    QTest::keyClick(&Plot(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    WaitForDraw();
    EXPECT_EQ(Panel->Lesson(), after);
  }
}

// The wheel's notches merge into one step while they come within half a second of each other.
TEST_F(KeepingWorkTest, NotchesApartAreStepsOfTheirOwn) {
  const QUndoStack& stack = Panel->Steps().Stack();
  // The first two notches come 100 ms apart and merge; the third comes 700 ms later, past half a
  // second, and is a step of its own: 2 in all.
  for (const int pause : {0, 100, 700}) {
    SCOPED_TRACE(pause);
    QTest::qWait(pause);
    Wheel(QPoint(250, 250), 120);
  }
  EXPECT_EQ(stack.count(), 2);
}

// In a field, Ctrl+Z is the lesson's undo too; typing not yet a step becomes one first.
TEST_F(KeepingWorkTest, CtrlZInAFieldTakesBackItsEditAsAStep) {
  // Typing "6" and Return over the selected B1 makes one step from 4 to 6. "7" then typed after it
  // is text that is not yet a step.
  Activate(*Panel);
  Panel->EditB1->setFocus();
  Panel->EditB1->selectAll();
  QTest::keyClicks(Panel->EditB1, "6");
  QTest::keyClick(Panel->EditB1, Qt::Key_Return);
  WaitForDraw();
  QTest::keyClicks(Panel->EditB1, "7");
  EXPECT_EQ(Panel->EditB1->text(), "67");
  // The first Ctrl+Z makes "67" a step and takes it back, leaving "6"; the second goes back to the
  // start-up 4, drawn.
  QTest::keyClick(Panel->EditB1, Qt::Key_Z, Qt::ControlModifier);
  WaitForDraw();
  EXPECT_EQ(Panel->EditB1->text(), "6");
  QTest::keyClick(Panel->EditB1, Qt::Key_Z, Qt::ControlModifier);
  WaitForDraw();
  EXPECT_EQ(Panel->EditB1->text(), "4");
  EXPECT_EQ(State().PointB.x, 4);
  // Ctrl+Y redoes both steps, through "6" to "67", and the last one is drawn.
  for (const char* text : {"6", "67"}) {
    QTest::keyClick(Panel->EditB1, Qt::Key_Y, Qt::ControlModifier);
    WaitForDraw();
    EXPECT_EQ(Panel->EditB1->text(), text);
  }
  EXPECT_EQ(State().PointB.x, 67);
}

TEST(NewSession, TheMorphStartsAtTheMapWhateverTheLastSessionLeft) {
  // Settings as a last session might leave them: morph on and its value at 0.
  QSettings settings;
  settings.setValue("view/morph", true);
  settings.setValue("view/morphValue", 0.0);
  std::unique_ptr<TControl_Panel> panel = StartWindows();
  // A new session starts the morph at 1.0, with the slider at its maximum.
  EXPECT_EQ(panel->View->Options().Morph, 1.0);
  EXPECT_EQ(panel->View->MorphSlider->value(), panel->View->MorphSlider->maximum());
  // Moved to 0 in this session, then the windows are ended and started again; the morph is still
  // back at 1.0.
  panel->View->MorphSlider->setValue(0);
  panel.reset();
  panel = StartWindows();
  EXPECT_EQ(panel->View->Options().Morph, 1.0);
  panel.reset();
  // Removes the view settings so later tests do not start with the morph on.
  QSettings().remove("view");
}

// Escape at once: the picture still shows the axes and the triangle, though the grid's tracing,
// which comes first, was cut short.
TEST_F(KeepingWorkTest, ADrawCancelledAtItsFirstStepShowsTheAxesAndTheTriangle) {
  // With this equation, the Draw started by the grid click is still under way when it is checked,
  // so it can be cancelled.
  Panel->EditEq1->setText("P[1]^2147483647");
  Panel->View->Check("grid")->click();
  ASSERT_TRUE(Panel->Drawing());
  // Cancelled at once, so the grid's tracing, which comes first, is cut short.
  Panel->CancelDraw();
  WaitForDraw();
  EXPECT_TRUE(Panel->Report->toPlainText().startsWith("Draw cancelled while tracing the grid"))
      << Panel->Report->toPlainText().toStdString();
  // Points in field coordinates are mapped to pixels: (10,0) and (0,6) lie on the axes, and the
  // other two lie on edges AB and BC.
  const TBitmap& picture = State().Picture();
  const TColorRef axes = RGBColor(255, 0, 0), triangle = RGBColor(0, 160, 160);
  EXPECT_TRUE(ColorNear(picture, State().PixelX(10), State().PixelY(0), axes, 0));
  EXPECT_TRUE(ColorNear(picture, State().PixelX(0), State().PixelY(6), axes, 0));
  EXPECT_TRUE(ColorNear(picture, State().PixelX(2), State().PixelY(0.5), triangle, 1));    // AB
  EXPECT_TRUE(ColorNear(picture, State().PixelX(2.5), State().PixelY(2.5), triangle, 1));  // BC
}

}  // namespace
