// The plot window on the screen: painting the picture, closing, and exporting it as PNG, SVG or
// GIF.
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
#include <new>

#include "app/picture_file.h"
#include "canvas/bitmap.h"
#include "canvas/gif_writer.h"
#include "canvas/png_writer.h"

TDraw2D* Draw2D = nullptr;

TDraw2DWindow::TDraw2DWindow() : Draw2D_(*this) {
  // The picture covers the client area; the rest of a larger window is the form's white.
  setAttribute(Qt::WA_OpaquePaintEvent);

  Export_ = new QAction(tr("Export picture\u2026"), this);
  Export_->setObjectName(QStringLiteral("ExportPicture"));
  Export_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  // The panel offers the same action; its key works from either window.
  Export_->setShortcutContext(Qt::ApplicationShortcut);
  connect(Export_, &QAction::triggered, this, [this] { ExportPicture(); });
  addAction(Export_);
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

void TDraw2DWindow::ExportPicture() {
  QFileDialog dialog(this, tr("Export picture"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(
      {tr("PNG images (*.png)"), tr("SVG drawings (*.svg)"), tr("GIF images (*.gif)")});
  // A name without a suffix is a PNG picture.
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(QStringLiteral("nltransform.png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  ExportPictureTo(dialog.selectedFiles().constFirst());
}

bool TDraw2DWindow::ExportPictureTo(const QString& path) {
  const std::string name = QFile::encodeName(path).toStdString();
  std::string error;
  bool written = false;
  try {
    switch (PictureFormatOfName(name)) {
      case TPictureFormat::Png: written = WritePng(Draw2D_.Picture(), name, error); break;
      case TPictureFormat::Svg: {
        std::string document;
        if (!SvgOfPicture) {
          error = tr("This window cannot draw its picture as SVG.").toStdString();
        } else if (SvgOfPicture(document, error)) {
          written = WriteSvg(document, name, error);
        }
        break;
      }
      case TPictureFormat::Gif: {
        const TBitmap& picture = Draw2D_.Picture();
        written = WriteGif(
            name, 1, [&picture](int) -> const TBitmap& { return picture; }, error);
        break;
      }
      case TPictureFormat::None:
        error = tr("The file's name must end in .png, .svg or .gif: %1").arg(path).toStdString();
        break;
    }
  } catch (const std::bad_alloc&) {
    // No file was written; the windows go on.
    error = tr("There was not enough memory to export the picture.").toStdString();
  }
  if (written) return true;
  QMessageBox::critical(this, tr("Export picture"), QString::fromStdString(error));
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
