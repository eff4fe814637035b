// The plot window on the screen: painting the picture, closing, and saving it as PNG.
#include "gui/draw2d_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeySequence>
#include <QMessageBox>
#include <QPainter>

#include "canvas/bitmap.h"
#include "canvas/png_writer.h"

TDraw2D* Draw2D = nullptr;

TDraw2DWindow::TDraw2DWindow() : Draw2D_(*this) {
  // The picture covers the client area; the rest of a larger window is the form's white.
  setAttribute(Qt::WA_OpaquePaintEvent);

  auto* save = new QAction(tr("Save picture\u2026"), this);
  save->setShortcut(QKeySequence::Save);
  connect(save, &QAction::triggered, this, [this] { SavePicture(); });
  addAction(save);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

TDraw2DWindow::~TDraw2DWindow() = default;

void TDraw2DWindow::Show() {
  show();
}

void TDraw2DWindow::Place(int left, int top) {
  move(left, top);
}

void TDraw2DWindow::SetClientSize(int width, int height) {
  resize(width, height);
}

void TDraw2DWindow::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

void TDraw2DWindow::PictureChanged() {
  update();
}

void TDraw2DWindow::SavePicture() {
  QFileDialog dialog(this, tr("Save picture"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(tr("PNG images (*.png)"));
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(QStringLiteral("nltransform.png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  SavePictureTo(dialog.selectedFiles().constFirst());
}

bool TDraw2DWindow::SavePictureTo(const QString& path) {
  std::string error;
  if (WritePng(Draw2D_.Picture(), QFile::encodeName(path).toStdString(), error)) return true;
  QMessageBox::critical(this, tr("Save picture"), QString::fromStdString(error));
  return false;
}

void TDraw2DWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const TBitmap& picture = Draw2D_.Picture();
  if (picture.Width() == 0 || picture.Height() == 0) return;
  // Wraps the picture's rows without copying; it lives until the painter is done.
  const QImage image(picture.Row(0), picture.Width(), picture.Height(),
                     static_cast<qsizetype>(picture.RowBytes()), QImage::Format_RGB888);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QPoint(0, 0), image);
}

void TDraw2DWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit(0);
}
