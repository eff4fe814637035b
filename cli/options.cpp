// Reading the leading options of a subcommand.
#include "cli/options.h"

#include <cmath>

#include "formula/c_locale_number.h"

bool ParseNumberArgument(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double parsed = StrtodCLocale(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

void ReportUsageError(std::string_view command, std::string_view message, std::ostream& err) {
  err << "nltransform " << command << ": " << message << '\n'
      << "Try 'nltransform " << command << " --help'.\n";
}

TOptionsOutcome ReadLeadingOptions(std::string_view command, const std::vector<std::string>& args,
                                   std::span<const TNumberOption> numbers, std::ostream& err,
                                   size_t& firstOperand) {
  size_t i = 0;
  while (i < args.size()) {
    const std::string& arg = args[i];
    if (arg == "--") {
      ++i;
      break;
    }
    // A lone "-" or anything not starting with '-' is the first operand.
    if (arg.size() < 2 || arg[0] != '-') break;
    if (arg == "--help" || arg == "-h") return TOptionsOutcome::Help;

    const size_t equals = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const TNumberOption* option = nullptr;
    for (const TNumberOption& candidate : numbers) {
      if (candidate.Name == name) option = &candidate;
    }
    if (option == nullptr) {
      ReportUsageError(
          command, "unknown option '" + arg + "' (put -- before a formula that begins with '-')",
          err);
      return TOptionsOutcome::UsageError;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      ReportUsageError(command, "option " + std::string(name) + " needs a number", err);
      return TOptionsOutcome::UsageError;
    }
    if (!ParseNumberArgument(value, *option->Value)) {
      ReportUsageError(
          command,
          "option " + std::string(name) + ": '" + value + "' is not a finite decimal number", err);
      return TOptionsOutcome::UsageError;
    }
    ++i;
  }
  firstOperand = i;
  return TOptionsOutcome::Operands;
}
