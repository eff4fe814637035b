// The parameters' rows on the panel: a row for each parameter a formula uses, whose slider, value
// field and Play draw with the value, as one undo step.
#include "gui/parameter_rows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "app/lesson.h"
#include "app/text_to_number.h"
#include "gui/control_panel.h"
#include "gui/view_section.h"
#include "tests/support/draw_alone.h"
#include "windows_fixture.h"

namespace {

// A rotation by R, with R written as text in its place when given.
TPanelTexts Rotation(const std::string& r = "R") {
  TPanelTexts texts;
  texts[TPanelField::EditEq1] = "P[1]*COS(" + r + ")-P[2]*SIN(" + r + ")";
  texts[TPanelField::EditEq2] = "P[1]*SIN(" + r + ")+P[2]*COS(" + r + ")";
  return texts;
}

class ParameterRowsTest : public TWindowsTest {
 protected:
  void SetUp() override { StartWith(false); }

  TParameterRows& Rows() { return *Panel->Parameters; }
  const TParameterRows::TRow& R() { return Rows().Row(0); }

  // Replaces the field's text by typing, as a user would.
  void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  // Waits for the Draws the changes started, the last one included.
  void Settle() {
    WaitForDraw();
    QTest::qWait(20);
    WaitForDraw();
  }

