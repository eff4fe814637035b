// The readout under the pointer: the map's reading at the pixel and the nearest edge image.
#include "app/readout.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "app/complex_mode.h"
#include "app/draw_report.h"
#include "app/format_number.h"
#include "app/substitute_point.h"
#include "complex/complex_compiler.h"
#include "complex/complex_evaluator.h"
#include "formula/compiler.h"
#include "formula/jacobian.h"
#include "fp/cancel.h"
#include "fp/float_fault.h"
#include "plot/edge_steps.h"
#include "view/view_map.h"
#include "view/view_picture.h"

namespace {

// The side of a cell of the search, in pixels.
constexpr double kCellPixels = 16;

bool Finite(TPoint3 point) {
  return std::isfinite(point.x) && std::isfinite(point.y);
}

// A pixel position held within kFarPixels, as the sampler holds its own.
double HeldPixel(long double pixel) {
  if (std::isnan(pixel)) return kNoValue;
  return static_cast<double>(std::clamp<long double>(pixel, -kFarPixels, kFarPixels));
}

// The Draw's own samples of path, drawn as one polyline: the running sum of kStepT from 0 while
// it is at most 1, each point's drawn image placed by mapping, joined to the one before when
// both have a value.
TCurve ClassicCurve(const TViewMap& map, const TViewPath& path, const TPixelMapping& mapping) {
  TCurve curve;
  double t = 0;
  bool previous = false;
  for (int i = 0; t <= 1 && i < TDraw2D::kPointCount; ++i, t = NextT(t)) {
    const TPoint3 drawn = map.Drawn(PathPoint(path, t), t);
    TCurvePoint point;
    point.T = t;
    point.HasValue = Finite(drawn);
    if (point.HasValue) {
      point.PixelX = HeldPixel(mapping.X(drawn.x));
      point.PixelY = HeldPixel(mapping.Y(drawn.y));
    }
    point.Connected = previous && point.HasValue;
    previous = point.HasValue;
    curve.push_back(point);
  }
  return curve;
}

// The distance from (x, y) to the segment and where along it the nearest point lies, 0 ... 1.
std::pair<double, double> SegmentDistance(double x, double y, double x0, double y0, double x1,
                                          double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double length = dx * dx + dy * dy;
  double along = 0;
  if (length > 0) along = std::clamp(((x - x0) * dx + (y - y0) * dy) / length, 0.0, 1.0);
  return {std::hypot(x0 + along * dx - x, y0 + along * dy - y), along};
}

}  // namespace

class TReadingDeadline {
 public:
  TReadingDeadline() : Thread_([this] { Watch(); }) {}
  ~TReadingDeadline() {
    {
      const std::lock_guard lock(Mutex_);
      Stop_ = true;
    }
    Wake_.notify_one();
    Thread_.join();
  }
  TReadingDeadline(const TReadingDeadline&) = delete;
  TReadingDeadline& operator=(const TReadingDeadline&) = delete;

  // Runs work under a token of its own that is cancelled once limit has passed; false when the
  // work ended cancelled.
  template <typename TWork>
  bool Run(std::chrono::milliseconds limit, const TWork& work) {
    TCancelToken token;
    {
      const std::lock_guard lock(Mutex_);
      Token_ = &token;
      Until_ = std::chrono::steady_clock::now() + limit;
    }
    Wake_.notify_one();
    // The watch ends with the work, however the work ends.
    struct TDisarm {
      TReadingDeadline& Deadline;
      ~TDisarm() {
        const std::lock_guard lock(Deadline.Mutex_);
        Deadline.Token_ = nullptr;
      }
    } disarm{*this};
    try {
      const TCancelScope scope(token);
      work();
    } catch (const TDrawCancelled&) {
      return false;
    }
    return true;
  }

 private:
  void Watch() {
    std::unique_lock lock(Mutex_);
    while (!Stop_) {
      if (Token_ == nullptr) {
        Wake_.wait(lock);
      } else if (std::chrono::steady_clock::now() >= Until_) {
        Token_->Cancel();
        Token_ = nullptr;
      } else {
        Wake_.wait_until(lock, Until_);
      }
    }
  }

