// Reading the field options of the Draw subcommands.
#include "cli/panel_options.h"

std::vector<TTextOption> PanelTextOptions(TPanelTexts& texts) {
  return {{"--a1", &texts.EditA1}, {"--a2", &texts.EditA2},   {"--b1", &texts.EditB1},
          {"--b2", &texts.EditB2}, {"--c1", &texts.EditC1},   {"--c2", &texts.EditC2},
          {"--x1", &texts.EditX1}, {"--x2", &texts.EditX2},   {"--y1", &texts.EditY1},
          {"--y2", &texts.EditY2}, {"--eq1", &texts.EditEq1}, {"--eq2", &texts.EditEq2}};
}

const std::string_view PanelOptionsHelp =
    "Field options, each taking the text of a panel field exactly as typed there (numbers\n"
    "that are not well formed are read as the panel reads them, and reported):\n"
    "  --a1 TEXT, --a2 TEXT    vertex A (default 0, 0)\n"
    "  --b1 TEXT, --b2 TEXT    vertex B (default 4, 1)\n"
    "  --c1 TEXT, --c2 TEXT    vertex C (default 1, 4)\n"
    "  --x1 TEXT, --x2 TEXT    left and right edge of the window (default -3, 20)\n"
    "  --y1 TEXT, --y2 TEXT    bottom and top edge of the window (default -2, 8)\n"
    "  --eq1 TEXT              formula P'[1] in P[1], P[2] (default P[1]^2-2*sqrt(P[2])+2)\n"
    "  --eq2 TEXT              formula P'[2] (default sqrt(P[1])+P[1]*P[2]-1)\n"
    "Each may also be written --a1=TEXT.\n";

TOptionsOutcome ReadTextOptions(std::string_view command, const std::vector<std::string>& args,
                                std::span<const TTextOption> options, std::ostream& err) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") return TOptionsOutcome::Help;
    // Only long options carry their text after '='; a formula may itself hold '='.
    const size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const TTextOption* option = nullptr;
    for (const TTextOption& candidate : options) {
      if (candidate.Name == name) option = &candidate;
    }
    if (option == nullptr) {
      const std::string what =
          arg.size() > 1 && arg[0] == '-' ? "unknown option" : "unexpected argument";
      ReportUsageError(command, what + " '" + arg + "'", err);
      return TOptionsOutcome::UsageError;
    }
    if (option->Seen != nullptr) *option->Seen = true;
    if (option->Value == nullptr) {
      if (equals == std::string::npos) continue;
      ReportUsageError(command, "option " + std::string(name) + " takes no value", err);
      return TOptionsOutcome::UsageError;
    }
    if (equals != std::string::npos) {
      *option->Value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      *option->Value = args[++i];
    } else {
      ReportUsageError(command, "option " + std::string(name) + " needs a value", err);
      return TOptionsOutcome::UsageError;
    }
  }
  return TOptionsOutcome::Operands;
}
