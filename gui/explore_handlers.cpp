// Exploring in the plot window: each gesture becomes texts of the panel's fields and one Draw.
#include "gui/explore_handlers.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <array>
#include <cmath>

#include "app/panel_fields.h"
#include "app/panel_texts.h"
#include "app/view_window.h"
#include "gui/control_panel.h"
#include "gui/draw2d_window.h"
#include "gui/view_section.h"
#include "view/snap_point.h"

namespace {

// A wheel notch, in the wheel's eighths of a degree.
constexpr double kNotch = 120;

// The picture's pixel under position, as the mapping counts it: the centre of the pixel.
double PixelOf(double position) {
  return std::floor(position);
}

}  // namespace

TExploreHandlers::TExploreHandlers(TDraw2DWindow& window, TControl_Panel& panel)
    : Window_(window), Panel_(panel) {
  Window_.installEventFilter(this);
  // The pointer's shape tells when a vertex can be grabbed.
  Window_.setMouseTracking(true);
  auto* fit = new QAction(tr("Fit window"), &Window_);
  connect(fit, &QAction::triggered, this, [this] { FitWindow(); });
  auto* equal = new QAction(tr("Equal axes"), &Window_);
  connect(equal, &QAction::triggered, this, [this] { EqualAxes(); });
  Window_.addAction(fit);
  Window_.addAction(equal);
}

void TExploreHandlers::FitWindow() {
  TViewOptions options;
  options.Fit = true;
  options.Morph = Panel_.View->Options().Morph;
  SetWindowOnce(options);
}

void TExploreHandlers::EqualAxes() {
  TViewOptions options;
  options.Equal = true;
  SetWindowOnce(options);
}

void TExploreHandlers::SetWindowOnce(const TViewOptions& options) {
  Panel_.RecordStep(TStepKind::Typing);
  TPanelTexts texts = Panel_.ReadTexts();
  ApplyWindowOptions(texts, options, Window_.PictureSize());
  Panel_.WriteTexts(texts);
  Panel_.RecordStep(TStepKind::Window);
  Panel_.Redraw();
}

bool TExploreHandlers::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &Window_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      if (mouse.button() != Qt::LeftButton) return false;
      Press(mouse);
      return true;
    }
    case QEvent::MouseMove: Move(static_cast<const QMouseEvent&>(*event)); return true;
    case QEvent::MouseButtonRelease:
      if (static_cast<const QMouseEvent&>(*event).button() != Qt::LeftButton) return false;
      Release();
      return true;
    case QEvent::Wheel: Wheel(static_cast<const QWheelEvent&>(*event)); return true;
    default: return false;
  }
}

void TExploreHandlers::Press(const QMouseEvent& event) {
  PressMapping_ = TPixelMapping::Of(Window_.State());
  if (!PressMapping_.Valid()) return;
  PressedAt_ = Window_.PicturePoint(event.position());
  PressWindow_ = ShownWindow();
  Vertex_ = VertexNear(PressedAt_);
  Gesture_ = Vertex_ >= 0 ? TGesture::Drag : TGesture::Pan;
  Window_.setCursor(Qt::ClosedHandCursor);
  // Typing not yet recorded is a step of its own; the gesture is one step when it ends.
  Panel_.RecordStep(TStepKind::Typing);
  // With fit, the window is fitted once the drag ends, not under the pointer at every move.
  if (Gesture_ == TGesture::Drag) Panel_.HoldWindow(true);
}

