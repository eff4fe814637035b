// The picture's format by the file's name, and the SVG document of a recorded Draw.
#include "app/picture_file.h"

#include <algorithm>
#include <cctype>

#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/view_window.h"
#include "canvas/canvas_recording.h"
#include "canvas/svg_document.h"
#include "fp/float_fault.h"

TPictureFormat PictureFormatOfName(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos) {
    return TPictureFormat::None;
  }
  std::string suffix(name.substr(dot + 1));
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (suffix == "png") return TPictureFormat::Png;
  if (suffix == "svg") return TPictureFormat::Svg;
  if (suffix == "gif") return TPictureFormat::Gif;
  return TPictureFormat::None;
}

std::string RecordSvg(TDraw2D& draw2d, const TPanelTexts& texts,
                      const std::function<void()>& draw) {
  TCanvasRecording recording;
  draw2d.Canvas().SetRecording(&recording);
  try {
    draw();
  } catch (...) {
    draw2d.Canvas().SetRecording(nullptr);
    throw;
  }
  draw2d.Canvas().SetRecording(nullptr);
  return SvgDocument(
      recording, draw2d.Picture().Width(), draw2d.Picture().Height(),
      "P'[1] = " + texts[TPanelField::EditEq1] + ", P'[2] = " + texts[TPanelField::EditEq2]);
}

namespace {

// Runs the Draw of texts with view and parameters on draw2d, a copy of shown's plot state with a
// picture of size, lines and texts at scale; a fault ends it as it ended shown's picture.
void DrawAgain(TDraw2D& draw2d, const TDraw2D& shown, TPanelTexts texts, const TViewOptions& view,
               TPictureSize size, double scale, const TParameters& parameters) {
  if (size != TPictureSize{shown.ImageWidth(), shown.ImageHeight()}) {
    ApplyWindowOptions(texts, view, size, parameters);
    draw2d.SetPicture(size.Width, size.Height);
  }
  TDrawReport report;
  try {
    Triangle(draw2d, texts, report, {.View = view, .Scale = scale, .Parameters = parameters});
  } catch (const TFloatFault&) {
    // The picture shown ends where the fault came, and so does its drawing.
  }
}

}  // namespace

std::string DrawnSvg(const TDraw2D& shown, const TPanelTexts& texts, const TViewOptions& view,
                     TPictureSize size, double scale, const TParameters& parameters) {
  TDraw2D draw2d;
  draw2d.CopyPictureAndState(shown);
  return RecordSvg(draw2d, texts,
                   [&] { DrawAgain(draw2d, shown, texts, view, size, scale, parameters); });
}

TBitmap DrawnPicture(const TDraw2D& shown, const TPanelTexts& texts, const TViewOptions& view,
                     TPictureSize size, double scale, const TParameters& parameters) {
  TDraw2D draw2d;
  draw2d.CopyPictureAndState(shown);
  DrawAgain(draw2d, shown, texts, view, size, scale, parameters);
  return draw2d.Picture();
}
