// The readout under the pointer in the plot window: a status line over the foot of the picture,
// and a marker at P′ with a thin leader line from P, painted on the screen only.
#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/panel_texts.h"
#include "view/view_options.h"

class QEvent;
class QPaintEvent;
class TDraw2DWindow;
class TReadout;

// Lies over the plot window's client area, lets the mouse through to it and watches its moves:
// a move without a button held shows the readout of the pixel under the pointer for the picture
// shown (see TReadout), made from the plot state and the inputs of the Draw shown at the first
// move after that Draw. The status line takes the foot of the window, or its top while the
// pointer is down there; the picture itself, its bitmap and its exports are never touched.
// Leaving the window, a held button (a gesture draws) and the start of a Draw clear it; while a
// Draw runs, moves show nothing. It never starts a Draw.
class TReadoutOverlay final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TReadoutOverlay)

 public:
  explicit TReadoutOverlay(TDraw2DWindow& window);
  ~TReadoutOverlay() override;

  // The Draw whose picture is shown now: its texts and view options, and whether it ran to its
  // end (else the readout names no edge, whose images may be drawn only in part).
  void SetShown(const TPanelTexts& texts, const TViewOptions& view, bool whole);
  // No readout for the picture shown (a cancelled Draw: its formulas may take too long).
  void SetOff();
  // Hides the readout until the next move.
  void Clear();
  // Whether a Draw is under way; set by the panel. Unset, none is.
  std::function<bool()> Drawing;

  // The status line as shown, its lines joined by '\n'; empty while nothing is shown.
  QString Text() const { return Text_; }
  // The marker's centre and the leader's start (the centre of the pixel under the pointer) in
  // the window's coordinates, while a marker is shown.
  std::optional<QPointF> Marker() const { return Marker_; }
  QPointF Pointer() const { return Pointer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct TShown {
    TPanelTexts Texts;
    TViewOptions View;
    bool Whole = false;
  };
  // Shows the readout of the pixel under position, a point of the window.
  void Read(QPointF position);

  TDraw2DWindow& Window_;
  std::optional<TShown> Shown_;
  std::unique_ptr<TReadout> Readout_;  // of Shown_, made at the first move over it
  QString Text_;
  QPointF Pointer_;
  std::optional<QPointF> Marker_;
};