  std::mutex Mutex_;
  std::condition_variable Wake_;
  bool Stop_ = false;
  TCancelToken* Token_ = nullptr;  // the token of the work under way, while it is watched
  std::chrono::steady_clock::time_point Until_;
  std::thread Thread_;  // last, so that it starts once the rest is ready
};

TFormulaReadoutMap::TFormulaReadoutMap(const std::string& formula1, const std::string& formula2,
                                       const TFormulaVariables& parameters)
    : Parameters_(parameters) {
  const std::array<const std::string*, 2> texts = {&formula1, &formula2};
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string error;
    Codes_[i] = CompileFormula(SubstitutePoint(*texts[i]), error);
    Compiled_[i] = error.empty();
  }
}

TMapReading TFormulaReadoutMap::Read(TPoint3 P) const {
  TFormulaVariables variables = Parameters_;
  variables.X = P.x;
  variables.Y = P.y;
  variables.T = 0;
  TMapReading reading;
  std::array<TFormulaDerivatives, 2> rows;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!Compiled_[i]) continue;
    // Each formula on its own, as eval runs them: a fault in one leaves the other's value.
    try {
      rows[i] = DifferentiateFormula(variables, Codes_[i]);
    } catch (const TFloatFault& fault) {
      rows[i] = {};
      if (reading.Fault.empty()) reading.Fault = fault.what();
    }
  }
  // A value the engine flagged is never drawn, so it is not read either.
  reading.Image.x = rows[0].Error.empty() ? rows[0].Value : kNoValue;
  reading.Image.y = rows[1].Error.empty() ? rows[1].Value : kNoValue;
  reading.Determinant = JacobianDeterminant(rows[0], rows[1]);
  return reading;
}

TComplexReadoutMap::TComplexReadoutMap(const std::string& f, const TFormulaVariables& parameters)
    : Parameters_(parameters) {
  TComplexError error;
  Code_ = CompileComplex(f, error);
  Compiled_ = !error.Failed();
}

TMapReading TComplexReadoutMap::Read(TPoint3 P) const {
  TMapReading reading;
  reading.Complex = true;
  if (!Compiled_) return reading;
  const TComplexDerivative d =
      DifferentiateComplex(Code_, ComplexVariablesAt({P.x, P.y}, Parameters_));
  if (d.Value) reading.Image = {d.Value->real(), d.Value->imag(), 0};
  if (d.Derivative) reading.Derivative = {d.Derivative->real(), d.Derivative->imag(), 0};
  reading.Determinant = ComplexJacobianDeterminant(d.Derivative).value_or(kNoValue);
  return reading;
}

namespace {

// x + yi as the readout writes it ("1.5 - 2i"), or "no value" when a part has none.
TTranslatable ReadoutComplex(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return ReadoutNumber(kNoValue);
  const bool below = std::signbit(y);
  return TTranslatable(FormatSignificant(x, kReadoutDigits) + (below ? " - " : " + ") +
                       FormatSignificant(below ? -y : y, kReadoutDigits) + "i");
}

}  // namespace

TTranslatable ReadoutNumber(double value) {
  if (std::isnan(value)) return TTranslatable(NLT_TR("Readout", "no value"));
  return TTranslatable(FormatSignificant(value, kReadoutDigits));
}

TTranslatable ReadingLine(const TReading& reading) {
  TTranslatable line =
      reading.Map.Complex
          ? TTranslatable(NLT_TR("Readout", "z = %1 \u21A6 w = %2   f\u2032(z) = %3   det J = %4"),
                          {ReadoutComplex(reading.Point.x, reading.Point.y),
                           ReadoutComplex(reading.Map.Image.x, reading.Map.Image.y),
                           ReadoutComplex(reading.Map.Derivative.x, reading.Map.Derivative.y),
                           ReadoutNumber(reading.Map.Determinant)})
          : TTranslatable(NLT_TR("Readout", "P = (%1, %2) \u21A6 P\u2032 = (%3, %4)   det J = %5"),
                          {ReadoutNumber(reading.Point.x), ReadoutNumber(reading.Point.y),
                           ReadoutNumber(reading.Map.Image.x), ReadoutNumber(reading.Map.Image.y),
                           ReadoutNumber(reading.Map.Determinant)});
  if (reading.Map.TooSlow) {
    return TTranslatable(NLT_TR("Readout", "%1   (the formulas take too long here)"), {line});
  }
  if (reading.Map.Fault.empty()) return line;
  // The engine's text as it stands, as the error box shows it.
  return TTranslatable(NLT_TR("Readout", "%1   (%2)"), {line, reading.Map.Fault});
}

