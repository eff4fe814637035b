// UTF-8 decoding that never reads past the text and never rejects it.
#include "text/utf8.h"

namespace {

// Continuation bytes look like 10xxxxxx: the mask keeps the top two bits, so 0xA9 gives 0x80 and
// 0xC3 gives 0xC0.
bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t NextCharacter(std::string_view text, size_t& pos) {
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  // The lead byte fixes the length and its payload bits; smallest is the least value that needs
  // this length, so C0 80, which decodes to 0, is refused as overlong.
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    smallest = 0x10000;
  } else {
    ++pos;
    return kReplacementCharacter;
  }
  // Checked before any continuation byte is read; pos < text.size() keeps the subtraction from
  // wrapping.
  if (text.size() - pos < length) {
    ++pos;
    return kReplacementCharacter;
  }
  for (size_t i = 1; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) {
      ++pos;
      return kReplacementCharacter;
    }
    value = (value << 6) | (byte & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++pos;
    return kReplacementCharacter;
  }
  pos += length;
  return value;
}

size_t CharacterLength(std::string_view text, size_t pos) {
  size_t next = pos;
  const char32_t c = NextCharacter(text, next);
  // U+FFFD itself is three bytes long; a malformed byte gives it for one.
  return c == kReplacementCharacter && next == pos + 1 ? 0 : next - pos;
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  // Each call advances pos by at least one byte, so the loop ends and counts one per character.
  for (size_t pos = 0; pos < text.size(); ++count) NextCharacter(text, pos);
  return count;
}
