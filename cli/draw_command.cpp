// Running one Draw for a subcommand.
#include "cli/draw_command.h"

#include "app/draw_report.h"
#include "cli/commands.h"
#include "cli/panel_options.h"
#include "cli/view_arguments.h"
#include "fp/float_fault.h"

bool ReadDrawOptions(std::string_view command, const std::vector<std::string>& args,
                     std::span<const TOption> extra, std::string_view help,
                     std::string_view statusHelp, TPanelTexts& texts, TViewOptions& view,
                     std::ostream& out, std::ostream& err, int& status) {
  TViewArguments viewArguments;
  std::vector<TOption> options = PanelFieldOptions(texts, viewArguments);
  options.insert(options.end(), extra.begin(), extra.end());
  for (const TOption& option : viewArguments.Options()) options.push_back(option);
  switch (ReadOptions(command, args, options, err, nullptr)) {
    case TOptionsOutcome::Help:
      out << help << PanelOptionsHelp() << ViewOptionsHelp() << statusHelp;
      status = kExitSuccess;
      return false;
    case TOptionsOutcome::UsageError: status = kExitUsage; return false;
    case TOptionsOutcome::Operands: break;
  }
  if (!viewArguments.Apply(command, view, err)) {
    status = kExitUsage;
    return false;
  }
  return true;
}

int RunDraw(std::string_view command, TDraw2D& draw2d, const TPanelTexts& texts, std::ostream& err,
            const TDrawHooks& hooks) {
  // What is wrong with each formula as typed, before the run; it changes nothing in what is drawn.
  for (const TReportItem& item : DiagnoseFormulas(texts)) err << item.Text << '\n';
  draw2d.SetPicture(500, 500);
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
  for (const TReportItem& item : report.Items) err << item.Text << '\n';
  if (status == kExitFault) err << "nltransform " << command << ": " << fault << '\n';
  return status;
}
