// The panel's View section: the view options as controls, remembered from one session to the next.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QTimer>
#include <functional>
#include <string_view>
#include <vector>

#include "view/view_options.h"

class QAction;
class QCheckBox;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

// One check box per row of kViewOptionRows, a spin box for the grid's N and a slider for the
// morph's amount with a Play button, and beside it the arrow of Play's menu, which holds "Export
// animation…"; a two-word option (the axes) is a check box for its second word. The options are
// read from QSettings when the section is made and written there on every change; the morph's
// amount is not kept, and starts at 1 in each session.
// How often a playback (the morph's or a parameter's) draws: about every frame.
inline constexpr int kPlayIntervalMs = 16;

class TViewSection final : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(TViewSection)

 public:
  // The section's height in the panel; it spans the panel's width less the margins.
  static constexpr int kHeight = 96;

  // Places the section at (left, top) of panel, width wide.
  TViewSection(QWidget* panel, int left, int top, int width);

  // The options as the controls show them.
  TViewOptions Options() const;
  // Shows options in the controls and remembers them; Changed is not called.
  void SetOptions(const TViewOptions& options);

  // Runs the morph's amount from 0 to 1 in kPlaySeconds, calling Changed at each step; a second
  // Play stops it.
  void Play();
  bool Playing() const { return Timer_.isActive(); }
  // Ends a playback where it is.
  void Stop();
  // The step of a playback elapsed seconds after it started: the amount is set to their share of
  // kPlaySeconds, and the playback ends once it reaches 1.
  void PlayStep(double elapsed);

  // The control of the option named name ("labels", "grid"): its check box.
  QCheckBox* Check(std::string_view name) const;
  QSpinBox* GridCount = nullptr;
  QSlider* MorphSlider = nullptr;
  QPushButton* PlayButton = nullptr;
  QToolButton* PlayMenuButton = nullptr;
  // "Export animation…" in Play's menu; the panel connects it.
  QAction* ExportAnimationAction = nullptr;

  // The arrow beside a Play button, child of parent, whose menu holds "Export animation…",
  // set in exportAnimation.
  static QToolButton* MakePlayMenu(QWidget* parent, QAction*& exportAnimation);

  // Called after every change the user makes, so that the panel draws again.
  std::function<void()> Changed;

  static constexpr double kPlaySeconds = 2;

 private:
  // Reads the controls into the options, remembers them and calls Changed.
  void UserChanged();
  void Remember() const;

  std::vector<QCheckBox*> Checks_;    // one per row of kViewOptionRows
  QCheckBox* CountCheck_ = nullptr;   // the grid's
  QCheckBox* AmountCheck_ = nullptr;  // the morph's
  std::vector<QCheckBox*> ChoiceChecks_;
  // The morph's amount exactly; the slider shows it to a thousandth.
  double Morph_ = 1;
  QTimer Timer_;
  QElapsedTimer Clock_;
};
