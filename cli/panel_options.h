// The field options of the Draw subcommands: each panel field's text, and the output file.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/panel_texts.h"
#include "cli/options.h"

// A text option: its spelling ("--a1", "-o") and where its text goes. An option without a
// Value is a switch that takes no text; Seen, when given, is set once the option is read.
struct TTextOption {
  std::string_view Name;
  std::string* Value;
  bool* Seen = nullptr;
};

// The twelve field options --a1 ... --eq2, each writing its member of texts.
std::vector<TTextOption> PanelTextOptions(TPanelTexts& texts);

// The help lines of the field options, with the panel's initial texts as defaults.
extern const std::string_view PanelOptionsHelp;

// Reads every argument of command as an option: "--help" or "-h", or one of options as
// "NAME TEXT" (TEXT taken as it is, also when it begins with '-') or "--name=TEXT", or a switch
// as "NAME". Returns
// Operands when all were read, Help, or UsageError after a message on err (unknown option,
// missing text, a switch given a text, an argument that is no option).
TOptionsOutcome ReadTextOptions(std::string_view command, const std::vector<std::string>& args,
                                std::span<const TTextOption> options, std::ostream& err);
