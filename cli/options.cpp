// Reading the options of a subcommand.
#include "cli/options.h"

#include <cmath>

#include "formula/c_locale_number.h"

namespace {

// The option arg spells: "--name" (up to any '=') or "-c"; nullptr when none does.
const TOption* FindOption(std::string_view arg, std::span<const TOption> options) {
  for (const TOption& option : options) {
    if (arg.starts_with("--") ? arg.substr(2) == option.Name
                              : option.Short != 0 && arg.size() == 2 && arg[1] == option.Short) {
      return &option;
    }
  }
  return nullptr;
}

}  // namespace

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

TOptionsOutcome ReadOptions(std::string_view command, const std::vector<std::string>& args,
                            std::span<const TOption> options, std::ostream& err,
                            size_t* firstOperand) {
  size_t i = 0;
  while (i < args.size()) {
    const std::string& arg = args[i];
    const bool optionLike = arg.size() > 1 && arg[0] == '-';
    if (firstOperand != nullptr) {
      if (arg == "--") {
        ++i;
        break;
      }
      // A lone "-" or anything not starting with '-' is the first operand.
      if (!optionLike) break;
    }
    if (arg == "--help" || arg == "-h") return TOptionsOutcome::Help;

    // Only long options carry their value after '='; a formula may itself hold '='.
    const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const TOption* option = FindOption(name, options);
    if (option == nullptr) {
      if (!optionLike) {
        ReportUsageError(command, "unexpected argument '" + arg + "'", err);
      } else if (firstOperand != nullptr) {
        ReportUsageError(
            command, "unknown option '" + arg + "' (put -- before a formula that begins with '-')",
            err);
      } else {
        ReportUsageError(command, "unknown option '" + arg + "'", err);
      }
      return TOptionsOutcome::UsageError;
    }
    if (option->Seen != nullptr) *option->Seen = true;
    if (option->Number == nullptr && option->Text == nullptr && !option->Apply) {
      if (equals != std::string::npos) {
        ReportUsageError(command, "option " + std::string(name) + " takes no value", err);
        return TOptionsOutcome::UsageError;
      }
      ++i;
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      ReportUsageError(command,
                       "option " + std::string(name) + " needs a " +
                           (option->Number != nullptr ? "number" : "value"),
                       err);
      return TOptionsOutcome::UsageError;
    }
    if (option->Text != nullptr) {
      *option->Text = value;
    } else if (option->Apply) {
      std::string refusal;
      if (!option->Apply(value, refusal)) {
        ReportUsageError(command, "option " + std::string(name) + ": " + refusal, err);
        return TOptionsOutcome::UsageError;
      }
    } else if (!ParseNumberArgument(value, *option->Number)) {
      ReportUsageError(
          command,
          "option " + std::string(name) + ": '" + value + "' is not a finite decimal number", err);
      return TOptionsOutcome::UsageError;
    }
    ++i;
  }
  if (firstOperand != nullptr) *firstOperand = i;
  return TOptionsOutcome::Operands;
}
