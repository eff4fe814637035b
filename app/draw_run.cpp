// The Draw run: the steps from the panel's texts to the finished picture.
#include "app/draw_run.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/complex_mode.h"
#include "app/draw_control.h"
#include "app/evaluation_tally.h"
#include "app/fault_cause.h"
#include "app/fill_report.h"
#include "app/formula_roles.h"
#include "app/read_panel.h"
#include "app/transform_point.h"
#include "fp/cancel.h"
#include "fp/extended.h"
#include "fp/float_fault.h"
#include "plot/edge_steps.h"
#include "plot/pixel_mapping.h"
#include "view/curve_sampler.h"
#include "view/fill_mesh.h"
#include "view/fill_picture.h"
#include "view/readable_axes.h"
#include "view/view_map.h"

namespace {

struct TColor {
  uint8_t Red, Green, Blue;
};

// The colours of the three phases of the picture.
constexpr TColor kAxesColor = {255, 0, 0};
constexpr TColor kTriangleColor = {0, 160, 160};
constexpr TColor kImageColor = {160, 0, 160};

// An edge runs from vertex Start to vertex End of the plot state; the third runs from A to C.
struct TEdge {
  int Number;
  TPoint3 TDraw2D::*Start;
  TPoint3 TDraw2D::*End;
};
constexpr std::array<TEdge, 3> kEdges = {{
    {1, &TDraw2D::PointA, &TDraw2D::PointB},
    {2, &TDraw2D::PointB, &TDraw2D::PointC},
    {3, &TDraw2D::PointA, &TDraw2D::PointC},
}};

void SetColor(TDraw2D& draw2d, TColor color) {
  draw2d.ColorR = color.Red;
  draw2d.ColorG = color.Green;
  draw2d.ColorB = color.Blue;
}

// Compiles formula into its code and notes whether a program came out; its message goes to the
// report before the next compilation overwrites FormulaError.
void Compile(TDraw2D& draw2d, const TFormulaRole& formula, TDrawReport& report) {
  *formula.Code = draw2d.CompileFormula(*formula.Text, FormulaError);
  *formula.Compiled = FormulaError.empty();
  if (!*formula.Compiled) report.Items.push_back(CompileItem(formula.Number, FormulaError));
}

// Puts the evaluation findings of tally into the report.
void AddEvaluationItems(const TEvaluationTally& tally, TDrawReport& report) {
  for (const TFormulaRole& formula : kFormulaRoles) {
    const TFormulaTally& found = tally.Formula(formula.Number);
    if (found.Count > 0) {
      report.Items.push_back(EvaluationItem(formula.Number, found, tally.Points));
    }
  }
}

// Says which curves of view the sampling budget held back, if any.
void AddSamplingItem(const std::optional<TViewPicture>& view, TDrawReport& report) {
  if (!view) return;
  std::vector<int> edges;
  for (const TEdge& edge : kEdges) {
    if (view->EdgeSampledToLimit(edge.Number - 1)) edges.push_back(edge.Number);
  }
  if (view->GridSampledToLimit() || !edges.empty()) {
    report.Items.push_back(SamplingLimitItem(view->GridSampledToLimit(), edges));
  }
}

// Where the run is: kept for the report of a cancelled run and published to a watching thread.
// The view's curves are sampled on two threads, and either may enter a step.
class TRunSteps {
 public:
  explicit TRunSteps(TDrawControl* control) : Control_(control) {}

  void Enter(TDrawStep step) {
    Current_.store(step, std::memory_order_relaxed);
    if (Control_ != nullptr) Control_->Publish(step);
  }
  TDrawStep Current() const { return Current_.load(std::memory_order_relaxed); }

 private:
  std::atomic<TDrawStep> Current_{TDrawStep{}};
  TDrawControl* Control_;
};

// The complex mode's part of a run: f(z)'s map, and the sampled points where f had no value.
struct TComplexRun {
  std::optional<TViewMap> Map;
  bool Compiled = false;  // else every point lacks a value, which the compile item explains
  int NoValue = 0;
  int FirstEdge = 0;
  double FirstT = 0.0;

