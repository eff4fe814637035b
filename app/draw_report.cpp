// The wording of a Draw's findings.
#include "app/draw_report.h"

#include <cstddef>

#include "app/format_number.h"

namespace {

// The panel field and the name the user knows each formula by.
constexpr std::string_view FormulaFields[2] = {"EditEq1", "EditEq2"};
constexpr std::string_view FormulaNames[2] = {"P'[1]", "P'[2]"};

// A typed text is shown up to this many bytes, so that one finding stays one readable line.
constexpr size_t kShownTextBytes = 40;

// text between single quotes on one line: control characters become '?', and a long text is cut
// at a character boundary and ends in "...".
std::string QuotedText(std::string_view text) {
  size_t shown = text.size();
  if (shown > kShownTextBytes) {
    shown = kShownTextBytes;
    // Back up over UTF-8 continuation bytes so that no character is cut in half.
    while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
  }
  std::string quoted = "'";
  for (size_t i = 0; i < shown; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    quoted += c < 0x20 || c == 0x7F ? '?' : text[i];
  }
  quoted += shown < text.size() ? "...'" : "'";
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

TReportItem CancelledItem(const TDrawStep& step, double t) {
  std::string line = "Draw cancelled while " + DescribeStep(step);
  if (step.Phase == TDrawPhase::Edges) line += ", at T=" + FormatNumber(t);
  return {std::string(), line};
}
