// How the program ends: by Exit, by closing the plot window, and not by closing the panel.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace {

struct TEnding {
  const char* Scenario;
  const char* Answer;  // to the question whether to save the changes
  bool Asked;          // whether the question came
  bool RunsOn;         // the program goes on after the action
};

// A Draw under way has changed the fields from the start, so the program asks before it ends;
// unchanged, it ends without a question.
TEST(LifecycleTest, ExitAndClosingThePlotWindowEndTheProgramClosingThePanelDoesNot) {
  const TEnding endings[] = {
      {"exit", "discard", false, false},
      {"close-plot", "discard", false, false},
      {"close-panel", "discard", false, true},
      // A Draw under way is cancelled: it does not hold up the end, nor crash it.
      {"exit-while-drawing", "discard", true, false},
      {"close-plot-while-drawing", "discard", true, false},
      // Cancel keeps the windows and the Draw going.
      {"exit-while-drawing", "cancel", true, true},
      {"close-plot-while-drawing", "cancel", true, true},
  };
  for (const TEnding& ending : endings) {
    SCOPED_TRACE(testing::Message() << ending.Scenario << ", " << ending.Answer);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(NLT_WINDOWS_CHILD, {ending.Scenario, ending.Answer});
    // A guard against a program that never ends, not a measurement.
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(output.startsWith("asked to save"), ending.Asked) << output.toStdString();
    EXPECT_EQ(output.contains("still running"), ending.RunsOn) << output.toStdString();
    EXPECT_TRUE(output.contains("at the end the plot window is hidden")) << output.toStdString();
  }
}

TEST(LifecycleTest, ArgumentsRunTheCommandLineInsteadOfTheWindows) {
  QProcess program;
  program.start(NLT_PROGRAM, {"--help"});
  ASSERT_TRUE(program.waitForFinished(120000));
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(program.readAllStandardOutput().startsWith("Usage: nltransform"));
}

TEST(LifecycleTest, WithoutADisplayTheWindowsFailWithAHintInsteadOfAborting) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(NLT_PROGRAM, QStringList{});
  ASSERT_TRUE(program.waitForFinished(120000));
  const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(errors.contains("nltransform: the windows need a display")) << errors.toStdString();
}

}  // namespace
