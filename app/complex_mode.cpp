// The texts, the map and the report lines of the complex mode.
#include "app/complex_mode.h"

#include <string>

#include "app/format_number.h"
#include "app/formula_roles.h"
#include "app/substitute_point.h"

TMapFormulas MapFormulas(const TPanelTexts& texts) {
  TMapFormulas formulas{SubstitutePoint(texts[FormulaRole(1).Field]),
                        SubstitutePoint(texts[FormulaRole(2).Field]), std::nullopt};
  if (texts.ComplexMode) formulas.Complex = texts.ComplexFormula;
  return formulas;
}

TReportItem ComplexCompileItem(const TComplexError& error) {
  return WordedItem({}, NLT_TR("Report", "%1: column %2: %3"),
                    {std::string(kComplexFieldName), std::to_string(error.Column), error.Message});
}

TReportItem ComplexNoValueItem(int count, int points, int firstEdge, double firstT) {
  return WordedItem({},
                    NLT_TR("Report", "%1: no value at %2 of %3 points, first on edge %4 at T = %5"),
                    {std::string(kComplexFieldName), std::to_string(count), std::to_string(points),
                     std::string(EdgeName(firstEdge)), FormatBrief(firstT)});
}
