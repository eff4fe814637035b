// Presentation mode: the plot window full screen, its lines and texts scaled for the room.
#include "gui/presentation_mode.h"

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QWidget>

#include "gui/draw2d_window.h"

// Both actions belong to the plot window and are added to it. Their application-wide shortcut
// context lets F11 and F9 work while either window has focus.
TPresentationMode::TPresentationMode(TDraw2DWindow& window, QWidget& panel, QCheckBox* readableAxes)
    : Window_(window), PanelWindow_(panel), ReadableAxes_(readableAxes) {
  Presentation_ = new QAction(tr("Presentation mode"), &Window_);
  Presentation_->setObjectName(QStringLiteral("PresentationMode"));
  Presentation_->setCheckable(true);
  Presentation_->setShortcut(QKeySequence(Qt::Key_F11));
  Presentation_->setShortcutContext(Qt::ApplicationShortcut);
  connect(Presentation_, &QAction::triggered, this, [this](bool on) { SetPresentation(on); });

  Panel_ = new QAction(tr("Show the panel"), &Window_);
  Panel_->setObjectName(QStringLiteral("ShowPanel"));
  Panel_->setCheckable(true);
  // Enabled only while presentation mode is on; SetPresentation turns it on and off.
  Panel_->setEnabled(false);
  Panel_->setShortcut(QKeySequence(Qt::Key_F9));
  Panel_->setShortcutContext(Qt::ApplicationShortcut);
  connect(Panel_, &QAction::triggered, this, [this](bool shown) { ShowPanel(shown); });

  Window_.addAction(Presentation_);
  Window_.addAction(Panel_);
}

void TPresentationMode::SetPresentation(bool on) {
  // The check mark is set before the early return, so the action matches the state even when on
  // equals On_.
  Presentation_->setChecked(on);
  if (on == On_) return;
  On_ = on;
  Panel_->setEnabled(on);
  if (on) {
    WindowStateBefore_ = Window_.windowState();
    PanelShownBefore_ = PanelWindow_.isVisible();
    Window_.SetPresentationScale(true);
    // The room reads plain numbers on both axes.
    ReadableAxesTurnedOn_ = ReadableAxes_ != nullptr && !ReadableAxes_->isChecked();
    // click() rather than setChecked, so the check box's own signals run as for a user's toggle.
    if (ReadableAxesTurnedOn_) ReadableAxes_->click();
    // The full-screen flag is added to the saved state, and on leaving it is cleared, so a
    // maximised window comes back maximised.
    Window_.setWindowState(WindowStateBefore_ | Qt::WindowFullScreen);
    ShowPanel(false);
    Window_.activateWindow();
    return;
  }
  Window_.SetPresentationScale(false);
  // Undone only if this mode turned the axes on and the user has not already turned them off.
  if (ReadableAxesTurnedOn_ && ReadableAxes_->isChecked()) ReadableAxes_->click();
  ReadableAxesTurnedOn_ = false;
  Window_.setWindowState(WindowStateBefore_ & ~Qt::WindowFullScreen);
  Panel_->setChecked(false);
  PanelWindow_.setVisible(PanelShownBefore_);
}

void TPresentationMode::ShowPanel(bool shown) {
  // Outside presentation mode the action is always left unchecked.
  Panel_->setChecked(shown && On_);
  if (!On_) return;
  if (!shown) {
    PanelWindow_.hide();
    Window_.activateWindow();
    return;
  }
  PanelWindow_.show();
  PanelWindow_.raise();
  PanelWindow_.activateWindow();
}
