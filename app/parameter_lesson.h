// The parameters in a lesson file: "R = 0.5" for a value, "R.range = -3.14 3.14" for the range
// of its slider and Play.
#pragma once

#include <string>
#include <string_view>

#include "app/parameters.h"

// Whether key is one of a parameter's keys: its name, or its name and ".range".
bool IsParameterKey(std::string_view key);

// Reads value, the text after "key = ", into parameters or ranges: a finite decimal number for
// a value, two of them, the smaller first, for a range. False with the problem in error, both
// then unchanged.
bool ReadParameterKey(std::string_view key, std::string_view value, TParameters& parameters,
                      TParameterRanges& ranges, std::string& error);

// The lines of every parameter given a value or a range other than the default, in the order of
// kParameters, each number the shortest text that reads back the same; empty when there are none.
std::string ParameterLines(const TParameters& parameters, const TParameterRanges& ranges);
