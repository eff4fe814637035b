// The nltransform executable: the windows, or the command line when arguments are given.
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "gui/windows_app.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // A lesson file's name alone opens the windows with it; any other argument is the command
  // line's (it explains unknown ones); the windows take none.
  if (NamesLesson(args)) {
    int toolkitArgc = 1;
    return RunWindowsWithLesson(toolkitArgc, argv, args.front());
  }
  if (!args.empty()) return RunCommandLineOnStandardOutput(args);
  return RunWindows(argc, argv);
}
