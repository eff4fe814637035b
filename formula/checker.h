// The checker and encoder: turns a substituted formula into the compiler's byte alphabet.
#pragma once

#include <string>

// Raises a-z, turns ',' into '.', checks the alphabet, the token rules and the bracket
// counts, and encodes names, prefix minus and prefix plus. Returns the encoded text (empty for a
// lone '+', whose prefix plus is dropped), or "Chybny vyraz" for any violation and for the empty
// text.
std::string CheckFormula(const std::string& text);
