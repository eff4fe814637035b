// nltransform render: one Draw from the panel's texts, written as a PNG picture.
#include <string>

#include "app/picture_file.h"
#include "app/view_window.h"
#include "canvas/png_writer.h"
#include "cli/commands.h"
#include "cli/draw_command.h"
#include "cli/panel_options.h"
#include "cli/view_arguments.h"

namespace {

constexpr std::string_view kRenderHelp =
    "Usage: nltransform render [FIELD OPTIONS] [VIEW OPTIONS] -o FILE.png|FILE.svg\n"
    "Runs one Draw, as the Draw button does, on a fresh white picture (500 x 500 unless --size\n"
    "asks for another) and writes the picture to FILE.png, or as an SVG document of the same\n"
    "lines and texts (the formulas in its title, its size that of the picture) to FILE.svg. What "
    "is wrong with each formula as typed (where, and how to mend\n"
    "it), then what the run finds wrong with the inputs (numbers that are not well formed,\n"
    "formulas that do not compile or give messages, the cause of a fault) is printed on stderr,\n"
    "one line each.\n"
    "\n"
    "Options:\n"
    "  -o FILE, --output FILE  the PNG or SVG file to write, by its suffix (replaced only once\n"
    "                          complete)\n";

constexpr std::string_view kRenderStatus =
    "\n"
    "Exit status: 0 when the run completed; 3 when a floating-point fault ended it (its text\n"
    "on stderr; the picture as far as it was drawn is written) or memory ran out (no file is\n"
    "written); 2 for a usage error or an output file that cannot be written (no file is left\n"
    "behind).\n";

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TPanelTexts texts;
  std::string output;
  const TOption outputOption{.Name = "output", .Short = 'o', .Text = &output};
  TViewOptions view;
  TPictureArguments picture;
  std::vector<TOption> extra = picture.Options(true);
  extra.insert(extra.begin(), outputOption);
  const std::string help = std::string(kRenderHelp) + PictureOptionsHelp(true) +
                           "  --help                  show this help\n";
  int status = kExitSuccess;
  if (!ReadDrawOptions("render", args, extra, help, kRenderStatus, texts, view, out, err, status)) {
    return status;
  }
  if (output.empty()) {
    ReportUsageError("render", "no output file given (-o FILE.png)", err);
    return kExitUsage;
  }
  const TPictureFormat format = PictureFormatOfName(output);
  if (format == TPictureFormat::None) {
    ReportUsageError("render", "the output file's name must end in .png or .svg: '" + output + "'",
                     err);
    return kExitUsage;
  }

  // Before the Draw, which may take a while, rather than after it.
  std::string error;
  if (!CanWritePicture(output, error)) {
    err << "nltransform render: " << error << '\n';
    return kExitUsage;
  }
  if (const std::optional<TReportItem> note = ApplyWindowOptions(texts, view, picture.Size)) {
    err << note->Text << '\n';
  }
  TDraw2D draw2d;
  const auto draw = [&] {
    status = RunDraw("render", draw2d, texts, err, {.View = view, .Scale = picture.LineScale()},
                     picture.Size);
  };
  bool written = false;
  if (format == TPictureFormat::Png) {
    draw();
    written = WritePng(draw2d.Picture(), output, error);
  } else {
    written = WriteSvg(RecordSvg(draw2d, texts, draw), output, error);
  }
  if (!written) {
    err << "nltransform render: " << error << '\n';
    return kExitUsage;
  }
  return status;
}
