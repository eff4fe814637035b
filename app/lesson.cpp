// Reading and writing lesson files: "key = value" lines over the tables of the panel's fields and
// of the view options.
#include "app/lesson.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include "app/format_number.h"
#include "app/parameter_lesson.h"
#include "io/replace_file.h"
#include "text/blanks.h"
#include "text/slip.h"
#include "text/utf8.h"

namespace {

// A larger file is no lesson; it is refused before it is read.
constexpr size_t kMaxLessonBytes = size_t{1} << 20;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kFirstLine = "# nltransform lesson\n";

// The keys of the complex mode, written only by a lesson in that mode: "mode = complex" and f(z).
constexpr std::string_view kModeKey = "mode";
constexpr std::string_view kComplexModeWord = "complex";
constexpr std::string_view kClassicModeWord = "classic";
constexpr std::string_view kComplexFormulaKey = "f";

// Reads the value of a key of the complex mode into texts; false with the problem in error.
bool ReadComplexKey(std::string_view key, const std::string& value, TPanelTexts& texts,
                    std::string& error) {
  if (key == kComplexFormulaKey) {
    texts.ComplexFormula = value;
    return true;
  }
  if (value != kComplexModeWord && value != kClassicModeWord) {
    error = "mode: '" + value + "' is not complex or classic";
    return false;
  }
  texts.ComplexMode = value == kComplexModeWord;
  return true;
}

// The bytes a file may not hold as they are: the control characters but tab. A text that holds
// one is written with it escaped.
bool IsControl(unsigned char c) {
  return (c < 0x20 && c != '\t') || c == 0x7F;
}

// The text of a value as it follows '=' (blanks around it skipped): bare as it stands, or in
// double quotes with \\, \" and \xHH escapes. False with the problem in error.
bool ReadValue(std::string_view written, std::string& value, std::string& error) {
  if (written.empty() || written.front() != '"') {
    value = written;
    return true;
  }
  value.clear();
  size_t i = 1;
  while (i < written.size() && written[i] != '"') {
    if (written[i] != '\\') {
      value += written[i++];
      continue;
    }
    const char escaped = i + 1 < written.size() ? written[i + 1] : '\0';
    if (escaped == '\\' || escaped == '"') {
      value += escaped;
      i += 2;
      continue;
    }
    const auto hex = [&](size_t at) -> int {
      if (at >= written.size()) return -1;
      const char c = written[at];
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    if (escaped == 'x' && hex(i + 2) >= 0 && hex(i + 3) >= 0) {
      value += static_cast<char>(hex(i + 2) * 16 + hex(i + 3));
      i += 4;
      continue;
    }
    error = "unknown escape in quotes (only \\\\, \\\" and \\xHH are known)";
    return false;
  }
  if (i == written.size()) {
    error = "the closing '\"' is missing";
    return false;
  }
  if (i + 1 != written.size()) {
    error = "text after the closing '\"'";
    return false;
  }
  return true;
}

// How text is written after "key = ": bare when it reads back as it stands, else in quotes.
std::string WriteValue(std::string_view text) {
  bool bare =
      !text.empty() && !IsBlank(text.front()) && !IsBlank(text.back()) && text.front() != '"';
  for (size_t i = 0; bare && i < text.size();) {
    const size_t length = CharacterLength(text, i);
    bare = length != 0 && !IsControl(static_cast<unsigned char>(text[i]));
    i += length;
  }
  if (bare) return std::string(text);

  std::string written = "\"";
  for (size_t i = 0; i < text.size();) {
    const size_t length = CharacterLength(text, i);
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (length == 0 || IsControl(c)) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      written += escape;
      ++i;
      continue;
    }
    if (c == '\\' || c == '"') written += '\\';
    written += text.substr(i, length);
    i += length;
  }
  return written + "\"";
}

// What is wrong with the characters of line, or an empty text.
std::string CharacterProblem(std::string_view line) {
  for (size_t i = 0; i < line.size();) {
    const size_t length = CharacterLength(line, i);
    if (length == 0) return "not valid UTF-8";
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (IsControl(c)) {
      char problem[48];
      std::snprintf(problem, sizeof problem, "a control character (0x%02X)", c);
      return problem;
    }
    i += length;
  }
  return {};
}

// The message for a key no table knows, with the one it is likely to be a slip of.
std::string UnknownKey(std::string_view key) {
  std::string message = "unknown key '" + std::string(key) + "'";
  const auto suggest = [&](std::string_view name) {
    if (!IsOneSlipApart(key, name)) return false;
    message += " (did you mean '" + std::string(name) + "'?)";
    return true;
  };
  for (const TPanelFieldRow& row : kPanelFields) {
    if (suggest(row.Option)) return message;
  }
  for (const TViewOptionRow& row : kViewOptionRows) {
    if (suggest(row.Name)) return message;
  }
  return message;
}

// Sets the view option of row in view from value: on or off for a switch, else off or a value
// of the option. False with the problem in error.
bool SetViewValue(TViewOptions& view, const TViewOptionRow& row, const std::string& value,
                  std::string& error) {
  if (value == "off") {
    row.Clear(view);
    return true;
  }
  if (row.Kind != TViewOptionKind::Switch) {
    if (SetViewOption(view, row, value, error)) return true;
    error += ", or off";
    return false;
  }
  if (value == "on") return SetViewOption(view, row, value, error);
  error = std::string(row.Name) + ": '" + value + "' is not on or off";
  return false;
}

// Reads one "key = value" line into lesson; false with the problem in error.
bool ReadLine(std::string_view line, TLesson& lesson, std::map<std::string, size_t>& seen,
              size_t number, std::string& error) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    error = "no '=' in the line (a line is key = value, or a comment after '#')";
    return false;
  }
  const std::string key(TrimBlanks(line.substr(0, equals)));
  if (key.empty()) {
    error = "no key before '='";
    return false;
  }
  const TPanelFieldRow* field = nullptr;
  for (const TPanelFieldRow& row : kPanelFields) {
    if (row.Option == key) field = &row;
  }
  const TViewOptionRow* option = nullptr;
  for (const TViewOptionRow& row : kViewOptionRows) {
    if (row.Name == key) option = &row;
  }
  const bool complexKey = key == kModeKey || key == kComplexFormulaKey;
  const bool parameter = IsParameterKey(key);
  if (field == nullptr && option == nullptr && !complexKey && !parameter) {
    error = UnknownKey(key);
    return false;
  }
  const auto [first, isNew] = seen.emplace(key, number);
  if (!isNew) {
    error = "'" + key + "' is given twice (first on line " + std::to_string(first->second) + ")";
    return false;
  }
  std::string value;
  if (!ReadValue(TrimBlanks(line.substr(equals + 1)), value, error)) return false;
  if (complexKey) return ReadComplexKey(key, value, lesson.Texts, error);
  if (field != nullptr) {
    lesson.Texts[field->Field] = value;
    return true;
  }
  if (parameter) return ReadParameterKey(key, value, lesson.Parameters, lesson.Ranges, error);
  return SetViewValue(lesson.View, *option, value, error);
}

}  // namespace

