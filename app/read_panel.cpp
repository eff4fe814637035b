// Reading the panel's input texts.
#include "app/read_panel.h"

#include <string>

#include "app/formula_roles.h"
#include "app/substitute_point.h"
#include "app/text_to_number.h"

void ReadPanel(const TPanelTexts& texts, TDraw2D& draw2d, TDrawReport& report) {
  for (const TPanelFieldRow& field : kPanelFields) {
    const std::string& text = texts[field.Field];
    if (field.Number == nullptr) {
      *FormulaRole(field.Formula).Text = SubstitutePoint(text);
      continue;
    }
    const TNumberReading reading = ReadNumberText(text);
    field.Number(draw2d) = reading.Value;
    if (!reading.WellFormed || reading.OutOfRange || !reading.HasDigits) {
      report.Items.push_back(NumberFieldItem(field.Field, text, reading));
    }
  }
}
