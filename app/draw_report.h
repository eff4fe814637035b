// What a Draw found wrong with its inputs, as lines for the user.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/evaluation_tally.h"
#include "app/text_to_number.h"

// One finding: the panel field it concerns ("EditA2", "EditEq1", ...) and its line for the user,
// which names the field or formula itself ("P'[1]: Chybny vyraz").
struct TReportItem {
  std::string Field;
  std::string Text;
};

// The findings of one Draw in the order they were made: number fields, then the formulas'
// compilation, then their evaluation. It changes nothing in what is drawn.
struct TDrawReport {
  std::vector<TReportItem> Items;
  bool Empty() const { return Items.empty(); }
};

// The number field whose text was not well formed, out of range or without a digit, read as
// reading says: "EditA2: '-3 ' is not a well-formed number; read as 3", "EditX1: '.' has no
// digits; read as 0".
TReportItem NumberFieldItem(std::string_view field, std::string_view text,
                            const TNumberReading& reading);
// Formula 1 or 2 did not compile: "P'[1]: Chybny vyraz".
TReportItem CompileItem(int formula, std::string_view message);
// Formula 1 compiled but is not evaluated, since formula 2's failure stops every evaluation. The
// field to mend is formula 2's, so the item concerns EditEq2.
TReportItem HeldBackItem();
// Formula 1 or 2 gave messages at tally.Count of points sampled points:
// "P'[2]: Dělení nulou at 2 of 600 points, first at edge 1, T=0".
TReportItem EvaluationItem(int formula, const TFormulaTally& tally, int points);
