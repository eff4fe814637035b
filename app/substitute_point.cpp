// Point substitution of a formula typed into the panel.
#include "app/substitute_point.h"

#include <cstddef>

std::string SubstitutePoint(const std::string& text) {
  if (text.size() <= 3) return text;
  std::string result;
  result.reserve(text.size());
  size_t p = 0;
  while (p < text.size()) {
    const char c = text[p];
    const bool coordinate = (c == 'P' || c == 'p') && p + 3 < text.size() && text[p + 1] == '[' &&
                            (text[p + 2] == '1' || text[p + 2] == '2') && text[p + 3] == ']';
    if (coordinate) {
      // The scan goes on right after the four characters, so nothing is rewritten twice.
      result += text[p + 2] == '1' ? 'X' : 'Y';
      p += 4;
    } else {
      result += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      ++p;
    }
  }
  return result;
}
