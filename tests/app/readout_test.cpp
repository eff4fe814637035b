// The readout under the pointer: the point, its image, det J and the edge image nearby, at known
// pixels of a known map.
#include "app/readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/format_number.h"
#include "fp/float_fault.h"
#include "plot/draw2d.h"

namespace {

// The window -10 ... 10 both ways on 200 x 200 pixels: 10 pixels a unit, the origin at pixel
// (100, 100). The triangle A = (0, 0), B = (4, 0), C = (0, 4).
TPanelTexts Texts(const std::string& formula1, const std::string& formula2) {
  TPanelTexts texts;
  const std::pair<TPanelField, const char*> fields[] = {
      {TPanelField::EditA1, "0"},   {TPanelField::EditA2, "0"},  {TPanelField::EditB1, "4"},
      {TPanelField::EditB2, "0"},   {TPanelField::EditC1, "0"},  {TPanelField::EditC2, "4"},
      {TPanelField::EditX1, "-10"}, {TPanelField::EditX2, "10"}, {TPanelField::EditY1, "-10"},
      {TPanelField::EditY2, "10"}};
  for (const auto& [field, text] : fields) texts[field] = text;
  texts[TPanelField::EditEq1] = formula1;
  texts[TPanelField::EditEq2] = formula2;
  return texts;
}

// The readout of the Draw of texts with view, as the windows make it after the Draw.
struct TShownDraw {
  TDraw2D Draw2D;
  std::unique_ptr<TReadout> Readout;

