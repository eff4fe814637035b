// The plot window on the screen: painting the picture, closing, and exporting it as PNG, SVG or
// GIF.
#include "gui/draw2d_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QResizeEvent>
#include <QSpinBox>
#include <cmath>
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

  // A drag of the window's frame resizes it many times a second; the panel hears of it at most
  // every kSizeBatchMs, and its Draws do not queue up either (see TDrawWorker::Redraw).
  SizeBatch_.setSingleShot(true);
  SizeBatch_.setInterval(kSizeBatchMs);
  connect(&SizeBatch_, &QTimer::timeout, this, [this] {
    if (PictureSizeChanged) PictureSizeChanged();
  });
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

TPictureSize TDraw2DWindow::PictureSize() const {
  const double ratio = devicePixelRatioF();
  return {static_cast<int>(std::lround(width() * ratio)),
          static_cast<int>(std::lround(height() * ratio))};
}

double TDraw2DWindow::LineScale() const {
  const double ratio = devicePixelRatioF();
  return PresentationScale_ ? PresentationScale(PictureSize().Height, ratio) : ratio;
}

void TDraw2DWindow::SetPresentationScale(bool on) {
  PresentationScale_ = on;
  NoteSize();
}

QPointF TDraw2DWindow::PicturePoint(QPointF position) const {
  return position * devicePixelRatioF();
}

TExportSize TDraw2DWindow::ShownSize() const {
  return {{Draw2D_.ImageWidth(), Draw2D_.ImageHeight()}, Draw2D_.LineScale()};
}

void TDraw2DWindow::NoteSize() {
  const TExportSize wanted{PictureSize(), LineScale()};
  if (wanted == Told_) return;
  Told_ = wanted;
  // Not restarted by later changes: while a frame is dragged the picture follows it.
  if (!SizeBatch_.isActive()) SizeBatch_.start();
}

void TDraw2DWindow::ExportPicture() {
  QFileDialog dialog(this, tr("Export picture"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(
      {tr("PNG images (*.png)"), tr("SVG drawings (*.svg)"), tr("GIF images (*.gif)")});
  // A name without a suffix is a PNG picture.
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(QStringLiteral("nltransform.png"));
  // The size and the scale go under the file's name, in the toolkit's own dialog: a system
  // dialog has no room for them.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const TExportSize shown = ShownSize();
  auto* width = new QSpinBox(&dialog);
  auto* height = new QSpinBox(&dialog);
  for (QSpinBox* side : {width, height}) side->setRange(1, kMaxPictureSide);
  width->setObjectName(QStringLiteral("ExportWidth"));
  height->setObjectName(QStringLiteral("ExportHeight"));
  width->setValue(shown.Size.Width);
  height->setValue(shown.Size.Height);
  auto* scale = new QComboBox(&dialog);
  scale->setObjectName(QStringLiteral("ExportScale"));
  scale->addItem(tr("Lines and text as on screen, 1:1"));
  scale->addItem(tr("Lines and text as in presentation mode"));
  if (auto* layout = qobject_cast<QGridLayout*>(dialog.layout())) {
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(width);
    sizeRow->addWidget(new QLabel(QStringLiteral("\u00D7"), &dialog));
    sizeRow->addWidget(height);
    sizeRow->addWidget(new QLabel(tr("pixels"), &dialog));
    sizeRow->addWidget(scale, 1);
    const int row = layout->rowCount();
    layout->addWidget(new QLabel(tr("Size:"), &dialog), row, 0);
    layout->addLayout(sizeRow, row, 1, 1, layout->columnCount() - 1);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const TPictureSize size{width->value(), height->value()};
  const double lineScale =
      scale->currentIndex() == 0 ? shown.Scale : PresentationScale(size.Height, 1);
  ExportPictureTo(dialog.selectedFiles().constFirst(), {size, lineScale});
}

bool TDraw2DWindow::ExportPictureTo(const QString& path) {
  return ExportPictureTo(path, ShownSize());
}

bool TDraw2DWindow::ExportPictureTo(const QString& path, const TExportSize& size) {
  const std::string name = QFile::encodeName(path).toStdString();
  std::string error;
  bool written = false;
  try {
    switch (PictureFormatOfName(name)) {
      case TPictureFormat::Png: {
        if (size == ShownSize()) {
          written = WritePng(Draw2D_.Picture(), name, error);
          break;
        }
        TBitmap picture;
        if (!PictureAtSize) {
          error = tr("This window cannot draw its picture at another size.").toStdString();
        } else if (PictureAtSize(size, picture, error)) {
          written = WritePng(picture, name, error);
        }
        break;
      }
      case TPictureFormat::Svg: {
        std::string document;
        if (!SvgOfPicture) {
          error = tr("This window cannot draw its picture as SVG.").toStdString();
        } else if (SvgOfPicture(size, document, error)) {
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
  // A move to a screen of another density comes without a resize.
  NoteSize();
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const TBitmap& picture = Draw2D_.Picture();
  if (picture.Width() == 0 || picture.Height() == 0) return;
  // Wraps the picture's rows without copying; it lives until the painter is done. Its pixels are
  // the screen's device pixels; a painter on a denser device (a grab) repeats them, unsmoothed.
  QImage image(picture.Row(0), picture.Width(), picture.Height(),
               static_cast<qsizetype>(picture.RowBytes()), QImage::Format_RGB888);
  image.setDevicePixelRatio(devicePixelRatioF());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QPoint(0, 0), image);
}

void TDraw2DWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  NoteSize();
}

void TDraw2DWindow::closeEvent(QCloseEvent* event) {
  if (MayClose && !MayClose()) {
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::exit(0);
}
