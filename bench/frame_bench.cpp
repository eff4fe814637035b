// Times one frame of the exploring picture against a straightforward peer, in one run.
//
// Each case is one Draw from the panel's texts with view options. nltransform runs the Draw
// itself. The peer draws the same frame the straightforward way: muparser evaluates the same
// sample points (the parameters our adaptive sampling chose, worked out before timing) and
// QPainter draws white, the grid lines, the curves broken where ours are, the axes' lines and
// texts, the triangle and the labels into a QImage of the same size and format. The cases:
// classic (today's Draw), grid20 (--grid 20 --smooth --labels), grid20wave (the same with a
// wave for P'[1]), grid20at1000 (grid20 on a 1000 x 1000 picture, which must also take at
// most 16 ms, a frame of a 60 Hz screen), param (grid20 of the rotation by a parameter R, one
// slider tick: each frame moves R by 0.01, and must take at most 16 ms) and fill (the default
// Draw with --fill, against muparser mapping the same mesh's vertices and QPainter filling its
// pieces in their shades over the classic frame; at most 0.5 x the peer and 16 ms).
// Readout/move times one move of the pointer over the grid20 picture (the reading and its texts)
// and Readout/prepare what the first move after a Draw adds; each must take at most 16 ms. After
// the run the ratios and times are printed.
#include <benchmark/benchmark.h>
#include <muParser.h>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/formula_globals.h"
#include "app/panel_texts.h"
#include "app/parameters.h"
#include "app/readout.h"
#include "bench/axes_scene.h"
#include "bench/ratio_reporter.h"
#include "plot/draw2d.h"
#include "view/fill_mesh.h"
#include "view/fill_picture.h"
#include "view/view_map.h"
#include "view/view_picture.h"

