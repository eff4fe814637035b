// Cutting the triangle into pieces, mapping them and measuring how the map stretches and folds.
#include "view/fill_mesh.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "complex/complex_compiler.h"
#include "complex/complex_evaluator.h"
#include "formula/compiler.h"
#include "formula/jacobian.h"
#include "fp/cancel.h"
#include "fp/extended.h"
#include "fp/float_fault.h"
#include "view/two_threads.h"

namespace {

// The pieces handled between two polls of the cancel token: a piece costs a few evaluations.
constexpr unsigned kPiecePollMask = 64 - 1;

TPoint3 Between(TPoint3 p, TPoint3 q, TExtended t) {
  return {static_cast<double>(p.x + (static_cast<TExtended>(q.x) - p.x) * t),
          static_cast<double>(p.y + (static_cast<TExtended>(q.y) - p.y) * t), 0.0};
}

// Twice the signed area of p, q, r: positive when they turn counter-clockwise (y up).
TExtended TwiceSignedArea(TPoint3 p, TPoint3 q, TPoint3 r) {
  return (static_cast<TExtended>(q.x) - p.x) * (static_cast<TExtended>(r.y) - p.y) -
         (static_cast<TExtended>(q.y) - p.y) * (static_cast<TExtended>(r.x) - p.x);
}

uint64_t SideKey(uint32_t u, uint32_t v) {
  if (u > v) std::swap(u, v);
  return (static_cast<uint64_t>(u) << 32) | v;
}

// The pieces or vertices handled in one part of the work shared between two threads.
constexpr size_t kChunk = 64;

// Whether this thread's spare memory below is gone: a mesh that outlives it (one destroyed as
// the program ends) keeps its memory to itself.
constinit thread_local bool tSpareGone = false;

// The memory of the vertices and pieces of the last mesh destroyed on this thread, taken by the
// next one built.
struct TSpareMemory {
  std::vector<TFillVertex> Vertices;
  std::vector<TFillPiece> Pieces;
  ~TSpareMemory() { tSpareGone = true; }
};
thread_local TSpareMemory tSpare;

// Keeps the larger of spare and used, emptied, in spare.
template <typename TItem>
void KeepLarger(std::vector<TItem>& spare, std::vector<TItem>& used) {
  if (used.capacity() <= spare.capacity()) return;
  used.clear();
  spare.swap(used);
}

struct TPending {
  std::array<uint32_t, 3> Corners;
  int Depth;
  bool Measured = false;  // whether Stretch holds det J at the centroid yet
  bool Valued = false;    // whether its corners all have a value; known for the first pieces
  // Whether the piece is to be cut: 1 or 0 where known, -1 where still to be decided.
  int8_t Cut = -1;
  double Stretch = 0;
};

class TMeshBuilder {
 public:
  TMeshBuilder(const TViewMap& map, const TAreaStretch& stretch, const TPixelMapping& mapping,
               const TFillSettings& settings, TFillMesh& mesh)
      : Map_(map), Stretch_(stretch), Mapping_(mapping), Settings_(settings), Mesh_(mesh) {}

  // Maps vertex: its image and det J.
  // Adds a vertex at point, mapped when evaluate is true (or later by MapVertices), with det J
  // when the vertices need it.
  uint32_t AddVertex(TPoint3 point, bool evaluate = true) {
    TFillVertex vertex;
    vertex.Point = point;
    vertex.Stretch = kNoValue;
    if (evaluate) {
      vertex.Image = Map_.Drawn(point, 0.0);
      if (VertexStretch_) vertex.Stretch = Stretch_(point);
    }
    Mesh_.Vertices.push_back(vertex);
    return static_cast<uint32_t>(Mesh_.Vertices.size() - 1);
  }

  void MapVertices() {
    OnTwoThreads(Mesh_.Vertices.size(), kChunk, [this](size_t i) {
      Mesh_.Vertices[i].Image = Map_.Drawn(Mesh_.Vertices[i].Point, 0.0);
    });
  }