  TShownDraw(const TPanelTexts& texts, const TViewOptions& view = {},
             const TParameters& parameters = {}) {
    Draw2D.SetPicture(200, 200);
    TDrawReport report;
    Triangle(Draw2D, texts, report, {.View = view, .Parameters = parameters});
    Readout = MakeReadout(Draw2D, texts, view, kReadoutNearPixels);
  }
};

struct TReadoutCase {
  const char* Name;
  double Column, Row;  // the pointer, in picture pixels
  const char* Reading;
  const char* Near;  // empty when no edge image is near
};

// The linear map (2x + y, y - x), det J = 3: it takes AB to the segment from (0, 0) to (8, -4)
// and AC to the one from (0, 0) to (4, 4).
TEST(Readout, ReadsThePointItsImageDetJAndTheEdgeImageNearby) {
  const TShownDraw shown(Texts("2*P[1]+P[2]", "P[2]-P[1]"));
  const TReadoutCase cases[] = {
      {"far from the images", 10, 10, "P = (-9, 9) \u21A6 P\u2032 = (-9, 18)   det J = 3", ""},
      {"the pixel's centre, wherever in the pixel", 10.9, 10.99,
       "P = (-9, 9) \u21A6 P\u2032 = (-9, 18)   det J = 3", ""},
      {"on the image of AB at T = 0.5", 140, 120,
       "P = (4, -2) \u21A6 P\u2032 = (6, -6)   det J = 3", "edge AB, T = 0.5, preimage (2, 0)"},
      {"beside the image of AB, its nearest point", 140, 123,
       "P = (4, -2.3) \u21A6 P\u2032 = (5.7, -6.3)   det J = 3",
       "edge AB, T = 0.515, preimage (2.06, 0)"},
      {"on the image of AC, which runs from A to C", 110, 90,
       "P = (1, 1) \u21A6 P\u2032 = (3, 0)   det J = 3", "edge AC, T = 0.25, preimage (0, 1)"},
      {"just beyond the reach", 140, 126, "P = (4, -2.6) \u21A6 P\u2032 = (5.4, -6.6)   det J = 3",
       ""},
      {"outside the picture", -3, 250,
       "P = (-10.3, -15) \u21A6 P\u2032 = (-35.6, -4.7)   det J = 3", ""},
  };
  for (const TReadoutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TReading reading = shown.Readout->At(c.Column, c.Row);
    EXPECT_EQ(ReadingLine(reading).Text(), c.Reading);
    EXPECT_EQ(NearLine(reading).Text(), c.Near);
  }
}

// In the complex mode the readout reads f: z and w as complex numbers, f'(z), and det J =
// |f'(z)|^2; the edge images are those of f.
TEST(Readout, ReadsWAndTheDerivativeInTheComplexMode) {
  TPanelTexts texts = Texts("P[1]", "P[2]");
  texts.ComplexMode = true;
  texts.ComplexFormula = "z^2";
  const TShownDraw shown(texts);
  const TReadoutCase cases[] = {
      {"z = 1 + 2i", 110, 80, "z = 1 + 2i \u21A6 w = -3 + 4i   f\u2032(z) = 2 + 4i   det J = 20",
       ""},
      {"on the image of AB, the real axis squared", 140, 100,
       "z = 4 + 0i \u21A6 w = 16 + 0i   f\u2032(z) = 8 + 0i   det J = 64",
       "edge AB, T = 0.5, preimage (2, 0)"},
      {"below the real axis", 110, 120,
       "z = 1 - 2i \u21A6 w = -3 - 4i   f\u2032(z) = 2 - 4i   det J = 20", ""},
  };
  for (const TReadoutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TReading reading = shown.Readout->At(c.Column, c.Row);
    EXPECT_EQ(ReadingLine(reading).Text(), c.Reading);
    EXPECT_EQ(NearLine(reading).Text(), c.Near);
  }
  // CONJ has no complex derivative: w still reads, f'(z) and det J do not.
  texts.ComplexFormula = "CONJ(z)";
  const TShownDraw conjugate(texts);
  EXPECT_EQ(ReadingLine(conjugate.Readout->At(110, 80)).Text(),
            "z = 1 + 2i \u21A6 w = 1 - 2i   f\u2032(z) = no value   det J = no value");
}

TEST(Readout, PlacesTheImageWhereTheMappingPutsIt) {
  const TShownDraw shown(Texts("2*P[1]+P[2]", "P[2]-P[1]"));
  const TReading reading = shown.Readout->At(140, 120);
  // P' = (6, -6): column 160, row 160.
  EXPECT_EQ(reading.ImageColumn, 160);
  EXPECT_EQ(reading.ImageRow, 160);
  const TReading none = TShownDraw(Texts("SQRT(P[1])", "P[2]")).Readout->At(90, 80);
  EXPECT_TRUE(std::isnan(none.ImageColumn));
}

// The curves are the ones drawn: smooth ones, and the morph's, whose S = 0 draws the triangle.
TEST(Readout, FindsTheEdgeImagesAsTheDrawDrewThem) {
  TViewOptions smooth;
  smooth.Smooth = true;
  smooth.Grid = 20;
  const TShownDraw smoothly(Texts("2*P[1]+P[2]", "P[2]-P[1]"), smooth);
  EXPECT_EQ(NearLine(smoothly.Readout->At(120, 80)).Text(), "edge AC, T = 0.5, preimage (0, 2)");

  TViewOptions morph;
  morph.Morph = 0;
  const TShownDraw morphed(Texts("2*P[1]+P[2]", "P[2]-P[1]"), morph);
  EXPECT_EQ(NearLine(morphed.Readout->At(120, 100)).Text(), "edge AB, T = 0.5, preimage (2, 0)");
  EXPECT_EQ(NearLine(morphed.Readout->At(140, 120)).Text(), "");

  // A curve broken at a pole is not near where the classic line would have crossed it.
  TViewOptions broken;
  broken.Smooth = true;
  const TShownDraw pole(Texts("2/(P[1]-2.01)", "P[2]"), broken);
  const TShownDraw classic(Texts("2/(P[1]-2.01)", "P[2]"));
  // The image of AB lies on y = 0 and jumps from -200 to 200 after T = 0.5, leaving out the
  // stretch from -0.995 to 1.005 that the classic line crosses.
  EXPECT_EQ(NearLine(pole.Readout->At(100, 100)).Text(), "");
  EXPECT_NE(NearLine(classic.Readout->At(100, 100)).Text(), "");
}

// Rotation by the parameter R reads R as the Draw had it; det J of a rotation is 1.
TEST(Readout, ReadsTheParametersOfTheDrawShown) {
  TParameters parameters;
  parameters.Set("R", 0.5);
  const TShownDraw shown(Texts("P[1]*COS(R)-P[2]*SIN(R)", "P[1]*SIN(R)+P[2]*COS(R)"), {},
                         parameters);
  const TReading reading = shown.Readout->At(120, 100);
  EXPECT_EQ(ReadingLine(reading).Text(),
            "P = (2, 0) \u21A6 P\u2032 = (" + FormatSignificant(2 * std::cos(0.5), 6) + ", " +
                FormatSignificant(2 * std::sin(0.5), 6) + ")   det J = 1");
}

// Without a value each coordinate says so, and a fault is caught and shown after the numbers.
TEST(Readout, SaysWhereThereIsNoValueAndShowsAFault) {
  const struct {
    const char* Name;
    const char* Formula1;
    const char* Formula2;
    double Column, Row;
    const char* Reading;
  } cases[] = {
      {"SQRT of a negative number", "SQRT(P[1])", "P[2]", 90, 80,
       "P = (-1, 2) \u21A6 P\u2032 = (no value, 2)   det J = no value"},
      {"ABS at 0 has a value but no derivative", "ABS(P[1])", "P[2]", 100, 80,
       "P = (0, 2) \u21A6 P\u2032 = (0, 2)   det J = no value"},
      {"a formula that does not compile", "P[1]+", "P[2]", 90, 80,
       "P = (-1, 2) \u21A6 P\u2032 = (no value, 2)   det J = no value"},
      {"an overflow", "P[2]", "EXP(1000*P[1])", 110, 80,
       "P = (1, 2) \u21A6 P\u2032 = (2, no value)   det J = no value   (Floating point overflow)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPanelTexts texts = Texts(c.Formula1, c.Formula2);
    TDraw2D draw2d;
    draw2d.SetPicture(200, 200);
    TDrawReport report;
    try {
      Triangle(draw2d, texts, report);
    } catch (const TFloatFault&) {
      // What was drawn before the fault stays shown, and so does the readout.
    }
    const std::unique_ptr<TReadout> readout =
        MakeReadout(draw2d, texts, {}, kReadoutNearPixels, false);
    EXPECT_EQ(ReadingLine(readout->At(c.Column, c.Row)).Text(), c.Reading);
  }
}

// Just above 1, a power of 2^31 - 1 neither overflows nor settles: all its products take
// seconds, and the windows wait for the readout. It gives up and says so.
TEST(Readout, GivesUpAReadingThatTakesTooLong) {
  // x from 1 to 1 + 1e-9 over 200 pixels.
  const TPixelMapping mapping{2e11, 1, -2e11, 100, 200, 200};
  const TReadout readout(
      std::make_unique<TFormulaReadoutMap>("P[1]^2147483647", "P[2]", TFormulaVariables{}), mapping,
      {}, {}, kReadoutNearPixels);
  const TReading reading = readout.At(100, 100, std::chrono::milliseconds(20));
  EXPECT_TRUE(reading.Map.TooSlow);
  EXPECT_EQ(ReadingLine(reading).Text(),
            "P = (1, 0) \u21A6 P\u2032 = (no value, no value)   det J = no value   (the formulas "
            "take too long here)");
  // The next reading has its own time: a quick one is whole.
  EXPECT_EQ(ReadingLine(readout.At(0, 100, std::chrono::milliseconds(20))).Text(),
            "P = (1, 0) \u21A6 P\u2032 = (1, 0)   det J = 2.14748e9");
}

TEST(Readout, ReadsNothingBeforeThePictureHasAWindow) {
  TDraw2D draw2d;
  const std::unique_ptr<TReadout> readout =
      MakeReadout(draw2d, TPanelTexts(), {}, kReadoutNearPixels);
  const TReading reading = readout->At(10, 10);
  EXPECT_TRUE(std::isnan(reading.Point.x));
  EXPECT_FALSE(reading.Near);
}

}  // namespace
