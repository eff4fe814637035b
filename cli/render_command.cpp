// nltransform render: one Draw from the panel's texts, written as a PNG picture.
#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/animation.h"
#include "app/picture_file.h"
#include "app/view_window.h"
#include "canvas/png_writer.h"
#include "cli/commands.h"
#include "cli/draw_command.h"
#include "cli/panel_options.h"
#include "cli/parameter_option.h"
#include "cli/view_arguments.h"
#include "text/number_text.h"

namespace {

// Usage text only; RunRenderCommand appends the picture options' help, the parameter option's help
// and the --help line after it, and passes the exit-status text separately.
constexpr std::string_view kRenderHelp =
    "Usage: nltransform render [FIELD OPTIONS] [VIEW OPTIONS] [--animate NAME=FROM:TO]\n"
    "                          [--frames N] -o FILE.png|.svg|.gif\n"
    "Runs one Draw, as the Draw button does, on a fresh white picture (500 x 500 unless --size\n"
    "asks for another) and writes the picture to FILE.png, or as an SVG document of the same\n"
    "lines and texts (the formulas in its title, its size that of the picture) to FILE.svg, or\n"
    "as a GIF picture to FILE.gif. With --frames N it writes an animated GIF of the morph\n"
    "instead: N Draws from amount 0 to 1, which loop and last 2 s in all, in a window that holds\n"
    "every frame when fit is on; with --animate NAME=FROM:TO, of the parameter NAME from FROM\n"
    "to TO. What is wrong with each formula as typed (where, and how to mend it), then what the\n"
    "run finds wrong with the inputs (numbers that are not well formed, formulas that do not\n"
    "compile or give messages, the cause of a fault) is printed on stderr, one line each, once\n"
    "however many frames say it.\n"
    "\n"
    "Options:\n"
    "  -o FILE, --output FILE  the PNG, SVG or GIF file to write, by its suffix (replaced only\n"
    "                          once complete)\n"
    "  --frames N              an animation of N frames (1 to 500; one frame is the last one),\n"
    "                          written to FILE.gif: of the morph, without --morph, unless\n"
    "                          --animate is given\n"
    "  --animate NAME=FROM:TO  an animation of the parameter NAME from the decimal number FROM\n"
    "                          to TO (30 frames unless --frames says otherwise), written to\n"
    "                          FILE.gif; --param gives the other parameters\n";

// Handed to ReadDrawOptions apart from the help text; the codes it names are kExitUsage for usage
// and write errors, and whatever RunDraw returns otherwise.
constexpr std::string_view kRenderStatus =
    "\n"
    "Exit status: 0 when the run completed; 3 when a floating-point fault ended it (its text\n"
    "on stderr; the picture as far as it was drawn is written, and in an animation every frame\n"
    "as far as its own Draw went) or memory ran out (no file is written); 2 for a usage error or\n"
    "an output file that cannot be written (no file is left behind).\n";

// Reads the text of --frames: a whole number of frames within the bounds of an animation.
std::optional<int> ReadFrameCount(const std::string& text) {
  const std::optional<double> number = ReadDecimal(text);
  // ReadDecimal alone would accept "2.5", so IsWhole rejects fractions; the bounds then keep the
  // count within kFewestFrames to kMostFrames (1 to 500 in the help), so "0" and "501" fail.
  if (!number || !ScanDecimal(text).IsWhole() || *number < kFewestFrames || *number > kMostFrames) {
    return std::nullopt;
  }
  // The checks above leave a whole number in range, so the cast loses nothing.
  return static_cast<int>(*number);
}

// A parameter's run, NAME=FROM:TO: the row of kParameters and its two ends.
struct TParameterRun {
  // The row found by ParameterIndex for NAME.
  size_t Index = 0;
  double From = 0;
  double To = 0;
};

// Reads the text of --animate; false with the problem in message.
bool ReadParameterRun(const std::string& text, TParameterRun& run, std::string& message) {
  const size_t equals = text.find('=');
  // The ':' is searched only from the '=' on, so "R=0:2" gives equals 1 and colon 3. When there is
  // no '=' the search starts at 0, but the test below refuses the text anyway.
  const size_t colon = text.find(':', equals == std::string::npos ? 0 : equals);
  if (equals == std::string::npos || colon == std::string::npos) {
    message = "option --animate: '" + text + "' is not NAME=FROM:TO";
    return false;
  }
  const std::string name = text.substr(0, equals);
  const std::optional<size_t> index = ParameterIndex(name);
  if (!index) {
    message = "option --animate: '" + name + "' is no parameter (" + ParameterNames() + ")";
    return false;
  }
  // The text between '=' and the first ':' after it is FROM; everything after that ':' is TO, so
  // "R=-1:1" runs from -1 to 1, and any further ':' is left for ReadDecimal to refuse.
  const std::optional<double> from = ReadDecimal(text.substr(equals + 1, colon - equals - 1));
  const std::optional<double> to = ReadDecimal(text.substr(colon + 1));
  if (!from || !to) {
    message = "option --animate: '" + text + "' does not run between two finite decimal numbers";
    return false;
  }
  run = {*index, *from, *to};
  return true;
}

// Draws each of frames with RunDraw and writes them to output as an animated GIF. Every frame's
// Draw reads the same inputs, so what one says the next mostly says again: each line goes to err
// once. Returns the exit status.
int RenderAnimation(const std::string& output, const TPanelTexts& texts,
                    const std::vector<TFrame>& frames, const TPictureArguments& picture,
                    std::ostream& err) {
  // One TDraw2D serves every frame, so each Draw overwrites the previous picture.
  TDraw2D draw2d;
  // The worst status across all frames wins, so one frame ending in a fault makes the whole run
  // report it.
  int status = kExitSuccess;
  // Every message line already printed, so a line repeated by later frames goes to err only once.
  std::set<std::string> said;
  // WriteAnimation calls this once per frame; the returned reference points into draw2d, which the
  // next frame's Draw redraws.
  const TFrameDraw draw = [&](int, const TFrame& frame) -> const TBitmap& {
    // RunDraw's messages are collected here first so they can be filtered line by line before
    // reaching err.
    std::ostringstream lines;
    status = std::max(
        status,
        RunDraw("render", draw2d, texts, lines,
                {.View = frame.View, .Scale = picture.LineScale(), .Parameters = frame.Parameters},
                picture.Size));
    std::istringstream in(lines.str());
    for (std::string line; std::getline(in, line);) {
      // insert reports true in second only for a line not seen before.
      if (said.insert(line).second) err << line << '\n';
    }
    return draw2d.Picture();
  };
  std::string error;
  if (!WriteAnimation(output, frames, draw, error)) {
    err << "nltransform render: " << error << '\n';
    // A file that cannot be written gives the usage status, as kRenderStatus states, not the
    // status of the Draws.
    return kExitUsage;
  }
  return status;
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TPanelTexts texts;
  std::string output;
  std::string frameText;
  bool animated = false;
  std::string runText;
  bool parameterRun = false;
  TViewOptions view;
  TPictureArguments picture;
  TParameters parameters;
  // The picture options come first; output, frames and animate are then put ahead of them, and the
  // parameter option goes last.
  std::vector<TOption> extra = picture.Options(true);
  extra.insert(extra.begin(), {{.Name = "output", .Short = 'o', .Text = &output},
                               {.Name = "frames", .Text = &frameText, .Seen = &animated},
                               {.Name = "animate", .Text = &runText, .Seen = &parameterRun}});
  extra.push_back(ParameterOption(parameters));
  const std::string help = std::string(kRenderHelp) + PictureOptionsHelp(true) +
                           ParameterOptionHelp(kDrawHelpColumn) +
                           "  --help                  show this help\n";
  int status = kExitSuccess;
  if (!ReadDrawOptions("render", args, extra, help, kRenderStatus, texts, view, out, err, status,
                       &parameters)) {
    // ReadDrawOptions has set status, for example after a usage error.
    return status;
  }
  if (output.empty()) {
    ReportUsageError("render", "no output file given (-o FILE.png)", err);
    return kExitUsage;
  }
  const TPictureFormat format = PictureFormatOfName(output);
  if (format == TPictureFormat::None) {
    ReportUsageError(
        "render", "the output file's name must end in .png, .svg or .gif: '" + output + "'", err);
    return kExitUsage;
  }
  // Without --frames or --animate a GIF still gets this single frame of the current view and
  // parameters.
  std::vector<TFrame> frames = {{view, parameters}};
  TParameterRun run;
  if (parameterRun) {
    std::string message;
    if (!ReadParameterRun(runText, run, message)) {
      ReportUsageError("render", message, err);
      return kExitUsage;
    }
    // --animate without --frames uses kInitialFrames; an explicit --frames text is kept and
    // checked below like any other.
    if (!animated) frameText = std::to_string(kInitialFrames);
    animated = true;
  }
  if (animated) {
    const std::optional<int> count = ReadFrameCount(frameText);
    if (!count) {
      ReportUsageError("render",
                       "option --frames: '" + frameText + "' is not a whole number from " +
                           std::to_string(kFewestFrames) + " to " + std::to_string(kMostFrames),
                       err);
      return kExitUsage;
    }
    // Checked after the frame count, so a bad count is reported before a wrong suffix.
    if (format != TPictureFormat::Gif) {
      ReportUsageError("render",
                       std::string(parameterRun ? "--animate" : "--frames") +
                           " writes an animation: the output file's name must end "
                           "in .gif: '" +
                           output + "'",
                       err);
      return kExitUsage;
    }
    if (parameterRun) {
      frames = ParameterFrames(view, parameters, run.Index, run.From, run.To, *count);
    } else if (view.Morph) {
      // MorphFrames sets the morph amount itself, from 0 to 1, so a --morph given alongside would
      // conflict with it.
      ReportUsageError("render", "--frames runs the morph from 0 to 1; leave out --morph", err);
      return kExitUsage;
    } else {
      frames = MorphFrames(view, *count, parameters);
    }
  }

  // Before the Draw, which may take a while, rather than after it.
  std::string error;
  // Checked before any Draw, so an unwritable path fails at once instead of after a long Draw.
  if (!CanWritePicture(output, error)) {
    err << "nltransform render: " << error << '\n';
    return kExitUsage;
  }
  // An --animate run fits the window to all its frames; a morph animation uses the play window; a
  // still picture uses the plain window options.
  const std::optional<TReportItem> note =
      parameterRun ? ApplyFramesWindowOptions(texts, view, frames, picture.Size)
      : animated   ? ApplyPlayWindowOptions(texts, view, picture.Size, parameters)
                   : ApplyWindowOptions(texts, view, picture.Size, parameters);
  if (note) err << note->Text << '\n';
  // Every GIF goes through RenderAnimation, including the single-frame one.
  if (format == TPictureFormat::Gif) return RenderAnimation(output, texts, frames, picture, err);

  TDraw2D draw2d;
  const auto draw = [&] {
    // A single Draw, so status is simply assigned; its messages go straight to err with no
    // filtering for repeats.
    status = RunDraw("render", draw2d, texts, err,
                     {.View = view, .Scale = picture.LineScale(), .Parameters = parameters},
                     picture.Size);
  };
  bool written = false;
  // PNG runs the Draw first and then writes the finished bitmap; SVG instead hands the Draw to
  // RecordSvg together with draw2d and texts.
  if (format == TPictureFormat::Png) {
    draw();
    written = WritePng(draw2d.Picture(), output, error);
  } else {
    written = WriteSvg(RecordSvg(draw2d, texts, draw), output, error);
  }
  // As with a GIF, a failed write gives the usage status whatever the Draw returned.
  if (!written) {
    err << "nltransform render: " << error << '\n';
    return kExitUsage;
  }
  return status;
}