  // det J at the centroid of the piece.
  double CentroidStretch(const std::array<uint32_t, 3>& corners) const {
    const TPoint3 p = Mesh_.Vertices[corners[0]].Point;
    const TPoint3 q = Mesh_.Vertices[corners[1]].Point;
    const TPoint3 r = Mesh_.Vertices[corners[2]].Point;
    return Stretch_({static_cast<double>((static_cast<TExtended>(p.x) + q.x + r.x) / 3),
                     static_cast<double>((static_cast<TExtended>(p.y) + q.y + r.y) / 3), 0.0});
  }

  // det J at the centroids of the first mesh's pieces (both threads). Where they all have a
  // value and one sign, no fold is to be found between them, and the vertices need no det J;
  // otherwise they get it too (both threads), for the fold and for cutting the pieces it crosses.
  // Whether each piece is to be cut is decided on the way.
  void MeasureFirstMesh(std::vector<TPending>& pieces) {
    OnTwoThreads(pieces.size(), kChunk, [&](size_t i) {
      pieces[i].Stretch = CentroidStretch(pieces[i].Corners);
      pieces[i].Measured = true;
      // No vertex has det J yet: the cut for the image's size alone, which stands unless the
      // vertices get det J below.
      Check(pieces[i]);
    });
    bool negative = false, positive = false, other = false;
    for (const TPending& piece : pieces) {
      // A piece with a corner without value is a hole whatever its det J.
      if (!piece.Valued) continue;
      negative = negative || piece.Stretch < 0;
      positive = positive || piece.Stretch > 0;
      other = other || !(piece.Stretch < 0 || piece.Stretch > 0);
    }
    VertexStretch_ = other || (negative && positive);
    if (!VertexStretch_) return;
    OnTwoThreads(Mesh_.Vertices.size(), kChunk, [this](size_t i) {
      Mesh_.Vertices[i].Stretch = Stretch_(Mesh_.Vertices[i].Point);
    });
    OnTwoThreads(pieces.size(), kChunk, [&](size_t i) { Check(pieces[i]); });
  }

  uint32_t Middle(uint32_t u, uint32_t v) {
    const auto [where, added] = Mesh_.Middles.try_emplace(SideKey(u, v), 0);
    if (added) {
      where->second = AddVertex(Between(Mesh_.Vertices[u].Point, Mesh_.Vertices[v].Point, 0.5L));
    }
    return where->second;
  }

  // The longest side of the piece p, q, r on the picture, along x plus along y.
  double PixelSize(TPoint3 p, TPoint3 q, TPoint3 r) const {
    if (!Mapping_.Valid()) return 0;
    const auto side = [&](TPoint3 s, TPoint3 t) {
      return static_cast<double>(std::fabs(Mapping_.X(s.x) - Mapping_.X(t.x)) +
                                 std::fabs(Mapping_.Y(s.y) - Mapping_.Y(t.y)));
    };
    return std::max({side(p, q), side(q, r), side(r, p)});
  }

  // Whether the box around p, q, r on the picture meets the picture.
  bool OnPicture(TPoint3 p, TPoint3 q, TPoint3 r) const {
    if (!Mapping_.Valid()) return false;
    const TExtended px = Mapping_.X(p.x), qx = Mapping_.X(q.x), rx = Mapping_.X(r.x);
    const TExtended py = Mapping_.Y(p.y), qy = Mapping_.Y(q.y), ry = Mapping_.Y(r.y);
    return std::max({px, qx, rx}) >= 0 && std::min({px, qx, rx}) <= Mapping_.Width &&
           std::max({py, qy, ry}) >= 0 && std::min({py, qy, ry}) <= Mapping_.Height;
  }

