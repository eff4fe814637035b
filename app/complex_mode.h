// The complex mode of the Draw: w = f(z) from the panel's texts, and what the run reports of it.
#pragma once

#include <string_view>
#include <vector>

#include "app/draw_report.h"
#include "app/panel_texts.h"
#include "app/parameters.h"
#include "complex/complex_compiler.h"
#include "view/view_map.h"

// The label of the formula field of the complex mode, which reports name it by.
inline constexpr std::string_view kComplexFieldName = "f(z)";

// The map the texts give: P'[1] and P'[2] substituted, and f(z) in the complex mode.
TMapFormulas MapFormulas(const TPanelTexts& texts);

// f(z) did not compile: "f(z): column 2: an operator is missing before 'z' (write * ...)".
TReportItem ComplexCompileItem(const TComplexError& error);

// The findings of DiagnoseComplex for f(z) in texts, with the triangle as the panel's numbers
// give it and the parameters' values.
std::vector<TFormulaFinding> ComplexFindings(const TPanelTexts& texts,
                                             const TParameters& parameters);

// The diagnosis of f(z) in texts, for DiagnoseFormulas in the complex mode: an error with the
// mended text offered for one click, or the note of a pole in the triangle (as the panel's
// numbers give it, with the parameters' values).
std::vector<TReportItem> DiagnoseComplexFormula(const TPanelTexts& texts,
                                                const TParameters& parameters);

// f(z) had no value at count of points sampled points, first on edge firstEdge at T = firstT:
// "f(z): no value at 1 of 600 points, first on edge AB at T = 0.5".
TReportItem ComplexNoValueItem(int count, int points, int firstEdge, double firstT);
