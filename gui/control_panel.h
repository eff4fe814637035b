// The control panel: the inputs of a Draw, the Draw and Exit buttons, the last Draw's report, and
// the File and Examples menus.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/draw_report.h"
#include "app/lesson.h"
#include "app/panel_texts.h"
#include "gui/draw2d_window.h"
#include "gui/lesson_steps.h"
#include "gui/recent_lessons.h"

class QAction;
class QComboBox;
class QDialog;
class QMenu;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;
class QToolButton;
struct TLayoutRow;
class TDraw2DWindow;
class TDrawWorker;
class TExploreHandlers;
class TPresentationMode;
class TParameterRows;
class TReadoutOverlay;
class TViewSection;
struct TDrawReport;
struct TDrawResult;
struct TDrawStep;
struct TExample;

// The controls are made from the rows of PanelLayout (gui/panel_layout.h), in their order, which
// is also the tab order (labels take no focus) but for each suggestion's button, which follows
// its formula field; positions and sizes are client-area pixels. At the layout's size they keep
// the layout's places. The panel may be made wider, and the formula fields, their diagnoses, the
// report and the View section widen with it; a diagnosis longer than its two lines and the
// report's buttons push the controls below them down, and the panel grows to hold them all.
class TControl_Panel final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TControl_Panel)

 public:
  // Creates the controls with their initial texts and then runs SetDraw2D, so the plot window
  // exists when this returns. The panel itself is left hidden, at (100, 42), for the caller to
  // show.
  TControl_Panel();
  ~TControl_Panel() override;

  QPushButton* Start_Button;
  QLineEdit* EditA1;
  QLineEdit* EditA2;
  QLineEdit* EditB1;
  QLineEdit* EditB2;
  QLineEdit* EditC2;
  QPushButton* Button1;
  QLabel* StaticText1;
  QLabel* StaticText3;
  QLabel* StaticText4;
  QLabel* StaticText5;
  QLineEdit* EditC1;
  QLineEdit* EditX1;
  QLabel* StaticText6;
  QLineEdit* EditX2;
  QLineEdit* EditY1;
  QLineEdit* EditY2;
  QLabel* StaticText2;
  QLabel* StaticText7;
  QLabel* StaticText8;
  QLineEdit* EditEq1;
  QLineEdit* EditEq2;
  QLabel* StaticText9;
  QLabel* StaticText10;
  QLabel* StaticText11;
  QLabel* StaticText12;
  // The map's mode, "Two real formulas" or "w = f(z)"; choosing one draws. In the complex mode
  // the field f(z) with its label stands where P'[1] stood, and P'[1] and P'[2] are hidden with
  // their texts kept; f's diagnosis shows under it, in P'[1]'s place.
  QComboBox* ModeBox;
  QLineEdit* EditF;
  QLabel* StaticTextF;
  // What the last Draw found wrong, one line per finding; empty after a clean Draw. The fields
  // concerned get a red frame. A Draw that takes longer than 0.2 s shows its progress here.
  QPlainTextEdit* Report;
  // What is wrong with each formula as typed, shown under its field before each Draw, and the
  // button that puts the suggested text into the field and draws ("Use: P[1]^2-P[2]^2"), shown
  // only when there is a suggestion.
  QLabel* DiagnosisEq1;
  QPushButton* UseEq1;
  QLabel* DiagnosisEq2;
  QPushButton* UseEq2;
  // Under the report, one button per mend the last Draw's report offers with one click ("Use:
  // -1.13" for a number written with a decimal comma, "Turn Smooth on" for a line across a
  // pole); hidden when there is none. The controls below move down to make room.
  QWidget* ReportActions;
  // Opens the formulas' cheat-sheet in a window of its own, which may stay open.
  QPushButton* HelpButton;
  // A row for each parameter a formula uses, between the report and the View section; a change
  // of a value runs the Draw, and any change is a step of the lesson.
  TParameterRows* Parameters;
  // The view options, under the report; a change runs the Draw.
  TViewSection* View;
  // Under the View section: the File menu (Open, Save, Save As, the recent lessons and Export
  // picture) and the Examples menu, one entry per row of kExamples.
  QToolButton* FileButton;
  QToolButton* ExamplesButton;
  // Ctrl+O, Ctrl+S and Ctrl+Shift+S, from either window while the panel is shown.
  QAction* OpenAction;
  QAction* SaveAction;
  QAction* SaveAsAction;
  // Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) in either window: one step of the lesson back and forth
  // (see RecordStep). Undo makes typing not yet recorded a step first, so that in a field it
  // takes back the field's edit.
  QAction* UndoAction;
  QAction* RedoAction;
  // "Show control panel" (Ctrl+P in either window, and the plot window's context menu).
  QAction* ShowPanelAction;

  // The creation handler: creates the plot window, places it at (400, 40) with a 500 x 500
  // client area and a white picture of its device pixels (500 x 500 on a screen of density 1),
  // captions it "Nonlinear Transform" and shows it.
  void SetDraw2D();
  // Draw: shows the formulas' diagnosis, lets the View section's fit and equal set the window
  // fields (not while HoldWindow holds them, and during a playback once, for all its frames, see
  // ApplyPlayWindowOptions), then starts the transformation with the panel's texts and the View
  // section's options for the plot window's picture size and line scale on a thread of its own,
  // cancelling a run under way first; Start_Button reads "Cancel" until the run ends. At its end
  // the picture, the report and the repaint follow; a floating-point fault is then shown in a
  // modal error box with the fault's text (a morph's playback stops), and the report says why it
  // came. A cancelled run shows no box: its report says where it stopped.
  void Triangle();
  // Draws again at once, or, while a Draw runs, once it has ended: for changes that come faster
  // than Draws (a drag, a playback), so that every picture shown is whole and the last change is
  // always drawn.
  void Redraw();
  // Stops the run under way within 0.1 s (the button while it reads "Cancel", and Escape in
  // either window); it ends like a fault, without the box.
  void CancelDraw();
  // Escape in either window: cancels the run under way, or else leaves presentation mode.
  void Escape();
  // Whether a Draw has started and not yet been shown.
  bool Drawing() const;
  // Unless MaySetAside says no, hides the plot window and ends the program with exit code 0; a
  // run under way is cancelled.
  void Exit();
  // Shows the panel, which closing only hides, in front of the plot window.
  void ShowPanel();
  // The twelve input texts, the mode and f(z) as they are now.
  TPanelTexts ReadTexts() const;
  // Sets the fields whose text differs from texts, and the mode.
  void WriteTexts(const TPanelTexts& texts);

  TDraw2DWindow& PlotWindow() { return *PlotWindow_; }
  TPresentationMode& Presentation() { return *Presentation_; }

  // The lesson the panel shows: the twelve texts, the View section's options and the parameters'
  // values and ranges as they are now.
  TLesson Lesson() const;
  // Opens the lesson file at path: its texts go into the fields and its options into the View
  // section, it becomes the current file and the Draw runs. A file that cannot be read or is
  // refused changes nothing: a warning box gives the message, and false is returned.
  bool OpenLesson(const QString& path);
  // Saves Lesson() to path, which becomes the current file; a failure leaves any file there as
  // it was and shows the message in a warning box.
  bool SaveLessonTo(const QString& path);
  // Asks for a lesson file to open or to save to (Save As adds ".nlt" to a name without a
  // suffix); nothing happens when the user cancels. Open first asks MaySetAside.
  void Open();
  bool SaveAs();
  // Saves to the current file, or asks where as Save As does when there is none; true when saved.
  bool Save();
  // Opens path from the recent files, once MaySetAside agrees; a file that no longer exists is
  // taken off the list, with a message.
  bool OpenRecent(const QString& path);
  // Whether the lesson differs from the current file's as last opened or saved or, before there
  // is one, from the panel at start-up; fields that the Draw sets by itself (a fitted window)
  // make no difference. The title's '*' shows it.
  bool Modified() const;
  // Before the lesson shown is given up (Exit, Open, an example, a recent lesson, closing the plot
  // window): when it is Modified, asks Save / Discard / Cancel. True when the caller may go on:
  // nothing to lose, saved (as Save does), or discarded. A Draw under way goes on meanwhile: the
  // next Draw, or the end of the program, cancels it.
  bool MaySetAside();
  // Makes the changes since the last step one step of kind for Undo; nothing when there are none.
  void RecordStep(TStepKind kind);
  TLessonSteps& Steps() { return *Steps_; }
  // While held, a Draw leaves the window fields as they are (fit and equal wait): during a drag.
  void HoldWindow(bool hold) { HoldWindow_ = hold; }
  QStringList RecentLessons() const { return Recent_.Paths(); }
  // The file opened or saved last; empty before the first. The panel's title names it, with a
  // '*' while the lesson differs from what was opened or saved.
  const QString& LessonPath() const { return LessonPath_; }
  // Puts example's twelve texts into the fields and draws.
  void UseExample(const TExample& example);
  // "Export animation…" in the View section's Play menu, or in the Play menu of the row of the
  // parameter of row index of kParameters: asks for the number of frames and a GIF file's name,
  // then runs ExportAnimationTo; nothing is written when the user cancels.
  void ExportAnimation(std::optional<size_t> parameter = std::nullopt);
  // Writes the morph of the picture shown from amount 0 to 1, or with parameter the run of that
  // parameter from its row's min to its max, in frames frames to path as an
  // animated GIF: the Draws of the picture shown on a thread of their own, in a window that holds
  // every frame when fit is on, while a modal progress box lets the windows repaint and offers
  // Cancel. Returns true when the file is written; otherwise (nothing drawn yet, a Draw under
  // way, a name that does not end in .gif, a file that cannot be written) shows why in a box, or
  // nothing when the user cancelled. A fault in a frame's Draw is shown in a box once the file
  // is written.
  bool ExportAnimationTo(const QString& path, int frames,
                         std::optional<size_t> parameter = std::nullopt);

 private:
  // A formula field with its diagnosis label and suggestion button.
  struct TFormulaControls {
    QLineEdit* Field;
    QLabel* Diagnosis;
    QPushButton* Use;
  };
  TFormulaControls FormulaControls(int formula) const;
  // Whether the complex mode is chosen.
  bool ComplexMode() const;
  // Shows the fields of the mode: f(z) in the complex mode, P'[1] and P'[2] otherwise.
  void ShowMode();
  // Shows the rows of the parameters that the formulas of the mode use.
  void ShowUsedParameters();

  // Shows under each formula field what is wrong with its text and offers the suggestion; the
  // first character concerned is selected with the cursor before it, and the first field with
  // an error takes the focus. Changes nothing in what is drawn.
  void ShowDiagnosis(const TPanelTexts& texts);
  // Puts the suggestion for formula 1 or 2 into its field and draws.
  void UseSuggestion(int formula);
  void ShowFormulaHelp();
  void ShowReport(const TDrawReport& report);
  // A button under the report for each item of report that offers a mend, once for each mend.
  void ShowReportActions(const TDrawReport& report);
  // Takes the mend item offers: its text into its field, or Smooth on; either draws.
  void TakeAction(const TReportItem& item);
  // Places every control for the panel's width and what the diagnoses and the report's buttons
  // need, and makes the panel tall enough for them.
  void PlaceControls();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The edit field of field.
  QLineEdit* Field(TPanelField field) const;
  void ShowResult(TDrawResult& result);
  void ShowProgress(const TDrawStep& step);
  // The File and Examples menus and the lesson actions (in lesson_actions.cpp, with the lesson
  // files' handlers).
  void FillMenus();
  void FillRecentMenu();
  // Asks for a lesson file to save to, or to open; empty when the user cancels.
  QString AskLessonPath(bool saving);
  // Makes path the current file, with lesson as its contents.
  void SetLessonFile(const QString& path, const TLesson& lesson);
  // Marks the title when the lesson differs from the current file's.
  void ShowModified();
  // Shows lesson in the fields and the View section and draws it: an undo or a redo.
  void ShowStep(const TLesson& lesson);
  // The actions of undo, redo and showing the panel, in both windows.
  void AddWindowActions();
  // Lets the Draw's own changes of the fields (a fitted window) on asked stand as part of the
  // lesson recorded last and of the file's.
  void AbsorbWindow(const TLesson& asked);
  // Ctrl+Z and the redo keys in a field: the lesson's undo and redo, not the field's own.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The SVG document of the picture shown at size: its Draw again, with the same inputs (the
  // window made equal again for the size's shape), recorded; and the same Draw as a picture.
  bool ShownSvg(const TExportSize& size, std::string& document, std::string& error);
  bool ShownPicture(const TExportSize& size, TBitmap& picture, std::string& error);
  // Whether the Draw shown can run again now, else the user's message in error.
  bool CanDrawShownAgain(std::string& error) const;
  // The plot window's picture follows its size and density: the Draw runs again for the new size
  // and scale, unless the picture shown or under way has them already, or the last Draw failed
  // or was cancelled (a resize would bring its box back, or a run the user stopped); before the
  // first Draw the white picture takes the new size.
  void FollowPlotWindowSize();

  // Each control of the layout with its row and its place as made.
  struct TPlaced {
    QWidget* Control;
    const TLayoutRow* Row;
    QRect Initial;
  };
  std::vector<TPlaced> Placed_;
  // The height the contents needed when last placed: the panel follows it unless the user made
  // the panel taller.
  int ContentHeight_ = 0;
  bool Placing_ = false;

  std::unique_ptr<TDraw2DWindow> PlotWindow_;
  std::unique_ptr<TDrawWorker> Worker_;
  // Why the window options left the window of the Draw under way as typed, if they did.
  std::optional<TReportItem> WindowNote_;
  // The suggested texts of formulas 1 and 2 from the last diagnosis; empty for none.
  std::array<QString, 2> Suggestions_;
  QDialog* FormulaHelp_ = nullptr;  // created on first use, owned by the panel
  // The inputs of the Draw under way, and of the Draw whose picture is shown (none before the
  // first).
  TLesson Running_;
  TExportSize RunningSize_;  // the picture's size and scale of the Draw under way
  std::optional<TLesson> Shown_;
  bool ShownWhole_ = false;  // the Draw shown ran to its end
  TRecentLessons Recent_;
  QMenu* RecentMenu_ = nullptr;
  QString LessonPath_;
  // The current file's contents as last opened or saved, or the panel at start-up.
  TLesson SavedLesson_;
  std::unique_ptr<TLessonSteps> Steps_;
  bool HoldWindow_ = false;
  // Set by a playback's first Draw, which fits the window once for all its frames, and cleared by
  // the Draw of its last frame.
  bool PlayWindowSet_ = false;
  // The fit of a playback, the morph's or a parameter's, for all its frames.
  std::optional<TReportItem> ApplyPlayWindow(TPanelTexts& texts, const TViewOptions& view,
                                             const TParameters& parameters, TPictureSize size);
  // After the plot window and the worker, so that it goes first.
  std::unique_ptr<TExploreHandlers> Explore_;
  std::unique_ptr<TPresentationMode> Presentation_;
  // The readout under the pointer, a child of the plot window.
  TReadoutOverlay* Readout_ = nullptr;
};

// The one control panel, set while it exists.
extern TControl_Panel* Control_Panel;