  bool WantsCut(const std::array<uint32_t, 3>& corners) const {
    const TFillVertex& p = Mesh_.Vertices[corners[0]];
    const TFillVertex& q = Mesh_.Vertices[corners[1]];
    const TFillVertex& r = Mesh_.Vertices[corners[2]];
    const double image = PixelSize(p.Image, q.Image, r.Image);
    // A large image is cut to follow its curves, where they show.
    if (image > Settings_.LargePixels && OnPicture(p.Image, q.Image, r.Image)) return true;
    const bool folds = (p.Stretch < 0 || q.Stretch < 0 || r.Stretch < 0) &&
                       (p.Stretch > 0 || q.Stretch > 0 || r.Stretch > 0);
    return folds && std::max(image, PixelSize(p.Point, q.Point, r.Point)) > Settings_.FoldPixels;
  }

  // Whether a first piece has a value at its corners, and where it has, whether it is to be cut
  // as its corners are mapped and measured so far.
  void Check(TPending& piece) const {
    const auto [a, b, c] = piece.Corners;
    piece.Valued = Mesh_.Vertices[a].HasValue() && Mesh_.Vertices[b].HasValue() &&
                   Mesh_.Vertices[c].HasValue();
    if (piece.Valued) piece.Cut = WantsCut(piece.Corners) ? 1 : 0;
  }

  void Refine(std::vector<TPending>& pending) {
    unsigned handled = 0;
    while (!pending.empty()) {
      if ((++handled & kPiecePollMask) == 0) ThrowIfCancelled();
      const TPending piece = pending.back();
      pending.pop_back();
      const auto [a, b, c] = piece.Corners;
      const bool valued = Mesh_.Vertices[a].HasValue() && Mesh_.Vertices[b].HasValue() &&
                          Mesh_.Vertices[c].HasValue();
      if (!valued) {
        ++Mesh_.Holes;
        continue;
      }
      if (piece.Cut == 1 || (piece.Cut < 0 && WantsCut(piece.Corners))) {
        if (piece.Depth < Settings_.MaxDepth &&
            Mesh_.Pieces.size() + pending.size() + 4 <= Settings_.MaxPieces) {
          const uint32_t ab = Middle(a, b), bc = Middle(b, c), ca = Middle(c, a);
          const int depth = piece.Depth + 1;
          pending.push_back({{ca, bc, c}, depth});
          pending.push_back({{ab, b, bc}, depth});
          pending.push_back({{ab, bc, ca}, depth});
          pending.push_back({{a, ab, ca}, depth});
          continue;
        }
        Mesh_.Limited = true;
      }
      Finish(piece);
    }
  }

  // Keeps a piece of the final mesh; its det J, unless measured, comes with Measure.
  void Finish(const TPending& pending) {
    const std::array<uint32_t, 3>& corners = pending.Corners;
    const TExtended twiceArea =
        TwiceSignedArea(Mesh_.Vertices[corners[0]].Point, Mesh_.Vertices[corners[1]].Point,
                        Mesh_.Vertices[corners[2]].Point);
    if (twiceArea == 0) return;
    TFillPiece piece;
    piece.Corners = corners;
    piece.Area = static_cast<double>(std::fabs(twiceArea) / 2);
    piece.Stretch = pending.Stretch;
    Mesh_.Pieces.push_back(piece);
    Measured_.push_back(pending.Measured);
  }

  // det J of every piece at its centroid (both threads), or from its corners' images; a piece
  // with neither is a hole. Then the fold across each piece.
  void Measure() {
    std::vector<TFillPiece>& pieces = Mesh_.Pieces;
    if (std::find(Measured_.begin(), Measured_.end(), char{0}) != Measured_.end()) {
      OnTwoThreads(pieces.size(), kChunk, [&](size_t i) {
        if (!Measured_[i]) pieces[i].Stretch = CentroidStretch(pieces[i].Corners);
      });
    }
    size_t kept = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      TFillPiece piece = pieces[i];
      const TFillVertex& p = Mesh_.Vertices[piece.Corners[0]];
      const TFillVertex& q = Mesh_.Vertices[piece.Corners[1]];
      const TFillVertex& r = Mesh_.Vertices[piece.Corners[2]];
      if (!std::isfinite(piece.Stretch)) {
        // Where the derivatives have no value the corners' images still tell how the piece is
        // stretched and whether it is turned over.
        piece.Stretch = static_cast<double>(TwiceSignedArea(p.Image, q.Image, r.Image) /
                                            TwiceSignedArea(p.Point, q.Point, r.Point));
      }
      if (!std::isfinite(piece.Stretch)) {
        ++Mesh_.Holes;
        continue;
      }
      pieces[kept++] = piece;
      // Without det J at the vertices no side finds a change of sign.
      if (VertexStretch_) AddFold(piece.Corners);
    }
    pieces.resize(kept);
  }

