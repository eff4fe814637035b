// The Draw with view options: every option off is the classic Draw, and what each option adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/draw_run.h"
#include "app/formula_globals.h"
#include "app/substitute_point.h"
#include "app/text_to_number.h"
#include "app/view_window.h"
#include "canvas/color.h"
#include "fp/float_fault.h"
#include "tests/support/bits.h"
#include "tests/support/pixels.h"
#include "tests/support/white_draw2d.h"
#include "view/fit_window.h"
#include "view/readable_axes.h"
#include "view/view_map.h"

namespace {

constexpr TColorRef kAxes = RGBColor(255, 0, 0);
constexpr TColorRef kTriangle = RGBColor(0, 160, 160);
constexpr TColorRef kImages = RGBColor(160, 0, 160);

// Everything one Draw gives: its picture, its samples, the curves' rows, its report and fault.
struct TDrawn {
  TBitmap Picture;
  std::vector<TSample> Samples;
  std::vector<std::string> CurveNames;
  std::vector<TCurveRow> CurvePoints;
  std::vector<std::string> Report;
  std::string Fault;
};

// One Draw on a plot window as start-up leaves it; classic runs the Triangle without options.
TDrawn Draw(const TPanelTexts& texts, const TViewOptions* options) {
  TWhiteDraw2D draw2d;
  TDrawn drawn;
  TDrawReport report;
  const TSampleObserver keep = [&drawn](const TSample& sample) { drawn.Samples.push_back(sample); };
  const TCurveObserver keepCurve = [&drawn](const std::string& name, int, const TCurveRow& p) {
    drawn.CurveNames.push_back(name);
    drawn.CurvePoints.push_back(p);
  };
  try {
    if (options == nullptr) {
      Triangle(draw2d, texts, report, {.Samples = keep});
    } else {
      Triangle(draw2d, texts, report, {.Samples = keep, .View = *options, .Curves = keepCurve});
    }
  } catch (const TFloatFault& fault) {
    drawn.Fault = fault.what();
  }
  drawn.Picture = draw2d.Picture();
  for (const TReportItem& item : report.Items) drawn.Report.push_back(item.Text);
  return drawn;
}

void ExpectSameDraw(const TDrawn& classic, const TDrawn& drawn) {
  EXPECT_TRUE(drawn.Picture == classic.Picture);
  EXPECT_EQ(drawn.Report, classic.Report);
  EXPECT_EQ(drawn.Fault, classic.Fault);
  ASSERT_EQ(drawn.Samples.size(), classic.Samples.size());
  for (size_t i = 0; i < classic.Samples.size(); ++i) {
    const TSample& a = classic.Samples[i];
    const TSample& b = drawn.Samples[i];
    ASSERT_TRUE(a.Edge == b.Edge && a.Index == b.Index && SameBits(a.T, b.T) &&
                SameBits(a.Point.x, b.Point.x) && SameBits(a.Point.y, b.Point.y) &&
                SameBits(a.Image.x, b.Image.x) && SameBits(a.Image.y, b.Image.y))
        << "row " << i;
  }
}

// Inputs that reach every way of the classic Draw: defaults, messages, a failed compilation,
// a fault in a formula, a point beyond the pixel range and an empty window.
std::vector<TPanelTexts> ClassicInputs() {
  std::vector<TPanelTexts> inputs(6);
  inputs[1][TPanelField::EditEq1] = "1/P[1]";
  inputs[1][TPanelField::EditEq2] = "SQRT(P[2]-2)";
  inputs[2][TPanelField::EditEq2] = "(P[1]";
  inputs[3][TPanelField::EditEq1] = "EXP(T*1000)";
  inputs[4][TPanelField::EditEq2] = "P[2]*10000000000";
  inputs[5][TPanelField::EditX2] = "-3";
  return inputs;
}

uint64_t Fnv1a(const uint8_t* bytes, size_t size) {
  uint64_t hash = 14695981039346656037u;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211u;
  return hash;
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// A Draw as the lines of the reference file: its input, the picture's size and a hash of its
// bytes, the report, the fault, and the samples' rows (every double in hexadecimal) with a hash.
std::string Describe(const TPanelTexts& texts, const TDrawn& drawn) {
  std::string rows;
  for (const TSample& s : drawn.Samples) {
    char row[200];
    std::snprintf(row, sizeof row, "%d,%d,%a,%a,%a,%a,%a\n", s.Edge, s.Index, s.T, s.Point.x,
                  s.Point.y, s.Image.x, s.Image.y);
    rows += row;
  }
  std::string text = "input " + texts[TPanelField::EditEq1] + " | " + texts[TPanelField::EditEq2] +
                     " | " + texts[TPanelField::EditX2] + "\n";
  const std::vector<uint8_t>& bytes = drawn.Picture.Bytes();
  text += "picture " + std::to_string(drawn.Picture.Width()) + "x" +
          std::to_string(drawn.Picture.Height()) + " " + Hex(Fnv1a(bytes.data(), bytes.size())) +
          "\n";
  for (const std::string& line : drawn.Report) text += "report " + line + "\n";
  text += "fault " + drawn.Fault + "\n";
  text += "samples " + std::to_string(drawn.Samples.size()) + " " +
          Hex(Fnv1a(reinterpret_cast<const uint8_t*>(rows.data()), rows.size())) + "\n";
  return text;
}

// The classic Draws, as the program drew them before the view options shared its path, are kept
// in a file, so that a change to that path cannot carry the reference along with it.
std::string ClassicDrawsOnFile() {
  std::ifstream file(std::string(NLT_TEST_DATA_DIR) + "/classic_draws.txt", std::ios::binary);
  EXPECT_TRUE(file) << "classic_draws.txt";
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(TriangleWithViewOptions, EveryOptionOffGivesTheClassicDrawBitForBit) {
  const std::string onFile = ClassicDrawsOnFile();
  const TViewOptions off;
  // Fit and equal only change the window fields before a Draw; the Draw itself is classic.
  TViewOptions windowOnly;
  windowOnly.Fit = true;
  windowOnly.Equal = true;
  for (const TViewOptions* options : {static_cast<const TViewOptions*>(nullptr), &off,
                                      static_cast<const TViewOptions*>(&windowOnly)}) {
    std::string drawn;
    for (const TPanelTexts& texts : ClassicInputs()) drawn += Describe(texts, Draw(texts, options));
    EXPECT_EQ(drawn, onFile);
  }
}

TEST(TriangleWithViewOptions, MorphOneIsTheMapAndMorphZeroTheTriangle) {
  for (const TPanelTexts& texts : ClassicInputs()) {
    SCOPED_TRACE(texts[TPanelField::EditEq1] + " | " + texts[TPanelField::EditEq2] + " | " +
                 texts[TPanelField::EditX2]);
    TViewOptions one;
    one.Morph = 1.0;
    const TDrawn classic = Draw(texts, nullptr);
    ExpectSameDraw(classic, Draw(texts, &one));
  }
  TViewOptions zero;
  zero.Morph = 0.0;
  // The triangle whole, even where the map has no value (x < 2 for SQRT(P[1]-2)).
  TPanelTexts partly;
  partly[TPanelField::EditEq1] = "SQRT(P[1]-2)";
  for (const TPanelTexts& texts : {TPanelTexts{}, partly}) {
    const TDrawn triangle = Draw(texts, &zero);
    ASSERT_EQ(triangle.CurvePoints.size(), 600u);
    for (const TCurveRow& point : triangle.CurvePoints) {
      ASSERT_EQ(point.Drawn.x, point.Point.x);
      ASSERT_EQ(point.Drawn.y, point.Point.y);
    }
  }
  const TDrawn drawn = Draw(TPanelTexts{}, &zero);
  // The images lie on the triangle's sides, and nowhere near the map's image of B, (16, 5).
  EXPECT_TRUE(ColorNear(drawn.Picture, 130, 362, kImages));  // (3, 0.75) on A-B
  EXPECT_FALSE(ColorNear(drawn.Picture, 413, 150, kImages));
  // Half way: the middle of each point and its image; at A = (0, 0), of (0, 0) and (2, -1).
  zero.Morph = 0.5;
  const TDrawn half = Draw(TPanelTexts{}, &zero);
  ASSERT_EQ(half.CurveNames.at(0), "e1");
  EXPECT_EQ(half.CurvePoints.at(0).Drawn.x, 1.0);
  EXPECT_EQ(half.CurvePoints.at(0).Drawn.y, -0.5);
}

TEST(TriangleWithViewOptions, SmoothKeepsTheDrawsSamplesAndReportAndClipsFarPoints) {
  TViewOptions smooth;
  smooth.Smooth = true;
  TPanelTexts texts;
  texts[TPanelField::EditEq1] = "1/P[1]";
  texts[TPanelField::EditEq2] = "SQRT(P[2]-2)";
  const TDrawn classic = Draw(texts, nullptr);
  const TDrawn drawn = Draw(texts, &smooth);
  EXPECT_EQ(drawn.Report, classic.Report);
  EXPECT_EQ(drawn.Samples.size(), classic.Samples.size());
  // The classic Draw ends where an image is too far out for a pixel; smooth clips it.
  texts = TPanelTexts{};
  texts[TPanelField::EditEq2] = "P[2]*10000000000";
  EXPECT_EQ(Draw(texts, nullptr).Fault, "Invalid floating point operation");
  const TDrawn clipped = Draw(texts, &smooth);
  EXPECT_EQ(clipped.Fault, "");
  // Each edge's curve ends at the image of its end vertex.
  for (const char* name : {"e1", "e2", "e3"}) {
    SCOPED_TRACE(name);
    size_t last = 0;
    for (size_t i = 0; i < clipped.CurveNames.size(); ++i) {
      if (clipped.CurveNames[i] == name) last = i;
    }
    EXPECT_EQ(clipped.CurvePoints[last].T, 1.0);
  }
}

// SIN(1000 P[1]) swings some thirty times across the picture within each pixel of x: followed
// to every pixel, the grid's images would take billions of samples.
TEST(TriangleWithViewOptions, ASteepGridIsSampledWithinTheBudgetAndTheReportSaysSo) {
  TViewOptions options;
  options.Smooth = true;
  options.Grid = 100;
  TPanelTexts texts;
  texts[TPanelField::EditEq1] = "P[1]";
  texts[TPanelField::EditEq2] = "SIN(1000*P[1])";
  TWhiteDraw2D draw2d;
  TDrawReport report;
  ASSERT_NO_THROW(Triangle(draw2d, texts, report, {.View = options}));
  ASSERT_FALSE(report.Items.empty());
  EXPECT_EQ(report.Items.back().Text,
            "The grid's images and the images of edges AB, BC and AC were sampled to the limit; "
            "steep parts are drawn coarser");
  // The picture is drawn all the same: the grid's images fill the band between y = -1 and 1.
  EXPECT_TRUE(ColorNear(draw2d.Picture(), 400, 375, kGridImageColor));
  // A gentle map keeps within the budget and says nothing of it.
  texts[TPanelField::EditEq2] = "SIN(P[1])";
  EXPECT_TRUE(Draw(texts, &options).Report.empty());
}

TEST(TriangleWithViewOptions, LabelsColourEachEdgeAndItsImageAlike) {
  TViewOptions labels;
  labels.Labels = true;
  const TDrawn drawn = Draw(TPanelTexts{}, &labels);
  const TBitmap& picture = drawn.Picture;
  // Edge 1 runs from A = (0, 0) to B = (4, 1): side at (2, 0.5), image at B' = (16, 5) (its
  // samples run up to (15.85, 4.96)); edge 2's image from B' to C' = (-1, 4).
  EXPECT_TRUE(ColorNear(picture, 109, 375, kEdgeColors[0]));
  EXPECT_TRUE(ColorNear(picture, 409, 152, kEdgeColors[0]));
  EXPECT_TRUE(ColorNear(picture, 120, 275, kEdgeColors[1]));  // (2.5, 2.5) on B-C
  int triangleOrImages = 0;
  int labelInk = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 500; ++x) {
      triangleOrImages += picture.Pixel(x, y) == kTriangle || picture.Pixel(x, y) == kImages;
      labelInk += picture.Pixel(x, y) == kLabelColor;
    }
  }
  EXPECT_EQ(triangleOrImages, 0);
  EXPECT_GT(labelInk, 6 * 10);  // six letters
}

TEST(TriangleWithViewOptions, TheGridLiesUnderTheAxes) {
  TViewOptions grid;
  grid.Grid = 23;  // a vertical line at every whole x of the default window
  const TDrawn drawn = Draw(TPanelTexts{}, &grid);
  // No grid line or grid image shows on the x axis (row 400), though every one crosses it.
  for (int x = 0; x < 500; ++x) {
    ASSERT_NE(drawn.Picture.Pixel(x, 400), kGridColor) << x;
    ASSERT_NE(drawn.Picture.Pixel(x, 400), kGridImageColor) << x;
  }
  int gridPixels = 0;
  for (int y = 0; y < 500; ++y) gridPixels += drawn.Picture.Pixel(239, y) == kGridColor;
  EXPECT_GT(gridPixels, 100);  // the line at x = 8
}

TEST(TriangleWithViewOptions, TheSameInputsGiveTheSamePictureWhateverTheThreadsDid) {
  // The frame of the exploring benchmark whose curves cost the most to sample.
  TPanelTexts texts;
  texts[TPanelField::EditEq1] = "SIN(P[1])*COS(P[2])+EXP(-(P[1]*P[1]+P[2]*P[2]))/(1+SQR(T))";
  TViewOptions options;
  options.Grid = 20;
  options.Smooth = true;
  options.Labels = true;
  const TDrawn first = Draw(texts, &options);
  const TDrawn second = Draw(texts, &options);
  EXPECT_TRUE(first.Picture == second.Picture);
  EXPECT_EQ(first.CurveNames, second.CurveNames);
  ASSERT_EQ(first.CurvePoints.size(), second.CurvePoints.size());
  for (size_t i = 0; i < first.CurvePoints.size(); ++i) {
    const TCurveRow& a = first.CurvePoints[i];
    const TCurveRow& b = second.CurvePoints[i];
    ASSERT_TRUE(SameBits(a.T, b.T) && SameBits(a.Drawn.x, b.Drawn.x) &&
                SameBits(a.Drawn.y, b.Drawn.y) && a.Connected == b.Connected)
        << "row " << i;
  }
}

TEST(ViewWindow, FitAndEqualWriteTextsThatReadBackAndKeepTheOthers) {
  TPanelTexts texts;
  TViewOptions fit;
  fit.Fit = true;
  // The Draw's formulas, which another thread may be running, are not the fit's to touch.
  Formula1 = "the Draw's";
  ApplyWindowOptions(texts, fit);
  EXPECT_EQ(Formula1, "the Draw's");
  // The default triangle and its image span x -1.1 ... 16 and y -1 ... 6.7.
  EXPECT_EQ(texts[TPanelField::EditX1], "-5");
  EXPECT_EQ(texts[TPanelField::EditX2], "20");
  EXPECT_EQ(texts[TPanelField::EditY1], "-2");
  EXPECT_EQ(texts[TPanelField::EditY2], "8");
  EXPECT_EQ(texts[TPanelField::EditA1], "0");
  fit.Equal = true;
  texts = TPanelTexts{};
  texts[TPanelField::EditY2] = "8 ";  // typed with a blank; equal moves it anyway
  ApplyWindowOptions(texts, fit);
  EXPECT_EQ(texts[TPanelField::EditY1], "-9.5");  // -2 ... 8 widened to the 25 units of -5 ... 20
  EXPECT_EQ(texts[TPanelField::EditY2], "15.5");
}

// A playback fits once: its window holds every frame's triangle and image, so the axes stay still.
TEST(ViewWindow, ThePlaybacksWindowHoldsEveryFrameAndNoMore) {
  TViewOptions fit;
  fit.Fit = true;
  const auto fitted = [&fit](std::optional<double> morph) {
    TPanelTexts texts;
    fit.Morph = morph;
    ApplyWindowOptions(texts, fit);
    return TWindow{
        TextToNumber(texts[TPanelField::EditX1]), TextToNumber(texts[TPanelField::EditX2]),
        TextToNumber(texts[TPanelField::EditY1]), TextToNumber(texts[TPanelField::EditY2])};
  };
  TPanelTexts texts;
  fit.Morph = 0.3;  // where the playback starts from does not matter
  ApplyPlayWindowOptions(texts, fit);
  const TWindow play{
      TextToNumber(texts[TPanelField::EditX1]), TextToNumber(texts[TPanelField::EditX2]),
      TextToNumber(texts[TPanelField::EditY1]), TextToNumber(texts[TPanelField::EditY2])};
  const TPanelTexts initial;
  for (int frame = 0; frame <= 20; ++frame) {
    const double s = frame / 20.0;
    SCOPED_TRACE(s);
    const TViewMap map(SubstitutePoint(initial[TPanelField::EditEq1]),
                       SubstitutePoint(initial[TPanelField::EditEq2]), s);
    for (const TPoint3& point : FitPoints(map, {0, 0}, {4, 1}, {1, 4})) {
      ASSERT_TRUE(point.x > play.XMin && point.x < play.XMax && point.y > play.YMin &&
                  point.y < play.YMax)
          << point.x << ", " << point.y;
    }
  }
  // No larger than the windows of the first and the last frame together.
  const TWindow first = fitted(0.0), last = fitted(1.0);
  EXPECT_NE(first, last);
  EXPECT_EQ(play, (TWindow{std::min(first.XMin, last.XMin), std::max(first.XMax, last.XMax),
                           std::min(first.YMin, last.YMin), std::max(first.YMax, last.YMax)}));
}

TEST(ViewWindow, EqualAxesFollowThePicturesShapeAndFitFillsAnyShape) {
  struct TCase {
    TPictureSize Size;
    bool Equal;
    const char *X1, *X2, *Y1, *Y2;
  };
  // Fitted, the default triangle and its image take x -5 ... 20 and y -2 ... 8.
  const TCase cases[] = {
      {{1000, 500}, false, "-5", "20", "-2", "8"},
      {{500, 500}, true, "-5", "20", "-9.5", "15.5"},
      {{1000, 500}, true, "-5", "20", "-3.25", "9.25"},
      {{500, 1000}, true, "-5", "20", "-22", "28"},
      {{1000, 200}, true, "-17.5", "32.5", "-2", "8"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Size.Width << " x " << c.Size.Height);
    TPanelTexts texts;
    TViewOptions options;
    options.Fit = true;
    options.Equal = c.Equal;
    ApplyWindowOptions(texts, options, c.Size);
    EXPECT_EQ(texts[TPanelField::EditX1], c.X1);
    EXPECT_EQ(texts[TPanelField::EditX2], c.X2);
    EXPECT_EQ(texts[TPanelField::EditY1], c.Y1);
    EXPECT_EQ(texts[TPanelField::EditY2], c.Y2);
  }
}

TEST(ViewWindow, AFitThatFindsNoTidyWindowKeepsTheWindowAndSaysWhy) {
  TPanelTexts texts;
  for (const TPanelField vertex : {TPanelField::EditA1, TPanelField::EditB1, TPanelField::EditC1}) {
    texts[vertex] = "1e20";
  }
  texts[TPanelField::EditEq1] = "P[1]";
  texts[TPanelField::EditEq2] = "P[2]";
  TViewOptions fit;
  fit.Fit = true;
  const std::optional<TReportItem> note = ApplyWindowOptions(texts, fit);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->Text,
            "Fit: no tidy window holds the triangle and its image, which lie too far out for one; "
            "the window is kept as typed");
  EXPECT_EQ(texts[TPanelField::EditX1], "-3");
  EXPECT_EQ(texts[TPanelField::EditX2], "20");
  texts = TPanelTexts{};
  EXPECT_FALSE(ApplyWindowOptions(texts, fit));
}