TTranslatable NearLine(const TReading& reading) {
  if (!reading.Near) return TTranslatable();
  const TEdgeHit& hit = *reading.Near;
  return TTranslatable(NLT_TR("Readout", "edge %1, T = %2, preimage (%3, %4)"),
                       {std::string(EdgeName(hit.Edge)), ReadoutNumber(hit.T),
                        ReadoutNumber(hit.Preimage.x), ReadoutNumber(hit.Preimage.y)});
}

std::array<TViewPath, 3> ReadoutEdges(const TDraw2D& shown) {
  return {{{"e1", shown.PointA, shown.PointB},
           {"e2", shown.PointB, shown.PointC},
           {"e3", shown.PointA, shown.PointC}}};
}

TEdgeCurves SampleEdgeImages(const TDraw2D& shown, const TMapFormulas& formulas,
                             const TViewOptions& view) {
  const TViewMap map(formulas, view.Morph, shown.FormulaVariables());
  const TPixelMapping mapping = TPixelMapping::Of(shown);
  const std::array<TViewPath, 3> edges = ReadoutEdges(shown);
  TEdgeCurves curves;
  if (!mapping.Valid()) return curves;
  if (!view.Smooth) {
    for (size_t i = 0; i < edges.size(); ++i) curves[i] = ClassicCurve(map, edges[i], mapping);
    return curves;
  }
  // The Draw shares its budget equally among the grid lines and the edges.
  const size_t paths =
      GridPaths(shown.XMin, shown.XMax, shown.YMin, shown.YMax, view.Grid).size() + edges.size();
  for (size_t i = 0; i < edges.size(); ++i) {
    SampleCurve(map, edges[i], mapping, curves[i], kSamplingBudget / paths);
  }
  return curves;
}

TReadout::TReadout(std::unique_ptr<TReadoutMap> map, const TPixelMapping& mapping,
                   const std::array<TViewPath, 3>& edges, const TEdgeCurves& curves, double near)
    : Map_(std::move(map)),
      Deadline_(std::make_unique<TReadingDeadline>()),
      Mapping_(mapping),
      Edges_(edges),
      Near_(near) {
  Columns_ = std::max(1, static_cast<int>(std::ceil(mapping.Width / kCellPixels)));
  Rows_ = std::max(1, static_cast<int>(std::ceil(mapping.Height / kCellPixels)));
  Cells_.resize(static_cast<size_t>(Columns_) * Rows_);
  for (size_t edge = 0; edge < curves.size(); ++edge) {
    const TCurve& curve = curves[edge];
    for (size_t i = 0; i < curve.size(); ++i) {
      const TCurvePoint& point = curve[i];
      if (!point.HasValue) continue;
      // A point that no line reaches, on either side, is drawn as a dot: a segment of no length.
      const bool joined = i > 0 && point.Connected;
      const bool followed = i + 1 < curve.size() && curve[i + 1].Connected;
      if (joined) {
        const TCurvePoint& from = curve[i - 1];
        AddSegment({from.PixelX, from.PixelY, point.PixelX, point.PixelY, from.T, point.T,
                    static_cast<int>(edge) + 1});
      } else if (!followed) {
        AddSegment({point.PixelX, point.PixelY, point.PixelX, point.PixelY, point.T, point.T,
                    static_cast<int>(edge) + 1});
      }
    }
  }
}