  // Whether the picture shown is the Draw of the rotation with r written in for R.
  bool ShowsRotationBy(const std::string& r) {
    return State().Picture() == DrawAlone(Rotation(r)).Picture;
  }
};

TEST_F(ParameterRowsTest, ARowIsThereWhileAFormulaUsesItsParameter) {
  const int viewTop = Panel->View->y();
  EXPECT_EQ(Rows().NeededHeight(), 0);
  EXPECT_TRUE(R().Slider->isHidden());
  Panel->WriteTexts(Rotation());
  EXPECT_FALSE(R().Slider->isHidden());
  EXPECT_FALSE(R().Play->isHidden());
  for (size_t i = 1; i < kParameters.size(); ++i) EXPECT_TRUE(Rows().Row(i).Value->isHidden());
  // The View section makes room below the row, and the panel grows to hold it.
  EXPECT_EQ(Panel->View->y(), viewTop + Rows().NeededHeight());
  EXPECT_GT(Rows().NeededHeight(), 0);
  EXPECT_TRUE(Panel->rect().contains(Panel->View->geometry()));

  // Both formulas count, each parameter once; SIN's S and N are none.
  Type(Panel->EditEq2, "Z*k");
  EXPECT_FALSE(Rows().Row(2).Value->isHidden());
  EXPECT_FALSE(Rows().Row(3).Value->isHidden());
  EXPECT_TRUE(Rows().Row(1).Value->isHidden());
  EXPECT_TRUE(Rows().Row(4).Value->isHidden());

  // A row that goes keeps its value for when it comes back.
  Type(R().Value, "0.75");
  Type(Panel->EditEq1, "P[1]");
  Type(Panel->EditEq2, "P[2]");
  EXPECT_TRUE(R().Value->isHidden());
  EXPECT_EQ(Panel->View->y(), viewTop);
  EXPECT_EQ(Panel->Lesson().Parameters.Values[0], 0.75);
  Type(Panel->EditEq1, "R");
  EXPECT_EQ(R().Value->text(), "0.75");
}

// In the complex mode the rows follow f(z), whose z is the variable, not the parameter Z; the
// real formulas' parameters come back with their mode.
TEST_F(ParameterRowsTest, TheComplexModeShowsTheRowsOfFOnly) {
  Panel->WriteTexts(Rotation());
  Panel->ModeBox->setCurrentIndex(1);
  Type(Panel->EditF, "EXP(i*K)*z");
  EXPECT_FALSE(Rows().Row(3).Value->isHidden());
  for (const size_t hidden : {0, 1, 2, 4}) EXPECT_TRUE(Rows().Row(hidden).Value->isHidden());
  Panel->ModeBox->setCurrentIndex(0);
  EXPECT_FALSE(R().Value->isHidden());
  EXPECT_TRUE(Rows().Row(3).Value->isHidden());
}

TEST_F(ParameterRowsTest, TheSliderAndTheValueFieldDrawWithTheValue) {
  Panel->WriteTexts(Rotation());
  Panel->Triangle();
  Settle();
  EXPECT_TRUE(ShowsRotationBy("0"));

  // The slider runs over -5 ... 5 in 1000 steps: step 535 is 0.35, written short.
  R().Slider->setValue(535);
  Settle();
  EXPECT_EQ(R().Value->text(), "0.35");
  EXPECT_EQ(Panel->Lesson().Parameters.Values[0], TextToNumber("0.35"));
  EXPECT_TRUE(ShowsRotationBy("0.35"));
  R().Slider->setValue(1000);
  Settle();
  EXPECT_EQ(R().Value->text(), "5");

  // Typing moves the slider, a value beyond the range to its end.
  Type(R().Value, "1.5");
  Settle();
  EXPECT_EQ(R().Slider->value(), 650);
  EXPECT_TRUE(ShowsRotationBy("1.5"));
  Type(R().Value, "-12");
  Settle();
  EXPECT_EQ(R().Slider->value(), 0);
  EXPECT_TRUE(ShowsRotationBy("(0-12)"));

  // A new range moves the slider, not the value.
  Type(R().Max, "-6");
  Type(R().Min, "-20");
  Settle();
  EXPECT_EQ(R().Slider->value(), 571);
  EXPECT_EQ(Panel->Lesson().Ranges[0], (TParameterRange{-20, -6}));
}

TEST_F(ParameterRowsTest, ABadTextIsFramedAndReportedAndNeverStopsTheDraw) {
  Panel->WriteTexts(Rotation());
  Type(R().Value, "1,5");
  Type(R().Min, "abc");
  Panel->Triangle();
  Settle();
  QString report = Panel->Report->toPlainText();
  EXPECT_EQ(report,
            "R: '1,5' uses a decimal comma; read as 1. Write 1.5\n"
            "R min: 'abc' is not a well-formed number; read as 0");
  EXPECT_FALSE(R().Value->styleSheet().isEmpty());
  EXPECT_FALSE(R().Min->styleSheet().isEmpty());
  // Each reads as a number field reads it.
  EXPECT_TRUE(ShowsRotationBy("1"));
  EXPECT_EQ(Rows().Ranges()[0], (TParameterRange{0, 5}));
  // A range whose min is not less than its max is not taken.
  Type(R().Min, "7");
  Panel->Triangle();
  Settle();
  report = Panel->Report->toPlainText();
  EXPECT_TRUE(report.contains("R: the min is not less than the max; the slider keeps 0 \u2026 5"))
      << report.toStdString();
  EXPECT_EQ(Rows().Ranges()[0], (TParameterRange{0, 5}));
  EXPECT_FALSE(R().Min->styleSheet().isEmpty());
  EXPECT_FALSE(R().Max->styleSheet().isEmpty());
  Type(R().Value, "2");
  Type(R().Min, "-1");
  Panel->Triangle();
  Settle();
  EXPECT_EQ(Panel->Report->toPlainText(), "");
  EXPECT_TRUE(R().Value->styleSheet().isEmpty());
  EXPECT_TRUE(R().Min->styleSheet().isEmpty());
  EXPECT_TRUE(R().Max->styleSheet().isEmpty());
}

TEST_F(ParameterRowsTest, PlayRunsFromMinToMaxInFourSecondsAndLoopsUntilStopped) {
  Panel->WriteTexts(Rotation());
  Panel->Triangle();
  Settle();
  R().Play->click();
  EXPECT_TRUE(Rows().Playing());
  EXPECT_EQ(R().Play->text(), "Stop");
  EXPECT_EQ(R().Value->text(), "-5");
  // The steps as the playback's clock gives them, without its timer.
  Rows().Stop();
  EXPECT_EQ(R().Play->text(), "Play");
  const struct {
    double Elapsed;
    const char* Value;
  } steps[] = {{1, "-2.5"}, {2, "0"}, {3.999, "4.99"}, {4, "-5"}, {5, "-2.5"}, {41, "-2.5"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Elapsed);
    Rows().PlayStep(step.Elapsed);
    EXPECT_EQ(R().Value->text(), step.Value);
  }
  Settle();
  EXPECT_TRUE(ShowsRotationBy("(0-2.5)"));

  // The real timer advances the value; a second click stops it where it is.
  R().Play->click();
  const QString first = R().Value->text();
  EXPECT_TRUE(QTest::qWaitFor([&] { return R().Value->text() != first; }, 5000));
  R().Play->click();
  EXPECT_FALSE(Rows().Playing());
  const QString stopped = R().Value->text();
  QTest::qWait(100);
  EXPECT_EQ(R().Value->text(), stopped);
  Settle();

  // One playback at a time: the morph's stops a parameter's, and a parameter's the morph's.
  R().Play->click();
  Panel->View->PlayButton->click();
  EXPECT_TRUE(Panel->View->Playing());
  EXPECT_FALSE(Rows().Playing());
  R().Play->click();
  EXPECT_FALSE(Panel->View->Playing());
  EXPECT_TRUE(Rows().Playing());
  Rows().Stop();
  Settle();
}

TEST_F(ParameterRowsTest, AChangeIsOneStepThatUndoTakesBack) {
  Panel->WriteTexts(Rotation());
  Panel->RecordStep(TStepKind::Typing);
  Panel->Triangle();
  Settle();
  QTemporaryDir folder;
  ASSERT_TRUE(Panel->SaveLessonTo(folder.filePath("rotation.nlt")));
  EXPECT_FALSE(Panel->Modified());
  const TLesson before = Panel->Lesson();
  // A drag over many values is one step.
  for (int step = 510; step <= 600; step += 10) R().Slider->setValue(step);
  Settle();
  EXPECT_TRUE(Panel->Modified());
  EXPECT_EQ(Panel->Lesson().Parameters.Values[0], 1.0);
  EXPECT_TRUE(ShowsRotationBy("1"));
  Panel->UndoAction->trigger();
  Settle();
  EXPECT_EQ(Panel->Lesson(), before);
  EXPECT_EQ(R().Value->text(), "0");
  EXPECT_EQ(R().Slider->value(), 500);
  // Taken back to none given, R reads 0 again, not the value the Draw before gave it.
  EXPECT_TRUE(ShowsRotationBy("0"));
  Panel->RedoAction->trigger();
  Settle();
  EXPECT_EQ(R().Value->text(), "1");
  EXPECT_TRUE(ShowsRotationBy("1"));
}

// Two rows moved one right after the other are two steps: undo takes back the second only.
TEST_F(ParameterRowsTest, TwoRowsMovedQuicklyAreTwoSteps) {
  Panel->WriteTexts(Rotation());
  Type(Panel->EditEq2, "P[1]*SIN(R)+P[2]*COS(R)+K");
  Panel->RecordStep(TStepKind::Typing);
  Settle();
  const TParameterRows::TRow& k = Rows().Row(3);
  ASSERT_FALSE(k.Slider->isHidden());
  for (int step = 510; step <= 550; step += 10) R().Slider->setValue(step);
  for (int step = 510; step <= 550; step += 10) k.Slider->setValue(step);
  Settle();
  const QString r = R().Value->text();
  EXPECT_NE(r, "0");
  EXPECT_NE(k.Value->text(), "0");
  Panel->UndoAction->trigger();
  Settle();
  EXPECT_EQ(k.Value->text(), "0");
  EXPECT_EQ(R().Value->text(), r);
  Panel->UndoAction->trigger();
  Settle();
  EXPECT_EQ(R().Value->text(), "0");
}

// Opening a lesson sets the rows; saving writes what they hold.
TEST_F(ParameterRowsTest, ALessonSetsTheRowsAndKeepsThem) {
  QTemporaryDir folder;
  TLesson lesson;
  lesson.Texts = Rotation();
  lesson.Parameters.Set("R", 0.5);
  lesson.Ranges[0] = {-3.14, 3.14};
  // Given as 0, and used by no formula: kept as given all the same.
  lesson.Parameters.Set("Z", 0);
  std::string error;
  const std::string path = folder.filePath("turn.nlt").toStdString();
  ASSERT_TRUE(SaveLesson(lesson, path, error)) << error;
  ASSERT_TRUE(Panel->OpenLesson(QString::fromStdString(path)));
  WaitForDraw();
  EXPECT_EQ(R().Value->text(), "0.5");
  EXPECT_EQ(R().Min->text(), "-3.14");
  EXPECT_EQ(R().Max->text(), "3.14");
  EXPECT_EQ(R().Slider->value(), 580);
  EXPECT_FALSE(R().Slider->isHidden());
  EXPECT_TRUE(ShowsRotationBy("0.5"));
  EXPECT_FALSE(Panel->Modified());
  Type(R().Value, "1");
  const QString again = folder.filePath("again.nlt");
  ASSERT_TRUE(Panel->SaveLessonTo(again));
  TLesson saved;
  ASSERT_TRUE(LoadLesson(again.toStdString(), saved, error)) << error;
  lesson.Parameters.Set("R", 1);
  EXPECT_EQ(saved, lesson);
}

}  // namespace
