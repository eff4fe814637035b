// The checker and encoder: turns a substituted formula into the compiler's byte alphabet.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Raises a-z, turns ',' into '.', checks the alphabet, the token rules and the bracket
// counts, and encodes names, prefix minus and prefix plus. Returns the encoded text (empty for a
// lone '+', whose prefix plus is dropped), or "Chybny vyraz" for any violation and for the empty
// text.
std::string CheckFormula(const std::string& text);

// CheckFormula that also maps the encoding back to text: when the text is accepted and sources
// is set, sources[k] is the index in text of the character that byte k of the encoding stands
// for (the first letter of a name, the '-' of a prefix minus). The diagnosis reads its columns
// through this map.
std::string CheckFormula(const std::string& text, std::vector<size_t>* sources);
