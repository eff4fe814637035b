// Reading text as UTF-8 one character at a time, with a replacement for malformed bytes.
#pragma once

#include <cstddef>
#include <string_view>

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that starts at text[pos], pos < text.size(); advances pos past it. A byte that
// does not start a well-formed UTF-8 sequence (stray continuation, overlong form, surrogate,
// beyond U+10FFFF, cut short) gives kReplacementCharacter and advances pos by one byte.
char32_t NextCharacter(std::string_view text, size_t& pos);

// The length in bytes of the well-formed character at text[pos], pos < text.size(), or 0 when
// none starts there.
size_t CharacterLength(std::string_view text, size_t pos);

// The number of characters of text, each malformed byte counted as one; for lining up columns.
size_t CharacterCount(std::string_view text);
