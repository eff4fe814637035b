// The plot window on the screen: a Qt window that shows the picture of its TDraw2D.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <string>

#include "plot/draw2d.h"
#include "plot/plot_window.h"

class QCloseEvent;
class QPaintEvent;

// Owns the plot state and picture (State()) and shows the picture pixel for pixel at the top-left
// of its client area, on a high-density screen scaled by the screen's whole factor and never
// smoothed. It is the program's main window: closing it ends the program with exit code 0.
class TDraw2DWindow final : public QWidget, public TPlotWindow {
  Q_DECLARE_TR_FUNCTIONS(TDraw2DWindow)

 public:
  // A hidden window with the plot window's own layout and an empty picture.
  TDraw2DWindow();
  ~TDraw2DWindow() override;

  TDraw2D& State() { return Draw2D_; }
  const TDraw2D& State() const { return Draw2D_; }

  void Show() override;
  void Place(int left, int top) override;
  void SetClientSize(int width, int height) override;
  void SetCaption(const std::string& caption) override;
  // Schedules a repaint; several changes in one handler give one repaint when it returns.
  void PictureChanged() override;

  // Asks for a file name (Ctrl+S and the context menu run this) and writes the picture there as
  // PNG; nothing is written when the user cancels.
  void SavePicture();
  // Writes the picture to path as PNG. Shows an error box and returns false when it cannot.
  bool SavePictureTo(const QString& path);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Last, so that the window is complete when TDraw2D applies its layout to it.
  TDraw2D Draw2D_;
};

// The one plot window's state, set while the control panel's plot window exists.
extern TDraw2D* Draw2D;
