// The wording of a Draw's findings.
#include "app/draw_report.h"

#include <array>
#include <cstddef>

#include "app/format_number.h"
#include "app/formula_roles.h"
#include "formula/alphabet.h"
#include "text/utf8.h"

namespace {

// Each message of the formula engine and what it means in English.
struct TGloss {
  std::string_view Message;
  std::string_view Meaning;
};
constexpr std::array<TGloss, 11> kGlosses = {{
    {kMessageBadExpression, "malformed formula"},
    {kMessageEvalBadExpression, "malformed formula"},
    {kMessageBadNumber, "malformed number"},
    {kMessageDivisionByZero, "division by zero"},
    {kMessageBadPowerBase, "a power with a fractional exponent needs a positive base"},
    {kMessageBadLogArgument, "logarithm of a number that is not positive"},
    {kMessageUndefinedTangent, "tangent where the cosine is 0"},
    {kMessageNegativeSqrtArgument, "square root of a negative number"},
    {kMessageBadArcSinArgument, "arcsin of a number outside -1 to 1"},
    {kMessageBadArcCosArgument, "arccos of a number outside -1 to 1"},
    {kMessageBadFactorialArgument, "factorial of a number that is not a whole number from 0 up"},
}};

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

std::string_view EdgeName(int edge) {
  constexpr std::array<std::string_view, 3> kNames = {"AB", "BC", "AC"};
  return kNames.at(static_cast<size_t>(edge - 1));
}

std::string Glossed(std::string_view message) {
  for (const TGloss& gloss : kGlosses) {
    if (message == gloss.Message) {
      return std::string(message) + " (" + std::string(gloss.Meaning) + ")";
    }
  }
  return std::string(message);
}

TReportItem NumberFieldItem(TPanelField field, std::string_view text,
                            const TNumberReading& reading) {
  std::string line = std::string(PanelField(field).Label) + ": " + QuotedText(text);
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
  return {{field}, line};
}

TReportItem CompileItem(int formula, std::string_view message) {
  const TFormulaRole& role = FormulaRole(formula);
  return {{role.Field}, std::string(role.Name) + ": " + Glossed(message)};
}

TReportItem HeldBackItem() {
  return {{FormulaRole(2).Field},
          std::string(FormulaRole(1).Name) + ": not evaluated, since " +
              std::string(FormulaRole(2).Name) + " did not compile"};
}

TReportItem EvaluationItem(int formula, const TFormulaTally& tally, int points) {
  const TFormulaRole& role = FormulaRole(formula);
  std::string line = std::string(role.Name) + ": " + Glossed(tally.FirstMessage);
  if (tally.OtherMessages) line += " and other messages";
  line += " at " + std::to_string(tally.Count) + " of " + std::to_string(points) +
          " points, first on edge " + std::string(EdgeName(tally.FirstEdge)) +
          " at T = " + FormatBrief(tally.FirstT);
  return {{role.Field}, line};
}

TReportItem DiagnosisItem(int formula, const TFormulaFinding& finding) {
  const TFormulaRole& role = FormulaRole(formula);
  std::string line = std::string(role.Name) + ": " + FindingLine(finding);
  if (!finding.Suggestion.empty()) line += "; use: " + finding.Suggestion;
  return {{role.Field}, line};
}

std::vector<TReportItem> DiagnoseFormulas(const TPanelTexts& texts) {
  std::vector<TReportItem> items;
  for (const TFormulaRole& role : kFormulaRoles) {
    for (const TFormulaFinding& finding : DiagnoseFormula(texts[role.Field])) {
      items.push_back(DiagnosisItem(role.Number, finding));
    }
  }
  return items;
}

TReportItem SamplingLimitItem(bool grid, const std::vector<int>& edges) {
  std::string curves = grid ? "The grid's images" : "";
  if (!edges.empty()) {
    std::string names;
    for (size_t i = 0; i < edges.size(); ++i) {
      if (i > 0) names += i + 1 == edges.size() ? " and " : ", ";
      names += EdgeName(edges[i]);
    }
    curves += std::string(grid ? " and t" : "T") +
              (edges.size() == 1 ? "he image of edge " : "he images of edges ") + names;
  }
  const bool several = grid || edges.size() > 1;
  return {{},
          curves + (several ? " were" : " was") +
              " sampled to the limit; steep parts are drawn coarser"};
}

TReportItem CancelledItem(const TDrawStep& step, double t) {
  std::string line = "Draw cancelled while " + DescribeStep(step);
  if (step.Phase == TDrawPhase::Edges) line += ", at T=" + FormatNumber(t);
  return {{}, line};
}