void TExploreHandlers::Move(const QMouseEvent& event) {
  const QPointF position = Window_.PicturePoint(event.position());
  if (Gesture_ == TGesture::None) {
    if (VertexNear(position) >= 0) {
      Window_.setCursor(Qt::OpenHandCursor);
    } else {
      Window_.unsetCursor();
    }
    return;
  }
  // A release the window never saw (an error box took it) ends the gesture here.
  if (!(event.buttons() & Qt::LeftButton)) return Release();
  TPanelTexts texts = Panel_.ReadTexts();
  if (Gesture_ == TGesture::Drag) {
    // The mapping of the picture the drag began on, so that a window that changes under the
    // drag (with fit) does not feed back into the vertex.
    const TVertexFields& vertex = kVertexFields[Vertex_];
    const double x = PressMapping_.PlaneX(PixelOf(position.x()));
    const double y = PressMapping_.PlaneY(PixelOf(position.y()));
    if (event.modifiers() & Qt::ShiftModifier) {
      // With Shift, to the nearest point of the grid or of the axes' steps.
      const TPoint3 snapped = SnapPoint(
          x, y, SnapSteps(Window_.State(), Panel_.View->Options(), Window_.State().LineScale()));
      SetNumberField(texts, vertex.X, snapped.x);
      SetNumberField(texts, vertex.Y, snapped.y);
    } else {
      // Written as briefly as the pixel allows.
      SetPixelNumberField(texts, vertex.X, x, 1 / PressMapping_.ScaleX);
      SetPixelNumberField(texts, vertex.Y, y, 1 / PressMapping_.ScaleY);
    }
  } else {
    TurnFitOff();
    const QPointF moved = position - PressedAt_;
    // The plane moves with the pointer: right and down move the window left and up.
    SetPixelWindowFields(texts,
                         MoveWindow(PressWindow_, -moved.x() / PressMapping_.ScaleX,
                                    moved.y() / PressMapping_.ScaleY),
                         PressMapping_.Width, PressMapping_.Height);
  }
  Panel_.WriteTexts(texts);
  Panel_.Redraw();
}

void TExploreHandlers::Release() {
  if (Gesture_ == TGesture::Drag) {
    Panel_.HoldWindow(false);
    const TViewOptions options = Panel_.View->Options();
    Panel_.RecordStep(TStepKind::Drag);
    if (options.Fit || options.Equal) Panel_.Redraw();
  } else if (Gesture_ == TGesture::Pan) {
    Panel_.RecordStep(TStepKind::Pan);
  }
  Gesture_ = TGesture::None;
  Vertex_ = -1;
  Window_.unsetCursor();
}

void TExploreHandlers::Wheel(const QWheelEvent& event) {
  const TPixelMapping mapping = TPixelMapping::Of(Window_.State());
  const double notches = event.angleDelta().y() / kNotch;
  if (!mapping.Valid() || notches == 0) return;
  const QPointF position = Window_.PicturePoint(event.position());
  const double x = mapping.PlaneX(PixelOf(position.x()));
  const double y = mapping.PlaneY(PixelOf(position.y()));
  Panel_.RecordStep(TStepKind::Typing);
  TurnFitOff();
  TPanelTexts texts = Panel_.ReadTexts();
  SetPixelWindowFields(texts, ZoomWindow(ShownWindow(), x, y, std::pow(kZoomPerNotch, notches)),
                       mapping.Width, mapping.Height);
  Panel_.WriteTexts(texts);
  Panel_.RecordStep(TStepKind::Zoom);
  Panel_.Redraw();
}

int TExploreHandlers::VertexNear(QPointF position) const {
  const TDraw2D& state = Window_.State();
  const TPixelMapping mapping = TPixelMapping::Of(state);
  if (!mapping.Valid()) return -1;
  const double column = PixelOf(position.x()), row = PixelOf(position.y());
  int nearest = -1;
  // The grab reaches as far on a dense screen as on another.
  double nearestDistance = kGrabPixels * Window_.devicePixelRatioF();
  for (size_t i = 0; i < kVertexFields.size(); ++i) {
    const TPoint3& point = state.*kVertexFields[i].Point;
    const double distance = std::hypot(static_cast<double>(mapping.X(point.x)) - column,
                                       static_cast<double>(mapping.Y(point.y)) - row);
    if (distance <= nearestDistance) {
      nearest = static_cast<int>(i);
      nearestDistance = distance;
    }
  }
  return nearest;
}

TWindow TExploreHandlers::ShownWindow() const {
  const TDraw2D& state = Window_.State();
  return TWindow{state.XMin, state.XMax, state.YMin, state.YMax};
}

void TExploreHandlers::TurnFitOff() {
  TViewOptions options = Panel_.View->Options();
  if (!options.Fit) return;
  options.Fit = false;
  Panel_.View->SetOptions(options);
}
