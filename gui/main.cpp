// The nltransform executable: the windows, or the command line when arguments are given.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "gui/windows_app.h"

int main(int argc, char** argv) {
  // Any argument is the command line's (it explains unknown ones); the windows take none.
  if (argc > 1) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunCommandLine(args, std::cout, std::cerr);
  }
  return RunWindows(argc, argv);
}
