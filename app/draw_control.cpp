// The words for where a Draw is.
#include "app/draw_control.h"

namespace {

// What the run does in each phase, indexed by TDrawPhase.
constexpr const char* kPhaseWords[] = {
    "reading the panel", "tracing the grid",     "tracing the smooth images", "drawing the axes",
    "drawing the axes",  "drawing the triangle", "compiling the formulas",    "tracing edge"};

// The phases whose progress line tells how far along they are.
bool CountsPercent(TDrawPhase phase) {
  return phase == TDrawPhase::Grid || phase == TDrawPhase::SmoothImages ||
         phase == TDrawPhase::Edges;
}

}  // namespace

std::string DescribeStep(const TDrawStep& step) {
  std::string words = kPhaseWords[static_cast<int>(step.Phase)];
  if (step.Phase == TDrawPhase::Edges) words += " " + std::to_string(step.Edge) + " of 3";
  return words;
}

std::string ProgressText(const TDrawStep& step) {
  std::string text = "Draw: " + DescribeStep(step);
  if (CountsPercent(step.Phase)) text += ", " + std::to_string(step.Percent) + "%";
  return text;
}
