// Running a Draw off the interface thread and handing its result back.
#include "gui/draw_worker.h"

#include <chrono>
#include <new>
#include <utility>

#include "app/draw_run.h"
#include "fp/cancel.h"
#include "fp/float_fault.h"

namespace {

// How often the interface thread looks at the run: the longest a finished run waits to be shown.
constexpr std::chrono::milliseconds kPollInterval(10);
// A run shorter than this shows no progress, so that a quick Draw does not flicker.
constexpr qint64 kProgressAfterMs = 200;

bool SameStep(const TDrawStep& a, const TDrawStep& b) {
  return a.Phase == b.Phase && a.Edge == b.Edge && a.Percent == b.Percent;
}

}  // namespace

TDrawWorker::TDrawWorker(TFinished finished, TProgress progress, TStart start)
    : Finished_(std::move(finished)), Progress_(std::move(progress)), Start_(std::move(start)) {
  PollTimer_.setInterval(kPollInterval);
  QObject::connect(&PollTimer_, &QTimer::timeout, [this] { Poll(); });
}

TDrawWorker::~TDrawWorker() {
  Stop();
}

void TDrawWorker::Start(const TPanelTexts& texts, const TDraw2D& shown, const TViewOptions& view,
                        TPictureSize size, double scale, const TParameters& parameters) {
  Stop();
  Control_ = std::make_unique<TDrawControl>();
  Result_ = std::make_unique<TDrawResult>();
  Result_->Draw2D = std::make_unique<TDraw2D>();
  Result_->Draw2D->CopyPictureAndState(shown);
  if (TPictureSize{shown.ImageWidth(), shown.ImageHeight()} != size) {
    Result_->Draw2D->SetPicture(size.Width, size.Height);
  }
  Done_.store(false);
  ShowingProgress_ = false;
  Thread_ = std::thread(
      [this, texts, view, scale, parameters, control = Control_.get(), result = Result_.get()] {
        try {
          Triangle(*result->Draw2D, texts, result->Report,
                   {.View = view, .Control = control, .Scale = scale, .Parameters = parameters});
        } catch (const TFloatFault& fault) {
          result->Fault = fault.what();
        } catch (const TDrawCancelled&) {
          result->Cancelled = true;
        } catch (const std::bad_alloc&) {
          // Only this Draw ends; what it held is given back as the stack unwinds.
          result->OutOfMemory = true;
        }
        Done_.store(true, std::memory_order_release);
      });
  Started_.start();
  PollTimer_.start();
}

void TDrawWorker::Redraw() {
  if (Running()) {
    RedrawPending_ = true;
  } else {
    Start_();
  }
}

void TDrawWorker::Cancel() {
  if (Control_) Control_->Cancel();
}

void TDrawWorker::Poll() {
  if (!Thread_.joinable()) {
    PollTimer_.stop();
    return;
  }
  if (!Done_.load(std::memory_order_acquire)) {
    const TDrawStep step = Control_->Step();
    if (Started_.elapsed() >= kProgressAfterMs && (!ShowingProgress_ || !SameStep(step, Shown_))) {
      ShowingProgress_ = true;
      Shown_ = step;
      Progress_(step);
    }
    return;
  }
  Thread_.join();
  PollTimer_.stop();
  Control_.reset();
  // Taken out before the hand-over, which may open a modal box whose event loop starts the next
  // run.
  const std::unique_ptr<TDrawResult> result = std::move(Result_);
  // A change that came during the run is drawn next, unless the run failed or was cancelled.
  const bool again = std::exchange(RedrawPending_, false) && result->Fault.empty() &&
                     !result->Cancelled && !result->OutOfMemory;
  Finished_(*result);
  if (again) Start_();
}

void TDrawWorker::Stop() {
  if (Thread_.joinable()) {
    Control_->Cancel();
    Thread_.join();
  }
  PollTimer_.stop();
  Control_.reset();
  Result_.reset();
}
