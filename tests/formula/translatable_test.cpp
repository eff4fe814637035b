// Texts made of a template and its arguments: their English, and their text under a translator.
#include "formula/translatable.h"

#include <gtest/gtest.h>

#include <string>

#include "formula/diagnosis.h"
#include "formula/formula_help.h"
#include "text/utf8.h"

namespace {

// A stand-in for a language: every template in capitals, places and all.
std::string Shouted(const TTemplate& form) {
  std::string text(form.Text);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

TEST(Translatable, FillsEachPlaceOnceWithItsArgument) {
  const TTemplate twoPlaces = NLT_TR("Test", "%2 before %1");
  struct TCase {
    const char* Name;
    TTranslatable Text;
    std::string English;
    std::string Translated;
  };
  const TCase cases[] = {
      {"literal", TTranslatable("x + y%1"), "x + y%1", "x + y%1"},
      {"places in any order", {twoPlaces, {"a", "b"}}, "b before a", "b BEFORE a"},
      // An argument is never read for places: a typed '%1' stays as typed.
      {"argument holding a place", {twoPlaces, {"%2", "%1"}}, "%1 before %2", "%1 BEFORE %2"},
      {"place without an argument", {twoPlaces, {"a"}}, "%2 before a", "%2 BEFORE a"},
      {"percent that is no place",
       {NLT_TR("Test", "10 % of %1%"), {"x"}},
       "10 % of x%",
       "10 % OF x%"},
      {"nested template",
       {twoPlaces, {"x", TTranslatable(twoPlaces, {"y", "z"})}},
       "z before y before x",
       "z BEFORE y BEFORE x"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Text.Text(), c.English);
    EXPECT_EQ(c.Text.Text(&Shouted), c.Translated);
  }
}

// The diagnosis carries the same line as a template for the windows, word for word.
TEST(Translatable, AFindingsWordingIsItsLine) {
  for (const char* typed : {"P[1] + 1", "SINX", "X**2", "2^-(1+X)", "\xC3\x97", "R*T", "LOGX"}) {
    SCOPED_TRACE(typed);
    for (const TFormulaFinding& finding : DiagnoseFormula(typed)) {
      EXPECT_EQ(FindingWording(finding).Text(), FindingLine(finding));
      // Every word of it goes through the translator, the column's too.
      const std::string shouted = FindingWording(finding).Text(&Shouted);
      EXPECT_EQ(shouted.find("column"), std::string::npos) << shouted;
    }
  }
}

// A translated word may be longer in bytes than in characters: the sheet's columns are lined
// up in characters.
std::string WithAcutes(const TTemplate& form) {
  std::string text;
  for (char c : form.Text) text += c == 'a' ? std::string("\xC3\xA1") : std::string(1, c);
  return text;
}

TEST(Translatable, TheTranslatedCheatSheetKeepsItsColumns) {
  const std::string sheet = FormulaHelpText(&WithAcutes);
  // The lines of texts not accepted: the refused text starts in one column in each.
  const size_t from = sheet.find(
      "Not \xC3\xA1"
      "ccepted\n");
  ASSERT_NE(from, std::string::npos);
  size_t lineStart = from + sheet.substr(from).find('\n') + 1;
  for (const char* refused : {"P[1] + 1", "2P[1]", "1E5", "X*-Y", "2^-1", "LOG(X)"}) {
    SCOPED_TRACE(refused);
    const size_t lineEnd = sheet.find('\n', lineStart);
    const std::string line = sheet.substr(lineStart, lineEnd - lineStart);
    const size_t at = line.find(std::string(" ") + refused + " ");
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_EQ(CharacterCount(line.substr(0, at + 1)), 30u) << line;
    lineStart = lineEnd + 1;
  }
  EXPECT_EQ(sheet.substr(0, 10), "Formul\xC3\xA1s\n");
}

}  // namespace