  // The segment of det J = 0 across the piece, where det J changes sign between its corners:
  // det J taken as linear along each side. A side is cut from its lower vertex index on, so
  // that the two pieces beside it find the same point.
  void AddFold(const std::array<uint32_t, 3>& corners) {
    std::array<TPoint3, 2> ends;
    int found = 0;
    for (int k = 0; k < 3; ++k) {
      uint32_t u = corners[k], v = corners[(k + 1) % 3];
      if (u > v) std::swap(u, v);
      const TFillVertex& s = Mesh_.Vertices[u];
      const TFillVertex& t = Mesh_.Vertices[v];
      const double ds = s.Stretch, dt = t.Stretch;
      if (!std::isfinite(ds) || !std::isfinite(dt) || (ds < 0) == (dt < 0)) continue;
      const TExtended at = static_cast<TExtended>(ds) / (static_cast<TExtended>(ds) - dt);
      if (found < 2) ends[found] = Between(s.Point, t.Point, at);
      ++found;
    }
    if (found != 2) return;
    Mesh_.Fold.push_back({ends[0], ends[1], Map_.Drawn(ends[0], 0.0), Map_.Drawn(ends[1], 0.0)});
  }

 private:
  const TViewMap& Map_;
  const TAreaStretch& Stretch_;
  TPixelMapping Mapping_;
  TFillSettings Settings_;
  TFillMesh& Mesh_;
  bool VertexStretch_ = false;  // whether vertices get det J
  std::vector<char> Measured_;  // whether each piece's det J is known before Measure
};

}  // namespace

TFillMesh::~TFillMesh() {
  if (tSpareGone) return;
  KeepLarger(tSpare.Vertices, Vertices);
  KeepLarger(tSpare.Pieces, Pieces);
}

bool TFillVertex::HasValue() const {
  return std::isfinite(Image.x) && std::isfinite(Image.y);
}

size_t TFillMesh::ReversedPieces() const {
  return static_cast<size_t>(std::count_if(Pieces.begin(), Pieces.end(),
                                           [](const TFillPiece& p) { return p.Reversed(); }));
}

void TFillMesh::AppendSide(uint32_t u, uint32_t v, std::vector<uint32_t>& out) const {
  // The middles of the halves in order; each cut halves the side, so the depth is bounded by
  // the mesh's.
  const auto middle = Middles.find(SideKey(u, v));
  if (middle == Middles.end()) {
    out.push_back(u);
    return;
  }
  AppendSide(u, middle->second, out);
  AppendSide(middle->second, v, out);
}

void TFillMesh::Outline(const TFillPiece& piece, std::vector<uint32_t>& corners) const {
  corners.clear();
  if (Middles.empty()) {
    corners.assign(piece.Corners.begin(), piece.Corners.end());
    return;
  }
  for (int i = 0; i < 3; ++i) AppendSide(piece.Corners[i], piece.Corners[(i + 1) % 3], corners);
}

std::optional<TPoint3> TFillMesh::FoldPoint() const {
  if (Fold.empty() || Vertices.empty()) return std::nullopt;
  // The first three vertices are the triangle's corners.
  TExtended cx = 0, cy = 0;
  for (int i = 0; i < 3; ++i) {
    cx += Vertices[i].Point.x;
    cy += Vertices[i].Point.y;
  }
  cx /= 3;
  cy /= 3;
  std::optional<TPoint3> best;
  TExtended bestDistance = 0;
  for (const TFoldSegment& segment : Fold) {
    for (const TPoint3& point : {segment.Start, segment.End}) {
      const TExtended dx = point.x - cx, dy = point.y - cy;
      const TExtended distance = dx * dx + dy * dy;
      if (!best || distance < bestDistance) {
        best = point;
        bestDistance = distance;
      }
    }
  }
  return best;
}

