// nltransform eval: the value of formulas at a point, as the Draw run would compute it.
#include <array>

#include "app/format_number.h"
#include "app/substitute_point.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/parameter_option.h"
#include "complex/complex_compiler.h"
#include "complex/complex_evaluator.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "fp/float_fault.h"

namespace {

// The help is split around the --param lines, which RunEvalCommand inserts from
// ParameterOptionHelp(21): "--x V, --y V, --t V" is 19 characters plus two blanks, so the --param
// text starts in the same column as the help here.
constexpr std::string_view kEvalHelp =
    "Usage: nltransform eval [--complex] [--x V] [--y V] [--t V] [--param NAME=V]... [--]\n"
    "                        FORMULA...\n"
    "Evaluates each FORMULA, written as in a formula field (in P[1], P[2] or X, Y, T), at\n"
    "the point X, Y with the edge parameter T; R, S, Z, K and N are 0 unless --param gives\n"
    "them a value.\n"
    "Prints one line per formula: the value, a tab and the formula's error text (empty when\n"
    "there is none); or 'fault', a tab and the floating-point fault that ended it.\n"
    "With --complex each FORMULA is w = f(z) at z = X + iY, and its line holds the real part,\n"
    "a tab, the imaginary part, a tab and the message (empty when there is none).\n"
    "\n"
    "Options:\n"
    "  --complex            the formulas are complex: w = f(z)\n"
    "  --x V, --y V, --t V  the values of X, Y and T (decimal numbers such as -2.5; default 0)\n";

// This part follows the --param help, and its exit statuses must stay in step with what
// RunEvalCommand returns.
constexpr std::string_view kEvalHelpEnd =
    "  --help               show this help\n"
    "  --                   end of the options, so that a formula may begin with '-'\n"
    "\n"
    "Exit status: 0; 3 when a floating-point fault ended a formula; 2 for a usage error or\n"
    "output that could not be written.\n";

// One line of eval --complex: "re<TAB>im<TAB>message".
void PrintComplex(const std::string& formula, const TFormulaVariables& variables,
                  std::ostream& out) {
  TComplexError error;
  // When compiling fails, the formula is never evaluated: its line holds nan for both parts, then
  // the column and the text of the message.
  const TComplexCode code = CompileComplex(formula, error);
  if (error.Failed()) {
    out << "nan\tnan\tcolumn " << error.Column << ": " << error.Message.Text() << '\n';
    return;
  }
  // z is built from X and Y of variables, and the other variables are passed along with it. An
  // empty result means the formula has no value at z, and its line says so.
  const std::optional<TComplex> w =
      EvalComplex(code, ComplexVariablesAt({variables.X, variables.Y}, variables));
  if (!w) {
    out << "nan\tnan\tno value\n";
    return;
  }
  // Each of the three paths writes three tab-separated fields, so the message field is present but
  // empty on success.
  out << FormatNumber(w->real()) << '\t' << FormatNumber(w->imag()) << "\t\n";
}

}  // namespace

int RunEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TFormulaVariables variables;
  TParameters parameters;
  bool complex = false;
  // Each option writes straight into a local: --complex sets complex, --x, --y and --t fill
  // variables, and --param collects into parameters. Each of these must outlive ReadOptions.
  const std::array<TOption, 5> options = {{{.Name = "complex", .Seen = &complex},
                                           {.Name = "x", .Number = &variables.X},
                                           {.Name = "y", .Number = &variables.Y},
                                           {.Name = "t", .Number = &variables.T},
                                           ParameterOption(parameters)}};
  size_t first = 0;
  switch (ReadOptions("eval", args, options, err, &first)) {
    case TOptionsOutcome::Help:
      out << kEvalHelp << ParameterOptionHelp(21) << kEvalHelpEnd;
      return kExitSuccess;
    case TOptionsOutcome::UsageError: return kExitUsage;
    case TOptionsOutcome::Operands: break;
  }
  // Parameters are applied once, after every option has been read, so where a --param stands among
  // the options makes no difference.
  parameters.ApplyTo(variables);
  // ReadOptions leaves first at args.size() when nothing follows the options. For "eval --x 1", i
  // ends at 2, which is args.size().
  if (first == args.size()) {
    ReportUsageError("eval", "no formula given", err);
    return kExitUsage;
  }

  int status = kExitSuccess;
  for (size_t i = first; i < args.size(); ++i) {
    // Each formula has its own error text, so one failure never stops the next.
    if (complex) {
      PrintComplex(args[i], variables, out);
      continue;
    }
    std::string error;
    try {
      // The formula text goes through SubstitutePoint before it is compiled. When compiling sets
      // error, evaluation is skipped and kNoValue is printed beside the error text.
      const TFormulaCode code = CompileFormula(SubstitutePoint(args[i]), error);
      const double value = error.empty() ? EvalFormula(variables, code, error) : kNoValue;
      out << FormatNumber(value) << '\t' << error << '\n';
    } catch (const TFloatFault& fault) {
      out << "fault\t" << fault.what() << '\n';
      status = kExitFault;
    }
  }
  return status;
}
