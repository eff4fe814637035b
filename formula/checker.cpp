// Checking a formula against the token rules and encoding it for the compiler.
#include "formula/checker.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "formula/alphabet.h"

namespace {

// Whether the name in text[start, end) is admissible where it stands.
bool IsAdmissibleName(const std::string& text, size_t start, size_t end) {
  const std::string_view name(text.data() + start, end - start);
  if (name.size() == 1) return HasClass(name[0], ccVariable);
  if (name == "PI") return true;
  // A function name is admissible only with its bracketed argument right after it.
  return FindFunctionName(name) >= 0 && end < text.size() && text[end] == '(';
}

// Raises a-z and turns ',' into '.', in place.
void Normalise(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == ',') c = '.';
  }
}

// Whether a normalised text keeps to the alphabet, the token rules and the bracket counts.
bool IsWellFormed(const std::string& text) {
  for (const char c : text) {
    if (!IsSourceCharacter(c)) return false;
  }
  size_t opening = 0;
  size_t closing = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const bool last = i + 1 == text.size();
    if (c == '(') {
      ++opening;
    } else if (c == ')') {
      ++closing;
    } else if (HasClass(c, ccOperator)) {
      if (!last && HasClass(text[i + 1], ccAfterOperator)) return false;
    } else if (c == '.') {
      if (i == 0 || last) return false;
      if (!HasClass(text[i - 1], ccDigit | ccPoint) || !HasClass(text[i + 1], ccDigit | ccPoint))
        return false;
    } else if (HasClass(c, ccNameStart)) {
      const size_t end = NameEnd(text, i);
      if (!IsAdmissibleName(text, i, end)) return false;
      i = end;
      continue;
    } else if (!HasClass(c, ccDigit)) {
      return false;  // B, I, O and Q occur only inside names
    }
    ++i;
  }
  return opening == closing;
}

// The encoding of a well-formed text: names become codes, a prefix minus fnNeg, a prefix
// plus nothing. With sources, each encoded byte's index in text goes there too.
std::string Encode(const std::string& text, std::vector<size_t>* sources) {
  std::string encoded;
  encoded.reserve(text.size());
  const auto put = [&](char c, size_t source) {
    encoded += c;
    if (sources != nullptr) sources->push_back(source);
  };
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const bool prefix = i == 0 || text[i - 1] == '(';
    if (HasClass(c, ccLetter)) {
      const size_t end = NameEnd(text, i);
      const std::string_view name(text.data() + i, end - i);
      if (name.size() == 1) {
        put(c, i);
      } else if (name == "PI") {
        put('P', i);
      } else {
        put(static_cast<char>(kFunctionCodes[FindFunctionName(name)]), i);
      }
      i = end;
      continue;
    }
    if (c == '-' && prefix) {
      put(static_cast<char>(fnNeg), i);
    } else if (c != '+' || !prefix) {
      put(c, i);
    }
    ++i;
  }
  return encoded;
}

}  // namespace

std::string CheckFormula(const std::string& text) {
  return CheckFormula(text, nullptr);
}

std::string CheckFormula(const std::string& text, std::vector<size_t>* sources) {
  // An empty field holds no formula at all. A lone '+' is one, whose encoding is empty: it
  // compiles to the empty program, as '()' does.
  if (text.empty()) return std::string(kMessageBadExpression);
  std::string normalised = text;
  Normalise(normalised);
  if (!IsWellFormed(normalised)) return std::string(kMessageBadExpression);
  return Encode(normalised, sources);
}
