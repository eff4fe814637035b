// Watching and stopping a Draw that runs on another thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "formula/translatable.h"
#include "fp/cancel.h"

// The parts of a Draw, in the order it runs them; reading takes in setting the scale. With the
// view options, the images of the grid and the smooth images are traced before the axes, as one
// batch whose grid lines come first.
enum class TDrawPhase : uint8_t {
  Reading,
  Grid,
  SmoothImages,
  Fill,
  AxisX,
  AxisY,
  Triangle,
  Formulas,
  Edges
};

// Where a Draw is: its phase and, while it traces the edges, the edge (1 to 3) and how far along
// it the parameter T is, in whole percent; while it traces the grid or the smooth images, how
// many of the batch's curves are done, in whole percent. Four bytes, aligned as such, so that
// one atomic instruction stores or loads it whole.
struct alignas(4) TDrawStep {
  TDrawPhase Phase = TDrawPhase::Reading;
  uint8_t Edge = 0;
  uint16_t Percent = 0;
};

// The step in words: "drawing the axes", "tracing the grid", "tracing edge 2 of 3".
TTranslatable StepWording(const TDrawStep& step);
// The step as the progress line of a Draw under way: "Draw: drawing the axes",
// "Draw: tracing the grid, 40%", "Draw: tracing edge 2 of 3, 35%".
TTranslatable ProgressWording(const TDrawStep& step);
std::string ProgressText(const TDrawStep& step);

// Shared by a running Draw and the thread that watches it: the run publishes its step, the
// watcher reads it and may cancel. Either side may call any operation at any time.
class TDrawControl {
 public:
  // Asks the run to stop; it ends with TDrawCancelled at its next check.
  void Cancel() noexcept { Token_.Cancel(); }
  bool Cancelled() const noexcept { return Token_.Cancelled(); }
  const TCancelToken& Token() const noexcept { return Token_; }

  TDrawStep Step() const noexcept { return Step_.load(std::memory_order_relaxed); }
  void Publish(TDrawStep step) noexcept { Step_.store(step, std::memory_order_relaxed); }

 private:
  TCancelToken Token_;
  std::atomic<TDrawStep> Step_{TDrawStep{}};
  static_assert(std::atomic<TDrawStep>::is_always_lock_free);
};
