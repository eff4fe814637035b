// The plot window on the screen: a Qt window that shows the picture of its TDraw2D.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "plot/draw2d.h"
#include "plot/plot_window.h"

class QAction;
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

  // "Export picture…" (Ctrl+E from either window, and the context menu): asks for a file
  // name and runs ExportPictureTo; nothing is written when the user cancels.
  QAction* ExportAction() const { return Export_; }
  void ExportPicture();
  // Writes the picture to path, as PNG, SVG or a one-frame GIF by its suffix (see
  // PictureFormatOfName); any other suffix is refused. Shows an error box and returns false
  // when it cannot write.
  bool ExportPictureTo(const QString& path);
  // Makes the SVG document of the picture shown, or gives the user's message in error; set by
  // the panel, which knows the inputs of the Draw that made the picture. Unset, SVG is refused.
  std::function<bool(std::string& document, std::string& error)> SvgOfPicture;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* Export_;
  // Last, so that the window is complete when TDraw2D applies its layout to it.
  TDraw2D Draw2D_;
};

// The one plot window's state, set while the control panel's plot window exists.
extern TDraw2D* Draw2D;
