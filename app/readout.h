// The readout under the pointer: the point of the plane under a pixel of the picture shown, where
// the map takes it, the Jacobian's determinant there, and the edge image the pointer is near.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/panel_texts.h"
#include "complex/complex_code.h"
#include "formula/evaluator.h"
#include "formula/formula_code.h"
#include "formula/translatable.h"
#include "plot/draw2d.h"
#include "plot/pixel_mapping.h"
#include "plot/point3.h"
#include "view/curve_sampler.h"
#include "view/view_map.h"
#include "view/view_options.h"

// How many significant digits the readout writes of each number (FormatSignificant).
inline constexpr int kReadoutDigits = 6;
// How close to an edge image, in pixels of the layout, the pointer must be for the readout to
// name the edge.
inline constexpr double kReadoutNearPixels = 5;
// How long the map may take over one reading before the readout gives up on it: the windows
// wait for it, and a power can take 2^31 products.
inline constexpr std::chrono::milliseconds kReadingTimeLimit{100};

// What a map gives at one point of the plane for the readout.
struct TMapReading {
  // The image; x or y is NaN where that coordinate has no value. z is 0.
  TPoint3 Image{kNoValue, kNoValue, 0};
  // The determinant of the Jacobian there; NaN where it has none.
  double Determinant = kNoValue;
  // The text of the floating-point fault that ended an evaluation, the first if several did;
  // empty when none did.
  std::string Fault;
  // The reading was given up after its time limit; nothing else is known then.
  bool TooSlow = false;
  // Read from w = f(z): the image is w, and Derivative f'(z) (NaN parts where it has none).
  bool Complex = false;
  TPoint3 Derivative{kNoValue, kNoValue, 0};
};

// The map the readout reads at the pointer, so that another kind of map can stand in for the
// two formulas.
class TReadoutMap {
 public:
  virtual ~TReadoutMap() = default;
  // The reading at P. Never throws a floating-point fault: a fault is part of the reading. Long
  // loops poll ThrowIfCancelled, as the formula engine's do.
  virtual TMapReading Read(TPoint3 P) const = 0;
};

// P -> (P'[1], P'[2]) by two formula texts as typed, each evaluated as `nltransform eval`
// evaluates it: compiled on its own after point substitution, with X and Y from P, T = 0 and R,
// S, Z, K and N from parameters. A coordinate has no value where its formula did not compile or
// its evaluation left an error text (as the Draw draws it), or a fault ended it. The determinant
// is JacobianDeterminant of the two formulas' derivatives.
class TFormulaReadoutMap final : public TReadoutMap {
 public:
  TFormulaReadoutMap(const std::string& formula1, const std::string& formula2,
                     const TFormulaVariables& parameters);
  TMapReading Read(TPoint3 P) const override;

 private:
  TFormulaVariables Parameters_;
  std::array<TFormulaCode, 2> Codes_{};
  std::array<bool, 2> Compiled_{};
};

// z -> w = f(z) by the text of f as typed, with z = x + iy from P and R, S, K and N from
// parameters: w, f'(z) and det J = |f'(z)|^2, each without value where the complex mode has none.
class TComplexReadoutMap final : public TReadoutMap {
 public:
  TComplexReadoutMap(const std::string& f, const TFormulaVariables& parameters);
  TMapReading Read(TPoint3 P) const override;

 private:
  TFormulaVariables Parameters_;
  TComplexCode Code_{};
  bool Compiled_ = false;
};

// Where the pointer is near the image of an edge: the edge (1 for AB, 2 for BC, 3 for AC, as
// the Draw numbers them), the parameter T along it at the nearest point of the image as drawn
// (between two samples, T in proportion), the edge's point at that T, and the distance in pixels.
struct TEdgeHit {
  int Edge = 0;
  double T = 0;
  TPoint3 Preimage;
  double Distance = 0;
};

