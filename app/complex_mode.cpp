// The texts, the map and the report lines of the complex mode.
#include "app/complex_mode.h"

#include <string>

#include "app/format_number.h"
#include "app/formula_roles.h"
#include "app/read_panel.h"
#include "app/substitute_point.h"
#include "complex/complex_diagnosis.h"
#include "plot/draw2d.h"

// Points are substituted in the texts of the fields of formula roles 1 and 2. Complex is filled
// only when the texts are in the complex mode, so a real-mode map carries std::nullopt for f(z).
TMapFormulas MapFormulas(const TPanelTexts& texts) {
  TMapFormulas formulas{SubstitutePoint(texts[FormulaRole(1).Field]),
                        SubstitutePoint(texts[FormulaRole(2).Field]), std::nullopt};
  if (texts.ComplexMode) formulas.Complex = texts.ComplexFormula;
  return formulas;
}

// The item concerns no panel field, so nothing is framed red. The column goes in as a plain
// decimal string beside the compiler's message.
TReportItem ComplexCompileItem(const TComplexError& error) {
  return WordedItem({}, NLT_TR("Report", "%1: column %2: %3"),
                    {std::string(kComplexFieldName), std::to_string(error.Column), error.Message});
}

// count and points come out as whole numbers, the edge as its name from EdgeName, and firstT in
// FormatBrief's short form.
TReportItem ComplexNoValueItem(int count, int points, int firstEdge, double firstT) {
  return WordedItem({},
                    NLT_TR("Report", "%1: no value at %2 of %3 points, first on edge %4 at T = %5"),
                    {std::string(kComplexFieldName), std::to_string(count), std::to_string(points),
                     std::string(EdgeName(firstEdge)), FormatBrief(firstT)});
}

// The triangle and R, S, K, N are read into a scratch plot state, so the real picture and its
// state are left untouched. The parameters are applied after the panel's numbers, so a parameter's
// value overrides the panel's text for that number.
std::vector<TFormulaFinding> ComplexFindings(const TPanelTexts& texts,
                                             const TParameters& parameters) {
  // The numbers as the Draw reads them; their report is the Draw's to give.
  TDraw2D scratch;
  // Number findings go into a report that is thrown away, so they are not reported twice.
  TDrawReport ignored;
  ReadPanelNumbers(texts, scratch, ignored);
  parameters.ApplyTo(scratch);
  const std::array<TComplex, 3> triangle = {TComplex(scratch.PointA.x, scratch.PointA.y),
                                            TComplex(scratch.PointB.x, scratch.PointB.y),
                                            TComplex(scratch.PointC.x, scratch.PointC.y)};
  const TComplexVariables values{
      .R = scratch.VarR, .S = scratch.VarS, .K = scratch.VarK, .N = scratch.VarN};
  return DiagnoseComplex(texts.ComplexFormula, triangle, values);
}

// There is one item per finding, in DiagnoseComplex's order. A finding with a suggestion also
// carries UseText, so the windows can offer the mended text with one click.
std::vector<TReportItem> DiagnoseComplexFormula(const TPanelTexts& texts,
                                                const TParameters& parameters) {
  std::vector<TReportItem> items;
  for (const TFormulaFinding& finding : ComplexFindings(texts, parameters)) {
    if (finding.Suggestion.empty()) {
      items.push_back(WordedItem({}, NLT_TR("Report", "%1: %2"),
                                 {std::string(kComplexFieldName), FindingWording(finding)}));
      continue;
    }
    TReportItem item =
        WordedItem({}, NLT_TR("Report", "%1: %2; use: %3"),
                   {std::string(kComplexFieldName), FindingWording(finding), finding.Suggestion});
    item.Action = TReportAction::UseText;
    item.UseText = finding.Suggestion;
    items.push_back(item);
  }
  return items;
}
