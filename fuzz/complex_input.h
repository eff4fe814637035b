// One input of the complex formula fuzzer, shared by the fuzz target and the regression test.
#pragma once

#include <string_view>

// Feeds bytes through CompileComplex, EvalComplex and DifferentiateComplex at a few points (on
// both sides of the cuts, at 0 and far out), and runs the raw bytes as a program too. A broken
// contract aborts: a failed compilation without its column, a value or derivative that is not
// finite, a derivative without a value, or two runs that disagree.
void ReplayComplexInput(std::string_view bytes);
