// nltransform points: one Draw from the panel's texts, its sampled points and images as CSV.
#include <string>

#include "app/format_number.h"
#include "cli/commands.h"
#include "cli/draw_command.h"
#include "cli/panel_options.h"

namespace {

constexpr std::string_view kPointsHelp =
    "Usage: nltransform points [FIELD OPTIONS]\n"
    "Runs one Draw, as the Draw button does, and prints its sampled points as CSV: the header\n"
    "edge,i,t,x,y,px,py, then one row per point in the run's order (edges 1 = A to B, 2 = B to\n"
    "C, 3 = A to C; i from 0): the edge, the index, the parameter T, the point and its image.\n"
    "Numbers are the shortest text that reads back to the same value; nan is no value. What is\n"
    "wrong with each formula as typed (where, and how to mend it), then what the run finds\n"
    "wrong with the inputs, is printed on stderr, one line each.\n"
    "\n"
    "Options:\n"
    "  --help  show this help\n";

constexpr std::string_view kPointsStatus =
    "\n"
    "Exit status: 0 when the run completed; 3 when a floating-point fault ended it (its text\n"
    "on stderr, the rows sampled before it on stdout); 2 for a usage error or rows that could\n"
    "not be written.\n";

}  // namespace

int RunPointsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TPanelTexts texts;
  const std::vector<TOption> options = PanelFieldOptions(texts);
  switch (ReadOptions("points", args, options, err, nullptr)) {
    case TOptionsOutcome::Help:
      out << kPointsHelp << PanelOptionsHelp() << kPointsStatus;
      return kExitSuccess;
    case TOptionsOutcome::UsageError: return kExitUsage;
    case TOptionsOutcome::Operands: break;
  }

  out << "edge,i,t,x,y,px,py\n";
  const auto printRow = [&out](const TSample& sample) {
    out << sample.Edge << ',' << sample.Index << ',' << FormatNumber(sample.T) << ','
        << FormatNumber(sample.Point.x) << ',' << FormatNumber(sample.Point.y) << ','
        << FormatNumber(sample.Image.x) << ',' << FormatNumber(sample.Image.y) << '\n';
  };
  TDraw2D draw2d;
  return RunDraw("points", draw2d, texts, printRow, err);
}
