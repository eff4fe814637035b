// Matching a mistyped name to the name it likely means.
#include "text/slip.h"

#include <cstddef>
#include <utility>

bool IsOneSlipApart(std::string_view typed, std::string_view name) {
  if (name.size() < 2) return false;
  std::string_view a = typed;
  std::string_view b = name;
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (i == a.size()) return a.size() != b.size();  // one letter added at the end, or equal
  if (a.size() < b.size()) return a.substr(i) == b.substr(i + 1);
  if (a.substr(i + 1) == b.substr(i + 1)) return true;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
         a.substr(i + 2) == b.substr(i + 2);
}
