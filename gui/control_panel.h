// The control panel: the inputs of a Draw, the Draw and Exit buttons and the last Draw's report.
#pragma once

#include <QWidget>
#include <memory>

#include "app/panel_texts.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDraw2DWindow;
class TExploreHandlers;
class TViewSection;
struct TDrawReport;

// The 26 controls are created in the order they are declared, which is also their tab order
// (labels take no focus); positions and sizes are client-area pixels.
class TControl_Panel final : public QWidget {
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
  // What the last Draw found wrong, one line per finding; empty after a clean Draw. The fields
  // concerned get a red frame.
  QPlainTextEdit* Report;
  // The view options, under the report; a change runs the Draw.
  TViewSection* View;

  // The creation handler: creates the plot window, places it at (400, 40) with a 500 x 500
  // client area and a white 500 x 500 picture, captions it "Nonlinear Transform" and shows it.
  void SetDraw2D();
  // Draw: runs the transformation with the panel's texts and the View section's options, shows
  // the report and repaints. Fit and equal first set the window fields. A floating-point fault
  // ends the run and is shown in a modal error box with the fault's text.
  void Triangle();
  // Hides the plot window and ends the program with exit code 0.
  void Exit();
  // The twelve input texts as they are now.
  TPanelTexts ReadTexts() const;
  // Sets the fields whose text differs from texts.
  void WriteTexts(const TPanelTexts& texts);

  TDraw2DWindow& PlotWindow() { return *PlotWindow_; }

 private:
  void ShowReport(const TDrawReport& report);
  // The edit field of field, and of the field a report names; nullptr for a name of no field.
  QLineEdit* Field(TPanelField field) const;
  QLineEdit* FieldNamed(const std::string& name) const;

  std::unique_ptr<TDraw2DWindow> PlotWindow_;
  // After the plot window, so that it goes first.
  std::unique_ptr<TExploreHandlers> Explore_;
};

// The one control panel, set while it exists.
extern TControl_Panel* Control_Panel;