TAreaStretch FormulaAreaStretch(const std::string& formula1, const std::string& formula2,
                                std::optional<double> morph, const TFormulaVariables& parameters) {
  struct TCodes {
    TFormulaCode First, Second;
    bool Compiled = false;
  };
  auto codes = std::make_shared<TCodes>();
  std::string error1, error2;
  codes->First = CompileFormula(formula1, error1);
  codes->Second = CompileFormula(formula2, error2);
  codes->Compiled = error1.empty() && error2.empty();
  return [codes, morph, parameters](TPoint3 P) -> double {
    if (!codes->Compiled) return kNoValue;
    if (morph && *morph == 0) return 1;
    TFormulaVariables variables = parameters;
    variables.X = P.x;
    variables.Y = P.y;
    variables.T = 0;
    TJacobian jacobian;
    try {
      jacobian = EvaluateJacobian(variables, codes->First, codes->Second);
    } catch (const TFloatFault&) {
      return kNoValue;
    }
    if (!morph || *morph == 1) return jacobian.Determinant;
    // The determinant of (1 - S) I + S J.
    const TExtended s = *morph, keep = 1 - s;
    const TFormulaDerivatives& f = jacobian.Rows[0];
    const TFormulaDerivatives& g = jacobian.Rows[1];
    const TExtended det = (keep + s * f.DX) * (keep + s * g.DY) - s * f.DY * s * g.DX;
    return static_cast<double>(det);
  };
}

TAreaStretch ComplexAreaStretch(const std::string& f, std::optional<double> morph,
                                const TFormulaVariables& parameters) {
  TComplexError error;
  auto code = std::make_shared<const TComplexCode>(CompileComplex(f, error));
  const bool compiled = !error.Failed();
  return [code, compiled, morph, parameters](TPoint3 P) -> double {
    if (!compiled) return kNoValue;
    if (morph && *morph == 0) return 1;
    const TComplexDerivative d =
        DifferentiateComplex(*code, ComplexVariablesAt({P.x, P.y}, parameters));
    if (!morph || *morph == 1) return ComplexJacobianDeterminant(d.Derivative).value_or(kNoValue);
    if (!d.Derivative) return kNoValue;
    // J = [[a, -b], [b, a]] for f' = a + bi, so (1 - S) I + S J is the same kind of matrix.
    const TExtended s = *morph;
    const TExtended re = 1 - s + s * d.Derivative->real();
    const TExtended im = s * d.Derivative->imag();
    return static_cast<double>(re * re + im * im);
  };
}

TAreaStretch MapAreaStretch(const TMapFormulas& formulas, std::optional<double> morph,
                            const TFormulaVariables& parameters) {
  if (formulas.Complex) return ComplexAreaStretch(*formulas.Complex, morph, parameters);
  return FormulaAreaStretch(formulas.Formula1, formulas.Formula2, morph, parameters);
}

