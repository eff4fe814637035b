// English texts for the user that the windows show in the user's language: a template with
// numbered places for its arguments, marked so that the translation tools find it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A text for the user in English, with %1 ... %9 where its arguments go, and the context the
// translators see it in ("Diagnosis").
struct TTemplate {
  std::string_view Context;
  std::string_view Text;
};

// Marks a template: it is the template itself. lupdate reads it as QT_TRANSLATE_NOOP, through
// the alias the build passes it, so that the core needs no toolkit.
#define NLT_TR(context, text) (TTemplate{context, text})

// The text of a template in the language shown, UTF-8, with the same numbered places.
using TTranslator = std::string (*)(const TTemplate& form);

// A text for the user: a template with its arguments, each a text of its own, or a literal that
// no language changes (a formula, a number, a message of the formula engine).
class TTranslatable {
 public:
  TTranslatable() = default;
  TTranslatable(std::string literal) : Literal_(std::move(literal)) {}
  TTranslatable(const char* literal) : Literal_(literal) {}
  TTranslatable(TTemplate form, std::vector<TTranslatable> arguments = {})
      : Template_(form), HasTemplate_(true), Arguments_(std::move(arguments)) {}

  // The text with each %N of the template, translated by translate (English when it is null),
  // replaced by argument N, translated alike. The places are filled in one pass, so an
  // argument that holds "%1" stays as it is; a place without an argument stays as written.
  std::string Text(TTranslator translate = nullptr) const;

 private:
  std::string Literal_;
  TTemplate Template_;
  bool HasTemplate_ = false;
  std::vector<TTranslatable> Arguments_;
};
