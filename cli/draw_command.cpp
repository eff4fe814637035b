// Running one Draw for a subcommand.
#include "cli/draw_command.h"

#include <optional>

#include "app/draw_report.h"
#include "app/format_number.h"
#include "cli/commands.h"
#include "cli/panel_options.h"
#include "cli/view_arguments.h"
#include "fp/float_fault.h"
#include "text/number_text.h"

// Reads the panel field options, then extra, then the view options, and checks the result. Returns
// true only when the run should go on. When it returns false, status holds the exit status: 0
// after --help, 2 after a usage error. Parameters given on the command line take precedence over
// those a lesson supplies, whatever their order.
bool ReadDrawOptions(std::string_view command, const std::vector<std::string>& args,
                     std::span<const TOption> extra, std::string_view help,
                     std::string_view statusHelp, TPanelTexts& texts, TViewOptions& view,
                     std::ostream& out, std::ostream& err, int& status, TParameters* parameters) {
  TViewArguments viewArguments;
  // Lesson parameters are gathered apart so that they only fill gaps left by parameters set
  // explicitly.
  TParameters lessonParameters;
  std::vector<TOption> options = PanelFieldOptions(texts, viewArguments, &lessonParameters);
  options.insert(options.end(), extra.begin(), extra.end());
  for (const TOption& option : viewArguments.Options()) options.push_back(option);
  // No operands pointer is passed, so where the options end is not asked for here.
  switch (ReadOptions(command, args, options, err, nullptr)) {
    case TOptionsOutcome::Help:
      out << help << PanelOptionsHelp() << ViewOptionsHelp() << statusHelp;
      status = kExitSuccess;
      return false;
    case TOptionsOutcome::UsageError: status = kExitUsage; return false;
    case TOptionsOutcome::Operands: break;
  }
  // The view is applied only after every option is read, so the order of view options against
  // panel options does not matter.
  if (!viewArguments.Apply(command, view, err)) {
    status = kExitUsage;
    return false;
  }
  // --complex alone after an --example without a complex form (or with one, but a later one
  // without) leaves f(z) empty.
  if (texts.ComplexMode && texts.ComplexFormula.empty()) {
    ReportUsageError(command,
                     "--complex without TEXT needs an --example with a complex form (or f in the "
                     "lesson)",
                     err);
    status = kExitUsage;
    return false;
  }
  // Each parameter still unset takes the lesson's value; one already set is kept.
  if (parameters != nullptr) {
    for (size_t i = 0; i < kParameters.size(); ++i) {
      if (!parameters->Values[i]) parameters->Values[i] = lessonParameters.Values[i];
    }
  }
  return true;
}

namespace {

// A side of a picture: 1 to 5 digits, from 1 to kMaxPictureSide.
std::optional<int> ReadSide(std::string_view text) {
  // At most five digits keeps side at or below 99999, so the sum cannot overflow int before the
  // range check.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int side = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    side = side * 10 + (c - '0');
  }
  // Rejects 0 and anything above kMaxPictureSide.
  if (side < 1 || side > kMaxPictureSide) return std::nullopt;
  return side;
}

// Splits at the first x or X: "640" gives 640 x 640 and "640x480" gives 640 x 480. "640x", "x480"
// and "3x4x5" fail, since an empty or x-holding side is not digits.
bool ReadSize(std::string_view text, TPictureSize& size, std::string& message) {
  const size_t by = text.find_first_of("xX");
  const std::optional<int> width = ReadSide(text.substr(0, by));
  const std::optional<int> height =
      by == std::string_view::npos ? width : ReadSide(text.substr(by + 1));
  if (!width || !height) {
    message = "'" + std::string(text) + "' is not W or WxH with whole numbers from 1 to " +
              std::to_string(kMaxPictureSide);
    return false;
  }
  size = {*width, *height};
  return true;
}

}  // namespace

// The lambdas capture this, so the TPictureArguments must outlive any use of the returned options.
std::vector<TOption> TPictureArguments::Options(bool withScale) {
  std::vector<TOption> options = {
      {.Name = "size", .Apply = [this](const std::string& value, std::string& message) {
         return ReadSize(value, Size, message);
       }}};
  if (!withScale) return options;
  options.push_back(
      {.Name = "scale", .Apply = [this](const std::string& value, std::string& message) {
         // The last --scale wins: a number clears an earlier presentation, and presentation drops
         // an earlier number.
         Presentation = value == "presentation";
         if (Presentation) return true;
         const std::optional<double> scale = ReadDecimal(value);
         if (!scale || *scale < kMinLineScale || *scale > kMaxLineScale) {
           message = "'" + value + "' is not a number from " + FormatNumber(kMinLineScale) +
                     " to " + FormatNumber(kMaxLineScale) + ", nor presentation";
           return false;
         }
         Scale = *scale;
         return true;
       }});
  return options;
}

double TPictureArguments::LineScale() const {
  // In presentation mode the scale follows the picture's height, not Scale.
  return Presentation ? PresentationScale(Size.Height, 1) : Scale;
}

std::string PictureOptionsHelp(bool withScale) {
  std::string help =
      "  --size W[xH]            the picture's width and height in pixels, each from 1 to " +
      std::to_string(kMaxPictureSide) +
      "\n"
      "                          (default 500 x 500; W alone is W x W)\n";
  if (withScale) {
    help +=
        "  --scale K|presentation  lines and texts K times as thick and as high as at 1:1 on the\n"
        "                          screen (" +
        FormatNumber(kMinLineScale) + " to " + FormatNumber(kMaxLineScale) +
        ", default 1), or as in presentation mode: the\n"
        "                          axis numbers at least 2.5 % of the picture's height\n";
  }
  return help;
}

// Reports the formulas' problems, makes a white picture of size, and runs Triangle with hooks.
// Every report item then goes to err, followed by the fault if there was one. Returns 0, or 3 when
// a floating-point fault ended the run.
int RunDraw(std::string_view command, TDraw2D& draw2d, const TPanelTexts& texts, std::ostream& err,
            const TDrawHooks& hooks, TPictureSize size) {
  // What is wrong with each formula as typed, before the run; it changes nothing in what is drawn.
  for (const TReportItem& item : DiagnoseFormulas(texts, hooks.Parameters))
    err << item.Text << '\n';
  draw2d.SetPicture(size.Width, size.Height);
  // Every run starts from a white picture, so nothing of an earlier picture shows through.
  draw2d.ClearPicture(255, 255, 255);
  TDrawReport report;
  int status = kExitSuccess;
  std::string fault;
  try {
    Triangle(draw2d, texts, report, hooks);
  } catch (const TFloatFault& caught) {
    // The run ends here; what was drawn and found so far is still delivered.
    fault = caught.what();
    status = kExitFault;
  }
  // Items found before a fault are printed too, ahead of the fault's message.
  for (const TReportItem& item : report.Items) err << item.Text << '\n';
  if (status == kExitFault) err << "nltransform " << command << ": " << fault << '\n';
  return status;
}
