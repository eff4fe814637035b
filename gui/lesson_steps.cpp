// Undo and redo of the panel's lesson through QUndoStack.
#include "gui/lesson_steps.h"

#include <QUndoCommand>
#include <cstdint>
#include <utility>

namespace {

// The parameters whose value or range differ between two lessons, a bit each.
uint32_t ChangedParameters(const TLesson& before, const TLesson& after) {
  uint32_t changed = 0;
  for (size_t i = 0; i < kParameters.size(); ++i) {
    if (before.Parameters.Values[i] != after.Parameters.Values[i] ||
        before.Ranges[i] != after.Ranges[i]) {
      changed |= uint32_t{1} << i;
    }
  }
  return changed;
}

}  // namespace

class TLessonSteps::TStep final : public QUndoCommand {
 public:
  TStep(TLessonSteps& steps, TStepKind kind, TLesson before, TLesson after)
      : Steps_(steps),
        Kind_(kind),
        At_(steps.Clock_.elapsed()),
        Before_(std::move(before)),
        After_(std::move(after)) {}

  int id() const override {
    switch (Kind_) {
      case TStepKind::Zoom:
      case TStepKind::Morph:
      case TStepKind::Grid:
      case TStepKind::Parameter: return static_cast<int>(Kind_);
      default: return -1;
    }
  }

  bool mergeWith(const QUndoCommand* other) override {
    const auto& next = static_cast<const TStep&>(*other);
    if (next.At_ - At_ > kMergeMs) return false;
    // Two rows moved one after the other are two steps, however quickly.
    if (Kind_ == TStepKind::Parameter &&
        ChangedParameters(Before_, After_) != ChangedParameters(next.Before_, next.After_)) {
      return false;
    }
    After_ = next.After_;
    At_ = next.At_;
    setObsolete(Before_ == After_);
    return true;
  }

  void undo() override { Show(Before_); }
  void redo() override {
    // Pushed when the panel already shows its lesson.
    if (std::exchange(Pushed_, false)) return;
    Show(After_);
  }

  TLesson& After() { return After_; }

 private:
  void Show(const TLesson& lesson) {
    Steps_.Recorded_ = lesson;
    Steps_.Show_(lesson);
  }

  TLessonSteps& Steps_;
  TStepKind Kind_;
  qint64 At_;  // when the step, or the last one merged into it, was recorded
  TLesson Before_;
  TLesson After_;
  bool Pushed_ = true;
};

TLessonSteps::TLessonSteps(std::function<TLesson()> current,
                           std::function<void(const TLesson&)> show)
    : Current_(std::move(current)), Show_(std::move(show)), Recorded_(Current_()) {
  Clock_.start();
}

void TLessonSteps::Record(TStepKind kind) {
  TLesson now = Current_();
  if (now == Recorded_) return;
  TLesson before = std::exchange(Recorded_, now);
  Stack_.push(new TStep(*this, kind, std::move(before), std::move(now)));
}

void TLessonSteps::Absorb(const TLesson& asked, const TLesson& shown) {
  if (!(Recorded_ == asked)) return;
  Recorded_ = shown;
  if (Stack_.index() == 0) return;
  // The command's own type: every command on the stack is a TStep.
  auto* last = static_cast<TStep*>(const_cast<QUndoCommand*>(Stack_.command(Stack_.index() - 1)));
  if (last->After() == asked) last->After() = shown;
}
