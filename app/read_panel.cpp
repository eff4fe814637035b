// Reading the panel's input texts.
#include "app/read_panel.h"

#include <array>
#include <string>
#include <string_view>

#include "app/formula_globals.h"
#include "app/substitute_point.h"
#include "app/text_to_number.h"

namespace {

// A number field: its name, its text in the panel and the plot-state field it goes to.
struct TNumberField {
  std::string_view Name;
  std::string TPanelTexts::*Text;
  double& (*Destination)(TDraw2D&);
};

// The ten number fields in the order they are read.
constexpr std::array<TNumberField, 10> NumberFields = {{
    {"EditA1", &TPanelTexts::EditA1, [](TDraw2D& d) -> double& { return d.PointA.x; }},
    {"EditA2", &TPanelTexts::EditA2, [](TDraw2D& d) -> double& { return d.PointA.y; }},
    {"EditB1", &TPanelTexts::EditB1, [](TDraw2D& d) -> double& { return d.PointB.x; }},
    {"EditB2", &TPanelTexts::EditB2, [](TDraw2D& d) -> double& { return d.PointB.y; }},
    {"EditC1", &TPanelTexts::EditC1, [](TDraw2D& d) -> double& { return d.PointC.x; }},
    {"EditC2", &TPanelTexts::EditC2, [](TDraw2D& d) -> double& { return d.PointC.y; }},
    {"EditX1", &TPanelTexts::EditX1, [](TDraw2D& d) -> double& { return d.XMin; }},
    {"EditX2", &TPanelTexts::EditX2, [](TDraw2D& d) -> double& { return d.XMax; }},
    {"EditY1", &TPanelTexts::EditY1, [](TDraw2D& d) -> double& { return d.YMin; }},
    {"EditY2", &TPanelTexts::EditY2, [](TDraw2D& d) -> double& { return d.YMax; }},
}};

}  // namespace

void ReadPanel(const TPanelTexts& texts, TDraw2D& draw2d, TDrawReport& report) {
  for (const TNumberField& field : NumberFields) {
    const std::string& text = texts.*field.Text;
    const TNumberReading reading = ReadNumberText(text);
    field.Destination(draw2d) = reading.Value;
    if (!reading.WellFormed || reading.OutOfRange || !reading.HasDigits) {
      report.Items.push_back(NumberFieldItem(field.Name, text, reading));
    }
  }
  Formula1 = SubstitutePoint(texts.EditEq1);
  Formula2 = SubstitutePoint(texts.EditEq2);
}
