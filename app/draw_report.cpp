// The wording of a Draw's findings.
#include "app/draw_report.h"

#include <cstddef>

#include "app/format_number.h"
#include "canvas/utf8.h"

namespace {

// The panel field and the name the user knows each formula by.
constexpr std::string_view FormulaFields[2] = {"EditEq1", "EditEq2"};
constexpr std::string_view FormulaNames[2] = {"P'[1]", "P'[2]"};

// A typed text is shown up to this many bytes, so that one finding stays one readable line.
constexpr size_t kShownTextBytes = 40;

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
  } else {
    line += " is not a well-formed number";
  }
  line += "; read as " + FormatNumber(reading.Value);
  return {std::string(field), line};
}

TReportItem CompileItem(int formula, std::string_view message) {
  return {std::string(FormulaFields[formula - 1]),
          std::string(FormulaNames[formula - 1]) + ": " + std::string(message)};
}

TReportItem HeldBackItem() {
  return {std::string(FormulaFields[0]), std::string(FormulaNames[0]) + ": not evaluated, since " +
                                             std::string(FormulaNames[1]) + " did not compile"};
}

TReportItem EvaluationItem(int formula, const TFormulaTally& tally, int points) {
  std::string line = std::string(FormulaNames[formula - 1]) + ": " + tally.FirstMessage;
  if (tally.OtherMessages) line += " and other messages";
  line += " at " + std::to_string(tally.Count) + " of " + std::to_string(points) +
          " points, first at edge " + std::to_string(tally.FirstEdge) +
          ", T=" + FormatNumber(tally.FirstT);
  return {std::string(FormulaFields[formula - 1]), line};
}
