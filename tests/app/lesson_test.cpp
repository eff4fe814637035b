// Lesson files: what is written reads back to the same lesson, hand-written files read as a
// teacher expects, malformed ones are refused by line, and saving replaces a file only whole.
#include "app/lesson.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Builds a lesson that differs from a new one only in the given texts and view. A later pair for
// the same field overwrites an earlier one.
TLesson WithTexts(std::initializer_list<std::pair<TPanelField, std::string>> texts,
                  TViewOptions view = {}) {
  TLesson lesson;
  for (const auto& [field, text] : texts) lesson.Texts[field] = text;
  lesson.View = view;
  return lesson;
}

// Each lesson is written, then read back into a lesson that starts out different, and the result
// must equal the original.
TEST(Lesson, WhatIsWrittenReadsBackTheSame) {
  TViewOptions all;
  all.Labels = all.Smooth = all.Fit = all.Equal = true;
  all.Grid = 100;
  all.Morph = 0.1;
  all.Axes = TAxesStyle::Readable;
  TViewOptions third;
  third.Grid = 1;
  // 1/3 has no short decimal form, so the writer must give enough digits for the same double to
  // read back.
  third.Morph = 1.0 / 3;
  TViewOptions ends;
  // Morph set to 0 and to 1 are the two ends of its range, and each must read back as a value, not
  // as "off".
  ends.Morph = 0;
  TViewOptions one;
  one.Morph = 1;
  struct TCase {
    const char* Name;
    TLesson Lesson;
  };
  // The text cases hold values the format must quote or escape: leading and trailing blanks, empty
  // texts, quotes and backslashes, '#' and '=', a byte-order mark at the start of a value, control
  // characters and broken UTF-8. The reader refuses a raw control character or broken UTF-8 byte,
  // so these must be escaped.
  const TCase cases[] = {
      {"new", TLesson()},
      {"every option on", WithTexts({}, all)},
      {"grid 1, morph 1/3", WithTexts({}, third)},
      {"morph 0", WithTexts({}, ends)},
      {"morph 1", WithTexts({}, one)},
      {"empty texts", WithTexts({{TPanelField::EditA1, ""}, {TPanelField::EditEq2, ""}})},
      {"blanks around", WithTexts({{TPanelField::EditA1, " 1"},
                                   {TPanelField::EditA2, "2 "},
                                   {TPanelField::EditB1, "\t3\t"},
                                   {TPanelField::EditB2, " "}})},
      {"quotes", WithTexts({{TPanelField::EditEq1, "\"P[1]\""},
                            {TPanelField::EditEq2, "a\"b"},
                            {TPanelField::EditC1, "\""},
                            {TPanelField::EditC2, "\" \\ \\\" x"}})},
      {"comment and equals signs", WithTexts({{TPanelField::EditEq1, "# not a comment"},
                                              {TPanelField::EditEq2, "= x = y ="},
                                              {TPanelField::EditX1, "a#b"},
                                              {TPanelField::EditX2, "==\\x41"}})},
      {"non-ASCII", WithTexts({{TPanelField::EditEq1, "P[1]·√2 − π"},
                               {TPanelField::EditY1, "\xEF\xBF\xBD"},
                               {TPanelField::EditY2,
                                "\xEF\xBB\xBF"
                                "1"}})},
      {"control characters and broken UTF-8",
       WithTexts({{TPanelField::EditA1, std::string("a\0b", 3)},
                  {TPanelField::EditA2, "x\ry\n"},
                  {TPanelField::EditB1, "\x7F"},
                  {TPanelField::EditB2, "\xC3"},
                  {TPanelField::EditC1, "\xFF\xFE z"},
                  {TPanelField::EditC2, "tab\tinside"}})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string text = WriteLesson(c.Lesson);
    SCOPED_TRACE(text);
    // The read starts from a lesson with a1 changed, so a key the writer left out would show as a
    // mismatch instead of passing unnoticed.
    TLesson read = WithTexts({{TPanelField::EditA1, "unchanged"}});
    std::string error;
    ASSERT_TRUE(ReadLesson(text, read, error)) << error;
    EXPECT_EQ(read, c.Lesson);
    // Whether morph has a value is checked on its own, so that "off" and a value cannot be mixed
    // up in either direction.
    EXPECT_EQ(read.View.Morph.has_value(), c.Lesson.View.Morph.has_value());
  }
}

// The writer always begins with the comment line and writes every panel key and view key in a
// fixed order, even those left at their initial values. A text with blanks at its ends, or an
// empty text, is quoted; other texts are written bare. Switches are written as on or off.
TEST(Lesson, WritesACommentThenEveryKeyInTableOrder) {
  TLesson lesson;
  lesson.Texts[TPanelField::EditA1] = " 1";
  lesson.Texts[TPanelField::EditEq2] = "";
  lesson.View.Grid = 5;
  lesson.View.Labels = true;
  lesson.View.Morph = 0.1;
  EXPECT_EQ(WriteLesson(lesson),
            "# nltransform lesson\n"
            "a1 = \" 1\"\n"
            "a2 = 0\n"
            "b1 = 4\n"
            "b2 = 1\n"
            "c1 = 1\n"
            "c2 = 4\n"
            "x1 = -3\n"
            "x2 = 20\n"
            "y1 = -2\n"
            "y2 = 8\n"
            "eq1 = P[1]^2-2*sqrt(P[2])+2\n"
            "eq2 = \"\"\n"
            "labels = on\n"
            "smooth = off\n"
            "grid = 5\n"
            "morph = 0.1\n"
            "fit = off\n"
            "equal = off\n"
            "axes = classic\n"
            "fill = off\n");
}

// The mode key appears only in complex mode. The f key appears in complex mode, or when the
// complex formula was changed from its initial text, and then it comes right after eq2.
TEST(Lesson, TheComplexModeIsWrittenOnlyInThatMode) {
  TLesson classic;
  const std::string classicText = WriteLesson(classic);
  EXPECT_EQ(classicText.find("mode"), std::string::npos);
  EXPECT_EQ(classicText.find("\nf ="), std::string::npos);
  // An f(z) typed and then left for the real formulas is kept, as the panel keeps it, without
  // the mode.
  TLesson keptF = classic;
  keptF.Texts.ComplexFormula = "z^3";
  const std::string keptText = WriteLesson(keptF);
  EXPECT_EQ(keptText.find("mode"), std::string::npos);
  EXPECT_NE(keptText.find("\nf = z^3\n"), std::string::npos) << keptText;
  TLesson keptRead;
  std::string keptError;
  ASSERT_TRUE(ReadLesson(keptText, keptRead, keptError)) << keptError;
  EXPECT_EQ(keptRead, keptF);

  TLesson complex;
  complex.Texts.ComplexMode = true;
  complex.Texts.ComplexFormula = "EXP(i*R)*z + 1";
  const std::string text = WriteLesson(complex);
  EXPECT_NE(text.find("eq2 = sqrt(P[1])+P[1]*P[2]-1\nmode = complex\nf = EXP(i*R)*z + 1\nlabels"),
            std::string::npos)
      << text;
  TLesson read;
  std::string error;
  ASSERT_TRUE(ReadLesson(text, read, error)) << error;
  EXPECT_EQ(read, complex);
  EXPECT_FALSE(read == classic);

  // By hand: the keys in any order, "classic" as the other word, f with a blank at its end.
  ASSERT_TRUE(ReadLesson("f = \"1/z \"\nmode = complex\n", read, error)) << error;
  EXPECT_TRUE(read.Texts.ComplexMode);
  EXPECT_EQ(read.Texts.ComplexFormula, "1/z ");
  // Reading into the lesson that still holds "1/z " brings the formula back to its initial text. A
  // read resets every key it is not given to a new lesson's value instead of keeping what the
  // target held.
  ASSERT_TRUE(ReadLesson("mode = classic\n", read, error)) << error;
  EXPECT_FALSE(read.Texts.ComplexMode);
  EXPECT_EQ(read.Texts.ComplexFormula, TPanelTexts().ComplexFormula);

  // The words are case-sensitive, so "Complex" is refused.
  EXPECT_FALSE(ReadLesson("mode = Complex\n", read, error));
  EXPECT_EQ(error, "line 1: mode: 'Complex' is not complex or classic");
  // A second f is refused like any other repeated key, and the error gives the line of the first
  // one.
  EXPECT_FALSE(ReadLesson("f = z\nf = z^2\n", read, error));
  EXPECT_EQ(error, "line 2: 'f' is given twice (first on line 1)");
}

// A parameter's keys are written only where it differs from a new lesson, each number the
// shortest that reads back to the same double.
TEST(Lesson, ParametersRoundTripAndOnlyTheirChangesAreWritten) {
  TLesson lesson;
  // 0.1 + 0.2 needs 17 digits to read back to the same double, so it is written as
  // "0.30000000000000004".
  lesson.Parameters.Set("R", 0.1 + 0.2);  // 0.30000000000000004, not 0.3
  // Ranges and Values are indexed by a parameter's place in a fixed table, where 0 is R, 3 is K
  // and 4 is N. The keys are written in that order, with each value before its range.
  lesson.Ranges[0] = {-3.14, 3.14};
  lesson.Parameters.Set("N", -0.0);
  lesson.Ranges[3] = {1e-300, 1e300};  // K: a range without a value
  const std::string text = WriteLesson(lesson);
  const std::string plain = WriteLesson(TLesson());
  // The lesson's text must begin with the whole text of a new lesson, so the parameter keys come
  // only after all the standard keys.
  ASSERT_EQ(text.rfind(plain, 0), 0u) << text;
  EXPECT_EQ(text.substr(plain.size()),
            "R = 0.30000000000000004\n"
            "R.range = -3.14 3.14\n"
            "K.range = 1e-300 1e+300\n"
            "N = -0\n");
  TLesson read;
  std::string error;
  ASSERT_TRUE(ReadLesson(text, read, error)) << error;
  EXPECT_EQ(read, lesson);
  // -0 == 0 in a comparison, so the sign bit is checked on its own to show that "-0" reads back as
  // negative zero.
  EXPECT_TRUE(std::signbit(*read.Parameters.Values[4]));
  // A parameter that was never set reads back without a value, not as 0.
  EXPECT_FALSE(read.Parameters.Values[1].has_value());
  // Given as the default explicitly, a range is not written back.
  ASSERT_TRUE(ReadLesson("S.range = -5 5\nZ = 0", read, error)) << error;
  EXPECT_EQ(WriteLesson(read), plain + "Z = 0\n");
}

// The hand-written text tests many accepted forms together. It has a byte-order mark, CRLF
// endings, blank and indented comment lines, and blanks or tabs around keys and '='. It has an
// unquoted value whose '#' is kept and whose trailing blanks are trimmed, and a quoted value that
// keeps its blanks. It also has an empty value, the escapes \\, \" and \x41, a leading-dot number,
// and a last line with no newline.
TEST(Lesson, ReadsAHandWrittenFile) {
  const std::string text =
      "\xEF\xBB\xBF# a lesson for Monday\r\n"
      "\r\n"
      "   # indented comment\r\n"
      "  eq1=P[1] + 1 # plus one  \r\n"
      "\ta1\t =  \" 2 \"  \r\n"
      "eq2 =\r\n"
      "x1 = \"a\\\\b\\\"c\\x41\\x7e\"\n"
      "grid = 7\n"
      "morph = .5\n"
      "labels = on\n"
      "smooth = off";
  TLesson read;
  std::string error;
  ASSERT_TRUE(ReadLesson(text, read, error)) << error;
  TLesson expected;
  expected.Texts[TPanelField::EditEq1] = "P[1] + 1 # plus one";
  expected.Texts[TPanelField::EditA1] = " 2 ";
  expected.Texts[TPanelField::EditEq2] = "";
  expected.Texts[TPanelField::EditX1] = "a\\b\"cA~";
  expected.View.Grid = 7;
  expected.View.Morph = 0.5;
  expected.View.Labels = true;
  // Every key left out keeps its value in a new lesson.
  EXPECT_EQ(read, expected);
}

// Every malformed file must fail with an error that begins "line N: " and must leave the lesson
// exactly as it was, even when earlier lines were valid. The cases cover close matches that get a
// suggestion, case-sensitive keys, a byte-order mark after the first line, strict number forms,
// and parameter values and ranges.
TEST(Lesson, RefusesAMalformedFileByLineAndChangesNothing) {
  struct TCase {
    std::string Text;
    int Line;
    const char* Says;
  };
  const TCase cases[] = {
      {"foo = 1", 1, "unknown key 'foo'"},
      {"# x\neq3 = 1", 2, "unknown key 'eq3' (did you mean 'eq1'?)"},
      {"lables = on", 1, "did you mean 'labels'?"},
      {"gird = 5", 1, "(did you mean 'grid'?)"},
      {"size = 5", 1, "unknown key 'size'\n"},
      {"a12 = 5", 1, "did you mean 'a1'?"},
      {"morp = 1", 1, "did you mean 'morph'?"},
      {"A1 = 1", 1, "unknown key 'A1'"},
      {"a1 = 1\n\na1 = 2", 3, "'a1' is given twice (first on line 1)"},
      {"grid = 2\r\ngrid = off", 2, "given twice"},
      {"a1 = 1\njust text", 2, "no '='"},
      {" = 1", 1, "no key before '='"},
      {"labels = yes", 1, "labels: 'yes' is not on or off"},
      {"axes = on", 1, "axes: 'on' is not readable or classic, or off"},
      {"fit =", 1, "'' is not on or off"},
      {"grid = 0", 1, "grid: '0' is not a whole number from 1 to 100, or off"},
      {"grid = 2.5", 1, "whole number"},
      // A number as a number field writes it: no hexadecimal, no blank inside the value.
      {"grid = 0x5", 1, "grid: '0x5' is not a whole number from 1 to 100, or off"},
      {"grid = \" 5\"", 1, "grid: ' 5' is not"},
      {"grid = 99.99999999999999999", 1, "whole number"},
      {"morph = 0x1p-1", 1, "morph: '0x1p-1' is not a number"},
      {"morph = 1.5", 1, "morph: '1.5' is not a number from 0 to 1, or off"},
      {"morph = nan", 1, "morph"},
      {"a1 = \"1", 1, "closing '\"' is missing"},
      {"a1 = \"1\" 2", 1, "text after the closing"},
      {"a1 = \"\\n\"", 1, "unknown escape"},
      {"a1 = \"\\x4\"", 1, "unknown escape"},
      {"a1 = \xC3(", 1, "not valid UTF-8"},
      {"# \xFF comment", 1, "not valid UTF-8"},
      {"a1 = \xED\xA0\x80", 1, "not valid UTF-8"},
      {"a1 = 1\na2 = 1\x01", 2, "control character (0x01)"},
      {"a1 = 1\rx", 1, "control character (0x0D)"},
      {"a1 = 1\x7F", 1, "control character (0x7F)"},
      {std::string("a1 = \0", 6), 1, "control character (0x00)"},
      {"a1 = 1\n\xEF\xBB\xBF"
       "a2 = 1",
       2, "unknown key"},
      // The parameters: a finite decimal number, a range of two with the smaller first.
      {"R = abc", 1, "R: 'abc' is not a finite decimal number"},
      {"R = 1e999", 1, "R: '1e999' is not a finite decimal number"},
      {"S = nan", 1, "is not a finite decimal number"},
      {"Z = 1,5", 1, "is not a finite decimal number"},
      {"K =", 1, "K: '' is not a finite decimal number"},
      {"r = 1", 1, "unknown key 'r'"},
      {"Q = 1", 1, "unknown key 'Q'"},
      {"R.rang = 1 2", 1, "unknown key 'R.rang'"},
      {"R = 1\nR = 2", 2, "'R' is given twice"},
      {"R.range = 1 2\nR.range = 1 3", 2, "'R.range' is given twice"},
      {"R.range = 1", 1, "R.range: '1' is not two finite decimal numbers MIN MAX"},
      {"R.range = 1 2 3", 1, "not two finite decimal numbers"},
      {"R.range = 1 inf", 1, "not two finite decimal numbers"},
      {"R.range = -1e999 1", 1, "not two finite decimal numbers"},
      {"N.range = 2 1", 1, "N.range: the minimum 2 is not less than the maximum 1"},
      {"N.range = 0 -0", 1, "the minimum 0 is not less than the maximum -0"},
      {"N.range = 3 3", 1, "not less than"},
  };
  TLesson before;
  before.Texts[TPanelField::EditB1] = "kept";
  before.View.Smooth = true;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TLesson lesson = before;
    std::string error;
    EXPECT_FALSE(ReadLesson(c.Text, lesson, error));
    // rfind with position 0 matches only at the start, so this checks that the error begins with
    // the line prefix.
    EXPECT_EQ(error.rfind("line " + std::to_string(c.Line) + ": ", 0), 0u) << error;
    // Adding "\n" lets a case end its expected text with "\n" to require the message to end there.
    // "unknown key 'size'\n" uses this to rule out any suggestion.
    EXPECT_NE((error + "\n").find(c.Says), std::string::npos) << error;
    // The starting lesson has a changed b1 and smooth on, so comparing with it shows that a failed
    // read neither resets nor half-applies anything.
    EXPECT_EQ(lesson, before);
  }
}

