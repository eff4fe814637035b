// Reading the options of a subcommand.
#include "cli/options.h"

#include <optional>

#include "text/number_text.h"
#include "text/slip.h"

namespace {

// The option arg spells: "--name" (up to any '=') or "-c"; nullptr when none does.
const TOption* FindOption(std::string_view arg, std::span<const TOption> options) {
  // The first match in the order of options wins. A long spelling must match the whole name, so
  // "--x" finds x but "--xy" does not. A short spelling needs exactly two characters, and an
  // option whose Short is 0 has none.
  for (const TOption& option : options) {
    if (arg.starts_with("--") ? arg.substr(2) == option.Name
                              : option.Short != 0 && arg.size() == 2 && arg[1] == option.Short) {
      return &option;
    }
  }
  return nullptr;
}

// The name of the long option that name ("--gird") is likely a slip of, or "".
std::string_view MeantOption(std::string_view name, std::span<const TOption> options) {
  // Only long spellings are offered a suggestion.
  if (!name.starts_with("--")) return {};
  for (const TOption& option : options) {
    // The first option in the order of options that IsOneSlipApart accepts is the one suggested.
    if (IsOneSlipApart(name.substr(2), option.Name)) return option.Name;
  }
  return {};
}

}  // namespace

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
    // A lone "-" is not option-like, so it can serve as an operand.
    const bool optionLike = arg.size() > 1 && arg[0] == '-';
    // The stopping rules apply only when the caller accepts operands. Without firstOperand, every
    // argument goes on to FindOption, and one that is not option-like is reported as unexpected.
    if (firstOperand != nullptr) {
      if (arg == "--") {
        ++i;
        break;
      }
      // A lone "-" or anything not starting with '-' is the first operand.
      if (!optionLike) break;
    }
    // --help wins as soon as it is reached, so arguments after it are never checked. After "--" or
    // the first operand it is no longer looked for.
    if (arg == "--help" || arg == "-h") return TOptionsOutcome::Help;

    // Only long options carry their value after '='; a formula may itself hold '='.
    const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    // Without '=', name is the whole argument. "--x=2" gives name "--x" and value "2", while
    // "-x=2" is looked up whole and is unknown.
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const TOption* option = FindOption(name, options);
    if (option == nullptr) {
      const std::string unknown = "unknown option '" + arg + "'";
      const std::string_view meant = MeantOption(name, options);
      // The messages try causes in order: a word that is not an option (possible only without
      // operands), a near-miss long name, then, when operands are allowed, a formula such as "-X"
      // that needs "--" before it.
      if (!optionLike) {
        ReportUsageError(command, "unexpected argument '" + arg + "'", err);
      } else if (!meant.empty()) {
        ReportUsageError(command, unknown + " (did you mean '--" + std::string(meant) + "'?)", err);
      } else if (firstOperand != nullptr) {
        ReportUsageError(command, unknown + " (put -- before a formula that begins with '-')", err);
      } else {
        ReportUsageError(command, unknown, err);
      }
      return TOptionsOutcome::UsageError;
    }
    // Seen is set before the value is checked, so it stays true even when the value is then
    // refused.
    if (option->Seen != nullptr) *option->Seen = true;
    // An option with no target is a switch: it uses only its own argument, and a value given as
    // "--name=V" is refused.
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
    } else if (option->OptionalValue && (i + 1 == args.size() || args[i + 1].starts_with("--"))) {
      // An optional value is left empty at the end of args or when the next argument is a long
      // option, so "--a --b 1" gives --a the value "".
      value.clear();
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it begins with, so "--x -2.5" reads -2.5.
      value = args[++i];
    } else {
      ReportUsageError(command,
                       "option " + std::string(name) + " needs a " +
                           (option->Number != nullptr ? "number" : "value"),
                       err);
      return TOptionsOutcome::UsageError;
    }
    // Text keeps the value as it stands. Apply may refuse it and give its own message. Otherwise
    // the value must read as a finite decimal into Number.
    if (option->Text != nullptr) {
      *option->Text = value;
    } else if (option->Apply) {
      std::string refusal;
      if (!option->Apply(value, refusal)) {
        ReportUsageError(command, "option " + std::string(name) + ": " + refusal, err);
        return TOptionsOutcome::UsageError;
      }
    } else if (const std::optional<double> number = ReadDecimal(value)) {
      *option->Number = *number;
    } else {
      ReportUsageError(
          command,
          "option " + std::string(name) + ": '" + value + "' is not a finite decimal number", err);
      return TOptionsOutcome::UsageError;
    }
    ++i;
  }
  // i now indexes the first operand: the argument after "--", the first one that is not an option,
  // or args.size() when the options used up every argument.
  if (firstOperand != nullptr) *firstOperand = i;
  return TOptionsOutcome::Operands;
}
