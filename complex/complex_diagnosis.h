// What is wrong with f(z) as typed, where it is, and how to put it right.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "complex/complex_code.h"
#include "formula/diagnosis.h"

// Examines f(z) as typed. When it does not compile, returns one error about the leftmost
// problem, with the compiler's column and message and, where the text can be mended, the whole
// text put right (which compiles): '*' put between factors written side by side (2z, 2i,
// (z+1)(z-1), iz), a superscript 2 or 3 written as ^2 or ^3, |...| written as ABS(...), a
// function's argument put in brackets (SIN z), the real formulas' SQR(a) as (a)^2, a name one
// slip away from a function (SNI). When
// it compiles, returns a note if triangle is given, f has no value at z = 0 and 0 lies in the
// closed triangle (1/z): the image of the triangle breaks there; parameters reads R, S, K and N
// for that value. Any bytes are safe.
std::vector<TFormulaFinding> DiagnoseComplex(
    const std::string& typed, const std::optional<std::array<TComplex, 3>>& triangle = std::nullopt,
    const TComplexVariables& parameters = {});
