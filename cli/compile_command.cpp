// nltransform compile: the postfix program a formula compiles to.
#include <string>

#include "app/format_number.h"
#include "app/substitute_point.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "formula/alphabet.h"
#include "formula/compiler.h"

namespace {

// Printed unchanged by --help, before any formula is read.
constexpr std::string_view kCompileHelp =
    "Usage: nltransform compile [--] FORMULA...\n"
    "Prints the postfix program of each FORMULA, written as in a formula field: one line per\n"
    "formula, its slots up to the end marker separated by spaces, a tab and the error text\n"
    "(empty when there is none). Numbers print as values (PI as 3.141592653589793),\n"
    "variables and operators as themselves, the prefix minus as NEG, functions by name.\n"
    "The program is empty when the formula does not compile. '2^3^2' shows that powers\n"
    "group to the left: 2 3 ^ 2 ^.\n"
    "\n"
    "Options:\n"
    "  --help  show this help\n"
    "  --      end of the options, so that a formula may begin with '-'\n"
    "\n"
    "Exit status: 0; 2 for a usage error or output that could not be written.\n";

// Names a slot by trying, in order, a number, the prefix minus, the function table, then a
// printable ASCII tag (0x21 to 0x7E) as its own character. Only a tag that matches none of these
// falls through to the hexadecimal form.
std::string SlotText(const TFormulaSlot& slot) {
  if (slot.Tag == tagNumber) return FormatNumber(slot.Value);
  if (slot.Tag == fnNeg) return "NEG";
  // Table entries whose code is 0 are skipped, so they never match any slot.
  for (size_t i = 0; i < kFunctionCodes.size(); ++i) {
    if (kFunctionCodes[i] != 0 && kFunctionCodes[i] == slot.Tag)
      return std::string(FunctionNames[i]);
  }
  if (slot.Tag >= 0x21 && slot.Tag < 0x7F) return std::string(1, static_cast<char>(slot.Tag));
  // Never compiled; shown rather than hidden should a program ever hold one.
  constexpr char kHex[] = "0123456789ABCDEF";
  // Two hexadecimal digits, high nibble first: a tag of 0x05 prints as "0x05".
  return std::string("0x") + kHex[slot.Tag >> 4] + kHex[slot.Tag & 15];
}

// Stops at the first end marker, so no slot after it is shown. A code that holds only the marker
// gives an empty text.
std::string ProgramText(const TFormulaCode& code) {
  std::string text;
  for (const TFormulaSlot& slot : code) {
    if (slot.Tag == tagEnd) break;
    if (!text.empty()) text += ' ';
    text += SlotText(slot);
  }
  return text;
}

}  // namespace

int RunCompileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  size_t first = 0;
  // compile has no options of its own beyond --help and --; first receives the index of the first
  // formula.
  switch (ReadOptions("compile", args, {}, err, &first)) {
    case TOptionsOutcome::Help: out << kCompileHelp; return kExitSuccess;
    case TOptionsOutcome::UsageError: return kExitUsage;
    case TOptionsOutcome::Operands: break;
  }
  if (first == args.size()) {
    ReportUsageError("compile", "no formula given", err);
    return kExitUsage;
  }
  // Each formula is compiled on its own. One that fails still prints its line, an empty program
  // then the tab and error, and the status stays 0.
  for (size_t i = first; i < args.size(); ++i) {
    std::string error;
    const TFormulaCode code = CompileFormula(SubstitutePoint(args[i]), error);
    out << ProgramText(code) << '\t' << error << '\n';
  }
  return kExitSuccess;
}
