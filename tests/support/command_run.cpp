// Running the command line in-process.
#include "tests/support/command_run.h"

#include <sstream>

#include "cli/command_line.h"

// The streams are local to each call, so the result holds only this run's stdout and stderr text
// together with its status.
TCommandRun RunCommand(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}
