// The compiled form of a formula: slots, tags, function codes and the variables it reads.
#pragma once

#include <array>
#include <cstdint>

// One slot of a compiled formula, and one entry of the compiler's operator stack.
struct TFormulaSlot {
  uint8_t Tag = 0;
  double Value = 0.0;  // the number of a tagNumber slot; 0 in every other slot
};

// A postfix program: runs from slot 0 up to the first slot tagged tagEnd. A plain value,
// always copied whole; at most 255 tokens, since the program must end with tagEnd.
using TFormulaCode = std::array<TFormulaSlot, 256>;

// Tags of a compiled formula besides the variable letters and operator characters.
inline constexpr uint8_t tagNumber = '$';
inline constexpr uint8_t tagEnd = '%';
inline constexpr uint8_t tagBadNumber = '#';  // between token reader and compiler only

// Single-byte codes of the prefix minus and the functions, all above the source alphabet.
inline constexpr uint8_t fnNeg = 0xC7;
inline constexpr uint8_t fnSin = 0xC8;
inline constexpr uint8_t fnCos = 0xC9;
inline constexpr uint8_t fnExp = 0xCA;
inline constexpr uint8_t fnLn = 0xCB;
inline constexpr uint8_t fnArcTan = 0xCC;
inline constexpr uint8_t fnTan = 0xCD;
inline constexpr uint8_t fnSqr = 0xCE;
inline constexpr uint8_t fnSqrt = 0xCF;
inline constexpr uint8_t fnAbs = 0xD0;
inline constexpr uint8_t fnArcSin = 0xD1;
inline constexpr uint8_t fnArcCos = 0xD2;
inline constexpr uint8_t fnFact = 0xD3;

// The values a formula's variables read at evaluation time (the plot window's VarX ... VarN).
struct TFormulaVariables {
  double X = 0.0;
  double Y = 0.0;
  double T = 0.0;
  double R = 0.0;
  double S = 0.0;
  double Z = 0.0;
  double K = 0.0;
  double N = 0.0;
};
