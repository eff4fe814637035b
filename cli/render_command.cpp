// nltransform render: one Draw from the panel's texts, written as a PNG picture.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "app/view_window.h"
#include "canvas/png_writer.h"
#include "canvas/svg_document.h"
#include "cli/commands.h"
#include "cli/draw_command.h"
#include "cli/panel_options.h"
#include "cli/view_arguments.h"

namespace {

constexpr std::string_view kRenderHelp =
    "Usage: nltransform render [FIELD OPTIONS] [VIEW OPTIONS] -o FILE.png|FILE.svg\n"
    "Runs one Draw, as the Draw button does, on a fresh white 500 x 500 picture and writes the\n"
    "picture to FILE.png, or as an SVG document of the same lines and texts (the formulas in\n"
    "its title) to FILE.svg. What is wrong with each formula as typed (where, and how to mend\n"
    "it), then what the run finds wrong with the inputs (numbers that are not well formed,\n"
    "formulas that do not compile or give messages, the cause of a fault) is printed on stderr,\n"
    "one line each.\n"
    "\n"
    "Options:\n"
    "  -o FILE, --output FILE  the PNG or SVG file to write, by its suffix (replaced only once\n"
    "                          complete)\n"
    "  --help                  show this help\n";

constexpr std::string_view kRenderStatus =
    "\n"
    "Exit status: 0 when the run completed; 3 when a floating-point fault ended it (its text\n"
    "on stderr; the picture as far as it was drawn is written); 2 for a usage error or an\n"
    "output file that cannot be written (no file is left behind).\n";

// The picture's formats, by the suffix of the output file's name.
enum class TPictureFormat { Png, Svg, None };

TPictureFormat FormatOfName(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || name.find('/', dot) != std::string::npos) {
    return TPictureFormat::None;
  }
  std::string suffix = name.substr(dot + 1);
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (suffix == "png") return TPictureFormat::Png;
  if (suffix == "svg") return TPictureFormat::Svg;
  return TPictureFormat::None;
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TPanelTexts texts;
  std::string output;
  TViewArguments viewArguments;
  std::vector<TOption> options = PanelFieldOptions(texts, viewArguments);
  options.push_back({.Name = "output", .Short = 'o', .Text = &output});
  for (const TOption& option : viewArguments.Options()) options.push_back(option);
  switch (ReadOptions("render", args, options, err, nullptr)) {
    case TOptionsOutcome::Help:
      out << kRenderHelp << PanelOptionsHelp() << ViewOptionsHelp() << kRenderStatus;
      return kExitSuccess;
    case TOptionsOutcome::UsageError: return kExitUsage;
    case TOptionsOutcome::Operands: break;
  }
  TViewOptions view;
  if (!viewArguments.Apply("render", view, err)) return kExitUsage;
  if (output.empty()) {
    ReportUsageError("render", "no output file given (-o FILE.png)", err);
    return kExitUsage;
  }
  const TPictureFormat format = FormatOfName(output);
  if (format == TPictureFormat::None) {
    ReportUsageError("render", "the output file's name must end in .png or .svg: '" + output + "'",
                     err);
    return kExitUsage;
  }

  ApplyWindowOptions(texts, view);
  TDraw2D draw2d;
  TCanvasRecording recording;
  if (format == TPictureFormat::Svg) draw2d.Canvas().SetRecording(&recording);
  const int status = RunDraw("render", draw2d, texts, {}, err, view);
  draw2d.Canvas().SetRecording(nullptr);
  std::string error;
  const bool written =
      format == TPictureFormat::Png
          ? WritePng(draw2d.Picture(), output, error)
          : WriteSvg(SvgDocument(recording, draw2d.Picture().Width(), draw2d.Picture().Height(),
                                 "P'[1] = " + texts[TPanelField::EditEq1] +
                                     ", P'[2] = " + texts[TPanelField::EditEq2]),
                     output, error);
  if (!written) {
    err << "nltransform render: " << error << '\n';
    return kExitUsage;
  }
  return status;
}
