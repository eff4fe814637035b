// The wording of a Draw's findings.
#include "app/draw_report.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/complex_mode.h"
#include "app/format_number.h"
#include "app/formula_roles.h"
#include "formula/alphabet.h"
#include "text/utf8.h"

namespace {

// Each message of the formula engine and what it means.
struct TGloss {
  // The engine's message, compared byte for byte.
  std::string_view Message;
  TTemplate Meaning;
};
// The compile and evaluation spellings of a malformed formula share one meaning, so both read
// alike to the user.
constexpr std::array<TGloss, 11> kGlosses = {{
    {kMessageBadExpression, NLT_TR("Report", "malformed formula")},
    {kMessageEvalBadExpression, NLT_TR("Report", "malformed formula")},
    {kMessageBadNumber, NLT_TR("Report", "malformed number")},
    {kMessageDivisionByZero, NLT_TR("Report", "division by zero")},
    {kMessageBadPowerBase,
     NLT_TR("Report", "a power with a fractional exponent needs a positive base")},
    {kMessageBadLogArgument, NLT_TR("Report", "logarithm of a number that is not positive")},
    {kMessageUndefinedTangent, NLT_TR("Report", "tangent where the cosine is 0")},
    {kMessageNegativeSqrtArgument, NLT_TR("Report", "square root of a negative number")},
    {kMessageBadArcSinArgument, NLT_TR("Report", "arcsin of a number outside -1 to 1")},
    {kMessageBadArcCosArgument, NLT_TR("Report", "arccos of a number outside -1 to 1")},
    {kMessageBadFactorialArgument,
     NLT_TR("Report", "factorial of a number that is not a whole number from 0 up")},
}};

// The message with its gloss, as a text for the user.
TTranslatable GlossedWording(std::string_view message) {
  // This is a linear scan where the first exact match wins. A message with no entry converts to a
  // plain translatable string, so it comes back unglossed.
  for (const TGloss& gloss : kGlosses) {
    if (message == gloss.Message) {
      return {NLT_TR("Report", "%1 (%2)"), {std::string(message), gloss.Meaning}};
    }
  }
  return std::string(message);
}

// The field's name as the panel labels it.
std::string LabelOf(TPanelField field) {
  // The label as the panel's field table gives it.
  return std::string(PanelField(field).Label);
}

// text with its one comma a point, if that makes it a well-formed number with digits: what a
// user who writes a decimal comma meant. Blanks before it are left out.
std::optional<std::string> WithDecimalPoint(std::string_view text) {
  // Only leading blanks are skipped, so an all-blank text gives nothing. For example, " -1,13"
  // becomes "-1.13". A text with two commas is refused, and so is one whose dotted form
  // ReadNumberText finds malformed, digitless or out of range.
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  std::string meant(text.substr(start));
  const size_t comma = meant.find(',');
  if (comma == std::string::npos || meant.find(',', comma + 1) != std::string::npos) {
    return std::nullopt;
  }
  meant[comma] = '.';
  const TNumberReading reading = ReadNumberText(meant);
  if (!reading.WellFormed || !reading.HasDigits || reading.OutOfRange) return std::nullopt;
  return meant;
}

// A typed text is shown up to this many bytes, so that one finding stays one readable line.
constexpr size_t kShownTextBytes = 40;

// text between single quotes on one line: control characters become '?', bytes that are not
// well-formed UTF-8 become U+FFFD, and a long text is cut at a character boundary and ends in
// "...".
std::string QuotedText(std::string_view text) {
  // NextCharacter advances next past one character. A character whose end would pass 40 bytes
  // stops the loop, so a multi-byte character is never split. For example, a 45-byte ASCII text
  // keeps its first 40 bytes and ends in "...'".
  std::string quoted = "'";
  size_t pos = 0;
  while (pos < text.size()) {
    size_t next = pos;
    const char32_t c = NextCharacter(text, next);
    if (next > kShownTextBytes) break;
    if (c < 0x20 || c == 0x7F) {
      quoted += '?';
    } else if (c == kReplacementCharacter) {
      // This writes the encoded replacement character itself, not the source bytes, which were not
      // well-formed UTF-8.
      quoted += "\xEF\xBF\xBD";
    } else {
      quoted += text.substr(pos, next - pos);
    }
    pos = next;
  }
  // pos falls short of the end only when the byte limit stopped the loop.
  quoted += pos < text.size() ? "...'" : "'";
  return quoted;
}

}  // namespace

