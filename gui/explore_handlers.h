// Exploring in the plot window: dragging a vertex, zooming with the wheel, panning, and the
// context menu's "Fit window" and "Equal axes".
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointF>

#include "plot/pixel_mapping.h"
#include "view/fit_window.h"
#include "view/view_options.h"

class QEvent;
class QMouseEvent;
class QWheelEvent;
class TControl_Panel;
class TDraw2DWindow;

// Watches the plot window's mouse and turns each gesture into new texts of the panel's fields,
// then runs the panel's Draw: the fields and the picture always agree. Gestures read the picture
// as the last Draw left it, in its own pixels (device pixels on a dense screen); before the first
// Draw they do nothing.
// - A left press within kGrabPixels of a vertex drags it: on every move its two fields are set
//   to the point under the pointer (the centre of its pixel), written as the shortest decimal
//   within half a pixel of it, and the Draw runs, in the window of the press; fit and equal set
//   the window once the drag ends. With Shift held the vertex snaps to the nearest point of the
//   grid, or of the axes' steps without a grid (SnapSteps).
// - A left press elsewhere pans: the window moves with the pointer.
// - The wheel zooms about the point under the pointer, by kZoomPerNotch per notch.
// Panning and zooming write the window's bounds as the shortest decimals within half a pixel.
// Zooming and panning take the window in hand, so they turn the View section's fit off.
// Each gesture is one step for the panel's Undo; the wheel's notches that follow quickly merge.
class TExploreHandlers final : public QObject {
  Q_DECLARE_TR_FUNCTIONS(TExploreHandlers)

 public:
  static constexpr double kGrabPixels = 6;
  static constexpr double kZoomPerNotch = 1.25;

  TExploreHandlers(TDraw2DWindow& window, TControl_Panel& panel);

  // The context menu's entries: the window fitted to the triangle and its image, and the window
  // with equal axes, each set in the fields before a Draw.
  void FitWindow();
  void EqualAxes();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class TGesture { None, Drag, Pan };

  void Press(const QMouseEvent& event);
  void Move(const QMouseEvent& event);
  void Release();
  void Wheel(const QWheelEvent& event);
  // The vertex (0 for A, 1 for B, 2 for C) within kGrabPixels of the screen's layout of
  // position, a point of the picture, or -1.
  int VertexNear(QPointF position) const;
  // The window of the last Draw.
  TWindow ShownWindow() const;
  // Turns the View section's fit off; the window is now the user's.
  void TurnFitOff();
  // Sets the window fields by options' fit and equal, once, and draws.
  void SetWindowOnce(const TViewOptions& options);

  TDraw2DWindow& Window_;
  TControl_Panel& Panel_;
  TGesture Gesture_ = TGesture::None;
  int Vertex_ = -1;
  // The pointer (a point of the picture), the picture's mapping and its window when the gesture
  // began.
  QPointF PressedAt_;
  TPixelMapping PressMapping_;
  TWindow PressWindow_;
};
