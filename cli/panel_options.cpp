// The field options of the Draw subcommands and their help, made from the panel's field table.
#include "cli/panel_options.h"

#include <cstddef>

namespace {

// The help of each line starts in this column, after the two blanks before the options.
constexpr size_t kHelpColumn = 24;

}  // namespace

std::vector<TOption> PanelFieldOptions(TPanelTexts& texts) {
  std::vector<TOption> options;
  for (const TPanelFieldRow& field : kPanelFields) {
    options.push_back({.Name = field.Option, .Text = &texts[field.Field]});
  }
  return options;
}

std::string PanelOptionsHelp() {
  std::string help =
      "Field options, each taking the text of a panel field exactly as typed there (numbers\n"
      "that are not well formed are read as the panel reads them, and reported):\n";
  // A field whose help is empty shares the line of the field before it.
  size_t i = 0;
  while (i < kPanelFields.size()) {
    const std::string_view meaning = kPanelFields[i].Help;
    std::string spellings;
    std::string defaults;
    do {
      if (!spellings.empty()) {
        spellings += ", ";
        defaults += ", ";
      }
      spellings += "--" + std::string(kPanelFields[i].Option) + " TEXT";
      defaults += kPanelFields[i].Initial;
      ++i;
    } while (i < kPanelFields.size() && kPanelFields[i].Help.empty());
    const size_t pad = spellings.size() < kHelpColumn ? kHelpColumn - spellings.size() : 1;
    help += "  " + spellings + std::string(pad, ' ') + std::string(meaning) + " (default " +
            defaults + ")\n";
  }
  help += "Each may also be written --" + std::string(kPanelFields[0].Option) + "=TEXT.\n";
  return help;
}