void TReadout::AddSegment(const TSegment& segment) {
  // The part of the segment within Near_ of the picture (Liang-Barsky), walked in steps of half a
  // cell; each step marks the cells within Near_ and half a step of it.
  const double low = -Near_, highX = Mapping_.Width + Near_, highY = Mapping_.Height + Near_;
  const double dx = segment.X1 - segment.X0, dy = segment.Y1 - segment.Y0;
  double enter = 0, leave = 1;
  const auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) {
      enter = std::max(enter, r);
    } else {
      leave = std::min(leave, r);
    }
    return enter <= leave;
  };
  if (!clip(-dx, segment.X0 - low) || !clip(dx, highX - segment.X0) ||
      !clip(-dy, segment.Y0 - low) || !clip(dy, highY - segment.Y0)) {
    return;
  }
  const auto index = static_cast<uint32_t>(Segments_.size());
  Segments_.push_back(segment);
  const double length = std::hypot(dx, dy) * (leave - enter);
  const double step = kCellPixels / 2;
  const int steps = static_cast<int>(std::ceil(length / step));
  const double reach = Near_ + step / 2;
  for (int k = 0; k <= steps; ++k) {
    const double along = steps == 0 ? enter : enter + (leave - enter) * k / steps;
    const double x = segment.X0 + along * dx, y = segment.Y0 + along * dy;
    const int left = std::max(0, static_cast<int>(std::floor((x - reach) / kCellPixels)));
    const int right =
        std::min(Columns_ - 1, static_cast<int>(std::floor((x + reach) / kCellPixels)));
    const int top = std::max(0, static_cast<int>(std::floor((y - reach) / kCellPixels)));
    const int bottom = std::min(Rows_ - 1, static_cast<int>(std::floor((y + reach) / kCellPixels)));
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        std::vector<uint32_t>& cell = Cells_[static_cast<size_t>(row) * Columns_ + column];
        // Neighbouring steps mark mostly the same cells.
        if (cell.empty() || cell.back() != index) cell.push_back(index);
      }
    }
  }
}

std::optional<TEdgeHit> TReadout::Nearest(double column, double row) const {
  if (!(column >= 0 && row >= 0 && column < Columns_ * kCellPixels && row < Rows_ * kCellPixels)) {
    return std::nullopt;
  }
  const std::vector<uint32_t>& cell = Cells_[static_cast<size_t>(row / kCellPixels) * Columns_ +
                                             static_cast<size_t>(column / kCellPixels)];
  std::optional<TEdgeHit> nearest;
  for (const uint32_t index : cell) {
    const TSegment& segment = Segments_[index];
    const auto [distance, along] =
        SegmentDistance(column, row, segment.X0, segment.Y0, segment.X1, segment.Y1);
    if (distance > Near_ || (nearest && distance >= nearest->Distance)) continue;
    const double t = segment.T0 + along * (segment.T1 - segment.T0);
    nearest = TEdgeHit{segment.Edge, t, PathPoint(Edges_[segment.Edge - 1], t), distance};
  }
  return nearest;
}

TReadout::~TReadout() = default;

TReading TReadout::At(double column, double row, std::chrono::milliseconds limit) const {
  // The pixel whose area holds the position; the mapping counts pixels at their centres.
  const double pixelColumn = std::floor(column), pixelRow = std::floor(row);
  TReading reading;
  // Before the picture has a window there is no point to read.
  if (!Mapping_.Valid()) return reading;
  reading.Point = {Mapping_.PlaneX(pixelColumn), Mapping_.PlaneY(pixelRow), 0};
  if (!Deadline_->Run(limit, [&] { reading.Map = Map_->Read(reading.Point); })) {
    reading.Map = TMapReading{};
    reading.Map.TooSlow = true;
  }
  if (Finite(reading.Map.Image)) {
    reading.ImageColumn = HeldPixel(Mapping_.X(reading.Map.Image.x));
    reading.ImageRow = HeldPixel(Mapping_.Y(reading.Map.Image.y));
  }
  reading.Near = Nearest(pixelColumn, pixelRow);
  return reading;
}

std::unique_ptr<TReadout> MakeReadout(const TDraw2D& shown, const TPanelTexts& texts,
                                      const TViewOptions& view, double near, bool curves) {
  const std::string& formula1 = texts[TPanelField::EditEq1];
  const std::string& formula2 = texts[TPanelField::EditEq2];
  TEdgeCurves images;
  if (curves) images = SampleEdgeImages(shown, MapFormulas(texts), view);
  std::unique_ptr<TReadoutMap> map;
  if (texts.ComplexMode) {
    map = std::make_unique<TComplexReadoutMap>(texts.ComplexFormula, shown.FormulaVariables());
  } else {
    map = std::make_unique<TFormulaReadoutMap>(formula1, formula2, shown.FormulaVariables());
  }
  return std::make_unique<TReadout>(std::move(map), TPixelMapping::Of(shown), ReadoutEdges(shown),
                                    images, near);
}
