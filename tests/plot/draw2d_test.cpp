// The plot window as created: its zero state, its frame, SetPicture and change notices.
#include "plot/draw2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>
#include <string>

#include "fp/float_fault.h"
#include "plot/headless_plot_window.h"

namespace {

bool IsZero(const TPoint3& point) {
  return point.x == 0 && point.y == 0 && point.z == 0;
}

// Compares each coordinate with 0, so a coordinate of -0.0 also counts as zero.
TEST(TDraw2D, PlotStateIsZeroWhenCreated) {
  // Built over dirty memory, so that a field left uninitialised would show.
  alignas(TDraw2D) static unsigned char storage[sizeof(TDraw2D)];
  std::fill(std::begin(storage), std::end(storage), 0xA5);
  THeadlessPlotWindow window;
  // Placement new builds the object inside the 0xA5-filled static storage, so any field the
  // constructor skips would keep a nonzero byte pattern and fail the checks below.
  TDraw2D* draw = new (storage) TDraw2D(window);
  const double fields[] = {draw->ScaleX, draw->ScaleY, draw->ShiftX, draw->ShiftY, draw->XMin,
                           draw->XMax,   draw->YMin,   draw->YMax,   draw->VarX,   draw->VarY,
                           draw->VarT,   draw->StepT,  draw->VarR,   draw->VarS,   draw->VarZ,
                           draw->VarK,   draw->VarN};
  for (const double field : fields) EXPECT_EQ(field, 0.0);
  EXPECT_TRUE(IsZero(draw->PointA));
  EXPECT_TRUE(IsZero(draw->PointB));
  EXPECT_TRUE(IsZero(draw->PointC));
  EXPECT_EQ(draw->ColorR, 0);
  EXPECT_EQ(draw->ColorG, 0);
  EXPECT_EQ(draw->ColorB, 0);
  EXPECT_TRUE(std::all_of(draw->EdgePoints.begin(), draw->EdgePoints.end(), IsZero));
  EXPECT_TRUE(std::all_of(draw->MappedPoints.begin(), draw->MappedPoints.end(), IsZero));
  // Both point arrays hold 801 entries, the same count as TDraw2D::kPointCount.
  EXPECT_EQ(draw->EdgePoints.size(), 801u);
  EXPECT_EQ(draw->MappedPoints.size(), 801u);
  // The destructor must be called by hand because the object came from placement new; the static
  // storage itself is never freed.
  draw->~TDraw2D();
}

TEST(TDraw2D, CreationAppliesTheLayoutAndLeavesThePictureEmpty) {
  THeadlessPlotWindow window;
  TDraw2D draw(window);
  EXPECT_EQ(&draw.Window(), &window);
  EXPECT_EQ(window.Caption(), "2D - Curves");
  EXPECT_EQ(window.Left(), 263);
  EXPECT_EQ(window.Top(), 107);
  EXPECT_EQ(window.Width(), 500);
  EXPECT_EQ(window.Height(), 500);
  EXPECT_FALSE(window.Visible());
  // The picture starts with no pixels, while ImageWidth and ImageHeight already report the 500 x
  // 500 layout, so the image size does not come from the bitmap.
  EXPECT_EQ(draw.Picture().Width(), 0);
  EXPECT_EQ(draw.ImageWidth(), 500);
  EXPECT_EQ(draw.ImageHeight(), 500);
  // With no pixels yet, clearing has nothing to paint.
  draw.ClearPicture(255, 255, 255);
  EXPECT_EQ(draw.Picture().Width(), 0);
}

TEST(TDraw2D, SetPictureSizesThePictureAndShowsTheWindow) {
  THeadlessPlotWindow window;
  TDraw2D draw(window);
  draw.SetPicture(500, 300);
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(draw.Picture().Width(), 500);
  EXPECT_EQ(draw.Picture().Height(), 300);
  EXPECT_EQ(draw.ImageWidth(), 500);
  EXPECT_EQ(draw.ImageHeight(), 300);
  // The canvas draws into the picture bitmap itself, as the matching addresses show.
  EXPECT_EQ(&draw.Canvas().Bitmap(), &draw.Picture());

  // A negative width leaves a picture of width 0 and an ImageWidth of 0, while the height of 20 is
  // kept as given.
  draw.SetPicture(-5, 20);
  EXPECT_EQ(draw.Picture().Width(), 0);
  EXPECT_EQ(draw.ImageWidth(), 0);
  EXPECT_EQ(draw.ImageHeight(), 20);
}

TEST(TDraw2D, DefaultWindowIsAnOwnedHeadlessOne) {
  TDraw2D draw;
  // dynamic_cast yields null unless the default constructor's window really is a
  // THeadlessPlotWindow; the ASSERT stops the test before that null would be dereferenced.
  auto* window = dynamic_cast<THeadlessPlotWindow*>(&draw.Window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Caption(), "2D - Curves");
}

// The window repaints from the picture after every drawing call, also one that a fault ended
// half way, since what was drawn before the fault stays.
TEST(TDraw2D, DrawingTellsTheWindowEvenWhenAFaultEndsIt) {
  THeadlessPlotWindow window;
  TDraw2D draw(window);
  draw.SetPicture(50, 50);
  // With bounds 0, 50, 50, 0 on a 50 x 50 picture the mapping is the identity, so Segment's
  // coordinates are pixels.
  draw.SetScale(0, 50, 50, 0);
  // PictureChanges is a running count, so the test compares it before and after rather than with a
  // fixed value.
  const long before = window.PictureChanges();
  draw.ClearPicture(255, 255, 255);
  EXPECT_GT(window.PictureChanges(), before);

  const long beforeFault = window.PictureChanges();
  // An x of 1e10 maps beyond the 32-bit pixel range, so the conversion faults part way through
  // Segment.
  EXPECT_THROW(draw.Segment({1, 1}, {1e10, 1}, 0, 0, 0), TFloatFault);
  EXPECT_GT(window.PictureChanges(), beforeFault);
}

// Each variable of a formula reads its own field of the window; those the run never sets
// read 0.
TEST(TDraw2D, FormulaVariablesAreTheWindowsFields) {
  TDraw2D draw;
  struct Case {
    const char* Formula;
    // A pointer to member lets one loop set and clear each field in turn.
    double TDraw2D::*Field;
  };
  const Case cases[] = {{"X", &TDraw2D::VarX}, {"Y", &TDraw2D::VarY}, {"T", &TDraw2D::VarT},
                        {"R", &TDraw2D::VarR}, {"S", &TDraw2D::VarS}, {"Z", &TDraw2D::VarZ},
                        {"K", &TDraw2D::VarK}, {"N", &TDraw2D::VarN}};
  // Each case gets a different value: 1.5 for X, 2.5 for Y, and so on up to 8.5 for N.
  double value = 1.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Formula);
    // The error text starts non-empty, so the check below proves that a successful CompileFormula
    // clears it.
    std::string error = "stale";
    const TFormulaCode code = draw.CompileFormula(c.Formula, error);
    ASSERT_EQ(error, "");
    // The field still holds its zero from construction, so the formula must give 0.
    EXPECT_EQ(draw.EvalFormula(code, error), 0.0);
    draw.*c.Field = value;
    EXPECT_EQ(draw.EvalFormula(code, error), value);
    EXPECT_EQ(error, "");
    // Resetting the field keeps every field other than the one under test at 0.
    draw.*c.Field = 0.0;
    value += 1.0;
  }
}

TEST(TDraw2D, FormulaErrorsComeBackInTheErrorText) {
  TDraw2D draw;
  std::string error;
  // The opening parenthesis is never closed.
  const TFormulaCode code = draw.CompileFormula("(X+1", error);
  EXPECT_EQ(error, "Chybny vyraz");
  // Evaluating code that failed to compile gives NaN and leaves the compile error text as it was.
  EXPECT_TRUE(std::isnan(draw.EvalFormula(code, error)));
  EXPECT_EQ(error, "Chybny vyraz");
}

}  // namespace