namespace {

struct TFrameCase {
  const char* Name;
  const char* Formula1;   // as typed in the panel
  const char* Muparser1;  // the same formula for muparser, in x, y and t
  bool Explore;           // --grid 20 --smooth --labels
  int Size = 500;         // the picture's width and height
  bool Fill = false;      // --fill
  // P'[2] for both, and the parameter R, which the frames move by kParamTick when given.
  const char* Formula2 = "sqrt(P[1])+P[1]*P[2]-1";
  const char* Muparser2 = "sqrt(x)+x*y-1";
  std::optional<double> R = std::nullopt;
};

const TFrameCase kCases[] = {
    {"classic", "P[1]^2-2*sqrt(P[2])+2", "x^2-2*sqrt(y)+2", false},
    {"grid20", "P[1]^2-2*sqrt(P[2])+2", "x^2-2*sqrt(y)+2", true},
    {"grid20wave", "SIN(P[1])*COS(P[2])+EXP(-(P[1]*P[1]+P[2]*P[2]))/(1+SQR(T))",
     "sin(x)*cos(y)+exp(-(x*x+y*y))/(1+sqr(t))", true},
    {"grid20at1000", "P[1]^2-2*sqrt(P[2])+2", "x^2-2*sqrt(y)+2", true, 1000},
    {"param", "P[1]*COS(R)-P[2]*SIN(R)", "x*cos(r)-y*sin(r)", true, 500, false,
     "P[1]*SIN(R)+P[2]*COS(R)", "x*sin(r)+y*cos(r)", 0.5},
    {"fill", "P[1]^2-2*sqrt(P[2])+2", "x^2-2*sqrt(y)+2", false, 500, true},
};
// What one slider tick moves R by.
constexpr double kParamTick = 0.01;
// The most a frame of grid20at1000 or param, a move of the readout and its preparation may take
// on the wall clock: one frame of a 60 Hz screen.
constexpr double kFrameSeconds = 0.016;

double Square(double value) {
  return value * value;
}

TPanelTexts Texts(const TFrameCase& frame) {
  TPanelTexts texts;
  texts[TPanelField::EditEq1] = frame.Formula1;
  texts[TPanelField::EditEq2] = frame.Formula2;
  return texts;
}

// The parameters of the frame's Draw, R moved by ticks slider ticks.
TParameters Parameters(const TFrameCase& frame, int ticks = 0) {
  TParameters parameters;
  if (frame.R) parameters.Set("R", *frame.R + ticks * kParamTick);
  return parameters;
}

TViewOptions Options(const TFrameCase& frame) {
  TViewOptions options;
  if (frame.Explore) {
    options.Grid = 20;
    options.Smooth = true;
    options.Labels = true;
  }
  options.Fill = frame.Fill;
  return options;
}

// A sample point of a curve for the peer: the point, its parameter, and whether a line joins
// it to the one before.
struct TPeerPoint {
  double X, Y, T;
  bool Connected;
};

struct TPeerCurve {
  QColor Color;
  int PenWidth;
  std::vector<TPeerPoint> Points;
};

// Everything the peer needs, worked out from one run of ours before timing.
struct TPeerScene {
  double ScaleX = 0, ScaleY = 0, ShiftX = 0, ShiftY = 0;
  std::vector<QLine> GridLines;
  std::vector<TPeerCurve> GridCurves;
  TAxesScene Axes;
  std::vector<QLine> Triangle;
  std::vector<QColor> TriangleColors;
  std::vector<TPeerCurve> EdgeCurves;
  std::vector<std::pair<QPoint, QString>> Labels;
  // The fill's mesh: its vertices and its pieces as three indices each.
  std::vector<TPoint3> MeshVertices;
  std::vector<std::array<uint32_t, 3>> MeshPieces;
};

QColor ToQColor(TColorRef color) {
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TPeerScene DescribeFrame(const TFrameCase& frame) {
  TDraw2D draw;
  draw.SetPicture(frame.Size, frame.Size);
  TDrawReport report;
  TPeerScene scene;
  const TViewOptions options = Options(frame);
  std::vector<TPeerCurve> classic(3);
  const TSampleObserver keepSample = [&](const TSample& sample) {
    classic[sample.Edge - 1].Points.push_back(
        {sample.Point.x, sample.Point.y, sample.T, sample.Index > 0});
  };
  std::vector<TPeerCurve> curves;
  std::vector<std::string> names;
  const TCurveObserver keepCurve = [&](const std::string& name, int index, const TCurveRow& p) {
    if (name == "m") return;
    if (index == 0) {
      curves.emplace_back();
      names.push_back(name);
    }
    curves.back().Points.push_back({p.Point.x, p.Point.y, p.T, p.Connected});
  };
  Triangle(draw, Texts(frame), report,
           {.Samples = keepSample,
            .View = options,
            .Curves = keepCurve,
            .Parameters = Parameters(frame)});
  scene.ScaleX = draw.ScaleX, scene.ScaleY = draw.ScaleY;
  scene.ShiftX = draw.ShiftX, scene.ShiftY = draw.ShiftY;
  scene.Axes = DescribeAxes(draw, draw.XMin, draw.XMax, draw.YMin, draw.YMax);
  const TPoint3 vertices[] = {draw.PointA, draw.PointB, draw.PointC};
  for (int side = 0; side < 3; ++side) {
    const TPoint3 from = vertices[side], to = vertices[(side + 1) % 3];
    scene.Triangle.emplace_back(draw.PixelX(from.x), draw.PixelY(from.y), draw.PixelX(to.x),
                                draw.PixelY(to.y));
    scene.TriangleColors.push_back(frame.Explore ? ToQColor(kEdgeColors[side == 2 ? 2 : side])
                                                 : QColor(0, 160, 160));
  }
  for (const TViewPath& line :
       GridPaths(draw.XMin, draw.XMax, draw.YMin, draw.YMax, options.Grid)) {
    scene.GridLines.emplace_back(draw.PixelX(line.Start.x), draw.PixelY(line.Start.y),
                                 draw.PixelX(line.End.x), draw.PixelY(line.End.y));
  }
  for (size_t i = 0; i < curves.size(); ++i) {
    const bool edge = names[i][0] == 'e';
    curves[i].PenWidth = edge ? 2 : 1;
    curves[i].Color = edge ? ToQColor(kEdgeColors[names[i][1] - '1']) : ToQColor(kGridImageColor);
    (edge ? scene.EdgeCurves : scene.GridCurves).push_back(std::move(curves[i]));
  }
  if (!frame.Explore) {
    for (TPeerCurve& curve : classic) {
      curve.Color = QColor(160, 0, 160);
      curve.PenWidth = 2;
    }
    scene.EdgeCurves = std::move(classic);
  } else {
    const char* names[] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
      scene.Labels.push_back(
          {QPoint(draw.PixelX(vertices[k].x) + 4, draw.PixelY(vertices[k].y)), QString(names[k])});
      scene.Labels.push_back({QPoint(draw.PixelX(vertices[k].x) + 40, draw.PixelY(vertices[k].y)),
                              QString(names[k]) + QChar(0x2032)});
    }
  }
  if (frame.Fill) {
    const TFormulaVariables parameters = draw.FormulaVariables();
    const TViewMap map(Formula1, Formula2, std::nullopt, parameters);
    const TFillMesh mesh =
        BuildFillMesh(map, FormulaAreaStretch(Formula1, Formula2, std::nullopt, parameters),
                      draw.PointA, draw.PointB, draw.PointC, TPixelMapping::Of(draw));
    for (const TFillVertex& vertex : mesh.Vertices) scene.MeshVertices.push_back(vertex.Point);
    for (const TFillPiece& piece : mesh.Pieces) scene.MeshPieces.push_back(piece.Corners);
  }
  return scene;
}

// muparser over the two formulas, reading x, y, t and r from its own fields.
struct TPeerMap {
  mu::Parser First, Second;
  double X = 0, Y = 0, T = 0, R = 0;

