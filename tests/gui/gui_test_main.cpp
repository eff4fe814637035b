// The window tests' entry: GoogleTest on a Qt application without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QtGlobal>

int main(int argc, char** argv) {
  // Offscreen windows get exactly the positions and sizes they are given, on every machine.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  // Remembered settings go to a test folder, never the user's.
  QStandardPaths::setTestModeEnabled(true);
  return RUN_ALL_TESTS();
}
