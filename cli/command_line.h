// The command line of nltransform: subcommands that run the engine without the windows.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs the subcommand named by args[0] (args exclude the program name) with the rest of args,
// writing its results to out and its complaints to err, and flushes out. Returns the exit
// status: 0, 2 for a usage error or when out could not be written or flushed (with a message
// on err, whatever the command found), 3 when a floating-point fault ended a computation.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// RunCommandLine with the process's standard output and error; a write to standard output that
// fails is reported with the system's reason ("No space left on device").
int RunCommandLineOnStandardOutput(const std::vector<std::string>& args);
