// The control panel's "Export animation…": the morph of the picture shown, or a parameter's run,
// as an animated GIF, drawn on a thread of its own behind a modal progress box.
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <atomic>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "app/animation.h"
#include "app/draw_control.h"
#include "app/format_number.h"
#include "app/picture_file.h"
#include "app/view_window.h"
#include "fp/cancel.h"
#include "gui/control_panel.h"
#include "gui/draw2d_window.h"
#include "gui/parameter_rows.h"
#include "gui/view_section.h"

namespace {

// How often the progress box looks at the frames drawn.
constexpr int kPollIntervalMs = 10;

}  // namespace

void TControl_Panel::ExportAnimation(std::optional<size_t> parameter) {
  QString question = tr("Frames of the morph from 0 to 1:");
  if (parameter) {
    const std::string_view name = kParameters[*parameter].Name;
    const TParameterRange range = Parameters->Ranges()[*parameter];
    question = tr("Frames of %1 from %2 to %3:")
                   .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                        QString::fromStdString(FormatNumber(range.Min)),
                        QString::fromStdString(FormatNumber(range.Max)));
  }
  bool accepted = false;
  const int frames = QInputDialog::getInt(this, tr("Export animation"), question, kInitialFrames,
                                          kFewestFrames, kMostFrames, 1, &accepted);
  if (!accepted) return;
  QFileDialog dialog(this, tr("Export animation"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(tr("GIF animations (*.gif)"));
  dialog.setDefaultSuffix(QStringLiteral("gif"));
  dialog.selectFile(QStringLiteral("nltransform.gif"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  ExportAnimationTo(dialog.selectedFiles().constFirst(), frames, parameter);
}

bool TControl_Panel::ExportAnimationTo(const QString& path, int frames,
                                       std::optional<size_t> parameter) {
  const QString title = tr("Export animation");
  const auto refuse = [&](const QString& why) {
    QMessageBox::critical(this, title, why);
    return false;
  };
  if (!Shown_) return refuse(tr("Nothing has been drawn yet."));
  // While a run goes, its thread has the formula engine to itself.
  if (Drawing()) return refuse(tr("A Draw is under way; export the animation once it is shown."));
  const std::string name = QFile::encodeName(path).toStdString();
  if (PictureFormatOfName(name) != TPictureFormat::Gif) {
    return refuse(tr("The file's name must end in .gif: %1").arg(path));
  }
  if (frames < kFewestFrames || frames > kMostFrames) {
    return refuse(tr("An animation has from %1 to %2 frames.").arg(kFewestFrames).arg(kMostFrames));
  }
  // A playback would start Draws beside the frames'.
  View->Stop();
  Parameters->Stop();
  TPanelTexts texts = Shown_->Texts;
  std::vector<TFrame> views;
  if (parameter) {
    const TParameterRange range = Parameters->Ranges()[*parameter];
    views =
        ParameterFrames(Shown_->View, Shown_->Parameters, *parameter, range.Min, range.Max, frames);
    ApplyFramesWindowOptions(texts, Shown_->View, views, PlotWindow_->PictureSize());
  } else {
    views = MorphFrames(Shown_->View, frames, Shown_->Parameters);
    ApplyPlayWindowOptions(texts, Shown_->View, PlotWindow_->PictureSize(), Shown_->Parameters);
  }

  // Modal from the start, so that nothing starts a Draw while the frames' thread has the formula
  // engine; the windows still repaint.
  QProgressDialog progress(tr("Drawing the frames\u2026"), tr("Cancel"), 0, frames, this);
  progress.setWindowTitle(title);
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(0);
  progress.setAutoReset(false);
  progress.setValue(0);

  TDrawControl control;
  std::atomic<int> done{0};
  std::atomic<bool> finished{false};
  bool written = false;
  bool cancelled = false;
  bool outOfMemory = false;
  std::string error;
  std::string fault;
  std::thread thread([&] {
    try {
      written = WriteShownAnimation(
          PlotWindow_->State(), texts, views, &control,
          [&done](int count) { done.store(count, std::memory_order_relaxed); }, fault, name, error);
    } catch (const TDrawCancelled&) {
      cancelled = true;
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
    finished.store(true, std::memory_order_release);
  });
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(kPollIntervalMs);
  connect(&poll, &QTimer::timeout, &loop, [&] {
    if (finished.load(std::memory_order_acquire)) return loop.quit();
    // The Cancel button, Escape and closing the box all end here.
    if (progress.wasCanceled()) return control.Cancel();
    progress.setValue(done.load(std::memory_order_relaxed));
  });
  // A box that goes away without its cancel (Escape where its shortcut does not reach) would
  // leave the frames running behind windows that answer again.
  connect(&progress, &QDialog::rejected, &loop, [&control] { control.Cancel(); });
  poll.start();
  loop.exec();
  // The loop also ends when the program is asked to end; the frames stop within 0.1 s.
  if (!finished.load(std::memory_order_acquire)) control.Cancel();
  thread.join();
  progress.close();

  if (cancelled) return false;
  if (outOfMemory) return refuse(tr("There was not enough memory to export the animation."));
  if (!written) return refuse(QString::fromStdString(error));
  if (!fault.empty()) {
    QMessageBox::warning(
        this, title,
        tr("The animation was written, but a floating-point fault ended the Draw of at least one "
           "frame early: %1")
            .arg(QString::fromStdString(fault)));
  }
  return true;
}
