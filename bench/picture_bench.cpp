// Times our picture against Qt's QPainter on a QImage of the same format, in one run.
//
// Both draw the same things on a 500 x 500 picture of 3 bytes per pixel with antialiasing off:
// the clear to white, the two axes of the default window (pen width 1, font height 10, labels on
// an opaque white box) and a 200-point polyline with pen width 2. The peer gets its pixel
// positions and texts worked out before timing, and keeps one painter open for the whole
// benchmark. Beside them the whole default Draw, from the panel's twelve texts to the finished
// picture, is timed against the clear alone. After the run the ratios are printed.
#include <benchmark/benchmark.h>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/panel_texts.h"
#include "bench/axes_scene.h"
#include "bench/ratio_reporter.h"
#include "plot/draw2d.h"

namespace {

constexpr int kSize = 500;
constexpr double kXMin = -3, kXMax = 20, kYMin = -2, kYMax = 8;  // the panel's default window
constexpr int kPolylineCount = 200;
constexpr int kFontHeight = 10;

const QColor kWhite(255, 255, 255);
const QColor kAxisColor(255, 0, 0);
const QColor kImageColor(160, 0, 160);

// A plot window with the default window's mapping, cleared to white.
struct TDefaultPlot {
  TDraw2D Draw;

  TDefaultPlot() {
    Draw.SetPicture(kSize, kSize);
    Draw.ClearPicture(255, 255, 255);
    Draw.SetScale(kXMin, kXMax, kYMin, kYMax);
  }
};

// The image of the default triangle's edge from B = (4, 1) to C = (1, 4) under the default map
// (P[1]^2 - 2 sqrt(P[2]) + 2, sqrt(P[1]) + P[1] P[2] - 1), sampled as the Draw samples an edge.
void FillDefaultImage(TDraw2D::TPoints& points) {
  double t = 0.0;
  for (int i = 0; i < kPolylineCount; ++i, t += 0.005) {
    const double x = (1.0 - 4.0) * t + 4.0;
    const double y = (4.0 - 1.0) * t + 1.0;
    points[i] = {x * x - 2.0 * std::sqrt(y) + 2.0, std::sqrt(x) + x * y - 1.0, 0.0};
  }
}

// A QImage of the picture's format with one painter open on it, set up as the peer draws.
struct TQtPicture {
  QImage Image{kSize, kSize, QImage::Format_RGB888};
  QPainter Painter;

