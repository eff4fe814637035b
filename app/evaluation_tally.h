// Counting, during a Draw, the sampled points at which a formula's evaluation gave a message.
#pragma once

#include <array>
#include <string>

// How often one formula's evaluation gave a message, and where it first did.
struct TFormulaTally {
  int Count = 0;  // sampled points whose evaluation left a message
  std::string FirstMessage;
  int FirstEdge = 0;
  double FirstT = 0.0;
  bool OtherMessages = false;  // some later message differed from the first
};

// The tallies of both formulas over the points sampled so far. Noting a message copies text
// only the first time, so a Draw with no messages allocates nothing here.
struct TEvaluationTally {
  int Edge = 0;    // the edge being sampled, 1 to 3
  int Points = 0;  // points sampled so far

  // The tally of formula 1 (P'[1]) or 2 (P'[2]).
  TFormulaTally& Formula(int formula) { return Formulas_[formula - 1]; }
  const TFormulaTally& Formula(int formula) const { return Formulas_[formula - 1]; }

  // Notes that formula 1 or 2 left error at parameter t, if error is one of the evaluator's
  // messages; an empty error and the compile errors are not noted.
  void Note(int formula, const std::string& error, double t);

 private:
  std::array<TFormulaTally, 2> Formulas_;
};
