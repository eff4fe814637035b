// The path every input of the Draw fuzzer takes, with the contracts of the run that it checks.
#include "fuzz/draw_input.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/panel_texts.h"
#include "app/parameters.h"
#include "app/view_window.h"
#include "canvas/bitmap.h"
#include "fp/float_fault.h"
#include "plot/draw2d.h"
#include "view/view_options.h"

namespace {

void Require(bool holds, const char* contract) {
  if (holds) return;
  std::fprintf(stderr, "the Draw broke its contract: %s\n", contract);
  std::abort();
}

// The input's first line, and the rest.
std::string_view TakeLine(std::string_view& bytes) {
  const size_t end = bytes.find('\n');
  const std::string_view line = bytes.substr(0, end);
  bytes = end == bytes.npos ? std::string_view() : bytes.substr(end + 1);
  return line;
}

// The input's lines are the texts in the order of the panel's fields.
TPanelTexts SplitIntoTexts(std::string_view bytes) {
  TPanelTexts texts;
  for (size_t line = 0; line < texts.Texts.size() && !bytes.empty(); ++line) {
    const bool last = line + 1 == texts.Texts.size();
    texts.Texts[line] = std::string(last ? std::exchange(bytes, {}) : TakeLine(bytes));
  }
  return texts;
}

// The fuzzer learns nothing from the pixel loop's comparisons, and tracing them would take a third
// of its time.
#if defined(__clang__)
#define NLT_NOT_TRACED __attribute__((no_sanitize("coverage")))
#else
#define NLT_NOT_TRACED
#endif

// The picture holds the white of the cleared picture and the colours of the three phases only:
// every drawing, text included, is in one colour on the white brush.
NLT_NOT_TRACED void CheckPicture(const TBitmap& picture) {
  Require(picture.Width() == 500 && picture.Height() == 500, "the picture keeps its size");
  constexpr uint8_t kAllowed[][3] = {{255, 255, 255}, {255, 0, 0}, {0, 160, 160}, {160, 0, 160}};
  const std::vector<uint8_t>& bytes = picture.Bytes();
  for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
    bool known = false;
    for (const auto& color : kAllowed) {
      known =
          known || (bytes[i] == color[0] && bytes[i + 1] == color[1] && bytes[i + 2] == color[2]);
    }
    Require(known, "every pixel is white or one of the three phases' colours");
  }
}

}  // namespace

void ReplayDrawInput(std::string_view bytes) {
  const TPanelTexts texts = SplitIntoTexts(bytes);
  // One plot window for all inputs, as the program has: a new picture and font for each input
  // would take most of the fuzzer's time. Its state starts at zero every time, as at start-up.
  static TDraw2D draw2d;
  static_cast<TPlotState&>(draw2d) = TPlotState{};
  draw2d.SetPicture(500, 500);
  draw2d.ClearPicture(255, 255, 255);
  TDrawReport report;
  int points = 0;
  bool finished = false;
  try {
    Triangle(draw2d, texts, report, {.Samples = [&points](const TSample&) { ++points; }});
    finished = true;
  } catch (const TFloatFault&) {
    // A legal end: the picture and the report keep what was done before it.
  }
  if (finished) Require(points == 600, "a finished Draw maps 200 points on each edge");
  for (const TReportItem& item : report.Items) {
    Require(!item.Text.empty(), "every report line says something");
  }
  CheckPicture(draw2d.Picture());
}

namespace {

// The view options, picture shape and parameter that the letters of line turn on.
struct TViewInput {
  TViewOptions View;
  bool Complex = false;
  TPictureSize Size{500, 500};
  TParameters Parameters;
};

TViewInput ReadViewLetters(std::string_view line) {
  TViewInput input;
  for (const char letter : line) {
    switch (letter) {
      case 'f': input.View.Fill = true; break;
      case 's': input.View.Smooth = true; break;
      case 'l': input.View.Labels = true; break;
      case 'g': input.View.Grid = input.View.Grid % 20 + 4; break;
      case 'm': input.View.Morph = input.View.Morph.value_or(0) + 0.25; break;
      case 'F': input.View.Fit = true; break;
      case 'e': input.View.Equal = true; break;
      case 'r': input.View.Axes = TAxesStyle::Readable; break;
      case 'c': input.Complex = true; break;
      case 'w': input.Size = {320, 120}; break;
      case 't': input.Size = {90, 260}; break;
      case 'R': input.Parameters.Set("R", 2.5); break;
      default: break;
    }
  }
  return input;
}

}  // namespace

void ReplayViewInput(std::string_view bytes) {
  const TViewInput input = ReadViewLetters(TakeLine(bytes));
  const std::string complexFormula(TakeLine(bytes));
  TPanelTexts texts = SplitIntoTexts(bytes);
  texts.ComplexMode = input.Complex;
  texts.ComplexFormula = complexFormula;
  for (const TReportItem& item : DiagnoseFormulas(texts, input.Parameters)) {
    Require(!item.Text.empty(), "every line of the diagnosis says something");
  }
  ApplyWindowOptions(texts, input.View, input.Size, input.Parameters);
  TDraw2D draw2d;
  draw2d.SetPicture(input.Size.Width, input.Size.Height);
  draw2d.ClearPicture(255, 255, 255);
  TDrawReport report;
  try {
    Triangle(draw2d, texts, report, {.View = input.View, .Parameters = input.Parameters});
  } catch (const TFloatFault&) {
    // A legal end, as in the classic Draw.
  }
  for (const TReportItem& item : report.Items) {
    Require(!item.Text.empty(), "every report line says something");
  }
  Require(draw2d.Picture().Width() == input.Size.Width &&
              draw2d.Picture().Height() == input.Size.Height,
          "the picture keeps its size");
}