TFillMesh BuildFillMesh(const TViewMap& map, const TAreaStretch& stretch, TPoint3 a, TPoint3 b,
                        TPoint3 c, const TPixelMapping& mapping, const TFillSettings& settings) {
  TFillMesh mesh;
  const int n = std::clamp(settings.Divisions, 1, 1024);
  mesh.TriangleArea = static_cast<double>(std::fabs(TwiceSignedArea(a, b, c)) / 2);
  const auto length = [](TPoint3 p, TPoint3 q) { return std::hypot(q.x - p.x, q.y - p.y); };
  mesh.Spacing = std::max({length(a, b), length(b, c), length(c, a)}) / n;
  TMeshBuilder builder(map, stretch, mapping, settings, mesh);
  // The corners first, then the rest of the first mesh row by row: vertex (i, j) is
  // a + i/n (b - a) + j/n (c - a), i + j <= n.
  const auto offset = [n](int i) { return i * (n + 1) - i * (i - 1) / 2; };
  std::vector<uint32_t> index(static_cast<size_t>(offset(n) + 1));
  // Room for the first mesh and as much again for the refinement, in memory that an earlier mesh
  // has used where there is some.
  mesh.Vertices.swap(tSpare.Vertices);
  mesh.Pieces.swap(tSpare.Pieces);
  mesh.Vertices.reserve(2 * index.size());
  mesh.Pieces.reserve(2 * static_cast<size_t>(n) * static_cast<size_t>(n));
  index[0] = builder.AddVertex(a, false);
  index[static_cast<size_t>(offset(n))] = builder.AddVertex(b, false);
  index[static_cast<size_t>(n)] = builder.AddVertex(c, false);
  for (int i = 0; i <= n; ++i) {
    ThrowIfCancelled();
    for (int j = 0; i + j <= n; ++j) {
      if ((i == 0 && j == 0) || (i == n) || (i == 0 && j == n)) continue;
      const TExtended u = static_cast<TExtended>(i) / n, v = static_cast<TExtended>(j) / n;
      const TPoint3 point{static_cast<double>(a.x + (static_cast<TExtended>(b.x) - a.x) * u +
                                              (static_cast<TExtended>(c.x) - a.x) * v),
                          static_cast<double>(a.y + (static_cast<TExtended>(b.y) - a.y) * u +
                                              (static_cast<TExtended>(c.y) - a.y) * v),
                          0.0};
      index[static_cast<size_t>(offset(i) + j)] = builder.AddVertex(point, false);
    }
  }
  const auto at = [&](int i, int j) { return index[static_cast<size_t>(offset(i) + j)]; };
  // Kept from one mesh to the next on this thread, so that a frame does not take fresh pages
  // from the system.
  thread_local std::vector<TPending> keptPending;
  std::vector<TPending>& pending = keptPending;
  pending.clear();
  pending.reserve(static_cast<size_t>(n) * static_cast<size_t>(n));
  // In reverse, so that the pieces come out from a's corner on.
  for (int i = n - 1; i >= 0; --i) {
    for (int j = n - 1 - i; j >= 0; --j) {
      if (i + j + 2 <= n) pending.push_back({{at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)}, 0});
      pending.push_back({{at(i, j), at(i + 1, j), at(i, j + 1)}, 0});
    }
  }
  builder.MapVertices();
  builder.MeasureFirstMesh(pending);
  builder.Refine(pending);
  builder.Measure();

  // The outline: a to b, b to c, c to a through every vertex on the sides.
  TExtended twiceOutline = 0;
  bool outlineValued = true;
  std::vector<uint32_t> outline;
  const auto walkSide = [&](auto vertexAt) {
    for (int k = 0; k < n; ++k) mesh.AppendSide(vertexAt(k), vertexAt(k + 1), outline);
  };
  walkSide([&](int k) { return at(k, 0); });
  walkSide([&](int k) { return at(n - k, k); });
  walkSide([&](int k) { return at(0, n - k); });
  for (size_t s = 0; s < outline.size(); ++s) {
    const TFillVertex& p = mesh.Vertices[outline[s]];
    const TFillVertex& q = mesh.Vertices[outline[(s + 1) % outline.size()]];
    if (!p.HasValue() || !q.HasValue()) {
      outlineValued = false;
      break;
    }
    twiceOutline += static_cast<TExtended>(p.Image.x) * q.Image.y -
                    static_cast<TExtended>(q.Image.x) * p.Image.y;
  }
  mesh.OutlineArea = outlineValued ? static_cast<double>(std::fabs(twiceOutline) / 2) : kNoValue;

  TExtended area = 0;
  for (const TFillPiece& piece : mesh.Pieces) {
    area += static_cast<TExtended>(std::fabs(piece.Stretch)) * piece.Area;
  }
  mesh.ImageArea = static_cast<double>(area);
  return mesh;
}
