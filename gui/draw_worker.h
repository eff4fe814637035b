// The panel's Draw on a thread of its own, so that the windows keep repainting and answering.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/draw_control.h"
#include "app/draw_report.h"
#include "app/panel_texts.h"
#include "app/parameters.h"
#include "plot/draw2d.h"
#include "plot/picture_scale.h"
#include "view/view_options.h"

// What one Draw left: its headless plot window with the picture and plot state, its report and
// how it ended.
struct TDrawResult {
  std::unique_ptr<TDraw2D> Draw2D;
  TDrawReport Report;
  std::string Fault;  // the floating-point fault's text; empty when no fault ended the run
  bool Cancelled = false;
  bool OutOfMemory = false;  // an allocation failed and ended the run
};

// Runs one Draw at a time on a thread of its own, with its own copy of the texts and its own
// headless plot window; while it runs, only that thread touches the formula globals. The
// interface thread's event loop polls the run: it hands a run that ended, finished or not, to
// finished, and from 0.2 s on passes each new step of a run under way to progress. Every
// operation belongs to the interface thread.
class TDrawWorker {
 public:
  using TFinished = std::function<void(TDrawResult&)>;
  using TProgress = std::function<void(const TDrawStep&)>;
  using TStart = std::function<void()>;

  // start begins a Draw (through Start) for Redraw.
  TDrawWorker(TFinished finished, TProgress progress, TStart start);
  // Cancels a run under way and waits for its thread, which takes well under 0.1 s.
  ~TDrawWorker();
  TDrawWorker(const TDrawWorker&) = delete;
  TDrawWorker& operator=(const TDrawWorker&) = delete;

  // Starts a Draw of texts with the view options view and the parameters' values parameters on
  // a copy of shown's picture and plot state, the picture sized to size, with lines and texts at
  // scale. A run under way is cancelled and waited for first, and its result dropped.
  void Start(const TPanelTexts& texts, const TDraw2D& shown, const TViewOptions& view = {},
             TPictureSize size = {}, double scale = 1, const TParameters& parameters = {});
  // Asks the run under way to stop; it ends within 0.1 s and is handed over like any other.
  // Does nothing when no run is going.
  void Cancel();
  // Starts a Draw at once, or, while a run is going, once it has ended neither failed nor
  // cancelled: for changes that come faster than Draws (a drag, a playback), so that every
  // picture shown is whole and the last change is always drawn.
  void Redraw();
  // Whether a run has started and not yet been handed over.
  bool Running() const { return Thread_.joinable(); }

 private:
  void Poll();
  // Cancels the run under way, waits for its thread and drops its result.
  void Stop();

  TFinished Finished_;
  TProgress Progress_;
  TStart Start_;
  bool RedrawPending_ = false;  // a Redraw came while a run went
  QTimer PollTimer_;
  QElapsedTimer Started_;
  TDrawStep Shown_;  // the step last passed to progress
  bool ShowingProgress_ = false;
  // Owned by the interface thread; the run's thread writes Result_ until it sets Done_, and the
  // interface thread reads it only after joining.
  std::unique_ptr<TDrawControl> Control_;
  std::unique_ptr<TDrawResult> Result_;
  std::atomic<bool> Done_{false};
  std::thread Thread_;
};
