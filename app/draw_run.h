// The Draw: the panel's inputs into a picture of the axes, the triangle and its edges' images.
#pragma once

#include <functional>

#include "app/draw_control.h"
#include "app/draw_report.h"
#include "app/panel_texts.h"
#include "app/parameters.h"
#include "plot/draw2d.h"
#include "plot/point3.h"
#include "view/view_options.h"
#include "view/view_picture.h"

// One sampled point of an edge: edge 1 (A to B), 2 (B to C) or 3 (A to C), its index from 0,
// the parameter T at which it was sampled, the point and its image.
struct TSample {
  int Edge = 0;
  int Index = 0;
  double T = 0.0;
  TPoint3 Point;
  TPoint3 Image;
};

using TSampleObserver = std::function<void(const TSample&)>;

// What a Draw may be given besides its texts, all optional: written {.View = view}.
struct TDrawHooks {
  // Handed each sampled point in the run's order as soon as it is mapped.
  TSampleObserver Samples = {};
  // The view options. With every one off the Draw is the classic one, pixel for pixel.
  // Otherwise the grid comes first (under the axes), then the fill, the axes, the triangle, the
  // images (the smooth curves, or the Draw's samples morphed, in the edges' own colours with
  // labels) and the labels last; fit and equal are not applied here (see ApplyWindowOptions).
  TViewOptions View = {};
  // Sees every point of the curves the view options draw; Samples still sees the Draw's own.
  TCurveObserver Curves = {};
  // For a watching thread: the run publishes its step to Control as it goes, and ends with
  // TDrawCancelled once Control is cancelled, at the next point of an edge or within a few
  // thousand steps of a power or of an axis's ticks.
  TDrawControl* Control = nullptr;
  // The scale of lines and texts (see ScaledPixels), a property of the picture rather than of
  // the inputs: pen widths, font heights and the texts' offsets of everything the Draw paints are
  // multiplied by it. At 1 the picture is the classic one, bit for bit.
  double Scale = 1;
  // The values of the parameters R, S, Z, K and N that are given; the others read 0.
  TParameters Parameters = {};
};

// Runs one Draw on draw2d from texts: reads the panel, shows the window, clears the picture,
// sets the line scale and the mapping, draws the red axes (pen 1, font 10) and the triangle in
// 0, 160, 160 (pen 2; pens and fonts at hooks.Scale),
// compiles both formulas and traces each edge's image as a polyline of 200 points in 160, 0, 160,
// then tells the window that the picture changed. report is emptied first and then lists the
// ill-formed number fields, each formula's compile message and its evaluation messages.
// A TFloatFault ends the run where it happens and propagates; the picture, the plot state and
// report keep what was done and found before it, and report gains a last item with the fault's
// cause. A cancelled run keeps, like a fault, what it drew and found, and its report ends with a
// line that says where it stopped.
void Triangle(TDraw2D& draw2d, const TPanelTexts& texts, TDrawReport& report,
              const TDrawHooks& hooks = {});
