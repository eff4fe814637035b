// The checker and encoder: turns a substituted formula into the compiler's byte alphabet.
#pragma once

#include <string>

// Raises a-z, turns ',' into '.', checks the alphabet, the token rules and the bracket
// counts, and encodes names, prefix minus and prefix plus. Returns the encoded text, or
// "Chybny vyraz" for any violation and for a text that is (or encodes to) nothing.
std::string CheckFormula(const std::string& text);
