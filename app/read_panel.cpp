// Reading the panel's input texts.
#include "app/read_panel.h"

#include <string>

#include "app/formula_roles.h"
#include "app/substitute_point.h"
#include "app/text_to_number.h"

void ReadPanelNumbers(const TPanelTexts& texts, TDraw2D& draw2d, TDrawReport& report) {
  for (const TPanelFieldRow& field : kPanelFields) {
    if (field.Number == nullptr) continue;
    const std::string& text = texts[field.Field];
    const TNumberReading reading = ReadNumberText(text);
    field.Number(draw2d) = reading.Value;
    if (!reading.WellFormed || reading.OutOfRange || !reading.HasDigits) {
      report.Items.push_back(NumberFieldItem(field.Field, text, reading));
    }
  }
}

void ReadPanel(const TPanelTexts& texts, TDraw2D& draw2d, TDrawReport& report) {
  // The formula fields come last in the table, so the numbers' items still come first.
  ReadPanelNumbers(texts, draw2d, report);
  for (const TFormulaRole& formula : kFormulaRoles) {
    *formula.Text = SubstitutePoint(texts[formula.Field]);
  }
}
