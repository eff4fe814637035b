// Fitting the window fields to the triangle and its image, and equalising their axes.
#include "app/view_window.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "app/complex_mode.h"
#include "app/draw_report.h"
#include "app/format_number.h"
#include "app/read_panel.h"
#include "app/text_to_number.h"
#include "view/fit_window.h"

namespace {

bool ReadsBack(const std::string& text, double value) {
  const double read = TextToNumber(text);
  return read == value && std::signbit(read) == std::signbit(value);
}

std::string Chars(double value, int precision) {
  char text[64];
  const std::to_chars_result result =
      precision == 0
          ? std::to_chars(text, text + sizeof text, value)
          : std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
  return std::string(text, result.ptr);
}

}  // namespace

std::string FieldNumberText(double value) {
  // The panel forms m * 10^k in extended precision and rounds that to a double, which can differ
  // from the correctly rounded value that the shortest text is made for: then longer texts.
  std::string text = Chars(value, 0);
  for (int precision = 17; precision <= 21 && !ReadsBack(text, value); ++precision) {
    text = Chars(value, precision);
  }
  return text;
}

namespace {

// ApplyWindowOptions with a fit that holds the points drawn with each of frames' morph and
// parameters.
std::optional<TReportItem> ApplyWindow(TPanelTexts& texts, const TViewOptions& options,
                                       TPictureSize size, std::span<const TFrame> frames) {
  if (!options.Fit && !options.Equal) return std::nullopt;
  // The numbers read as the Draw reads them; their report is the Draw's to give. The formula
  // globals belong to the Draw, which may be running meanwhile.
  TDraw2D scratch;
  TDrawReport ignored;
  ReadPanelNumbers(texts, scratch, ignored);
  TWindow window{scratch.XMin, scratch.XMax, scratch.YMin, scratch.YMax};
  std::optional<TReportItem> note;
  if (options.Fit) {
    std::vector<TPoint3> points;
    for (const TFrame& frame : frames) {
      TFormulaVariables variables = scratch.FormulaVariables();
      frame.Parameters.ApplyTo(variables);
      const TViewMap map(MapFormulas(texts), frame.View.Morph, variables);
      const std::vector<TPoint3> drawn =
          FitPoints(map, scratch.PointA, scratch.PointB, scratch.PointC);
      points.insert(points.end(), drawn.begin(), drawn.end());
    }
    const std::optional<TWindow> fitted = FittedWindow(points);
    if (fitted) {
      window = *fitted;
    } else {
      note = WordedItem({}, NLT_TR("Report",
                                   "Fit: no tidy window holds the triangle and its image, which "
                                   "lie too far out for one; the window is kept as typed"));
    }
  }
  if (options.Equal) {
    // The widened bounds are written to the half pixel, as a gesture writes them.
    SetPixelWindowFields(texts, EqualAxes(window, size.Width, size.Height), size.Width,
                         size.Height);
  } else {
    SetWindowFields(texts, window);
  }
  return note;
}

}  // namespace

std::optional<TReportItem> ApplyWindowOptions(TPanelTexts& texts, const TViewOptions& options,
                                              TPictureSize size, const TParameters& parameters) {
  const TFrame frame{options, parameters};
  return ApplyWindow(texts, options, size, {&frame, 1});
}

std::optional<TReportItem> ApplyPlayWindowOptions(TPanelTexts& texts, const TViewOptions& options,
                                                  TPictureSize size,
                                                  const TParameters& parameters) {
  // A frame draws (1 - a) P + a P', which lies between P and P' in each coordinate: the points of
  // amounts 0 and 1 bound those of every frame between.
  return ApplyWindow(texts, options, size, MorphFrames(options, 2, parameters));
}

std::optional<TReportItem> ApplyFramesWindowOptions(TPanelTexts& texts, const TViewOptions& options,
                                                    std::span<const TFrame> frames,
                                                    TPictureSize size) {
  return ApplyWindow(texts, options, size, frames);
}

void SetNumberField(TPanelTexts& texts, TPanelField field, double value) {
  std::string& text = texts[field];
  if (!ReadsBack(text, value)) text = FieldNumberText(value);
}

void SetWindowFields(TPanelTexts& texts, const TWindow& window) {
  SetNumberField(texts, TPanelField::EditX1, window.XMin);
  SetNumberField(texts, TPanelField::EditX2, window.XMax);
  SetNumberField(texts, TPanelField::EditY1, window.YMin);
  SetNumberField(texts, TPanelField::EditY2, window.YMax);
}

void SetPixelNumberField(TPanelTexts& texts, TPanelField field, double value, double pixel) {
  std::string& text = texts[field];
  const double read = TextToNumber(text);
  if (std::isfinite(read) &&
      std::fabs(static_cast<TExtended>(read) - value) < std::fabs(pixel) / 2) {
    return;
  }
  text = FormatWithinPixel(value, pixel);
}

void SetPixelWindowFields(TPanelTexts& texts, const TWindow& window, int width, int height) {
  const double pixelX = (static_cast<TExtended>(window.XMax) - window.XMin) / std::max(width, 1);
  const double pixelY = (static_cast<TExtended>(window.YMax) - window.YMin) / std::max(height, 1);
  SetPixelNumberField(texts, TPanelField::EditX1, window.XMin, pixelX);
  SetPixelNumberField(texts, TPanelField::EditX2, window.XMax, pixelX);
  SetPixelNumberField(texts, TPanelField::EditY1, window.YMin, pixelY);
  SetPixelNumberField(texts, TPanelField::EditY2, window.YMax, pixelY);
}
