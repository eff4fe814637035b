// Animations: a list of frames, each a Draw with its own view options and parameters, written as
// one GIF.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/draw_control.h"
#include "app/draw_report.h"
#include "app/panel_texts.h"
#include "app/parameters.h"
#include "canvas/bitmap.h"
#include "plot/draw2d.h"
#include "view/view_options.h"

// How many frames an animation may have, both ends included.
inline constexpr int kFewestFrames = 1;
inline constexpr int kMostFrames = 500;
// The frames the windows offer first.
inline constexpr int kInitialFrames = 30;

// What one frame's Draw is given.
struct TFrame {
  TViewOptions View;
  TParameters Parameters;
  bool operator==(const TFrame& other) const = default;
};

// The frames of the morph from amount 0 to 1: count copies of view and parameters with frame k
// at amount k / (count - 1); a single frame is amount 1. count must lie within the bounds above.
std::vector<TFrame> MorphFrames(const TViewOptions& view, int count,
                                const TParameters& parameters = {});

// The frames of the parameter of row index from from to to: count copies of view and parameters
// with frame k giving it from + k (to - from) / (count - 1), the last exactly to; a single frame
// is to. count must lie within the bounds above.
std::vector<TFrame> ParameterFrames(const TViewOptions& view, const TParameters& parameters,
                                    size_t index, double from, double to, int count);

// Draws frame k and returns its picture, which stays as it is until the next call; a Draw that
// cannot go on throws.
using TFrameDraw = std::function<const TBitmap&(int k, const TFrame& frame)>;

// Writes an animated GIF of one frame per entry of frames to path, each drawn by draw when the
// file is ready for it (see WriteGif: a run of 2 s that loops, the file replaced only once
// complete). Returns false with a message for the user in error when it cannot write; an
// exception from draw propagates and leaves no file.
bool WriteAnimation(const std::string& path, std::span<const TFrame> frames, const TFrameDraw& draw,
                    std::string& error);

// The animation of the picture on shown, as the windows export it: frame k is a Draw of texts
// with the view options and parameters of frames[k] on a copy of shown's picture and plot state,
// watched by control (a cancel ends the writing with TDrawCancelled and leaves no file). A fault
// ends only its frame's Draw, whose picture goes into the file as far as it was drawn; fault is
// given the first fault's text, and is left empty when none came. drawn is told how many frames are
// done after each. Returns WriteAnimation's outcome.
bool WriteShownAnimation(const TDraw2D& shown, const TPanelTexts& texts,
                         std::span<const TFrame> frames, TDrawControl* control,
                         const std::function<void(int done)>& drawn, std::string& fault,
                         const std::string& path, std::string& error);
