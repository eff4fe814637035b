// Lesson files: the twelve texts of the panel and the view options, kept as "key = value" lines
// in a small UTF-8 text file (*.nlt), so that a lesson can be opened again, drawn from the
// command line and handed to someone else.
#pragma once

#include <string>
#include <string_view>

#include "app/panel_texts.h"
#include "app/parameters.h"
#include "view/view_options.h"

// What a lesson holds. A new one is the panel at start-up: the initial texts, every view option
// off, no parameter given a value and each parameter's range the default.
struct TLesson {
  TPanelTexts Texts;
  TViewOptions View;
  TParameters Parameters;
  TParameterRanges Ranges{};
  bool operator==(const TLesson& other) const {
    return Texts.Texts == other.Texts.Texts && Texts.ComplexMode == other.Texts.ComplexMode &&
           Texts.ComplexFormula == other.Texts.ComplexFormula && View == other.View &&
           Parameters == other.Parameters && Ranges == other.Ranges;
  }
};

// Reads the text of a lesson file. Its keys are the command-line names of the twelve fields
// (a1 ... y2, eq1, eq2), "mode" (complex or classic) and "f" (the formula f(z)) of the complex
// mode, the view options (labels, smooth, grid, morph, fit, equal, axes), and the parameters'
// keys (R = 0.5, R.range = -3.14 3.14, see app/parameter_lesson.h); a
// key that is missing keeps its value in a new TLesson. Lines that are blank or start with '#' are
// skipped. An unknown key, a key given twice, a malformed line or a value its option does not
// take is refused: false, with "line N: ..." in error, and lesson unchanged.
bool ReadLesson(std::string_view text, TLesson& lesson, std::string& error);

// The text of lesson as a file: a comment line, then every key in the order of the tables, so
// that ReadLesson gives back exactly lesson; "mode = complex" and "f" after the fields only in the
// complex mode, so that a classic lesson reads as it always has. A field's text is written bare
// when it reads back as it stands, else in double quotes with \\, \" and \xHH escapes (a text that
// is empty, begins or ends with a blank, begins with '"', or holds a control character or bytes
// that are not UTF-8); the morph is the shortest number that reads back the same, the axes their
// word ("classic" or "readable"), another option that is off "off". The parameters' keys follow,
// only for a parameter given a value or a range other than the default, so that a lesson without
// them is written as before.
std::string WriteLesson(const TLesson& lesson);

// Reads the lesson file at path; false with a message for the user in error (which names the
// file) when it cannot be read or is refused, lesson then unchanged.
bool LoadLesson(const std::string& path, TLesson& lesson, std::string& error);

// Writes lesson to path, replacing any file there only once the new one is complete; false with
// a message for the user in error when it cannot.
bool SaveLesson(const TLesson& lesson, const std::string& path, std::string& error);
