// Fitting the window fields to the triangle and its image, and equalising their axes.
#include "app/view_window.h"

#include <charconv>
#include <cmath>

#include "app/draw_report.h"
#include "app/formula_roles.h"
#include "app/read_panel.h"
#include "app/substitute_point.h"
#include "app/text_to_number.h"
#include "view/fit_window.h"

namespace {

constexpr int kPictureSize = 500;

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

std::optional<TReportItem> ApplyWindowOptions(TPanelTexts& texts, const TViewOptions& options) {
  if (!options.Fit && !options.Equal) return std::nullopt;
  // The numbers read as the Draw reads them; their report is the Draw's to give. The formula
  // globals belong to the Draw, which may be running meanwhile.
  TDraw2D scratch;
  TDrawReport ignored;
  ReadPanelNumbers(texts, scratch, ignored);
  TWindow window{scratch.XMin, scratch.XMax, scratch.YMin, scratch.YMax};
  std::optional<TReportItem> note;
  if (options.Fit) {
    const TViewMap map(SubstitutePoint(texts[FormulaRole(1).Field]),
                       SubstitutePoint(texts[FormulaRole(2).Field]), options.Morph);
    const std::optional<TWindow> fitted =
        FittedWindow(FitPoints(map, scratch.PointA, scratch.PointB, scratch.PointC));
    if (fitted) {
      window = *fitted;
    } else {
      note = WordedItem({}, NLT_TR("Report",
                                   "Fit: no tidy window holds the triangle and its image, which "
                                   "lie too far out for one; the window is kept as typed"));
    }
  }
  if (options.Equal) window = EqualAxes(window, kPictureSize, kPictureSize);
  SetWindowFields(texts, window);
  return note;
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