TEST(ViewWindow, FieldTextsReadBackAsTheSameDouble) {
  std::mt19937_64 generator(7);
  std::uniform_int_distribution<uint64_t> bits;
  for (double value : {0.1, -0.0, 1e-300, 5e-324, 1.7976931348623157e308, 0.6000000000000001}) {
    EXPECT_TRUE(SameBits(TextToNumber(FieldNumberText(value)), value)) << value;
  }
  for (int i = 0; i < 20000; ++i) {
    double value;
    const uint64_t pattern = bits(generator);
    std::memcpy(&value, &pattern, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = FieldNumberText(value);
    ASSERT_TRUE(SameBits(TextToNumber(text), value)) << text;
  }
}

}  // namespace

namespace {

// The readable axes take the classic ones' place: no red, a grey axis through the origin at
// pixel (65, 400), and the numbers kept clear of the vertex labels.
TEST(TriangleWithViewOptions, ReadableAxesReplaceTheClassicOnes) {
  TViewOptions options;
  options.Axes = TAxesStyle::Readable;
  options.Labels = true;
  const TDrawn drawn = Draw(TPanelTexts{}, &options);
  EXPECT_EQ(drawn.Fault, "");
  EXPECT_EQ(CountPixels(drawn.Picture, RGBColor(255, 0, 0)), 0);
  EXPECT_EQ(drawn.Picture.Pixel(300, 400), kReadableAxisColor);
  EXPECT_EQ(drawn.Picture.Pixel(65, 100), kReadableAxisColor);
  // The classic Draw is untouched by the option's existence.
  const TDrawn classic = Draw(TPanelTexts{}, nullptr);
  EXPECT_GT(CountPixels(classic.Picture, RGBColor(255, 0, 0)), 500);
}

}  // namespace
