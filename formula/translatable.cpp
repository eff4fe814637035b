// Filling a template's numbered places with its arguments.
#include "formula/translatable.h"

std::string TTranslatable::Text(TTranslator translate) const {
  if (!HasTemplate_) return Literal_;
  const std::string form = translate ? translate(Template_) : std::string(Template_.Text);
  std::string text;
  for (size_t i = 0; i < form.size(); ++i) {
    // The character after i as a digit value, 0 at the end of form; any non-digit falls outside 1
    // to 9 and is copied as written.
    const size_t place = i + 1 < form.size() ? static_cast<size_t>(form[i + 1] - '0') : 0;
    if (form[i] == '%' && place >= 1 && place <= 9 && place <= Arguments_.size()) {
      text += Arguments_[place - 1].Text(translate);
      // Skips the digit, so "%12" gives argument 1 followed by "2".
      ++i;
    } else {
      text += form[i];
    }
  }
  return text;
}
