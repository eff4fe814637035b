// Running one Draw for a subcommand.
#include "cli/draw_command.h"

#include "app/draw_report.h"
#include "cli/commands.h"
#include "fp/float_fault.h"

int RunDraw(std::string_view command, TDraw2D& draw2d, const TPanelTexts& texts,
            const TSampleObserver& observer, std::ostream& err, const TViewOptions& view,
            const TCurveObserver& curveObserver) {
  // What is wrong with each formula as typed, before the run; it changes nothing in what is drawn.
  for (const TReportItem& item : DiagnoseFormulas(texts)) err << item.Text << '\n';
  draw2d.SetPicture(500, 500);
  draw2d.ClearPicture(255, 255, 255);
  TDrawReport report;
  int status = kExitSuccess;
  std::string fault;
  try {
    Triangle(draw2d, texts, report, observer, view, curveObserver);
  } catch (const TFloatFault& caught) {
    // The run ends here; what was drawn and found so far is still delivered.
    fault = caught.what();
    status = kExitFault;
  }
  for (const TReportItem& item : report.Items) err << item.Text << '\n';
  if (status == kExitFault) err << "nltransform " << command << ": " << fault << '\n';
  return status;
}
