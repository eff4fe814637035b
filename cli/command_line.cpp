// Dispatching the command line to its subcommands.
#include "cli/command_line.h"

#include <cerrno>
#include <new>
#include <string_view>
#include <system_error>

#include "cli/commands.h"

namespace {

struct TCommand {
  std::string_view Name;
  std::string_view Summary;
  TCommandFunction Run;
};

// One row per subcommand; its help lists them in this order.
constexpr TCommand kCommands[] = {
    {"eval", "evaluate formulas at a point", RunEvalCommand},
    {"compile", "print the postfix program of formulas", RunCompileCommand},
    {"render", "run one Draw and write the picture as PNG or SVG", RunRenderCommand},
    {"points", "run one Draw and print its sampled points as CSV", RunPointsCommand},
    {"help", "print a cheat-sheet: 'help formulas'", RunHelpCommand},
};

void PrintUsage(std::ostream& out) {
  out << "Usage: nltransform COMMAND [ARGS...]\n"
         "Shows how a nonlinear map of the plane, given by two formulas, transforms a "
         "triangle.\n\nCommands:\n";
  for (const TCommand& command : kCommands) {
    // Names up to nine characters line their summaries up; a longer one still gets a blank.
    const size_t pad = command.Name.size() < 10 ? 10 - command.Name.size() : 1;
    out << "  " << command.Name << std::string(pad, ' ') << command.Summary << '\n';
  }
  out << "\nRun 'nltransform COMMAND --help' for the arguments of a command.\n";
}

// The subcommand named by args[0], or the usage; RunCommandLine sees that its output arrived.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    PrintUsage(out);
    return kExitSuccess;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  for (const TCommand& command : kCommands) {
    if (args[0] != command.Name) continue;
    try {
      return command.Run(rest, out, err);
    } catch (const std::bad_alloc&) {
      // Whatever was under way has let go of its memory by now; files written through a partial
      // file are left as they were.
      err << "nltransform " << command.Name << ": out of memory; the command was ended\n";
      return kExitFault;
    }
  }
  err << "nltransform: unknown command '" << args[0] << "'\n"
      << "Try 'nltransform --help'.\n";
  return kExitUsage;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const int status = RunCommand(args, out, err);
  // Output that never arrived (a full disk, a closed stdout, a reader that went away) is a
  // failure whatever the command found, so that no script takes a cut CSV for the result.
  const bool goodUntilNow = out.good();
  errno = 0;
  out.flush();
  if (out.good()) return status;
  err << "nltransform: cannot write the output";
  // The flush's own failure says why; an earlier one may be long overwritten.
  if (goodUntilNow && errno != 0) err << ": " << std::generic_category().message(errno);
  err << '\n';
  return kExitUsage;
}