  // The image of P by f, as TransformPoint gives the real pair's (VarX and VarY set to P).
  TPoint3 Image(TDraw2D& draw2d, TPoint3 P, int edge) {
    draw2d.VarX = P.x;
    draw2d.VarY = P.y;
    const TPoint3 image = Map->Image(P, draw2d.VarT);
    if (!std::isfinite(image.x) && NoValue++ == 0) {
      FirstEdge = edge;
      FirstT = draw2d.VarT;
    }
    return image;
  }
};

// Samples edge from T = VarT on, mapping each point into MappedPoints and noting its T in ts,
// until the running sum T exceeds 1. Returns the count of points: 200 with a step of 0.005.
int SampleEdge(TDraw2D& draw2d, const TEdge& edge, TEvaluationTally& tally,
               const TSampleObserver* observer, TRunSteps& steps, std::vector<double>& ts,
               TComplexRun* complex) {
  ts.clear();
  const TPoint3 start = draw2d.*edge.Start;
  const TPoint3 end = draw2d.*edge.End;
  tally.Edge = edge.Number;
  int i = 0;
  // The bound keeps the arrays safe whatever the step; with 0.005 the T test ends the loop first.
  do {
    // One point can take minutes (a power of 2^31 steps at each of its evaluations polls too).
    ThrowIfCancelled();
    steps.Enter({TDrawPhase::Edges, static_cast<uint8_t>(edge.Number),
                 static_cast<uint16_t>(std::clamp(draw2d.VarT, 0.0, 1.0) * 100)});
    const TExtended t = draw2d.VarT;
    ts.push_back(draw2d.VarT);
    TPoint3& point = draw2d.EdgePoints[i];
    // The difference first, then the product, then the sum, as one extended expression.
    point.x = StoreDouble((static_cast<TExtended>(end.x) - start.x) * t + start.x);
    point.y = StoreDouble((static_cast<TExtended>(end.y) - start.y) * t + start.y);
    draw2d.MappedPoints[i] = complex != nullptr ? complex->Image(draw2d, point, edge.Number)
                                                : TransformPoint(draw2d, point, tally);
    ++tally.Points;
    if (observer != nullptr) {
      (*observer)(TSample{edge.Number, i, draw2d.VarT, point, draw2d.MappedPoints[i]});
    }
    draw2d.VarT = NextT(draw2d.VarT, draw2d.StepT);
    ++i;
  } while (draw2d.VarT <= 1 && i < TDraw2D::kPointCount);
  return i;
}

// How many samples the search for a break between two of the Draw's samples may take: far more
// than an unbroken curve across the picture needs.
constexpr size_t kJumpSearchShare = 20'000;

// Looks along the classic image of edge, its count samples just drawn, for a line drawn across
// a break of the curve: two neighbouring samples with values more than half the picture apart
// (either way), between which Smooth breaks the curve. Gives the break's T, for the first such
// line only. map is made at the first pair that needs it.
std::optional<double> ClassicJump(const TDraw2D& draw2d, const TEdge& edge, int count,
                                  const std::vector<double>& ts, const TViewOptions& view,
                                  const TMapFormulas& formulas, std::optional<TViewMap>& map) {
  const TPixelMapping mapping = TPixelMapping::Of(draw2d);
  const auto drawn = [&](int i) {
    if (!view.Morph) return draw2d.MappedPoints[i];
    return TViewMap::Morph(draw2d.EdgePoints[i], draw2d.MappedPoints[i], *view.Morph);
  };
  const TViewPath path{"", draw2d.*edge.Start, draw2d.*edge.End};
  TPoint3 previous = drawn(0);
  for (int i = 1; i < count; ++i) {
    const TPoint3 point = drawn(i);
    const bool bothHaveValues = std::isfinite(previous.x) && std::isfinite(previous.y) &&
                                std::isfinite(point.x) && std::isfinite(point.y);
    if (bothHaveValues &&
        (std::fabs(mapping.X(point.x) - mapping.X(previous.x)) > mapping.Width / 2.0L ||
         std::fabs(mapping.Y(point.y) - mapping.Y(previous.y)) > mapping.Height / 2.0L)) {
      if (!map) map.emplace(formulas, view.Morph, draw2d.FormulaVariables());
      const std::optional<double> jump =
          FirstBreak(*map, path, mapping, ts[i - 1], ts[i], kJumpSearchShare);
      if (jump) return jump;
    }
    previous = point;
  }
  return std::nullopt;
}

// The Draw's edges as paths from start to end vertex, for the view options.
std::vector<TViewPath> EdgePaths(const TDraw2D& draw2d) {
  std::vector<TViewPath> paths;
  for (const TEdge& edge : kEdges) {
    paths.push_back({"e" + std::to_string(edge.Number), draw2d.*edge.Start, draw2d.*edge.End});
  }
  return paths;
}

// The triangle in its colour with a pen of 2, as the view draws it when there is a view yet.
void DrawTriangle(TDraw2D& draw2d, const std::optional<TViewPicture>& view) {
  SetColor(draw2d, kTriangleColor);
  draw2d.Canvas().SetPenWidth(draw2d.Scaled(2));
  const TColorRef color = RGBColor(draw2d.ColorR, draw2d.ColorG, draw2d.ColorB);
  if (view) {
    view->DrawTriangle(draw2d, color);
  } else {
    draw2d.TriangleOutline(draw2d.PointA, draw2d.PointB, draw2d.PointC, draw2d.ColorR,
                           draw2d.ColorG, draw2d.ColorB);
  }
}

// For a run cancelled before it drew the triangle: the axes' lines (their ticks can take minutes
// in a wide window, and a cancel must be quick) and the triangle, so that the picture is never
// blank. A part that meets a fault (an axis far out of the window) is left out; the run ends as
// cancelled all the same.
void DrawAxisLinesAndTriangle(TDraw2D& draw2d, const std::optional<TViewPicture>& view) {
  const auto tryDrawing = [](const auto& draw) {
    try {
      draw();
    } catch (const TFloatFault&) {
    }
  };
  SetColor(draw2d, kAxesColor);
  draw2d.Canvas().SetPenWidth(draw2d.Scaled(1));
  tryDrawing([&] {
    draw2d.LineX(draw2d.XMin, draw2d.XMax, 0, draw2d.ColorR, draw2d.ColorG, draw2d.ColorB);
  });
  tryDrawing([&] {
    draw2d.LineY(draw2d.YMin, draw2d.YMax, 0, draw2d.ColorR, draw2d.ColorG, draw2d.ColorB);
  });
  tryDrawing([&] { DrawTriangle(draw2d, view); });
}

// The fill's mesh and whether the picture holds all of it.
struct TFillLayer {
  TFillMesh Mesh;
  bool Complete = true;
};

// The fill of the triangle's image under formulas on draw2d, under the axes, as the view options
// ask.
std::optional<TFillLayer> DrawFillLayer(TDraw2D& draw2d, const TDrawHooks& hooks,
                                        const TMapFormulas& formulas) {
  if (!hooks.View.Fill) return std::nullopt;
  const TFormulaVariables parameters = draw2d.FormulaVariables();
  const TViewMap map(formulas, hooks.View.Morph, parameters);
  TFillMesh mesh =
      BuildFillMesh(map, MapAreaStretch(formulas, hooks.View.Morph, parameters), draw2d.PointA,
                    draw2d.PointB, draw2d.PointC, TPixelMapping::Of(draw2d));
  const bool complete =
      DrawFill(draw2d, mesh, RGBColor(kImageColor.Red, kImageColor.Green, kImageColor.Blue));
  return TFillLayer{std::move(mesh), complete};
}

// Hands the fill's mesh vertices to curves as the curve "m", their t 0, after every other curve.
void NotifyFillVertices(const std::optional<TFillLayer>& fill, const TCurveObserver& curves) {
  if (!fill || !curves) return;
  const std::vector<TFillVertex>& vertices = fill->Mesh.Vertices;
  for (size_t i = 0; i < vertices.size(); ++i) {
    curves("m", static_cast<int>(i), TCurveRow{0, vertices[i].Point, vertices[i].Image, false});
  }
}

void Run(TDraw2D& draw2d, const TPanelTexts& texts, TDrawReport& report, const TDrawHooks& hooks,
         TRunSteps& steps) {
  report.Items.clear();
  draw2d.SetLineScale(hooks.Scale);
  steps.Enter({TDrawPhase::Reading});
  ReadPanel(texts, draw2d, report);
  hooks.Parameters.ApplyTo(draw2d);
  draw2d.Window().Show();
  draw2d.ClearPicture(255, 255, 255);

  // The phase the run is in is noted as it enters each, for the progress shown and so that a fault
  // can be explained; while it traces the edges, the tally knows which.
  TEvaluationTally tally;
  std::optional<TViewPicture> view;
  std::vector<TReportItem> jumps;  // lines of the classic images across a break
  std::optional<TFillLayer> fill;
  const TSampleObserver* observer = hooks.Samples ? &hooks.Samples : nullptr;
  bool triangleDrawn = false;
  // The formulas as the panel's reading left them; in the complex mode f(z) maps the points.
  const TMapFormulas formulas{
      Formula1, Formula2, texts.ComplexMode ? std::optional(texts.ComplexFormula) : std::nullopt};
  std::optional<TComplexRun> complex;
  try {
    draw2d.SetScale(draw2d.XMin, draw2d.XMax, draw2d.YMin, draw2d.YMax);
    const TTracingObserver tracing = [&steps](TViewTracing part, int percent) {
      steps.Enter({part == TViewTracing::Grid ? TDrawPhase::Grid : TDrawPhase::SmoothImages, 0,
                   static_cast<uint16_t>(percent)});
    };
    // With every option off it draws what the classic Draw draws, the same way.
    view.emplace(draw2d, hooks.View, formulas, EdgePaths(draw2d), hooks.Curves, tracing);
    view->DrawGrid(draw2d);
    if (hooks.View.Fill) steps.Enter({TDrawPhase::Fill});
    fill = DrawFillLayer(draw2d, hooks, formulas);

    SetColor(draw2d, kAxesColor);
    draw2d.Canvas().SetPenWidth(draw2d.Scaled(1));
    draw2d.Canvas().SetFontHeight(draw2d.Scaled(10));
    steps.Enter({TDrawPhase::AxisX});
    if (hooks.View.Axes == TAxesStyle::Readable) {
      // Both axes at once, so that their numbers keep clear of each other and of the labels.
      DrawReadableAxes(draw2d, LayoutReadableAxes(draw2d, hooks.View.Grid, view->LabelBoxes(draw2d),
                                                  draw2d.LineScale()));
    } else {
      draw2d.AxisX(draw2d.XMin, draw2d.XMax, 0, draw2d.ColorR, draw2d.ColorG, draw2d.ColorB);
      steps.Enter({TDrawPhase::AxisY});
      draw2d.AxisY(draw2d.YMin, draw2d.YMax, 0, draw2d.ColorR, draw2d.ColorG, draw2d.ColorB);
    }

    steps.Enter({TDrawPhase::Triangle});
    DrawTriangle(draw2d, view);
    triangleDrawn = true;

    steps.Enter({TDrawPhase::Formulas});
    SetColor(draw2d, kImageColor);
    draw2d.StepT = kStepT;
    draw2d.VarT = 0;
    // After the last compilation FormulaError holds its outcome only; a failure of formula 2
    // holds back every evaluation of both formulas.
    if (formulas.Complex) {
      TComplexError error;
      CompileComplex(*formulas.Complex, error);
      if (error.Failed()) report.Items.push_back(ComplexCompileItem(error));
      complex.emplace();
      complex->Compiled = !error.Failed();
      complex->Map.emplace(formulas, std::nullopt, draw2d.FormulaVariables());
    } else {
      for (const TFormulaRole& formula : kFormulaRoles) Compile(draw2d, formula, report);
      if (Code1Compiled && !Code2Compiled) report.Items.push_back(HeldBackItem());
    }

    std::vector<double> ts;
    std::optional<TViewMap> jumpMap;
    for (const TEdge& edge : kEdges) {
      // T restarts at 0 on every edge; the first edge starts from the VarT set above.
      if (edge.Number > 1) draw2d.VarT = 0;
      const int count =
          SampleEdge(draw2d, edge, tally, observer, steps, ts, complex ? &*complex : nullptr);
      view->DrawEdgeImage(draw2d, edge.Number - 1, count,
                          RGBColor(draw2d.ColorR, draw2d.ColorG, draw2d.ColorB), hooks.Curves);
      // Smooth draws no such line.
      if (hooks.View.Smooth) continue;
      if (const std::optional<double> t =
              ClassicJump(draw2d, edge, count, ts, hooks.View, formulas, jumpMap)) {
        jumps.push_back(JumpItem(edge.Number, *t));
      }
    }
    view->DrawLabels(draw2d);
    NotifyFillVertices(fill, hooks.Curves);
  } catch (const TFloatFault& fault) {
    // A fault ends the run, but what was found before it is still reported, and why it came.
    AddEvaluationItems(tally, report);
    AddSamplingItem(view, report);
    report.Items.push_back(FaultCauseItem(draw2d, steps.Current().Phase, tally.Edge, fault.Kind()));
    throw;
  } catch (const TDrawCancelled&) {
    // So does a cancel; a picture cancelled before the triangle still shows where it stands.
    if (!triangleDrawn) DrawAxisLinesAndTriangle(draw2d, view);
    AddEvaluationItems(tally, report);
    throw;
  }
  AddEvaluationItems(tally, report);
  if (complex && complex->Compiled && complex->NoValue > 0) {
    report.Items.push_back(
        ComplexNoValueItem(complex->NoValue, tally.Points, complex->FirstEdge, complex->FirstT));
  }
  report.Items.insert(report.Items.end(), jumps.begin(), jumps.end());
  AddSamplingItem(view, report);
  if (fill) {
    if (std::optional<TReportItem> item = FillItem(fill->Mesh)) {
      report.Items.push_back(std::move(*item));
    }
    if (!fill->Complete) report.Items.push_back(FillCutShortItem());
  }
  // Every drawing call of TDraw2D has told the window about its change, the last Polyline too.
}

}  // namespace

void Triangle(TDraw2D& draw2d, const TPanelTexts& texts, TDrawReport& report,
              const TDrawHooks& hooks) {
  std::optional<TCancelScope> scope;
  if (hooks.Control != nullptr) scope.emplace(hooks.Control->Token());
  TRunSteps steps(hooks.Control);
  try {
    Run(draw2d, texts, report, hooks, steps);
  } catch (const TDrawCancelled&) {
    report.Items.push_back(CancelledItem(steps.Current(), draw2d.VarT));
    throw;
  }
}
