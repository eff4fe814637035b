// Filling a template's numbered places with its arguments.
#include "formula/translatable.h"

std::string TTranslatable::Text(TTranslator translate) const {
  if (!HasTemplate_) return Literal_;
  const std::string form = translate ? translate(Template_) : std::string(Template_.Text);
  std::string text;
  for (size_t i = 0; i < form.size(); ++i) {
    const size_t place = i + 1 < form.size() ? static_cast<size_t>(form[i + 1] - '0') : 0;
    if (form[i] == '%' && place >= 1 && place <= 9 && place <= Arguments_.size()) {
      text += Arguments_[place - 1].Text(translate);
      ++i;
    } else {
      text += form[i];
    }
  }
  return text;
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  // Each character has one byte that is not a continuation byte (10xxxxxx).
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}
