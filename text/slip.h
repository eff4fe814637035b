// "Did you mean": the one rule by which a mistyped name is matched to the name it likely means,
// for formulas' functions, lesson keys and command-line options alike.
#pragma once

#include <string_view>

// Whether typed is name with one slip: a letter changed, added or left out, or two neighbours
// swapped. A name is no slip of itself, and a one-letter name has no slips, since every text of
// one or two letters would be one.
bool IsOneSlipApart(std::string_view typed, std::string_view name);
