// Why a fault ended a Draw: the fault's cause from each phase, naming the fields concerned.
#include "app/fault_cause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/draw_run.h"
#include "plot/headless_plot_window.h"
#include "tests/support/white_draw2d.h"

namespace {

using enum TPanelField;

// Each case types its texts into an otherwise initial panel and runs a Draw on a headless window.
// The Draw must end by throwing TFloatFault of the expected kind, and the report's last item must
// give the cause word for word and the fields to mark, in order.
TEST(FaultCause, EachPhaseNamesItsCauseAndTheFieldsConcerned) {
  struct TField {
    TPanelField Field;
    const char* Text;
  };
  // Typed holds only the fields that change. Fields is compared whole with the report item's list,
  // so one field too many or a different order fails the case.
  struct TCase {
    std::vector<TField> Typed;  // the texts that differ from the panel's initial ones
    TFloatFaultKind Kind;
    std::string Cause;
    std::vector<TPanelField> Fields;
  };
  using enum TFloatFaultKind;
  // Each expected Cause shows how its numbers are written: the window's ends appear as in "3e+09"
  // or "3000000010", while a vertex or an image value appears briefly, as "-1.235e12" for the
  // typed "-1234567e6".
  const TCase cases[] = {
      // Setting the mapping.
      {{{EditX1, "1"}, {EditX2, "1"}},
       DivisionByZero,
       "x min and x max are equal: the window has no width",
       {EditX1, EditX2}},
      {{{EditY1, "5"}, {EditY2, "5"}},
       DivisionByZero,
       "y min and y max are equal: the window has no height",
       {EditY1, EditY2}},
      {{{EditX1, "0"}, {EditX2, "1e-307"}},
       Overflow,
       "the window [0, 1e-307] is too narrow or too wide to map onto the picture",
       {EditX1, EditX2}},
      {{{EditY1, "0"}, {EditY2, "1e-307"}},
       Overflow,
       "the window [0, 1e-307] is too narrow or too wide to map onto the picture",
       {EditY1, EditY2}},
      // The axes.
      {{{EditX1, "20"}, {EditX2, "-3"}},
       DivisionByZero,
       "x max is less than x min: the window is reversed",
       {EditX1, EditX2}},
      {{{EditY1, "8"}, {EditY2, "-2"}},
       DivisionByZero,
       "y max is less than y min: the window is upside down",
       {EditY1, EditY2}},
      {{{EditX1, "3e9"}, {EditX2, "3000000010"}},
       InvalidOperation,
       "the window [3e+09, 3000000010] is too far from 0 for the axis labels",
       {EditX1, EditX2}},
      {{{EditY1, "1e10"}, {EditY2, "10000001000"}},
       InvalidOperation,
       "the window [1e+10, 10000001000] is too far from 0 to draw the x axis",
       {EditY1, EditY2}},
      {{{EditX1, "1e10"}, {EditX2, "10000001000"}},
       InvalidOperation,
       "the window [1e+10, 10000001000] is too far from 0 to draw the y axis",
       {EditX1, EditX2}},
      // The triangle.
      {{{EditA1, "1e10"}},
       InvalidOperation,
       "A x = 1e10 is too far outside the window to draw",
       {EditA1}},
      {{{EditC2, "-1234567e6"}},
       InvalidOperation,
       "C y = -1.235e12 is too far outside the window to draw",
       {EditC2}},
      // Evaluating the formulas.
      {{{EditEq1, "EXP(T*1000)"}}, Overflow, "P'[1] overflows on edge AB at T = 0.71", {EditEq1}},
      {{{EditEq2, "(P[1]-4)^(-1)"}},
       DivisionByZero,
       "P'[2] divides by zero (a negative power of 0 or of a number too near it) on edge BC at "
       "T = 0",
       {EditEq2}},
      {{{EditEq1, "FA(P[1]*10^9)"}, {EditEq2, "P[2]"}},
       InvalidOperation,
       "P'[1] needs a whole number beyond the 32-bit range (an exponent or a factorial) on edge "
       "AB at T = 0.54",
       {EditEq1}},
      // Only on edge AC is P[1] 0 all along; elsewhere the product keeps the image at y = 0.
      {{{EditC1, "0"}, {EditEq2, "0*EXP(T*1000/(1+10000*P[1]^2))"}},
       Overflow,
       "P'[2] overflows on edge AC at T = 0.71",
       {EditEq2}},
      // Drawing the images.
      {{{EditEq1, "P[1]*10^10"}},
       InvalidOperation,
       "the image of a point of edge AB under P'[1] is 2e8, too far outside the window to draw",
       {EditEq1}},
      // The image of A has no value and is left out of the line.
      {{{EditEq1, "LN(P[1])*10^10"}},
       InvalidOperation,
       "the image of a point of edge AB under P'[1] is -3.912e10, too far outside the window to "
       "draw",
       {EditEq1}},
      {{{EditEq2, "3.2*10^10"}},
       InvalidOperation,
       "the image of a point of edge AB under P'[2] is 3.2e10, too far outside the window to draw",
       {EditEq2}},
  };
  for (const TCase& c : cases) {
    TPanelTexts texts;
    std::string typed;
    // Builds a trace such as "x min=1 x max=1 " from each field's panel label, so that a failing
    // case can be told apart in the output.
    for (const TField& field : c.Typed) {
      texts[field.Field] = field.Text;
      typed += std::string(PanelField(field.Field).Label) + "=" + field.Text + " ";
    }
    SCOPED_TRACE(typed);
    // A new window, draw object and report for each case keep one case's partial drawing and
    // report items out of the next.
    THeadlessPlotWindow window;
    TWhiteDraw2D draw2d(window);
    TDrawReport report;
    try {
      Triangle(draw2d, texts, report);
      // If Triangle returns normally, there is no cause to check, so the case fails and the loop
      // moves on.
      ADD_FAILURE() << "no fault";
      continue;
    } catch (const TFloatFault& fault) {
      EXPECT_EQ(fault.Kind(), c.Kind);
    }
    // The cause must be the last item, and earlier items may come before it. ASSERT stops the test
    // before back() is called on an empty list.
    ASSERT_FALSE(report.Empty());
    EXPECT_EQ(report.Items.back().Text, c.Cause);
    EXPECT_EQ(report.Items.back().Fields, c.Fields);
  }
}

}  // namespace