  explicit TPeerMap(const TFrameCase& frame) {
    for (mu::Parser* parser : {&First, &Second}) {
      parser->DefineVar("x", &X);
      parser->DefineVar("y", &Y);
      parser->DefineVar("t", &T);
      parser->DefineVar("r", &R);
      parser->DefineFun("sqr", Square);
    }
    First.SetExpr(frame.Muparser1);
    Second.SetExpr(frame.Muparser2);
    if (frame.R) R = *frame.R;
  }
};

// Evaluates and draws one curve as polylines broken where ours is.
void DrawPeerCurve(QPainter& painter, TPeerMap& map, const TPeerScene& scene,
                   const TPeerCurve& curve, std::vector<QPointF>& run) {
  painter.setPen(QPen(curve.Color, curve.PenWidth));
  run.clear();
  const auto flush = [&] {
    if (run.size() > 1) painter.drawPolyline(run.data(), static_cast<int>(run.size()));
    run.clear();
  };
  for (const TPeerPoint& point : curve.Points) {
    map.X = point.X, map.Y = point.Y, map.T = point.T;
    const double x = map.First.Eval();
    const double y = map.Second.Eval();
    if (!point.Connected || !std::isfinite(x) || !std::isfinite(y)) flush();
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    run.emplace_back(std::nearbyint(scene.ScaleX * x + scene.ShiftX),
                     std::nearbyint(scene.ShiftY - scene.ScaleY * y));
  }
  flush();
}

// Maps the mesh's vertices with muparser and fills each piece in a light shade of its stretch,
// measured by its corners' images, orange where it is turned over.
void FillPeerMesh(QPainter& painter, TPeerMap& map, const TPeerScene& scene,
                  std::vector<QPointF>& images, std::vector<bool>& valued) {
  images.resize(scene.MeshVertices.size());
  valued.resize(scene.MeshVertices.size());
  for (size_t i = 0; i < scene.MeshVertices.size(); ++i) {
    map.X = scene.MeshVertices[i].x, map.Y = scene.MeshVertices[i].y, map.T = 0;
    const double x = map.First.Eval();
    const double y = map.Second.Eval();
    valued[i] = std::isfinite(x) && std::isfinite(y);
    images[i] = QPointF(scene.ScaleX * x + scene.ShiftX, scene.ShiftY - scene.ScaleY * y);
  }
  painter.setPen(Qt::NoPen);
  for (const std::array<uint32_t, 3>& piece : scene.MeshPieces) {
    if (!valued[piece[0]] || !valued[piece[1]] || !valued[piece[2]]) continue;
    const TPoint3 p = scene.MeshVertices[piece[0]], q = scene.MeshVertices[piece[1]],
                  r = scene.MeshVertices[piece[2]];
    const QPointF a = images[piece[0]], b = images[piece[1]], c = images[piece[2]];
    const double area = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    // On the picture y runs down: the signed area changes sign.
    const double image = -((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x())) /
                         (scene.ScaleX * scene.ScaleY);
    const double stretch = image / area;
    const int shade = FillShade(stretch);
    painter.setBrush(ToQColor(FillColor(RGBColor(160, 0, 160), stretch < 0, shade, false)));
    const QPointF corners[] = {a, b, c};
    painter.drawConvexPolygon(corners, 3);
  }
}

void TimeOurs(benchmark::State& state, const TFrameCase* frame) {
  TDraw2D draw;
  draw.SetPicture(frame->Size, frame->Size);
  const TPanelTexts texts = Texts(*frame);
  const TViewOptions options = Options(*frame);
  TDrawReport report;
  int ticks = 0;
  for (auto _ : state) {
    // With a parameter, each frame is a tick of its slider, back and forth.
    Triangle(draw, texts, report, {.View = options, .Parameters = Parameters(*frame, ticks)});
    ticks = 1 - ticks;
    benchmark::DoNotOptimize(draw.Picture().Row(0));
    benchmark::ClobberMemory();
  }
}

// The readout of the grid20 picture, as the windows make it at the first move after its Draw.
struct TReadoutScene {
  TDraw2D Draw;
  TPanelTexts Texts;
  TViewOptions Options;