bool ReadLesson(std::string_view text, TLesson& lesson, std::string& error) {
  if (text.size() > kMaxLessonBytes) {
    error = "the file is larger than 1 MiB, too large for a lesson";
    return false;
  }
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  TLesson read;
  std::map<std::string, size_t> seen;
  size_t number = 0;
  while (!text.empty()) {
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    std::string problem = CharacterProblem(line);
    const std::string_view content = TrimBlanks(line);
    if (problem.empty() && !content.empty() && content.front() != '#') {
      ReadLine(line, read, seen, number, problem);
    }
    if (!problem.empty()) {
      error = "line " + std::to_string(number) + ": " + problem;
      return false;
    }
  }
  lesson = read;
  return true;
}

std::string WriteLesson(const TLesson& lesson) {
  std::string text(kFirstLine);
  for (const TPanelFieldRow& row : kPanelFields) {
    text += std::string(row.Option) + " = " + WriteValue(lesson.Texts[row.Field]) + "\n";
  }
  if (lesson.Texts.ComplexMode) {
    text += std::string(kModeKey) + " = " + std::string(kComplexModeWord) + "\n";
  }
  // f(z) is kept while the real formulas are in use, as the panel keeps it; a classic lesson
  // whose f(z) is the starting one reads as it always has.
  if (lesson.Texts.ComplexMode || lesson.Texts.ComplexFormula != TPanelTexts().ComplexFormula) {
    text +=
        std::string(kComplexFormulaKey) + " = " + WriteValue(lesson.Texts.ComplexFormula) + "\n";
  }
  const TViewOptions& view = lesson.View;
  for (const TViewOptionRow& row : kViewOptionRows) {
    // The table reads an option's state but not its value: the grid is the Count, the morph the
    // Amount. A Choice is written as its word.
    std::string value = "on";
    if (row.Kind == TViewOptionKind::Choice) {
      value = row.Choices[row.On(view) ? 1 : 0];
    } else if (!row.On(view)) {
      value = "off";
    } else if (row.Kind == TViewOptionKind::Count) {
      value = std::to_string(view.Grid);
    } else if (row.Kind == TViewOptionKind::Amount) {
      value = FormatNumber(*view.Morph);
    }
    text += std::string(row.Name) + " = " + value + "\n";
  }
  return text + ParameterLines(lesson.Parameters, lesson.Ranges);
}

bool LoadLesson(const std::string& path, TLesson& lesson, std::string& error) {
  const std::string failed = "Cannot open the lesson " + QuotedPath(path) + ": ";
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (file == nullptr) {
    error = failed + SystemMessage(errno);
    return false;
  }
  // One byte more than a lesson may hold tells a file that is too large, whatever it is.
  std::string text(kMaxLessonBytes + 1, '\0');
  const size_t size = std::fread(text.data(), 1, text.size(), file.get());
  if (std::ferror(file.get())) {
    error = failed + SystemMessage(errno);
    return false;
  }
  text.resize(size);
  std::string problem;
  if (!ReadLesson(text, lesson, problem)) {
    // The file was read; what it holds is refused.
    error = "Cannot use the lesson " + QuotedPath(path) + ": " + problem;
    return false;
  }
  return true;
}

bool SaveLesson(const TLesson& lesson, const std::string& path, std::string& error) {
  return ReplaceFileWithText(path, WriteLesson(lesson),
                             "Cannot save the lesson to " + QuotedPath(path) + ": ", error);
}
