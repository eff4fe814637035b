// The --param NAME=V option of the commands that evaluate formulas.
#pragma once

#include <cstddef>
#include <string>

#include "app/parameters.h"
#include "cli/options.h"

// --param NAME=V, which gives the parameter NAME the decimal number V in parameters; a later one
// of the same name overrides the earlier. parameters must outlive the option's reading.
TOption ParameterOption(TParameters& parameters);

// The help lines of --param, its text starting in column (counted after the two blanks before
// the option).
std::string ParameterOptionHelp(size_t column);
