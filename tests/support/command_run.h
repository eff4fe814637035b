// Running the command line in-process, as a test sees it.
#pragma once

#include <string>
#include <vector>

// What one command line gave: its exit status and what it wrote to stdout and stderr.
struct TCommandRun {
  int Status;
  std::string Out;
  std::string Err;
};

// Runs RunCommandLine with args (without the program name) and collects its output.
TCommandRun RunCommand(const std::vector<std::string>& args);
