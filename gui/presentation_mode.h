// Presentation mode: the plot window full screen for a room, with the panel over it or hidden.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <Qt>

class QAction;
class QCheckBox;
class QWidget;
class TDraw2DWindow;

// F11 and the plot window's context menu turn presentation mode on and off; F9 and the context
// menu show the panel over the full-screen plot window or hide it. Both keys work from either
// window.
class TPresentationMode final : public QObject {
  Q_DECLARE_TR_FUNCTIONS(TPresentationMode)

 public:
  // readableAxes is the View section's check box of the readable axes, or null.
  TPresentationMode(TDraw2DWindow& window, QWidget& panel, QCheckBox* readableAxes = nullptr);

  // All of presentation mode, on or off. On: the plot window goes full screen, its lines and
  // texts scaled so that the axis numbers are at least 2.5 % of the picture's height, the axes
  // readable (the user may turn them back to classic meanwhile), and the panel is hidden. Off:
  // the plot window takes back the state it had (normal or maximised, at its place and size),
  // the scale is the screen's again, the axes are classic again if presentation mode made them
  // readable, and the panel is shown if it was.
  // The picture is drawn again for its new size.
  void SetPresentation(bool on);
  bool On() const { return On_; }
  // Shows the panel over the full-screen plot window, in front, or hides it; outside of
  // presentation mode the panel stays as it is.
  void ShowPanel(bool shown);

  QAction* PresentationAction() const { return Presentation_; }
  QAction* PanelAction() const { return Panel_; }

 private:
  TDraw2DWindow& Window_;
  QWidget& PanelWindow_;
  QCheckBox* ReadableAxes_;
  QAction* Presentation_;
  QAction* Panel_;
  bool On_ = false;
  // What presentation mode changed, to be given back.
  Qt::WindowStates WindowStateBefore_;
  bool PanelShownBefore_ = true;
  bool ReadableAxesTurnedOn_ = false;
};