// The first text is exactly 2^20 bytes, 7 for "a1 = 1\n" plus 2^20 - 8 '#' plus a newline, and it
// is accepted. One byte more is refused whole, before any line is applied, so a1 stays unread.
TEST(Lesson, AFileOverOneMebibyteIsRefusedWhole) {
  std::string text = "a1 = 1\n";
  text += std::string((1 << 20) - text.size() - 1, '#') + "\n";
  TLesson lesson;
  std::string error;
  ASSERT_TRUE(ReadLesson(text, lesson, error)) << error;
  EXPECT_EQ(lesson.Texts[TPanelField::EditA1], "1");

  text.insert(0, " ");
  lesson = TLesson();
  EXPECT_FALSE(ReadLesson(text, lesson, error));
  EXPECT_NE(error.find("larger than 1 MiB"), std::string::npos) << error;
  EXPECT_EQ(lesson, TLesson());
}

// The TTestFolder fixture supplies Directory_, FileContents and Entries, which these tests use to
// look at the folder after each call.
class LessonFile : public TTestFolder {};

// Saving over an existing file must leave that one file in the folder and no other, holding
// exactly what WriteLesson gives.
TEST_F(LessonFile, SavedAndLoadedIsTheSameLessonAndReplacesTheOldFile) {
  const fs::path path = Directory_ / "monday.nlt";
  std::ofstream(path) << "old";
  TLesson lesson;
  lesson.Texts[TPanelField::EditEq1] = "\"z\" · 2 ";
  lesson.View.Grid = 3;
  std::string error;
  ASSERT_TRUE(SaveLesson(lesson, path.string(), error)) << error;
  EXPECT_EQ(FileContents(path), WriteLesson(lesson));
  EXPECT_EQ(Entries(), std::vector<std::string>{"monday.nlt"});

  TLesson loaded;
  ASSERT_TRUE(LoadLesson(path.string(), loaded, error)) << error;
  EXPECT_EQ(loaded, lesson);
}

