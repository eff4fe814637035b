// The cheat-sheet of the formula language: what a formula may hold and how it reads.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "formula/translatable.h"

// A formula that shows how the operators bind, the same with brackets, and its value.
struct THelpReading {
  std::string_view Formula;
  std::string_view Bracketed;
  std::string_view Value;
  TTemplate Rule;
};

// A text a formula field refuses, and how to write it instead.
struct THelpRefusal {
  TTemplate What;  // empty where it is the line above's
  std::string_view Refused;
  std::string_view Written;
};

// A map worth drawing: its two formulas and what it does.
struct THelpExample {
  std::string_view First;   // P'[1]
  std::string_view Second;  // P'[2]
  TTemplate Meaning;
};

std::span<const THelpReading> HelpReadings();
std::span<const THelpRefusal> HelpRefusals();
std::span<const THelpExample> HelpExamples();

// The meaning of entry index of FunctionNames; "" for "E", which names nothing.
std::string_view FunctionMeaning(size_t index);

// text and blanks up to width characters, at least one: the sheets line their columns up so.
std::string Padded(std::string_view text, size_t width);

// The whole cheat-sheet, each line ending in '\n', in English or with its words translated by
// translate; the columns stay lined up in characters.
std::string FormulaHelpText(TTranslator translate = nullptr);
