// The field options of the Draw subcommands and their help, made from the panel's field table.
#include "cli/panel_options.h"

#include <cstddef>

#include "app/examples.h"
#include "app/lesson.h"

namespace {

// The help of each line starts in this column, after the two blanks before the options.
constexpr size_t kHelpColumn = 24;
// No help line is longer.
constexpr size_t kLineWidth = 92;

// The names of the examples: "rotation, shear, ...".
std::string ExampleNames() {
  std::string names;
  for (const TExample& example : kExamples) {
    if (!names.empty()) names += ", ";
    names += example.Name;
  }
  return names;
}

// The names of the examples with a complex form: "rotation, scaling, ...".
std::string ComplexExampleNames() {
  std::string names;
  for (const TExample& example : kExamples) {
    if (example.Complex.empty()) continue;
    if (!names.empty()) names += ", ";
    names += example.Name;
  }
  return names;
}

}  // namespace

std::vector<TOption> PanelFieldOptions(TPanelTexts& texts, TViewArguments& view,
                                       TParameters* lessonParameters) {
  std::vector<TOption> options;
  for (const TPanelFieldRow& field : kPanelFields) {
    options.push_back({.Name = field.Option, .Text = &texts[field.Field]});
  }
  options.push_back(
      {.Name = "example", .Apply = [&texts](const std::string& name, std::string& message) {
         const TExample* example = FindExample(name);
         if (example == nullptr) {
           message = "no example '" + name + "' (" + ExampleNames() + ")";
           return false;
         }
         ApplyExample(*example, texts);
         return true;
       }});
  // --complex TEXT: the complex mode with f(z) = TEXT; --complex alone: the complex mode with
  // the f(z) the fields hold, which --example sets to its complex form.
  options.push_back({.Name = "complex",
                     .Apply =
                         [&texts](const std::string& formula, std::string&) {
                           texts.ComplexMode = true;
                           if (!formula.empty()) texts.ComplexFormula = formula;
                           return true;
                         },
                     .OptionalValue = true});
  options.push_back(
      {.Name = "load",
       .Apply = [&texts, &view, lessonParameters](const std::string& path, std::string& message) {
         TLesson lesson;
         if (!LoadLesson(path, lesson, message)) return false;
         texts = lesson.Texts;
         view.StartFrom(lesson.View);
         if (lessonParameters != nullptr) *lessonParameters = lesson.Parameters;
         return true;
       }});
  return options;
}

std::string PanelOptionsHelp() {
  std::string help =
      "Field options, each taking the text of a panel field exactly as typed there (numbers\n"
      "that are not well formed are read as the panel reads them, and reported):\n";
  // A field whose help is empty shares the line of the field before it.
  size_t i = 0;
  while (i < kPanelFields.size()) {
    const std::string_view meaning = kPanelFields[i].Help;
    std::string spellings;
    std::string defaults;
    do {
      if (!spellings.empty()) {
        spellings += ", ";
        defaults += ", ";
      }
      spellings += "--" + std::string(kPanelFields[i].Option) + " TEXT";
      defaults += kPanelFields[i].Initial;
      ++i;
    } while (i < kPanelFields.size() && kPanelFields[i].Help.empty());
    const size_t pad = spellings.size() < kHelpColumn ? kHelpColumn - spellings.size() : 1;
    help += "  " + spellings + std::string(pad, ' ') + std::string(meaning) + " (default " +
            defaults + ")\n";
  }
  help += "Each may also be written --" + std::string(kPanelFields[0].Option) + "=TEXT.\n";
  const std::string_view example = "--example NAME";
  help += "  " + std::string(example) + std::string(kHelpColumn - example.size(), ' ') +
          "the twelve fields of a classic map (options after it override them):";
  // The names on lines of their own below the help, as many to a line as fit.
  size_t column = kLineWidth;
  for (const TExample& example : kExamples) {
    if (column + example.Name.size() + 2 > kLineWidth) {
      help += "\n" + std::string(kHelpColumn + 2, ' ');
      column = kHelpColumn + 2;
    } else {
      help += ' ';
      ++column;
    }
    help += std::string(example.Name) + (&example == &kExamples.back() ? "" : ",");
    column += example.Name.size() + 1;
  }
  help += '\n';
  const std::string_view complex = "--complex [TEXT]";
  help += "  " + std::string(complex) + std::string(kHelpColumn - complex.size(), ' ') +
          "the complex mode: w = f(z) with f typed as TEXT maps the points instead of\n" +
          std::string(kHelpColumn + 2, ' ') + "--eq1 and --eq2 (default " +
          TPanelTexts().ComplexFormula + "); alone, the complex form of --example\n" +
          std::string(kHelpColumn + 2, ' ') + "(" + ComplexExampleNames() + ")\n";
  const std::string_view load = "--load FILE";
  help += "  " + std::string(load) + std::string(kHelpColumn - load.size(), ' ') +
          "the twelve fields, view options and parameters of a lesson file\n" +
          std::string(kHelpColumn + 2, ' ') +
          "(*.nlt); keys it lacks take their defaults (options off), options after\n" +
          std::string(kHelpColumn + 2, ' ') +
          "it override it, and --param overrides its parameters wherever it stands\n";
  return help;
}
