// Classic maps of the plane, each with a triangle and a window that show it well: one table that
// the panel's examples and the command line's --example both read.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "app/panel_fields.h"
#include "app/panel_texts.h"
#include "formula/translatable.h"

// One example: the twelve texts it gives the panel's fields.
struct TExample {
  std::string_view Name;  // the command-line name: "joukowski"
  TTemplate Title;        // what a menu shows, translated: "Joukowski map z+1/z"
  // The texts in the order of kPanelFields: A, B, C, the window, then P'[1] and P'[2]. Every
  // formula compiles and has a value at every point the Draw samples (no pole on the triangle).
  std::array<std::string_view, kPanelFieldCount> Texts;
  // The same map as w = f(z) for the complex mode, where it has one; "" otherwise.
  std::string_view Complex = {};
};

inline constexpr size_t kExampleCount = 10;
extern const std::array<TExample, kExampleCount> kExamples;

// The example called name, or nullptr.
const TExample* FindExample(std::string_view name);

// Sets all twelve fields of texts to those of example, and its complex form (which may be "");
// the mode stays as it is.
void ApplyExample(const TExample& example, TPanelTexts& texts);
