// nltransform points: one Draw from the panel's texts, its sampled points and images as CSV.
#include <sstream>
#include <string>

#include "app/format_number.h"
#include "app/view_window.h"
#include "cli/commands.h"
#include "cli/draw_command.h"
#include "cli/panel_options.h"
#include "cli/parameter_option.h"
#include "cli/view_arguments.h"

namespace {

constexpr std::string_view kPointsHelp =
    "Usage: nltransform points [FIELD OPTIONS] [VIEW OPTIONS]\n"
    "Runs one Draw, as the Draw button does, and prints its sampled points as CSV: the header\n"
    "edge,i,t,x,y,px,py, then one row per point in the run's order (edges 1 = A to B, 2 = B to\n"
    "C, 3 = A to C; i from 0): the edge, the index, the parameter T, the point and its image.\n"
    "Numbers are the shortest text that reads back to the same value; nan is no value. What is\n"
    "wrong with each formula as typed (where, and how to mend it), then what the run finds\n"
    "wrong with the inputs, is printed on stderr, one line each.\n"
    "With --smooth, --grid or --morph, the rows of the curves those options draw follow the\n"
    "Draw's rows, their first column naming the curve: v0 ... vN and h0 ... hN for the grid\n"
    "lines (x = const from the bottom up, y = const from the left), e1 ... e3 for the edges;\n"
    "t is the parameter along the curve, x,y its point and px,py the point drawn for it (the\n"
    "image, or with --morph the mix). A curve breaks where px or py is nan, and at jumps,\n"
    "which the rows do not mark. With --fill, the vertices of the fill's mesh come last: m, the\n"
    "vertex's index, 0, the vertex and its drawn image; the fill's area line is on stderr.\n"
    "The picture, 500 x 500 unless --size asks for another, sets how finely those curves are\n"
    "sampled and the window that --equal makes.\n"
    "\n"
    "Options:\n";

constexpr std::string_view kPointsStatus =
    "\n"
    "Exit status: 0 when the run completed; 3 when a floating-point fault ended it (its text\n"
    "on stderr, the rows sampled before it on stdout) or memory ran out; 2 for a usage error\n"
    "or rows that could not be written.\n";

}  // namespace

int RunPointsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TPanelTexts texts;
  TViewOptions view;
  TPictureArguments picture;
  TParameters parameters;
  // Options(false) leaves out --scale. The options point into picture and parameters, which live
  // until the command returns.
  std::vector<TOption> extra = picture.Options(false);
  extra.push_back(ParameterOption(parameters));
  // "--help" plus 18 blanks makes 24 characters, so its text lines up at kDrawHelpColumn with the
  // other options' help.
  const std::string help = std::string(kPointsHelp) + PictureOptionsHelp(false) +
                           ParameterOptionHelp(kDrawHelpColumn) +
                           "  --help                  show this help\n";
  int status = kExitSuccess;
  // Passing &parameters lets a loaded lesson's parameters fill those that no --param set. On
  // false, status already holds the exit status for the help or the usage error.
  if (!ReadDrawOptions("points", args, extra, help, kPointsStatus, texts, view, out, err, status,
                       &parameters)) {
    return status;
  }
  // The window options are applied with the picture size and parameters before the run. Any note
  // goes to stderr, so stdout carries only CSV rows.
  if (const std::optional<TReportItem> note =
          ApplyWindowOptions(texts, view, picture.Size, parameters)) {
    err << note->Text << '\n';
  }

  // The header is written before the run, so it appears even when a fault ends the run before any
  // row.
  out << "edge,i,t,x,y,px,py\n";
  // Each Draw sample is written to out as soon as the run hands it over, so rows keep the run's
  // order.
  const auto printRow = [&out](const TSample& sample) {
    out << sample.Edge << ',' << sample.Index << ',' << FormatNumber(sample.T) << ','
        << FormatNumber(sample.Point.x) << ',' << FormatNumber(sample.Point.y) << ','
        << FormatNumber(sample.Image.x) << ',' << FormatNumber(sample.Image.y) << '\n';
  };
  // The curves' rows come after the Draw's own, whenever the run hands them over.
  std::ostringstream curveRows;
  // Curve rows are buffered and written only after RunDraw returns, so they always follow every
  // Draw row, whenever the run hands them over.
  const auto keepCurveRow = [&curveRows](const std::string& name, int index,
                                         const TCurveRow& sample) {
    curveRows << name << ',' << index << ',' << FormatNumber(sample.T) << ','
              << FormatNumber(sample.Point.x) << ',' << FormatNumber(sample.Point.y) << ','
              << FormatNumber(sample.Drawn.x) << ',' << FormatNumber(sample.Drawn.y) << '\n';
  };
  TDraw2D draw2d;
  // The hooks carry the row writers along with the view options and parameters read above. The
  // size sets the picture, which is 500 x 500 when --size is absent.
  status =
      RunDraw("points", draw2d, texts, err,
              {.Samples = printRow, .View = view, .Curves = keepCurveRow, .Parameters = parameters},
              picture.Size);
  // The buffered curve rows are written even when the run faulted, so those gathered before the
  // fault still appear.
  out << curveRows.str();
  return status;
}
