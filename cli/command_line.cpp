// Dispatching the command line to its subcommands.
#include "cli/command_line.h"

#include <string_view>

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
    {"render", "run one Draw and write the picture as PNG", RunRenderCommand},
    {"points", "run one Draw and print its sampled points as CSV", RunPointsCommand},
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

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    PrintUsage(out);
    return kExitSuccess;
  }
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  for (const TCommand& command : kCommands) {
    if (args[0] == command.Name) return command.Run(rest, out, err);
  }
  err << "nltransform: unknown command '" << args[0] << "'\n"
      << "Try 'nltransform --help'.\n";
  return kExitUsage;
}
