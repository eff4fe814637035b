// The complex formulas of formula_bench: ours beside the same formula in C++ and muparserx.
#pragma once

#include <vector>

#include "bench/ratio_reporter.h"

// Checks that ours, the native std::complex formula and muparserx agree on every point of the
// ring (ours and native bit for bit, muparserx to 1e-12), then registers Complex/<case>/
// {nltransform,native,muparserx} for each case and adds its ratios. False, after a line on stderr,
// when a formula does not compile or the three disagree.
bool RegisterComplexBenchmarks(std::vector<TBenchRatio>& ratios);
