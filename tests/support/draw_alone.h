// One Draw without the windows, for what the windows must show.
#pragma once

#include "app/draw_report.h"
#include "app/draw_run.h"
#include "canvas/bitmap.h"
#include "tests/support/white_draw2d.h"

// What one Draw leaves: its picture and its report.
struct TDrawnAlone {
  TBitmap Picture;
  TDrawReport Report;
};

// One Draw of texts with view on a TWhiteDraw2D. A fault propagates.
inline TDrawnAlone DrawAlone(const TPanelTexts& texts, const TViewOptions& view = {}) {
  TWhiteDraw2D draw2d;
  TDrawReport report;
  Triangle(draw2d, texts, report, {.View = view});
  return {draw2d.Picture(), report};
}
