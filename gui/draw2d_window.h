// The plot window on the screen: a Qt window that shows the picture of its TDraw2D.
#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "canvas/bitmap.h"
#include "plot/draw2d.h"
#include "plot/picture_scale.h"
#include "plot/plot_window.h"

class QAction;
class QCloseEvent;
class QPaintEvent;
class QResizeEvent;

// A picture to export: its size in pixels and the scale of its lines and texts.
struct TExportSize {
  TPictureSize Size;
  double Scale = 1;
  bool operator==(const TExportSize&) const = default;
};

// Owns the plot state and picture (State()) and shows the picture at the top-left of its client
// area, one picture pixel to one device pixel of the screen (on a high-density screen too), never
// smoothed. The picture is drawn for the whole client area in device pixels; when the window's
// size or density changes, the panel is told, at most every kSizeBatchMs, so that it can draw
// again. It is the program's main window: closing it ends the program with exit code 0, once
// MayClose agrees.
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

  static constexpr int kSizeBatchMs = 40;
  // The picture the client area holds: its size in device pixels, and the scale of its lines
  // and texts, which is the screen's density (device pixels per pixel of the layout), or in
  // presentation mode PresentationScale of the picture's height.
  TPictureSize PictureSize() const;
  double LineScale() const;
  // Whether lines and texts are scaled as in presentation mode (off at creation).
  void SetPresentationScale(bool on);
  // The picture's pixel under position, a point of the client area: scaled by the density.
  QPointF PicturePoint(QPointF position) const;
  // Told, outside of any event handler of the window, when PictureSize or LineScale has changed
  // since it was last told; set by the panel.
  std::function<void()> PictureSizeChanged;

  // "Export picture…" (Ctrl+E from either window, and the context menu): asks for a file
  // name and runs ExportPictureTo; nothing is written when the user cancels.
  QAction* ExportAction() const { return Export_; }
  void ExportPicture();
  // Writes the picture to path, as PNG, SVG or a one-frame GIF by its suffix (see
  // PictureFormatOfName); any other suffix is refused. With size, the picture is drawn again at
  // that size and scale, unless they are those of the picture shown. Shows an error box and
  // returns false when it cannot write.
  bool ExportPictureTo(const QString& path);
  bool ExportPictureTo(const QString& path, const TExportSize& size);
  // The size and scale of the picture shown, which Export picture offers first.
  TExportSize ShownSize() const;
  // Makes the SVG document of the picture shown at size, or gives the user's message in error;
  // set by the panel, which knows the inputs of the Draw that made the picture. Unset, SVG is
  // refused.
  std::function<bool(const TExportSize& size, std::string& document, std::string& error)>
      SvgOfPicture;
  // Draws the picture shown again at another size or scale into picture, or gives the user's
  // message in error; set by the panel. Unset, only the picture as shown is written.
  std::function<bool(const TExportSize& size, TBitmap& picture, std::string& error)> PictureAtSize;
  // Asked before the window closes and ends the program; false keeps it open. Unset, it closes.
  std::function<bool()> MayClose;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Starts the batch timer when the picture wanted differs from the one last told of.
  void NoteSize();

  QAction* Export_;
  bool PresentationScale_ = false;
  TExportSize Told_;
  QTimer SizeBatch_;
  // Last, so that the window is complete when TDraw2D applies its layout to it.
  TDraw2D Draw2D_;
};

// The one plot window's state, set while the control panel's plot window exists.
extern TDraw2D* Draw2D;
