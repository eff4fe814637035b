// Counting the evaluation messages of a Draw.
#include "app/evaluation_tally.h"

#include "formula/alphabet.h"

void TEvaluationTally::Note(int formula, const std::string& error, double t) {
  // A compile error only holds back the evaluation (it returns at once); it is no finding here.
  if (error.empty() || IsCompileError(error)) return;
  TFormulaTally& tally = Formula(formula);
  if (tally.Count == 0) {
    tally.FirstMessage = error;
    tally.FirstEdge = Edge;
    tally.FirstT = t;
  } else if (error != tally.FirstMessage) {
    tally.OtherMessages = true;
  }
  ++tally.Count;
}
