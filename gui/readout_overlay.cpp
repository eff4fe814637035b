// The readout under the pointer, painted over the plot window's picture.
#include "gui/readout_overlay.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <cmath>

#include "app/readout.h"
#include "gui/draw2d_window.h"
#include "gui/panel_layout.h"
#include "gui/translation.h"

namespace {

// The status line's font, in pixels of the layout, and its margin.
constexpr int kStatusFontPixels = 12;
constexpr int kStatusMargin = 3;
// The marker's radius, in pixels of the layout.
constexpr double kMarkerRadius = 4;
// How far past the window a leader line to a faraway image is drawn; it only shows the way.
constexpr double kLeaderReach = 4000;

}  // namespace

TReadoutOverlay::TReadoutOverlay(TDraw2DWindow& window) : QWidget(&window), Window_(window) {
  setObjectName(QStringLiteral("Readout"));
  // The mouse reaches the window beneath, whose gestures go on as before.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFont(SansSerifFont(kStatusFontPixels));
  setGeometry(window.rect());
  // Moves without a button come to the window only while it tracks the mouse; so does leaving.
  window.setMouseTracking(true);
  window.installEventFilter(this);
  show();
}

TReadoutOverlay::~TReadoutOverlay() = default;

void TReadoutOverlay::SetShown(const TPanelTexts& texts, const TViewOptions& view, bool whole) {
  Shown_ = TShown{texts, view, whole};
  Readout_.reset();
  Clear();
}

void TReadoutOverlay::SetOff() {
  Shown_.reset();
  Readout_.reset();
  Clear();
}

void TReadoutOverlay::Clear() {
  if (Text_.isEmpty() && !Marker_) return;
  Text_.clear();
  Marker_.reset();
  update();
}

bool TReadoutOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &Window_) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      // A held button is a gesture, which draws: the readout waits for the Draw.
      if (mouse.buttons() != Qt::NoButton) {
        Clear();
      } else {
        Read(mouse.position());
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Leave: Clear(); break;
    case QEvent::Resize: setGeometry(Window_.rect()); break;
    default: break;
  }
  // The window and its gestures see every event as before.
  return false;
}

void TReadoutOverlay::Read(QPointF position) {
  if (!Shown_ || (Drawing && Drawing())) return Clear();
  const TDraw2D& state = Window_.State();
  const QPointF pixel = Window_.PicturePoint(position);
  if (!(pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < state.ImageWidth() &&
        pixel.y() < state.ImageHeight())) {
    return Clear();
  }
  const double ratio = devicePixelRatioF();
  if (!Readout_) {
    Readout_ =
        MakeReadout(state, Shown_->Texts, Shown_->View, kReadoutNearPixels * ratio, Shown_->Whole);
  }
  const TReading reading = Readout_->At(pixel.x(), pixel.y());
  QStringList lines = {Translated(ReadingLine(reading))};
  if (reading.Near) lines << Translated(NearLine(reading));
  Text_ = lines.join(QLatin1Char('\n'));
  // Pixel c covers c ... c + 1 of the device; the mapping counts it at c, its centre.
  Pointer_ = QPointF(std::floor(pixel.x()) + 0.5, std::floor(pixel.y()) + 0.5) / ratio;
  Marker_.reset();
  if (std::isfinite(reading.ImageColumn) && std::isfinite(reading.ImageRow)) {
    Marker_ = QPointF(reading.ImageColumn + 0.5, reading.ImageRow + 0.5) / ratio;
  }
  update();
}

void TReadoutOverlay::paintEvent(QPaintEvent*) {
  if (Text_.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (Marker_) {
    QLineF leader(Pointer_, *Marker_);
    const bool far = leader.length() > kLeaderReach;
    if (far) leader.setLength(kLeaderReach);
    painter.setPen(QPen(QColor(60, 60, 60, 200), 1, Qt::DashLine));
    painter.drawLine(leader);
    if (!far) {
      painter.setPen(QPen(QColor(20, 20, 20), 1.5));
      painter.setBrush(QColor(255, 255, 255, 160));
      painter.drawEllipse(*Marker_, kMarkerRadius, kMarkerRadius);
    }
  }
  // The status line, at the foot unless the pointer is there.
  const QFontMetrics metrics(font());
  const QStringList lines = Text_.split(QLatin1Char('\n'));
  const int height = static_cast<int>(lines.size()) * metrics.lineSpacing() + 2 * kStatusMargin;
  QRect strip(0, this->height() - height, width(), height);
  if (Pointer_.y() >= strip.top()) strip.moveTop(0);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(strip, QColor(255, 255, 255, 230));
  painter.setPen(QColor(120, 120, 120));
  const int edge = strip.top() == 0 ? strip.bottom() : strip.top();
  painter.drawLine(strip.left(), edge, strip.right(), edge);
  painter.setPen(Qt::black);
  int baseline = strip.top() + kStatusMargin + metrics.ascent();
  for (const QString& line : lines) {
    painter.drawText(kStatusMargin, baseline,
                     metrics.elidedText(line, Qt::ElideRight, width() - 2 * kStatusMargin));
    baseline += metrics.lineSpacing();
  }
}
