// The leading options of a subcommand: --help, numbers such as --x V, and "--".
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A number option: its spelling ("--x") and where its value goes.
struct TNumberOption {
  std::string_view Name;
  double* Value;
};

enum class TOptionsOutcome { Operands, Help, UsageError };

// Reads the options before the first operand (or up to "--") of command: "--help" or "-h",
// and each of numbers as "--x V" or "--x=V". Returns Operands with firstOperand set, Help,
// or UsageError after a message on err (unknown option, missing or malformed number).
TOptionsOutcome ReadLeadingOptions(std::string_view command, const std::vector<std::string>& args,
                                   std::span<const TNumberOption> numbers, std::ostream& err,
                                   size_t& firstOperand);

// Reads text as C's strtod does in the "C" locale; false unless it takes the whole text and
// gives a finite number.
bool ParseNumberArgument(const std::string& text, double& value);

// Writes the usage-error lines of command to err.
void ReportUsageError(std::string_view command, std::string_view message, std::ostream& err);
