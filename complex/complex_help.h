// The cheat-sheet of the complex mode: the language of f(z), its functions and their branch cuts.
#pragma once

#include <string>

#include "formula/translatable.h"

// The sheet, each line ending in '\n', in English or with its words translated by translate;
// the columns stay lined up in characters.
std::string ComplexHelpText(TTranslator translate = nullptr);