  TQtPicture() {
    Image.fill(kWhite);
    Painter.begin(&Image);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
  }
  ~TQtPicture() { Painter.end(); }
  TQtPicture(const TQtPicture&) = delete;
  TQtPicture& operator=(const TQtPicture&) = delete;
};

void TimeClearOurs(benchmark::State& state) {
  TDefaultPlot plot;
  for (auto _ : state) {
    plot.Draw.ClearPicture(255, 255, 255);
    benchmark::DoNotOptimize(plot.Draw.Picture().Row(0));
    benchmark::ClobberMemory();
  }
}

void TimeClearQPainter(benchmark::State& state) {
  TQtPicture picture;
  const QRect whole = picture.Image.rect();
  for (auto _ : state) {
    picture.Painter.fillRect(whole, kWhite);
    benchmark::DoNotOptimize(picture.Image.constBits());
    benchmark::ClobberMemory();
  }
}

void TimeAxesOurs(benchmark::State& state) {
  TDefaultPlot plot;
  plot.Draw.Canvas().SetPenWidth(1);
  plot.Draw.Canvas().SetFontHeight(kFontHeight);
  for (auto _ : state) {
    plot.Draw.AxisX(kXMin, kXMax, 0.0, 255, 0, 0);
    plot.Draw.AxisY(kYMin, kYMax, 0.0, 255, 0, 0);
    benchmark::DoNotOptimize(plot.Draw.Picture().Row(0));
    benchmark::ClobberMemory();
  }
}

void TimeAxesQPainter(benchmark::State& state) {
  TDefaultPlot plot;
  const TAxesScene scene = DescribeAxes(plot.Draw, kXMin, kXMax, kYMin, kYMax);
  std::vector<QLine> lines;
  for (const TSceneLine& line : scene.Lines) lines.emplace_back(line.X1, line.Y1, line.X2, line.Y2);
  TQtPicture picture;
  QFont font("DejaVu Sans");
  font.setPixelSize(kFontHeight);
  font.setStyleStrategy(QFont::NoAntialias);
  picture.Painter.setFont(font);
  const int ascent = QFontMetrics(font).ascent();
  struct TPlacedText {
    QPoint Baseline;
    QString Text;
  };
  std::vector<TPlacedText> texts;
  for (const TSceneText& text : scene.Texts) {
    texts.push_back({QPoint(text.Left, text.Top + ascent), QString::fromStdString(text.Text)});
  }
  picture.Painter.setPen(QPen(kAxisColor, 1));
  picture.Painter.setBackgroundMode(Qt::OpaqueMode);
  picture.Painter.setBackground(QBrush(kWhite));
  for (auto _ : state) {
    for (const QLine& line : lines) picture.Painter.drawLine(line);
    for (const TPlacedText& text : texts) picture.Painter.drawText(text.Baseline, text.Text);
    benchmark::DoNotOptimize(picture.Image.constBits());
    benchmark::ClobberMemory();
  }
}

void TimePolylineOurs(benchmark::State& state) {
  TDefaultPlot plot;
  FillDefaultImage(plot.Draw.MappedPoints);
  plot.Draw.Canvas().SetPenWidth(2);
  for (auto _ : state) {
    plot.Draw.Polyline(plot.Draw.MappedPoints, kPolylineCount, 160, 0, 160);
    benchmark::DoNotOptimize(plot.Draw.Picture().Row(0));
    benchmark::ClobberMemory();
  }
}

void TimePolylineQPainter(benchmark::State& state) {
  TDefaultPlot plot;
  FillDefaultImage(plot.Draw.MappedPoints);
  std::vector<QPoint> pixels;
  for (int i = 0; i < kPolylineCount; ++i) {
    const TPoint3& point = plot.Draw.MappedPoints[i];
    pixels.emplace_back(plot.Draw.PixelX(point.x), plot.Draw.PixelY(point.y));
  }
  TQtPicture picture;
  picture.Painter.setPen(QPen(kImageColor, 2));
  for (auto _ : state) {
    picture.Painter.drawPolyline(pixels.data(), static_cast<int>(pixels.size()));
    benchmark::DoNotOptimize(picture.Image.constBits());
    benchmark::ClobberMemory();
  }
}

// The whole Draw with the panel's initial texts; it clears the picture itself.
void TimeDefaultDraw(benchmark::State& state) {
  TDraw2D draw;
  draw.SetPicture(kSize, kSize);
  const TPanelTexts texts;
  TDrawReport report;
  for (auto _ : state) {
    Triangle(draw, texts, report);
    benchmark::DoNotOptimize(draw.Picture().Row(0));
    benchmark::ClobberMemory();
  }
  if (!report.Empty()) state.SkipWithError("the default Draw reported a finding");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  // QPainter needs the application for its fonts, and no display for a QImage.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);

  struct TPictureCase {
    const char* Name;
    void (*Ours)(benchmark::State&);
    void (*QPainter)(benchmark::State&);
  };
  const TPictureCase cases[] = {
      {"clear", TimeClearOurs, TimeClearQPainter},
      {"axes", TimeAxesOurs, TimeAxesQPainter},
      {"polyline", TimePolylineOurs, TimePolylineQPainter},
  };
  std::vector<TBenchRatio> ratios;
  for (const TPictureCase& pictureCase : cases) {
    const std::string prefix = std::string("Picture/") + pictureCase.Name + "/";
    benchmark::RegisterBenchmark((prefix + "nltransform").c_str(), pictureCase.Ours);
    benchmark::RegisterBenchmark((prefix + "qpainter").c_str(), pictureCase.QPainter);
    ratios.push_back({prefix + "nltransform", prefix + "qpainter", 1.0});
  }
  benchmark::RegisterBenchmark("Draw/default/nltransform", TimeDefaultDraw);
  ratios.push_back({"Draw/default/nltransform", "Picture/clear/nltransform", 3.0});

  TRatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
