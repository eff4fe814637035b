// The words for where a Draw is.
#include "app/draw_control.h"

namespace {

// What the run does in each phase, indexed by TDrawPhase.
constexpr TTemplate kPhaseWords[] = {
    NLT_TR("DrawStep", "reading the panel"),         NLT_TR("DrawStep", "tracing the grid"),
    NLT_TR("DrawStep", "tracing the smooth images"), NLT_TR("DrawStep", "filling the image"),
    NLT_TR("DrawStep", "drawing the axes"),          NLT_TR("DrawStep", "drawing the axes"),
    NLT_TR("DrawStep", "drawing the triangle"),      NLT_TR("DrawStep", "compiling the formulas"),
    NLT_TR("DrawStep", "tracing edge %1 of 3")};

// The phases whose progress line tells how far along they are.
bool CountsPercent(TDrawPhase phase) {
  return phase == TDrawPhase::Grid || phase == TDrawPhase::SmoothImages ||
         phase == TDrawPhase::Edges;
}

}  // namespace

TTranslatable StepWording(const TDrawStep& step) {
  const TTemplate& words = kPhaseWords[static_cast<int>(step.Phase)];
  if (step.Phase == TDrawPhase::Edges) return {words, {std::to_string(step.Edge)}};
  return words;
}

TTranslatable ProgressWording(const TDrawStep& step) {
  if (!CountsPercent(step.Phase)) return {NLT_TR("DrawStep", "Draw: %1"), {StepWording(step)}};
  return {NLT_TR("DrawStep", "Draw: %1, %2%"), {StepWording(step), std::to_string(step.Percent)}};
}

std::string ProgressText(const TDrawStep& step) {
  return ProgressWording(step).Text();
}
