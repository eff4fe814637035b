// The options of a subcommand: --help, numbers such as --x V, texts such as --a1 TEXT, and "--".
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One option: its long name (spelled --name), an optional one-letter spelling (-o), and where its
// value goes: a number, written as a number field writes it, a text taken as it stands, or a text
// that Apply acts on at once, in the order of the arguments (so that later options override what it
// set); Apply returns false after setting its message when it refuses the value. At most one of
// Number, Text and Apply is set; with none, the option is a switch that takes no value. Seen, when
// set, is made true once the option is read.
struct TOption {
  std::string_view Name;
  char Short = 0;
  double* Number = nullptr;
  std::string* Text = nullptr;
  std::function<bool(const std::string& value, std::string& message)> Apply = nullptr;
  bool* Seen = nullptr;
  // An Apply whose value may be left out: the next argument is its value unless there is none or
  // it begins with "--" (then Apply is given ""); "--name=VALUE" gives it as always.
  bool OptionalValue = false;
};

enum class TOptionsOutcome { Operands, Help, UsageError };

// Reads the options of command in args: "--help" or "-h", and each of options as "--name VALUE",
// "-c VALUE" or "--name=VALUE" (VALUE is the next argument even when it begins with '-'). With
// firstOperand, reading stops at "--" (skipped) or at the first argument that is no option ("-"
// and any not beginning with '-'), and firstOperand is set to it; without, every argument must be
// an option. Returns Operands when the options were read, Help, or UsageError after a message on
// err (unknown option, missing or malformed value, a switch given a value, an argument that is no
// option).
TOptionsOutcome ReadOptions(std::string_view command, const std::vector<std::string>& args,
                            std::span<const TOption> options, std::ostream& err,
                            size_t* firstOperand);

// Writes the usage-error lines of command to err.
void ReportUsageError(std::string_view command, std::string_view message, std::ostream& err);