  explicit TReadoutScene(const TFrameCase& frame)
      : Texts(::Texts(frame)), Options(::Options(frame)) {
    Draw.SetPicture(frame.Size, frame.Size);
    TDrawReport report;
    Triangle(Draw, Texts, report, {.View = Options});
  }
  std::unique_ptr<TReadout> Make() const {
    return MakeReadout(Draw, Texts, Options, kReadoutNearPixels);
  }
};

void TimeReadoutPreparation(benchmark::State& state, const TFrameCase* frame) {
  const TReadoutScene scene(*frame);
  for (auto _ : state) {
    std::unique_ptr<TReadout> readout = scene.Make();
    benchmark::DoNotOptimize(readout.get());
  }
}

// One move: the reading at the pixel under the pointer and the status line's texts, at pixels
// spread over the picture, on and off the curves.
void TimeReadoutMove(benchmark::State& state, const TFrameCase* frame) {
  const TReadoutScene scene(*frame);
  const std::unique_ptr<TReadout> readout = scene.Make();
  std::vector<std::pair<double, double>> pixels;
  for (int i = 0; i < 997; ++i) {
    pixels.emplace_back((i * 37) % frame->Size + 0.5, (i * 53) % frame->Size + 0.5);
  }
  size_t next = 0, near = 0;
  for (auto _ : state) {
    const auto [column, row] = pixels[next];
    next = (next + 1) % pixels.size();
    const TReading reading = readout->At(column, row);
    std::string text = ReadingLine(reading).Text();
    if (reading.Near) {
      text += NearLine(reading).Text();
      ++near;
    }
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["near"] = static_cast<double>(near) / static_cast<double>(state.iterations());
}

void TimePeer(benchmark::State& state, const TFrameCase* frame) {
  const TPeerScene scene = DescribeFrame(*frame);
  TPeerMap map(*frame);
  QImage image(frame->Size, frame->Size, QImage::Format_RGB888);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  QFont font("DejaVu Sans");
  font.setPixelSize(10);
  font.setStyleStrategy(QFont::NoAntialias);
  QFont labelFont = font;
  labelFont.setPixelSize(14);
  const int ascent = QFontMetrics(font).ascent();
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(QBrush(Qt::white));
  std::vector<QPointF> run;
  int ticks = 0;
  std::vector<QPointF> meshImages;
  std::vector<bool> valued;
  for (auto _ : state) {
    if (frame->R) map.R = *frame->R + ticks * kParamTick;
    ticks = 1 - ticks;
    painter.fillRect(image.rect(), Qt::white);
    if (frame->Fill) FillPeerMesh(painter, map, scene, meshImages, valued);
    painter.setPen(QPen(ToQColor(kGridColor), 1));
    for (const QLine& line : scene.GridLines) painter.drawLine(line);
    for (const TPeerCurve& curve : scene.GridCurves) {
      DrawPeerCurve(painter, map, scene, curve, run);
    }
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.setFont(font);
    for (const TSceneLine& line : scene.Axes.Lines) {
      painter.drawLine(line.X1, line.Y1, line.X2, line.Y2);
    }
    for (const TSceneText& text : scene.Axes.Texts) {
      painter.drawText(text.Left, text.Top + ascent, QString::fromStdString(text.Text));
    }
    for (size_t side = 0; side < scene.Triangle.size(); ++side) {
      painter.setPen(QPen(scene.TriangleColors[side], 2));
      painter.drawLine(scene.Triangle[side]);
    }
    for (const TPeerCurve& curve : scene.EdgeCurves) {
      DrawPeerCurve(painter, map, scene, curve, run);
    }
    painter.setFont(labelFont);
    painter.setPen(ToQColor(kLabelColor));
    for (const auto& [place, text] : scene.Labels) painter.drawText(place, text);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
  // The points that both sides evaluate and draw in each frame.
  size_t points = 0;
  for (const auto* curves : {&scene.GridCurves, &scene.EdgeCurves}) {
    for (const TPeerCurve& curve : *curves) points += curve.Points.size();
  }
  state.counters["points"] = static_cast<double>(points + scene.MeshVertices.size());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  // QPainter needs the application for its fonts, and no display for a QImage.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);

  std::vector<TBenchRatio> ratios;
  std::vector<TBenchTime> times;
  for (const TFrameCase& frame : kCases) {
    const std::string prefix = std::string("Frame/") + frame.Name + "/";
    benchmark::RegisterBenchmark((prefix + "nltransform").c_str(), TimeOurs, &frame)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark((prefix + "peer").c_str(), TimePeer, &frame)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime();
    std::optional<double> target;
    if (std::string(frame.Name) == "grid20" || std::string(frame.Name) == "grid20at1000") {
      target = 0.5;
    }
    if (std::string(frame.Name) == "fill") target = 0.5;
    if (std::string(frame.Name) == "grid20at1000" || std::string(frame.Name) == "param" ||
        std::string(frame.Name) == "fill") {
      times.push_back({prefix + "nltransform", kFrameSeconds, true});
    }
    if (std::string(frame.Name) == "grid20wave") target = 1.0;
    // A frame is waited for on the wall clock; ours shares its curves between two threads.
    ratios.push_back({prefix + "nltransform", prefix + "peer", target, true});
    // The work of all threads (QPainter has helpers too): on a machine busy with other work the
    // wall clock says more about the others than about us. The wave's frame must not cost more
    // work than the peer's either.
    const std::optional<double> cpuTarget =
        std::string(frame.Name) == "grid20wave" ? std::optional(1.0) : std::nullopt;
    ratios.push_back({prefix + "nltransform", prefix + "peer", cpuTarget, false});
  }
  // The readout over the grid20 picture.
  const TFrameCase& grid20 = kCases[1];
  benchmark::RegisterBenchmark("Readout/move", TimeReadoutMove, &grid20)
      ->Unit(benchmark::kMicrosecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("Readout/prepare", TimeReadoutPreparation, &grid20)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  times.push_back({"Readout/move", kFrameSeconds, true});
  times.push_back({"Readout/prepare", kFrameSeconds, true});
  TRatioReporter reporter(std::move(ratios), std::move(times));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.MissedTargets() == 0 ? 0 : 1;
}
