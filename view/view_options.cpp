// The table of view options and the reading of their values.
#include "view/view_options.h"

#include <optional>
#include <string>

#include "formula/translatable.h"
#include "text/number_text.h"

namespace {

// std::to_string writes a finite double with a point and six decimals, so cutting the trailing
// zeros stops at that point at the latest and never reaches integer zeros such as those of 100.
std::string RangeText(double value) {
  std::string text = std::to_string(value);
  // std::to_string writes six decimals; the table's bounds are short numbers.
  text.erase(text.find_last_not_of('0') + 1);
  // A whole bound is left with a bare point, which goes too: 100.000000 becomes "100." and then
  // "100", and 0.000000 becomes "0".
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

// Min, Max and Initial matter only for counts and amounts: the grid takes 1 to 100 from 10 and the
// morph 0 to 1 from 1; switches leave all three 0, and the axes row's 0 and 1 are the indices of
// its two words.
const std::array<TViewOptionRow, 8> kViewOptionRows = {{
    {NLT_TR("ViewOption", "labels").Text, "", TViewOptionKind::Switch, 0, 0, 0,
     NLT_TR("ViewOption",
            "the letters A, B, C at the vertices and A', B', C' at their images; each edge and its "
            "image in one colour")
         .Text,
     [](TViewOptions& o, double) { o.Labels = true; }, [](TViewOptions& o) { o.Labels = false; },
     [](const TViewOptions& o) { return o.Labels; }},
    {NLT_TR("ViewOption", "smooth").Text, "", TViewOptionKind::Switch, 0, 0, 0,
     NLT_TR("ViewOption",
            "sample each image until its steps are about 1 px, closed at T = 1, broken at jumps, "
            "clipped at the border")
         .Text,
     [](TViewOptions& o, double) { o.Smooth = true; }, [](TViewOptions& o) { o.Smooth = false; },
     [](const TViewOptions& o) { return o.Smooth; }},
    {NLT_TR("ViewOption", "grid").Text, "N", TViewOptionKind::Count, 1, 100, 10,
     NLT_TR(
         "ViewOption",
         "about N + 1 light grey lines each way on round numbers (1, 2 or 5 times a power of ten), "
         "and their images")
         .Text,
     [](TViewOptions& o, double n) { o.Grid = static_cast<int>(n); },
     [](TViewOptions& o) { o.Grid = 0; }, [](const TViewOptions& o) { return o.Grid != 0; }},
    {NLT_TR("ViewOption", "morph").Text, "AMOUNT", TViewOptionKind::Amount, 0, 1, 1,
     NLT_TR("ViewOption",
            "draw the images of (1 - AMOUNT) P + AMOUNT P': 0 is the triangle itself, 1 the map")
         .Text,
     [](TViewOptions& o, double amount) { o.Morph = amount; },
     [](TViewOptions& o) { o.Morph.reset(); },
     [](const TViewOptions& o) { return o.Morph.has_value(); }},
    {NLT_TR("ViewOption", "fit").Text, "", TViewOptionKind::Switch, 0, 0, 0,
     NLT_TR("ViewOption",
            "a window with tidy bounds that holds the triangle and its image with a 10 % margin")
         .Text,
     [](TViewOptions& o, double) { o.Fit = true; }, [](TViewOptions& o) { o.Fit = false; },
     [](const TViewOptions& o) { return o.Fit; }},
    {NLT_TR("ViewOption", "equal").Text, "", TViewOptionKind::Switch, 0, 0, 0,
     NLT_TR("ViewOption",
            "one unit as long on x as on y: the narrower direction is widened about its centre")
         .Text,
     [](TViewOptions& o, double) { o.Equal = true; }, [](TViewOptions& o) { o.Equal = false; },
     [](const TViewOptions& o) { return o.Equal; }},
    {NLT_TR("ViewOption", "axes").Text,
     "readable|classic",
     TViewOptionKind::Choice,
     0,
     1,
     0,
     NLT_TR("ViewOption",
            "readable: plain numbers on round steps that never overlap, along the frame when an "
            "axis is off the picture; classic: the red axes with a power of ten")
         .Text,
     [](TViewOptions& o, double choice) {
       // Index 1 is the second word, "readable"; index 0, "classic", sets the same style that
       // Clear does.
       o.Axes = choice == 1 ? TAxesStyle::Readable : TAxesStyle::Classic;
     },
     [](TViewOptions& o) { o.Axes = TAxesStyle::Classic; },
     [](const TViewOptions& o) { return o.Axes == TAxesStyle::Readable; },
     {NLT_TR("ViewOption", "classic").Text, NLT_TR("ViewOption", "readable").Text}},
    {NLT_TR("ViewOption", "fill").Text, "", TViewOptionKind::Switch, 0, 0, 0,
     NLT_TR("ViewOption",
            "the image of the triangle's inside, light where the map stretches area and dark where "
            "it squeezes it, orange where it reverses orientation, darker where covered twice; the "
            "fold curve dashed")
         .Text,
     [](TViewOptions& o, double) { o.Fill = true; }, [](TViewOptions& o) { o.Fill = false; },
     [](const TViewOptions& o) { return o.Fill; }},
}};

// Options are touched only by the row's Set, called once the value has passed every check, so a
// rejected value leaves them as they were.
bool SetViewOption(TViewOptions& options, const TViewOptionRow& row, std::string_view value,
                   std::string& error) {
  if (row.Kind == TViewOptionKind::Switch) {
    // A switch ignores value; no switch row reads the 0 passed to Set.
    row.Set(options, 0);
    return true;
  }
  if (row.Kind == TViewOptionKind::Choice) {
    for (size_t i = 0; i < row.Choices.size(); ++i) {
      // Words match exactly, case included, and the matching index is what Set receives.
      if (value != row.Choices[i]) continue;
      row.Set(options, static_cast<double>(i));
      return true;
    }
    // The second word is named first, as in the row's Argument: "axes: 'x' is not readable or
    // classic".
    error = std::string(row.Name) + ": '" + std::string(value) + "' is not " +
            std::string(row.Choices[1]) + " or " + std::string(row.Choices[0]);
    return false;
  }
  // ReadDecimal gives nothing for text that is no number; a count must also be whole in
  // ScanDecimal's reading of its digits.
  const std::optional<double> number = ReadDecimal(value);
  const bool whole = row.Kind == TViewOptionKind::Count;
  const char* kind = whole ? "a whole number" : "a number";
  // A count is whole in its digits, not merely once rounded.
  if (!number || (whole && !ScanDecimal(value).IsWhole()) || *number < row.Min ||
      *number > row.Max) {
    // For example, grid "0" fails the Min of 1 with "grid: '0' is not a whole number from 1 to
    // 100"; the grid goes off by Clear, not by 0.
    error = std::string(row.Name) + ": '" + std::string(value) + "' is not " + kind + " from " +
            RangeText(row.Min) + " to " + RangeText(row.Max);
    return false;
  }
  // A count arrives whole and within its range, so the grid's cast to int is exact.
  row.Set(options, *number);
  return true;
}
