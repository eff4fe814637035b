// nltransform jacobian: the matrix of partial derivatives of a map at a point, and its
// determinant.
#include <array>
#include <cmath>
#include <string>

#include "app/format_number.h"
#include "app/substitute_point.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/parameter_option.h"
#include "formula/compiler.h"
#include "formula/jacobian.h"
#include "fp/float_fault.h"

namespace {

// The help is split around the --param lines: "--x V, --y V" is 12 characters plus six blanks,
// hence ParameterOptionHelp(18).
constexpr std::string_view kJacobianHelp =
    "Usage: nltransform jacobian [--x V] [--y V] [--param NAME=V]... [--] EQ1 EQ2\n"
    "Differentiates the map P' = (EQ1, EQ2), each written as in a formula field (in P[1], P[2]\n"
    "or X, Y), at the point X, Y; T is 0, and R, S, Z, K and N are 0 unless --param gives them\n"
    "a value.\n"
    "Prints the Jacobian matrix one row per formula, its derivatives by P[1] and by P[2], a tab\n"
    "between them and a tab and the formula's error text (empty when there is none); then 'det',\n"
    "a tab and the determinant. 'no value' stands where the formula has no derivative at the\n"
    "point (ABS or SQRT at 0, FA, a step with an error text, ...). A row is 'fault', a tab and\n"
    "the floating-point fault that ended the formula.\n"
    "\n"
    "Options:\n"
    "  --x V, --y V      the point (decimal numbers such as -2.5; default 0)\n";

constexpr std::string_view kJacobianHelpEnd =
    "  --help            show this help\n"
    "  --                end of the options, so that a formula may begin with '-'\n"
    "\n"
    "Exit status: 0; 3 when a floating-point fault ended a formula; 2 for a usage error or\n"
    "output that could not be written.\n";

std::string DerivativeText(double derivative) {
  // NaN marks a missing derivative, so any NaN, whatever produced it, prints as "no value" rather
  // than as a number.
  return std::isnan(derivative) ? "no value" : FormatNumber(derivative);
}

}  // namespace

int RunJacobianCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TFormulaVariables variables;
  TParameters parameters;
  // The options write the point into variables and the --param values into parameters, and all of
  // it is read before anything is compiled.
  const std::array<TOption, 3> options = {{{.Name = "x", .Number = &variables.X},
                                           {.Name = "y", .Number = &variables.Y},
                                           ParameterOption(parameters)}};
  size_t first = 0;
  switch (ReadOptions("jacobian", args, options, err, &first)) {
    case TOptionsOutcome::Help:
      out << kJacobianHelp << ParameterOptionHelp(18) << kJacobianHelpEnd;
      return kExitSuccess;
    case TOptionsOutcome::UsageError: return kExitUsage;
    case TOptionsOutcome::Operands: break;
  }
  parameters.ApplyTo(variables);
  // Exactly two operands must remain. For "--x 1 X Y", first is 2 and 4 - 2 = 2.
  if (args.size() - first != 2) {
    ReportUsageError("jacobian", "two formulas needed, EQ1 and EQ2", err);
    return kExitUsage;
  }

  int status = kExitSuccess;
  // A row whose formula fails to compile keeps its default DX and DY and sets only Error. A row
  // ended by a fault keeps its defaults entirely, and both kinds still go into the determinant.
  std::array<TFormulaDerivatives, 2> rows;
  for (size_t row = 0; row < 2; ++row) {
    // Each formula has its own error text, so one failure never stops the other.
    try {
      std::string error;
      // The formula passes through SubstitutePoint before compiling, as in eval.
      const TFormulaCode code = CompileFormula(SubstitutePoint(args[first + row]), error);
      if (error.empty()) {
        // DifferentiateFormula returns both partial derivatives at the point that variables hold,
        // along with any error text of its own.
        rows[row] = DifferentiateFormula(variables, code);
      } else {
        rows[row].Error = error;
      }
      // The third field is the row's Error, which is empty when the formula compiled and
      // differentiated without one.
      out << DerivativeText(rows[row].DX) << '\t' << DerivativeText(rows[row].DY) << '\t'
          << rows[row].Error << '\n';
    } catch (const TFloatFault& fault) {
      // A fault in the first formula still lets the second one run, but the command then exits
      // with kExitFault.
      out << "fault\t" << fault.what() << '\n';
      status = kExitFault;
    }
  }
  // The det line is always printed, even after a fault or an error, and is computed from whatever
  // the two rows hold.
  out << "det\t" << DerivativeText(JacobianDeterminant(rows[0], rows[1])) << '\n';
  return status;
}
