// The nltransform executable.
#include <string>
#include <vector>

#include "cli/command_line.h"

int main(int argc, char** argv) {
  // argv[0], the program's own name, is left out, so args holds only what follows it.
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunCommandLineOnStandardOutput(args);
}
