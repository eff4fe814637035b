// nltransform help: the cheat-sheets.
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "complex/complex_help.h"
#include "formula/formula_help.h"

namespace {

constexpr std::string_view kHelpHelp =
    "Usage: nltransform help TOPIC\n"
    "Prints the cheat-sheet of TOPIC.\n"
    "\n"
    "Topics:\n"
    "  formulas  what a formula may hold, how it reads, and what it does not accept\n"
    "  complex   the complex mode's formula f(z): its values, functions, branch cuts and powers\n"
    "\n"
    "Exit status: 0; 2 for a usage error.\n";

}  // namespace

int RunHelpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  size_t first = 0;
  // The help command has no options of its own, so any option-like argument other than --help or
  // -h is a usage error, while the first word that is not an option ends the reading.
  switch (ReadOptions("help", args, {}, err, &first)) {
    case TOptionsOutcome::Help: out << kHelpHelp; return kExitSuccess;
    case TOptionsOutcome::UsageError: return kExitUsage;
    case TOptionsOutcome::Operands: break;
  }
  // Asking for no topic prints this command's own help and succeeds, the same as --help.
  if (first == args.size()) {
    out << kHelpHelp;
    return kExitSuccess;
  }
  // For example, "help formulas complex" leaves two operands, so it is refused before either topic
  // is looked at.
  if (args.size() - first > 1) {
    ReportUsageError("help", "one topic at a time", err);
    return kExitUsage;
  }
  if (args[first] == "complex") {
    out << ComplexHelpText();
    return kExitSuccess;
  }
  // Every topic except complex and formulas is refused here, which leaves formulas as the only one
  // to print below.
  if (args[first] != "formulas") {
    ReportUsageError("help", "unknown topic '" + args[first] + "'", err);
    return kExitUsage;
  }
  out << FormulaHelpText();
  return kExitSuccess;
}
