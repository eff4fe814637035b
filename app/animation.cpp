// The frames of an animation and their GIF file.
#include "app/animation.h"

#include <cassert>

#include "app/draw_run.h"
#include "canvas/gif_writer.h"
#include "fp/float_fault.h"

std::vector<TViewOptions> MorphFrames(const TViewOptions& view, int count) {
  assert(count >= kFewestFrames && count <= kMostFrames);
  std::vector<TViewOptions> frames(static_cast<size_t>(count), view);
  for (int k = 0; k < count; ++k) {
    // k / (count - 1) as one division, so that the last frame is exactly 1.
    frames[static_cast<size_t>(k)].Morph = count == 1 ? 1.0 : static_cast<double>(k) / (count - 1);
  }
  return frames;
}

bool WriteAnimation(const std::string& path, std::span<const TViewOptions> frames,
                    const TFrameDraw& draw, std::string& error) {
  return WriteGif(
      path, static_cast<int>(frames.size()),
      [&](int k) -> const TBitmap& { return draw(k, frames[static_cast<size_t>(k)]); }, error);
}

bool WriteShownAnimation(const TDraw2D& shown, const TPanelTexts& texts,
                         std::span<const TViewOptions> frames, TDrawControl* control,
                         const std::function<void(int done)>& drawn, std::string& fault,
                         const std::string& path, std::string& error) {
  TDraw2D draw2d;
  draw2d.CopyPictureAndState(shown);
  fault.clear();
  const TFrameDraw draw = [&](int k, const TViewOptions& view) -> const TBitmap& {
    TDrawReport report;
    try {
      Triangle(draw2d, texts, report, {.View = view, .Control = control});
    } catch (const TFloatFault& caught) {
      if (fault.empty()) fault = caught.what();
    }
    if (drawn) drawn(k + 1);
    return draw2d.Picture();
  };
  return WriteAnimation(path, frames, draw, error);
}
