// The panel's parameter rows: one for each of R, S, Z, K and N that a formula uses, with its
// value, a slider over its range, and Play.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/draw_report.h"
#include "app/parameters.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

// One row per row of kParameters, shown only while a formula uses its parameter; a hidden row
// keeps its value and range. Each row reads: the name, the value field, the min field, the
// slider, the max field, Play and the arrow of Play's menu ("Export animation…"). The fields
// read as the panel's number fields read (TextToNumber); a text that is not a well-formed number
// gets a red frame and a line in the report (Problems), the value being what it reads as; a
// range whose min is not less than its max is not taken, and keeps the last one that was.
class TParameterRows final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TParameterRows)

 public:
  static constexpr int kRowHeight = 24;
  // How long Play takes from min to max, before it starts again at min.
  static constexpr double kPlaySeconds = 4;
  // The slider's steps from min to max.
  static constexpr int kSliderSteps = 1000;

  explicit TParameterRows(QWidget* panel);

  // The controls of one row.
  struct TRow {
    QLabel* Name = nullptr;
    QLineEdit* Value = nullptr;
    QLineEdit* Min = nullptr;
    QSlider* Slider = nullptr;
    QLineEdit* Max = nullptr;
    QPushButton* Play = nullptr;
    QToolButton* PlayMenu = nullptr;
    QAction* ExportAnimationAction = nullptr;
  };
  const TRow& Row(size_t index) const { return Rows_[index]; }

  // Shows the rows of the parameters that either formula text uses and hides the others; a
  // playback of a row that goes is stopped. In the complex mode eq1 is f(z), eq2 is empty, and Z
  // is the variable z, not a parameter.
  void ShowUsed(const std::string& eq1, const std::string& eq2, bool complexMode = false);
  // The height of the rows shown, with a margin under them; 0 when none is.
  int NeededHeight() const;

  // The values as the rows hold them: a row's value is given once the user changed it, or a
  // lesson gave it; before, it reads 0 as at start-up, and a lesson saved leaves it out.
  TParameters Values() const;
  TParameterRanges Ranges() const { return Ranges_; }
  // Shows values and ranges in the rows, as a lesson or an undo gives them; Changed is not called.
  void SetValues(const TParameters& values, const TParameterRanges& ranges);
  // One report line for each field of a row shown whose text is not a well-formed number.
  std::vector<TReportItem> Problems() const;

  // Runs the value of row index from its min to its max in kPlaySeconds, over and over, calling
  // Changed at each step, until Stop; the button then reads "Stop", and a second click stops.
  // Another row's playback stops first.
  void Play(size_t index);
  void Stop();
  bool Playing() const { return Timer_.isActive(); }
  // The row that plays; only while Playing.
  size_t PlayingRow() const { return Playing_; }
  // The step of a playback elapsed seconds after it started.
  void PlayStep(double elapsed);

  // Called after every change the user or a playback makes, so that the panel draws again.
  std::function<void()> Changed;
  // Called before a playback starts, so that the panel stops any other.
  std::function<void()> PlayStarting;
  // "Export animation…" of the Play menu of row index.
  std::function<void(size_t index)> ExportAnimation;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Places the controls of each row shown, one under the other, for the width.
  void PlaceRows();
  // Sets the value of row index to the short text that a slider at step stands for.
  void SetFromSlider(size_t index, int step);
  // Puts the slider of row index where its value lies in its range.
  void MoveSlider(size_t index);
  // Marks a field whose text is not a well-formed number.
  static void MarkField(QLineEdit* field);
  void ValueTyped(size_t index);
  void RangeTyped(size_t index);
  void UserChanged();

  std::array<TRow, kParameters.size()> Rows_;
  std::array<double, kParameters.size()> Values_{};
  std::array<bool, kParameters.size()> Given_{};
  TParameterRanges Ranges_{};
  std::array<bool, kParameters.size()> Used_{};
  size_t Playing_ = 0;
  QTimer Timer_;
  QElapsedTimer Clock_;
};
