// How a report line shows what the user typed: one line, readable, never more than it should.
#include <gtest/gtest.h>

#include <string>

#include "app/draw_report.h"

namespace {

// Each typed text comes back inside single quotes. Each byte of a malformed sequence gets its own
// replacement: two for the overlong and the cut-short cases, three for the surrogate. Text is cut
// at 40 typed bytes, with "..." only when more bytes follow.
TEST(ReportQuoting, ShowsTypedTextOnOneLineAsValidUtf8) {
  const std::string bad = "\xEF\xBF\xBD";  // U+FFFD, what is shown for a malformed byte
  const std::string ff = "\xFF";           // never part of UTF-8
  const std::string minus = "\xE2\x88\x92";
  const std::string eAcute = "\xC3\xA9";
  // 39 bytes, one short of the cut. A two-byte character placed after them is dropped whole rather
  // than split, while a bad byte there still counts as one typed byte though it is shown as three.
  const std::string a39(39, 'a');
  struct Case {
    const char* Name;
    std::string Typed;
    std::string Shown;
  };
  const Case cases[] = {
      {"plain", "-3 ", "'-3 '"},
      {"UTF-8 kept", minus + "3" + eAcute, "'" + minus + "3" + eAcute + "'"},
      {"control characters", std::string("1\t2\n3\r\0\x7F", 8),
       "'1?2?3" + std::string(3, '?') + "'"},
      {"stray byte", ff + "1", "'" + bad + "1'"},
      {"Windows-1250 text", "\x9Atvrt\xFD", "'" + bad + "tvrt" + bad + "'"},
      {"overlong slash", "1\xC0\xAF", "'1" + bad + bad + "'"},
      {"cut short at the end", "1\xE2\x82", "'1" + bad + bad + "'"},
      {"surrogate", "\xED\xA0\x80", "'" + bad + bad + bad + "'"},
      {"long", std::string(50, '7'), "'" + std::string(40, '7') + "...'"},
      {"character across the cut", a39 + eAcute + "x", "'" + a39 + "...'"},
      {"bad byte just before the cut", a39 + ff + "xx", "'" + a39 + bad + "...'"},
      {"forty bytes exactly", a39 + ff, "'" + a39 + bad + "'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TReportItem item = NumberFieldItem(TPanelField::EditA1, c.Typed, TNumberReading{});
    EXPECT_NE(item.Text.find(c.Shown), std::string::npos) << item.Text;
  }
}

}  // namespace