// at() throws std::out_of_range for any edge outside 1 to 3. Edge 3 runs from A to C, hence "AC".
std::string_view EdgeName(int edge) {
  constexpr std::array<std::string_view, 3> kNames = {"AB", "BC", "AC"};
  return kNames.at(static_cast<size_t>(edge - 1));
}

// Text is rendered once from the wording. Both are kept, so the windows can translate while logs
// keep the English.
TReportItem WordedItem(std::vector<TPanelField> fields, TTemplate form,
                       std::vector<TTranslatable> arguments) {
  TTranslatable wording(form, std::move(arguments));
  std::string text = wording.Text();
  return {std::move(fields), std::move(text), std::move(wording)};
}

// The English text of GlossedWording.
std::string Glossed(std::string_view message) {
  return GlossedWording(message).Text();
}

namespace {

// A decimal comma takes precedence over every other complaint. Otherwise the form is chosen in
// this order: malformed and out of range, out of range, malformed. A reading that is well formed
// and in range falls through to the "has no digits" form. The value shown is FormatNumber of what
// the reading produced.
TReportItem NumberItem(std::vector<TPanelField> fields, const TTranslatable& label,
                       std::string_view text, const TNumberReading& reading) {
  const std::string quoted = QuotedText(text);
  const std::string value = FormatNumber(reading.Value);
  if (const std::optional<std::string> meant = WithDecimalPoint(text)) {
    TReportItem item =
        WordedItem(fields, NLT_TR("Report", "%1: %2 uses a decimal comma; read as %3. Write %4"),
                   {label, quoted, value, *meant});
    // A mend needs a field to put the text into, so an item without fields only words the
    // suggestion.
    if (!fields.empty()) {
      item.Action = TReportAction::UseText;
      item.UseText = *meant;
    }
    return item;
  }
  TTemplate form = NLT_TR("Report", "%1: %2 has no digits; read as %3");
  if (!reading.WellFormed && reading.OutOfRange) {
    form = NLT_TR("Report",
                  "%1: %2 is not a well-formed number and its digits are out of range; read as %3");
  } else if (reading.OutOfRange) {
    form = NLT_TR("Report", "%1: %2 is out of range; read as %3");
  } else if (!reading.WellFormed) {
    form = NLT_TR("Report", "%1: %2 is not a well-formed number; read as %3");
  }
  return WordedItem(fields, form, {label, quoted, value});
}

}  // namespace

// The field is both what the item concerns and the label the line names.
TReportItem NumberFieldItem(TPanelField field, std::string_view text,
                            const TNumberReading& reading) {
  return NumberItem({field}, LabelOf(field), text, reading);
}

// No fields, so NumberItem offers no one-click mend.
TReportItem NumberTextItem(const TTranslatable& label, std::string_view text,
                           const TNumberReading& reading) {
  return NumberItem({}, label, text, reading);
}

// The item frames the formula's own field and names the formula by its role.
TReportItem CompileItem(int formula, std::string_view message) {
  const TFormulaRole& role = FormulaRole(formula);
  return WordedItem({role.Field}, NLT_TR("Report", "%1: %2"),
                    {std::string(role.Name), GlossedWording(message)});
}

// The item concerns formula 2's field but names formula 1 first, since formula 1 is the one left
// unevaluated.
TReportItem HeldBackItem() {
  return WordedItem({FormulaRole(2).Field},
                    NLT_TR("Report", "%1: not evaluated, since %2 did not compile"),
                    {std::string(FormulaRole(1).Name), std::string(FormulaRole(2).Name)});
}

// OtherMessages switches to the form that admits messages beyond the first. Only the first message
// is glossed and shown.
TReportItem EvaluationItem(int formula, const TFormulaTally& tally, int points) {
  const TFormulaRole& role = FormulaRole(formula);
  const TTemplate form =
      tally.OtherMessages
          ? NLT_TR("Report",
                   "%1: %2 and other messages at %3 of %4 points, first on edge %5 at T = %6")
          : NLT_TR("Report", "%1: %2 at %3 of %4 points, first on edge %5 at T = %6");
  return WordedItem(
      {role.Field}, form,
      {std::string(role.Name), GlossedWording(tally.FirstMessage), std::to_string(tally.Count),
       std::to_string(points), std::string(EdgeName(tally.FirstEdge)), FormatBrief(tally.FirstT)});
}

