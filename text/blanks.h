// Blanks in the texts the program reads: formulas, numbers, lesson lines.
#pragma once

#include <string_view>

// A blank is a space or a tab.
constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// text without the blanks at either end.
constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}
