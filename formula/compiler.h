// The postfix compiler: a substituted formula text into a TFormulaCode.
#pragma once

#include <cstddef>
#include <string>

#include "formula/formula_code.h"

// Checks and encodes text, then compiles it by operator precedence. Sets error to "" on
// success, otherwise to "Chybny vyraz" or "Chybne cislo"; when no program is produced (the
// checker refuses, a number does not convert, a ')' without '(', more than 255 tokens or
// operator-stack entries) the result holds only tagEnd slots.
TFormulaCode CompileFormula(const std::string& text, std::string& error);

// Where a compilation stopped and what its program leaves, for the diagnosis.
inline constexpr size_t kNoSource = std::string::npos;
struct TCompileTrace {
  // Index in the text of the token that found the program or the operator stack full, or
  // kNoSource when there was room.
  size_t Full = kNoSource;
  // Whether the program compiled, every slot of it finds its operands, and it leaves exactly
  // one value.
  bool LeavesOneValue = false;
};

// CompileFormula that also fills trace.
TFormulaCode CompileFormulaAt(const std::string& text, std::string& error, TCompileTrace& trace);
