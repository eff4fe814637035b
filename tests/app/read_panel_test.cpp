// Reading the panel's texts into the plot state, the formula texts and the report.
#include "app/read_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/formula_globals.h"

namespace {

using enum TPanelField;

// The initial texts give the triangle (0, 0), (4, 1), (1, 4) and the window x -3 to 20, y -2 to 8.
// The formulas go into the globals Formula1 and Formula2, with P[1] and P[2] rewritten as X and Y
// and names in capitals. Nothing is reported.
TEST(ReadPanel, InitialTextsGiveTheDefaultTriangleWindowAndFormulas) {
  TDraw2D draw2d;
  TDrawReport report;
  ReadPanel(TPanelTexts{}, draw2d, report);
  EXPECT_EQ(draw2d.PointA.x, 0);
  EXPECT_EQ(draw2d.PointA.y, 0);
  EXPECT_EQ(draw2d.PointB.x, 4);
  EXPECT_EQ(draw2d.PointB.y, 1);
  EXPECT_EQ(draw2d.PointC.x, 1);
  EXPECT_EQ(draw2d.PointC.y, 4);
  EXPECT_EQ(draw2d.PointA.z, 0);
  EXPECT_EQ(draw2d.XMin, -3);
  EXPECT_EQ(draw2d.XMax, 20);
  EXPECT_EQ(draw2d.YMin, -2);
  EXPECT_EQ(draw2d.YMax, 8);
  EXPECT_EQ(Formula1, "X^2-2*SQRT(Y)+2");
  EXPECT_EQ(Formula2, "SQRT(X)+X*Y-1");
  EXPECT_TRUE(report.Empty());
}

// The values 1 to 10 are all different, so any two fields that were swapped would show. Both
// "p[2]" and "P[2]" become Y, and "P[1]" becomes X.
TEST(ReadPanel, EachFieldGoesToItsOwnPlace) {
  TPanelTexts texts;
  texts[EditA1] = "1";
  texts[EditA2] = "2";
  texts[EditB1] = "3";
  texts[EditB2] = "4";
  texts[EditC1] = "5";
  texts[EditC2] = "6";
  texts[EditX1] = "7";
  texts[EditX2] = "8";
  texts[EditY1] = "9";
  texts[EditY2] = "10";
  texts[EditEq1] = "p[2]";
  texts[EditEq2] = "P[1]";
  TDraw2D draw2d;
  TDrawReport report;
  ReadPanel(texts, draw2d, report);
  const double read[] = {draw2d.PointA.x, draw2d.PointA.y, draw2d.PointB.x, draw2d.PointB.y,
                         draw2d.PointC.x, draw2d.PointC.y, draw2d.XMin,     draw2d.XMax,
                         draw2d.YMin,     draw2d.YMax};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read[i], i + 1);
  }
  EXPECT_EQ(Formula1, "Y");
  EXPECT_EQ(Formula2, "X");
}

// Each faulty number field gets one report item, in field order, naming the value actually used.
// "2,5" is read as 2 with a hint, "1e999" as 0, and the empty text as 0. The formula text is not
// checked by ReadPanel, so there are seven items, not eight.
TEST(ReadPanel, ReportsEachFieldThatIsNotAWellFormedNumberWithTheValueUsed) {
  TPanelTexts texts;
  texts[EditA2] = "-3 ";
  texts[EditB1] = "2,5";
  texts[EditC1] = "e5";  // well formed, but without a digit of a number
  texts[EditC2] = "-.";
  texts[EditX2] = "1e999";
  texts[EditY1] = "";
  // The newline is shown as '?' in the item, so each item stays one line, and the value used is
  // still 8.
  texts[EditY2] = std::string("8\n", 2);
  texts[EditEq1] = "not checked here (";
  TDraw2D draw2d;
  TDrawReport report;
  ReadPanel(texts, draw2d, report);
  EXPECT_EQ(draw2d.PointA.y, 3);
  EXPECT_EQ(draw2d.PointB.x, 2);
  EXPECT_EQ(draw2d.XMax, 0);
  EXPECT_EQ(draw2d.YMin, 0);
  EXPECT_EQ(draw2d.YMax, 8);
  ASSERT_EQ(report.Items.size(), 7u);
  struct TExpected {
    TPanelField Field;
    const char* Text;
  };
  // Each line names its field as the panel labels it.
  const TExpected expected[] = {
      {EditA2, "A y: '-3 ' is not a well-formed number; read as 3"},
      {EditB1, "B x: '2,5' uses a decimal comma; read as 2. Write 2.5"},
      {EditC1, "C x: 'e5' has no digits; read as 0"},
      {EditC2, "C y: '-.' has no digits; read as -0"},
      {EditX2, "x max: '1e999' is out of range; read as 0"},
      {EditY1, "y min: '' is not a well-formed number; read as 0"},
      {EditY2, "y max: '8?' is not a well-formed number; read as 8"},  // one line per item
  };
  for (size_t i = 0; i < report.Items.size(); ++i) {
    EXPECT_EQ(report.Items[i].Fields, std::vector<TPanelField>{expected[i].Field});
    EXPECT_EQ(report.Items[i].Text, expected[i].Text);
  }
}

// The echo is cut at 40 bytes, but never inside a UTF-8 sequence. Here the 39 digits plus the
// 2-byte é would make 41 bytes, so the cut falls after the digits and "..." is added. The value is
// still read from the 39 ones, which gives 1.111111111111111e+38.
TEST(ReadPanel, LongTextsAreShortenedInTheReportAtACharacterBoundary) {
  TPanelTexts texts;
  // 39 digits, then a two-byte character that would be cut by the 40-byte limit.
  texts[EditA1] = std::string(39, '1') + "\xC3\xA9" + std::string(1000, 'x');
  TDraw2D draw2d;
  TDrawReport report;
  ReadPanel(texts, draw2d, report);
  ASSERT_EQ(report.Items.size(), 1u);
  EXPECT_EQ(report.Items[0].Text,
            "A x: '" + std::string(39, '1') +
                "...' is not a well-formed number; read as 1.111111111111111e+38");
}

}  // namespace
