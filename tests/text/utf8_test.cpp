// UTF-8 reading: well-formed characters, and one replacement per byte of anything else.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<char32_t> Characters(std::string_view text) {
  std::vector<char32_t> characters;
  // The loop has no step of its own: it ends only as NextCharacter moves pos forward.
  for (size_t pos = 0; pos < text.size();) characters.push_back(NextCharacter(text, pos));
  return characters;
}

TEST(NextCharacter, ReadsUtf8AndReplacesEachMalformedByte) {
  constexpr char32_t kBad = kReplacementCharacter;
  struct Case {
    const char* Name;
    std::string Text;
    std::vector<char32_t> Expected;
  };
  // Each byte that cannot be part of a well-formed character becomes one replacement. An overlong
  // or surrogate form gives one per byte, a sequence cut short at the end gives one per byte left,
  // and a plain byte after a lead byte is still read as itself.
  const Case cases[] = {
      {"ascii", "*10", {'*', '1', '0'}},
      {"two bytes", "\xC3\xA9", {0xE9}},
      {"three bytes", "\xE2\x82\xAC!", {0x20AC, '!'}},
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
      {"nul is a character", std::string("a\0b", 3), {'a', 0, 'b'}},
      {"stray continuation", "\x80x", {kBad, 'x'}},
      {"overlong", "\xC0\xAF", {kBad, kBad}},
      {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"cut short at the end", "a\xE2\x82", {'a', kBad, kBad}},
      {"broken by a plain byte",
       "\xC3"
       "A",
       {kBad, 'A'}},
      {"bytes that never start a character", "\xFF\xFE\xF8", {kBad, kBad, kBad}},
      {"Windows-1250 text", "\x9Atvrt\xFD", {kBad, 't', 'v', 'r', 't', kBad}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Characters(c.Text), c.Expected);
  }
}

}  // namespace