// A read-only file, a directory and a path in a missing folder each fail with the system's message
// after the quoted path. The folder's entries do not change, so nothing is left behind, and the
// read-only file keeps its contents.
TEST_F(LessonFile, AFailedSaveLeavesTheOldFileAndNamesTheFile) {
  const fs::path kept = Directory_ / "kept.nlt";
  std::ofstream(kept) << "a1 = 7\n";
  fs::permissions(kept, fs::perms::owner_read);
  fs::create_directories(Directory_ / "folder.nlt");
  const std::vector<std::string> before = Entries();
  TLesson lesson;
  struct TCase {
    fs::path Path;
    const char* Says;
  };
  const TCase cases[] = {
      {kept, "Permission denied"},
      {Directory_ / "folder.nlt", "Is a directory"},
      {Directory_ / "missing" / "x.nlt", "No such file or directory"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path);
    std::string error;
    EXPECT_FALSE(SaveLesson(lesson, c.Path.string(), error));
    EXPECT_EQ(error, "Cannot save the lesson to \"" + c.Path.string() + "\": " + c.Says);
    EXPECT_EQ(Entries(), before);
  }
  EXPECT_EQ(FileContents(kept), "a1 = 7\n");
}

// The verb is "Cannot open" when the file cannot be read and "Cannot use" when its contents are
// refused. In either case the lesson's Fit and texts keep their earlier values.
TEST_F(LessonFile, ALoadThatFailsNamesTheFileAndChangesNothing) {
  std::ofstream(Directory_ / "bad.nlt") << "a1 = 1\nsize = 3\n";
  std::ofstream(Directory_ / "large.nlt") << std::string((1 << 20) + 1, '#');
  fs::create_directories(Directory_ / "folder.nlt");
  // A file that cannot be read is not opened; one whose contents are refused is not used.
  struct TCase {
    const char* File;
    const char* Verb;
    const char* Says;
  };
  const TCase cases[] = {
      {"bad.nlt", "Cannot use", "line 2: unknown key 'size'"},
      {"missing.nlt", "Cannot open", "No such file or directory"},
      {"folder.nlt", "Cannot open", "Is a directory"},
      {"large.nlt", "Cannot use", "larger than 1 MiB"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    const std::string path = (Directory_ / c.File).string();
    TLesson lesson;
    lesson.View.Fit = true;
    std::string error;
    EXPECT_FALSE(LoadLesson(path, lesson, error));
    EXPECT_EQ(error.rfind(c.Verb + std::string(" the lesson \"") + path + "\": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.Says), std::string::npos) << error;
    EXPECT_TRUE(lesson.View.Fit);
    EXPECT_EQ(lesson.Texts.Texts, TPanelTexts().Texts);
  }
}

}  // namespace
