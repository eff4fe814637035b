// The wording of a Draw's findings.
#include "app/draw_report.h"

#include <cstddef>

#include "app/format_number.h"
#include "app/formula_roles.h"
#include "canvas/utf8.h"

namespace {

// A typed text is shown up to this many bytes, so that one finding stays one readable line.
constexpr size_t kShownTextBytes = 40;

// The control name of the formula's field, by which a finding names it.
std::string FieldOf(const TFormulaRole& role) {
  return std::string(PanelField(role.Field).Control);
}

// text between single quotes on one line: control characters become '?', bytes that are not
// well-formed UTF-8 become U+FFFD, and a long text is cut at a character boundary and ends in
// "...".
std::string QuotedText(std::string_view text) {
  std::string quoted = "'";
  size_t pos = 0;
  while (pos < text.size()) {
    size_t next = pos;
    const char32_t c = NextCharacter(text, next);
    if (next > kShownTextBytes) break;
    if (c < 0x20 || c == 0x7F) {
      quoted += '?';
    } else if (c == kReplacementCharacter) {
      quoted += "\xEF\xBF\xBD";
    } else {
      quoted += text.substr(pos, next - pos);
    }
    pos = next;
  }
  quoted += pos < text.size() ? "...'" : "'";
  return quoted;
}

}  // namespace

TReportItem NumberFieldItem(std::string_view field, std::string_view text,
                            const TNumberReading& reading) {
  std::string line = std::string(field) + ": " + QuotedText(text);
  if (!reading.WellFormed && reading.OutOfRange) {
    line += " is not a well-formed number and its digits are out of range";
  } else if (reading.OutOfRange) {
    line += " is out of range";
  } else if (!reading.WellFormed) {
    line += " is not a well-formed number";
  } else {
    line += " has no digits";
  }
  line += "; read as " + FormatNumber(reading.Value);
  return {std::string(field), line};
}

TReportItem CompileItem(int formula, std::string_view message) {
  const TFormulaRole& role = FormulaRole(formula);
  return {FieldOf(role), std::string(role.Name) + ": " + std::string(message)};
}

TReportItem HeldBackItem() {
  return {FieldOf(FormulaRole(2)), std::string(FormulaRole(1).Name) + ": not evaluated, since " +
                                       std::string(FormulaRole(2).Name) + " did not compile"};
}

TReportItem EvaluationItem(int formula, const TFormulaTally& tally, int points) {
  const TFormulaRole& role = FormulaRole(formula);
  std::string line = std::string(role.Name) + ": " + tally.FirstMessage;
  if (tally.OtherMessages) line += " and other messages";
  line += " at " + std::to_string(tally.Count) + " of " + std::to_string(points) +
          " points, first at edge " + std::to_string(tally.FirstEdge) +
          ", T=" + FormatNumber(tally.FirstT);
  return {FieldOf(role), line};
}
