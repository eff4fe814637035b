// What a Draw found wrong with its inputs, as lines for the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/draw_control.h"
#include "app/evaluation_tally.h"
#include "app/panel_fields.h"
#include "app/panel_texts.h"
#include "app/parameters.h"
#include "app/text_to_number.h"
#include "formula/diagnosis.h"
#include "formula/translatable.h"

// What one click on a finding's button does: nothing (no button), put UseText into the first
// field the finding concerns, or turn the View section's Smooth on.
enum class TReportAction { None, UseText, TurnSmoothOn };

// One finding: the panel fields it concerns, which the panel frames red, and its line for the
// user, which names them as the panel labels them ("P'[1]: Chybny vyraz (malformed formula)").
struct TReportItem {
  std::vector<TPanelField> Fields;
  std::string Text;
  // The line as a template and its arguments, for the windows to show translated; Text is its
  // English. The formula engine's own messages inside it read the same in every language.
  std::optional<TTranslatable> Wording = std::nullopt;
  // The mend the windows offer for the finding with one click, if any.
  TReportAction Action = TReportAction::None;
  std::string UseText = {};
};

// An item concerning fields whose line is form with its arguments: Text is its English.
TReportItem WordedItem(std::vector<TPanelField> fields, TTemplate form,
                       std::vector<TTranslatable> arguments = {});

// The findings of one Draw in the order they were made: number fields, then the formulas'
// compilation, then their evaluation, then the cause of a fault that ended the run. It changes
// nothing in what is drawn.
struct TDrawReport {
  std::vector<TReportItem> Items;
  bool Empty() const { return Items.empty(); }
};

// The name of edge 1, 2 or 3 as the user knows it: "AB", "BC" or "AC".
std::string_view EdgeName(int edge);

// A message of the formula engine with its English gloss: "Dělení nulou (division by zero)".
// The compile and evaluation spellings of a malformed formula get the same gloss; a text that
// is no message of the engine comes back as it is.
std::string Glossed(std::string_view message);

// The number field whose text was not well formed, out of range or without a digit, read as
// reading says: "A y: '-3 ' is not a well-formed number; read as 3", "x min: '.' has no
// digits; read as 0". A text that would be a well-formed number with its one comma a point
// says so and offers that text: "A x: '-1,13' uses a decimal comma; read as 1. Write -1.13".
TReportItem NumberFieldItem(TPanelField field, std::string_view text,
                            const TNumberReading& reading);
// The same item for a number field outside the panel's table (a parameter's), named label: it
// concerns no panel field and offers no mend, but says what the text was meant to be.
TReportItem NumberTextItem(const TTranslatable& label, std::string_view text,
                           const TNumberReading& reading);
// Formula 1 or 2 did not compile: "P'[1]: Chybny vyraz (malformed formula)".
TReportItem CompileItem(int formula, std::string_view message);
// Formula 1 compiled but is not evaluated, since formula 2's failure stops every evaluation. The
// field to mend is formula 2's, so the item concerns it.
TReportItem HeldBackItem();
// Formula 1 or 2 gave messages at tally.Count of points sampled points: "P'[2]: Dělení nulou
// (division by zero) at 2 of 600 points, first on edge AB at T = 0".
TReportItem EvaluationItem(int formula, const TFormulaTally& tally, int points);
// The Draw was cancelled at step, with the parameter T at t while it traced an edge; the item
// concerns no field: "Draw cancelled while tracing edge 2 of 3, at T=0.055".
TReportItem CancelledItem(const TDrawStep& step, double t);
// The classic image of edge 1, 2 or 3 draws a line across a break of the curve near T = t,
// which Smooth leaves out; the item offers to turn Smooth on: "the image of edge AB jumps at
// T ≈ 0.43 (a pole?); Smooth breaks the line there".
TReportItem JumpItem(int edge, double t);

// The sampling budget stopped the refinement of the grid's images (grid) and of the smooth
// images of the edges numbered in edges; the item concerns no field: "The grid's images and the
// image of edge AB were sampled to the limit; steep parts are drawn coarser".
TReportItem SamplingLimitItem(bool grid, const std::vector<int>& edges);

// What the diagnosis of formula 1 or 2 found, as one line, with the mended text where there is
// one: "P'[1]: column 7: blanks are not allowed in a formula; use: P[1]^2-P[2]^2".
TReportItem DiagnosisItem(int formula, const TFormulaFinding& finding);
// The diagnosis of both formula texts of texts, P'[1]'s findings first (in the complex mode, of
// f(z) alone). It runs before a Draw
// and changes nothing in what is drawn. A parameter that parameters gives a value is not warned of.
std::vector<TReportItem> DiagnoseFormulas(const TPanelTexts& texts,
                                          const TParameters& parameters = {});
