// The readout under the pointer agrees with `eval` and `jacobian` at the same point, to the
// digits it shows.
#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/format_number.h"
#include "app/readout.h"
#include "fp/float_fault.h"
#include "plot/draw2d.h"
#include "tests/support/command_run.h"

namespace {

// The field after the tab-th tab of line, up to the next tab.
std::string Field(const std::string& line, int tab) {
  // Each pass moves start just past the next tab; for "a\tb\tc" and tab 1 the first tab is at 1,
  // so start becomes 2.
  size_t start = 0;
  for (int i = 0; i < tab; ++i) start = line.find('\t', start) + 1;
  // The length runs to the next tab, giving "b" in the example; with no tab after start, find
  // returns npos and substr takes the rest of the line.
  return line.substr(start, line.find('\t', start) - start);
}

// A number as a command printed it, written as the readout writes it; "no value" stays.
std::string AsShown(const std::string& printed) {
  // A command prints any of these three spellings where there is no result, and the readout shows
  // each as "no value".
  if (printed == "nan" || printed == "no value" || printed == "fault") return "no value";
  double value = 0;
  // On text that from_chars cannot read, value keeps its 0.
  std::from_chars(printed.data(), printed.data() + printed.size(), value);
  // Rounding to the readout's own digit count makes the comparison hold only as far as the digits
  // shown.
  return FormatSignificant(value, kReadoutDigits);
}

// For each map, draws the Triangle on a 500 x 500 picture and builds a readout over it. At each
// pixel it runs eval and jacobian at the point the readout reports, then rebuilds the readout's
// line from their output.
TEST(ReadoutAgreesWithEval, AtEveryPixelOfATable) {
  const struct {
    const char* Formula1;
    const char* Formula2;
    double R;
  } maps[] = {
      {"P[1]^2-2*sqrt(P[2])+2", "sqrt(P[1])+P[1]*P[2]-1", 0},
      {"P[1]*COS(R)-P[2]*SIN(R)", "P[1]*SIN(R)+P[2]*COS(R)", 0.7},
      {"EXP(P[1])*COS(P[2])", "EXP(P[1])*SIN(P[2])", 0},
      {"ABS(P[1])+ARCTAN(P[2]/3)", "LN(P[1]*P[1]+1)/7", 0},
      // T is 0, as eval reads it without --t, whatever the Draw's last T was.
      {"P[1]*(1+T)", "P[2]-T", 0},
  };
  // A corner, a fractional position, the centre and points near the right and top edges.
  const double pixels[][2] = {{0, 0}, {37.5, 411.2}, {250, 250}, {499, 123}, {321, 7}};
  for (const auto& map : maps) {
    TPanelTexts texts;
    texts[TPanelField::EditEq1] = map.Formula1;
    texts[TPanelField::EditEq2] = map.Formula2;
    TParameters parameters;
    // Only the rotation map uses R; the other maps get R = 0, the same value passed to eval.
    parameters.Set("R", map.R);
    TDraw2D draw2d;
    draw2d.SetPicture(500, 500);
    TDrawReport report;
    Triangle(draw2d, texts, report, {.Parameters = parameters});
    const std::unique_ptr<TReadout> readout =
        MakeReadout(draw2d, texts, {}, kReadoutNearPixels, false);
    for (const auto& pixel : pixels) {
      SCOPED_TRACE(std::string(map.Formula1) + " at " + std::to_string(pixel[0]) + ", " +
                   std::to_string(pixel[1]));
      const TReading reading = readout->At(pixel[0], pixel[1]);
      // The point and R go to both commands the same way; "--" ends the options before the
      // formulas.
      const std::vector<std::string> point = {
          "--x",     FormatNumber(reading.Point.x), "--y", FormatNumber(reading.Point.y),
          "--param", "R=" + FormatNumber(map.R),    "--"};
      std::vector<std::string> eval = {"eval"};
      eval.insert(eval.end(), point.begin(), point.end());
      eval.insert(eval.end(), {map.Formula1, map.Formula2});
      const TCommandRun evaluated = RunCommand(eval);
      ASSERT_EQ(evaluated.Status, 0) << evaluated.Err;
      std::vector<std::string> jacobian = {"jacobian"};
      jacobian.insert(jacobian.end(), point.begin(), point.end());
      jacobian.insert(jacobian.end(), {map.Formula1, map.Formula2});
      const TCommandRun differentiated = RunCommand(jacobian);
      ASSERT_EQ(differentiated.Status, 0) << differentiated.Err;

      // eval prints one line per formula, each holding its value in field 0.
      std::istringstream values(evaluated.Out), rows(differentiated.Out);
      std::string first, second, row, det;
      std::getline(values, first);
      std::getline(values, second);
      // The first two lines of jacobian's output are the matrix rows and are skipped; the third
      // holds the determinant in field 1.
      std::getline(rows, row);
      std::getline(rows, row);
      std::getline(rows, det);
      // The same layout the readout uses: the point, the arrow to P′, the image's two values, and
      // det J, all written to the readout's digits.
      const std::string expected = "P = (" + FormatSignificant(reading.Point.x, kReadoutDigits) +
                                   ", " + FormatSignificant(reading.Point.y, kReadoutDigits) +
                                   ") \u21A6 P\u2032 = (" + AsShown(Field(first, 0)) + ", " +
                                   AsShown(Field(second, 0)) +
                                   ")   det J = " + AsShown(Field(det, 1));
      EXPECT_EQ(ReadingLine(reading).Text(), expected);
    }
  }
}

}  // namespace