// Unlike the complex mode's items, a suggestion here is only worded; no one-click Action is set.
TReportItem DiagnosisItem(int formula, const TFormulaFinding& finding) {
  const TFormulaRole& role = FormulaRole(formula);
  if (finding.Suggestion.empty()) {
    return WordedItem({role.Field}, NLT_TR("Report", "%1: %2"),
                      {std::string(role.Name), FindingWording(finding)});
  }
  return WordedItem({role.Field}, NLT_TR("Report", "%1: %2; use: %3"),
                    {std::string(role.Name), FindingWording(finding), finding.Suggestion});
}

// The complex mode diagnoses f(z) alone and returns early. Otherwise given concatenates the names
// of the parameters that have a value, so DiagnoseFormula does not warn of them.
std::vector<TReportItem> DiagnoseFormulas(const TPanelTexts& texts, const TParameters& parameters) {
  if (texts.ComplexMode) return DiagnoseComplexFormula(texts, parameters);
  std::string given;
  for (size_t i = 0; i < kParameters.size(); ++i) {
    if (parameters.Values[i]) given += kParameters[i].Name;
  }
  std::vector<TReportItem> items;
  // Roles are visited in table order, so P'[1]'s findings come before P'[2]'s.
  for (const TFormulaRole& role : kFormulaRoles) {
    for (const TFormulaFinding& finding : DiagnoseFormula(texts[role.Field], given)) {
      items.push_back(DiagnosisItem(role.Number, finding));
    }
  }
  return items;
}

// names is built left to right, so the items are joined in the order edges gives them.
TReportItem SamplingLimitItem(bool grid, const std::vector<int>& edges) {
  // "AB", "AB and BC", "AB, BC and AC".
  TTranslatable names;
  // For edges {1, 2, 3}: "AB", then "AB, BC", then "AB, BC and AC". Two edges give "AB and BC".
  for (size_t i = 0; i < edges.size(); ++i) {
    const std::string name(EdgeName(edges[i]));
    if (i == 0) {
      names = name;
    } else if (i + 1 < edges.size()) {
      names = TTranslatable(NLT_TR("Report", "%1, %2"), {names, name});
    } else {
      names = TTranslatable(NLT_TR("Report", "%1 and %2"), {names, name});
    }
  }
  // With no edges, the grid-only line is returned whatever grid says.
  if (edges.empty()) {
    return WordedItem({}, NLT_TR("Report",
                                 "The grid's images were sampled to the limit; steep parts are "
                                 "drawn coarser"));
  }
  // The singular or plural form follows from the count of edges alone.
  if (grid) {
    const TTemplate form =
        edges.size() == 1 ? NLT_TR("Report",
                                   "The grid's images and the image of edge %1 were sampled to "
                                   "the limit; steep parts are drawn coarser")
                          : NLT_TR("Report",
                                   "The grid's images and the images of edges %1 were sampled to "
                                   "the limit; steep parts are drawn coarser");
    return WordedItem({}, form, {names});
  }
  const TTemplate form =
      edges.size() == 1
          ? NLT_TR("Report",
                   "The image of edge %1 was sampled to the limit; steep parts are drawn coarser")
          : NLT_TR("Report",
                   "The images of edges %1 were sampled to the limit; steep parts are drawn "
                   "coarser");
  return WordedItem({}, form, {names});
}

// T is added only while tracing an edge, the one phase in which it means a place on the curve.
TReportItem CancelledItem(const TDrawStep& step, double t) {
  if (step.Phase == TDrawPhase::Edges) {
    return WordedItem({}, NLT_TR("Report", "Draw cancelled while %1, at T=%2"),
                      {StepWording(step), FormatNumber(t)});
  }
  return WordedItem({}, NLT_TR("Report", "Draw cancelled while %1"), {StepWording(step)});
}

// The item carries no text to use; its one click turns Smooth on instead.
TReportItem JumpItem(int edge, double t) {
  TReportItem item = WordedItem(
      {},
      NLT_TR("Report",
             "the image of edge %1 jumps at T \u2248 %2 (a pole?); Smooth breaks the line there"),
      {std::string(EdgeName(edge)), FormatBrief(t)});
  item.Action = TReportAction::TurnSmoothOn;
  return item;
}
