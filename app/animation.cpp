// The frames of an animation and their GIF file.
#include "app/animation.h"

#include <cassert>
#include <cmath>

#include "app/draw_run.h"
#include "canvas/gif_writer.h"
#include "fp/float_fault.h"

std::vector<TFrame> MorphFrames(const TViewOptions& view, int count,
                                const TParameters& parameters) {
  return ParameterFrames(view, parameters, kParameters.size(), 0, 1, count);
}

std::vector<TFrame> ParameterFrames(const TViewOptions& view, const TParameters& parameters,
                                    size_t index, double from, double to, int count) {
  assert(count >= kFewestFrames && count <= kMostFrames);
  std::vector<TFrame> frames(static_cast<size_t>(count), TFrame{view, parameters});
  // Ends so far apart that to - from leaves the double range (-1e308 to 1e308) take their shares
  // apart, so that no frame is infinite.
  const bool wide = !std::isfinite(to - from);
  for (int k = 0; k < count; ++k) {
    // The step k (to - from) / (count - 1) as one division, so that the last frame is exactly to.
    const double share = static_cast<double>(k) / static_cast<double>(count - 1);
    const double value =
        count == 1 || k == count - 1
            ? to
            : (wide ? from * (1 - share) + to * share
                    : from + static_cast<double>(k) * (to - from) / static_cast<double>(count - 1));
    TFrame& frame = frames[static_cast<size_t>(k)];
    // Past the last parameter's row is the morph's amount.
    if (index < kParameters.size()) {
      frame.Parameters.Values[index] = value;
    } else {
      frame.View.Morph = value;
    }
  }
  return frames;
}

bool WriteAnimation(const std::string& path, std::span<const TFrame> frames, const TFrameDraw& draw,
                    std::string& error) {
  return WriteGif(
      path, static_cast<int>(frames.size()),
      [&](int k) -> const TBitmap& { return draw(k, frames[static_cast<size_t>(k)]); }, error);
}

bool WriteShownAnimation(const TDraw2D& shown, const TPanelTexts& texts,
                         std::span<const TFrame> frames, TDrawControl* control,
                         const std::function<void(int done)>& drawn, std::string& fault,
                         const std::string& path, std::string& error) {
  TDraw2D draw2d;
  draw2d.CopyPictureAndState(shown);
  fault.clear();
  const TFrameDraw draw = [&](int k, const TFrame& frame) -> const TBitmap& {
    TDrawReport report;
    try {
      Triangle(draw2d, texts, report,
               {.View = frame.View, .Control = control, .Parameters = frame.Parameters});
    } catch (const TFloatFault& caught) {
      if (fault.empty()) fault = caught.what();
    }
    if (drawn) drawn(k + 1);
    return draw2d.Picture();
  };
  return WriteAnimation(path, frames, draw, error);
}