// One reading under the pointer.
struct TReading {
  // The point under the pointer: the centre of its pixel, in the plane; NaN without a window.
  TPoint3 Point{kNoValue, kNoValue, 0};
  TMapReading Map;
  // The unrounded pixel position of the image, as the mapping places it; NaN without a value.
  double ImageColumn = kNoValue;
  double ImageRow = kNoValue;
  std::optional<TEdgeHit> Near;
};

// The two lines of the status line. The first, "P = (x, y) ↦ P′ = (x′, y′)   det J = d" (in the
// complex mode "z = x + yi ↦ w = u + vi   f′(z) = a + bi   det J = d"), with
// "no value" for a number without one, followed by the fault's text when one came or by a note
// when the reading took too long. The second, near an edge image, "edge AB, T = t, preimage
// (x, y)", else empty. Numbers have kReadoutDigits significant digits.
TTranslatable ReadingLine(const TReading& reading);
TTranslatable NearLine(const TReading& reading);
// A number as the readout writes it, or "no value".
TTranslatable ReadoutNumber(double value);

// The edge images of a Draw as it drew them, in pixels: the classic polylines through its
// samples (morphed with a morph), or the smooth curves, one TCurve per edge in the Draw's order.
using TEdgeCurves = std::array<TCurve, 3>;

// The Draw's edges as paths from start to end vertex of shown's plot state.
std::array<TViewPath, 3> ReadoutEdges(const TDraw2D& shown);

// Samples the edge images again as the Draw shown drew them: shown is its plot state (vertices,
// window, mapping, picture size and the parameters as the Draw set them), formulas the map as
// the Draw took it (points substituted, or f(z); see MapFormulas), view its options. The same map,
// the same parameters and the same shares as the Draw's, so the same points; faults leave points
// without a value.
TEdgeCurves SampleEdgeImages(const TDraw2D& shown, const TMapFormulas& formulas,
                             const TViewOptions& view);

class TReadingDeadline;

// The readout of one picture: a map read at each move, and the edge images kept in cells of the
// picture for a quick search of the nearest. Made once per picture shown; each reading then
// costs the map's evaluation and a look at the few segments of one cell.
class TReadout {
 public:
  // near is the distance in pixels within which an edge image counts; curves may be empty ones.
  TReadout(std::unique_ptr<TReadoutMap> map, const TPixelMapping& mapping,
           const std::array<TViewPath, 3>& edges, const TEdgeCurves& curves, double near);
  ~TReadout();
  TReadout(const TReadout&) = delete;
  TReadout& operator=(const TReadout&) = delete;

  // The reading under the picture's pixel at (column, row), a position in picture pixels (the
  // pixel is the one whose area holds it). Never throws a floating-point fault; the map's part
  // is given up (TooSlow) once it has taken limit.
  TReading At(double column, double row, std::chrono::milliseconds limit = kReadingTimeLimit) const;

 private:
  struct TSegment {
    double X0, Y0, X1, Y1;
    double T0, T1;
    int Edge;
  };
  void AddSegment(const TSegment& segment);
  std::optional<TEdgeHit> Nearest(double column, double row) const;

  std::unique_ptr<TReadoutMap> Map_;
  // Gives up a reading that takes too long: a thread of its own cancels it once its time is up,
  // so that the thread that waits for it (the windows') is never held for long.
  std::unique_ptr<TReadingDeadline> Deadline_;
  TPixelMapping Mapping_;
  std::array<TViewPath, 3> Edges_;
  double Near_;
  int Columns_ = 0, Rows_ = 0;
  std::vector<TSegment> Segments_;
  // The segments within Near_ of each cell, as indices into Segments_, cell by cell.
  std::vector<std::vector<uint32_t>> Cells_;
};

// The readout of the Draw shown, with the two formulas' map: shown, texts and view as for
// SampleEdgeImages. Without curves (a Draw that did not run to its end) it names no edge.
std::unique_ptr<TReadout> MakeReadout(const TDraw2D& shown, const TPanelTexts& texts,
                                      const TViewOptions& view, double near, bool curves = true);
