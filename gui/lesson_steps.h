// Undo and redo of the panel's lesson: each step is the lesson before and after a change.
#pragma once

#include <QElapsedTimer>
#include <QUndoStack>
#include <functional>

#include "app/lesson.h"

// What made a step. Consecutive zoom, morph, grid and parameter steps that come within kMergeMs of
// each other make one step (a turn of the wheel, a slider's drag, a playback), parameter steps only
// while they change the same parameters; every other step stands alone.
enum class TStepKind {
  Typing,
  Drag,
  Pan,
  Zoom,
  Window,
  Morph,
  Grid,
  View,
  Example,
  Lesson,
  Parameter
};

// The lessons the panel has shown, as an undo stack. The lesson recorded last is what the panel
// showed after the last step; a change since then becomes a step when Record is called.
class TLessonSteps {
 public:
  static constexpr qint64 kMergeMs = 500;

  // current reads the panel's lesson; show puts a lesson into the panel and draws it.
  TLessonSteps(std::function<TLesson()> current, std::function<void(const TLesson&)> show);

  // Records the panel's lesson as one step of kind, unless it is the lesson recorded last.
  void Record(TStepKind kind);
  // The Draw of asked changed the panel's lesson into shown by itself (a fitted window): when
  // asked is the lesson recorded last, shown takes its place, in the last step too.
  void Absorb(const TLesson& asked, const TLesson& shown);
  const TLesson& Recorded() const { return Recorded_; }
  QUndoStack& Stack() { return Stack_; }

 private:
  class TStep;

  std::function<TLesson()> Current_;
  std::function<void(const TLesson&)> Show_;
  TLesson Recorded_;
  QElapsedTimer Clock_;
  QUndoStack Stack_;
};
