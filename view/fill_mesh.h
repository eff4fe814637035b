// The image of the triangle's interior: a mesh of small triangles, each mapped by the formulas,
// with the local stretch of area (det J) that shades it, the areas and the fold curve.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "formula/formula_code.h"
#include "plot/pixel_mapping.h"
#include "plot/point3.h"
#include "view/view_map.h"

// The local stretch of area of the map drawn at P: det J, negative where the map reverses
// orientation, NaN where it has no value. The fill asks for nothing else of the derivatives,
// so that another kind of map (a complex function, |f'(z)|^2) plugs in here.
using TAreaStretch = std::function<double(TPoint3 P)>;

// det J of the map of the two formula texts with the parameters' values, at T = 0, from the
// formulas' own partial derivatives; with morph S the determinant of (1 - S) I + S J. NaN where
// a formula did not compile, a derivative has no value or the evaluation raised a fault.
TAreaStretch FormulaAreaStretch(const std::string& formula1, const std::string& formula2,
                                std::optional<double> morph, const TFormulaVariables& parameters);
// det J of w = f(z) read as (x, y) -> (Re f, Im f): |f'(z)|^2, which is never negative (the map
// keeps the orientation wherever f' is not 0); with morph S the determinant of (1 - S) I + S J,
// |1 - S + S f'(z)|^2. NaN where f did not compile or f'(z) has no value. R, S, K and N read
// parameters.
TAreaStretch ComplexAreaStretch(const std::string& f, std::optional<double> morph,
                                const TFormulaVariables& parameters);
// The stretch of the map formulas gives: f(z)'s in the complex mode, else the two formulas'.
TAreaStretch MapAreaStretch(const TMapFormulas& formulas, std::optional<double> morph,
                            const TFormulaVariables& parameters);

// How fine the mesh is and how far it may be refined.
struct TFillSettings {
  // Each side of the triangle is cut into Divisions steps, the triangle into Divisions^2 pieces.
  int Divisions = 64;
  // A piece is cut into four while det J changes sign across its corners and it is bigger than
  // FoldPixels on the picture, or while its image is longer than LargePixels, down to MaxDepth
  // cuts below the first mesh and while the mesh holds fewer than MaxPieces pieces.
  int MaxDepth = 4;
  size_t MaxPieces = 50'000;
  double FoldPixels = 2;
  double LargePixels = 24;
};

struct TFillVertex {
  TPoint3 Point;
  TPoint3 Image;  // the point drawn for it; NaN where it has no value
  // det J at the point; NaN where it has none, and at every vertex when det J has one sign at
  // the centroids of all the first mesh's pieces, since then no fold is sought.
  double Stretch = 0;
  bool HasValue() const;  // whether both coordinates of Image are finite
};

// One piece of the mesh: a small triangle of the plane whose corners are vertices of the mesh.
struct TFillPiece {
  std::array<uint32_t, 3> Corners{};
  // det J of the piece: at its centroid, or, where the derivatives have no value there, the
  // ratio of its image's signed area to its own (a kink of abs, a step of floor).
  double Stretch = 0;
  double Area = 0;  // of the piece in the plane
  bool Reversed() const { return Stretch < 0; }
};

// One segment of the fold curve det J = 0 and its image (NaN where an end has no value).
struct TFoldSegment {
  TPoint3 Start, End;
  TPoint3 ImageStart, ImageEnd;
};

struct TFillMesh {
  TFillMesh() = default;
  TFillMesh(const TFillMesh&) = default;
  TFillMesh(TFillMesh&&) = default;
  TFillMesh& operator=(const TFillMesh&) = default;
  TFillMesh& operator=(TFillMesh&&) = default;
  // Leaves the memory of its vertices and pieces to the next mesh built on this thread, so that
  // a frame does not take fresh pages from the system.
  ~TFillMesh();

  std::vector<TFillVertex> Vertices;
  // The pieces the picture fills; pieces with a corner without value are left out (holes).
  std::vector<TFillPiece> Pieces;
  std::vector<TFoldSegment> Fold;
  // The mesh vertex that was added in the middle of the side between two vertices, by their
  // indices (smaller first): a neighbour cut into four leaves it on the side of a piece that
  // was not, and the piece's outline then passes through it.
  std::unordered_map<uint64_t, uint32_t> Middles;

  double TriangleArea = 0;
  // The longest side of the first mesh's pieces: how finely the mesh places the fold.
  double Spacing = 0;
  // The image's area: the sum of |det J| times the area over the pieces.
  double ImageArea = 0;
  // The area the image of the triangle's outline encloses (shoelace); NaN where a vertex on the
  // outline has no value. Equal to ImageArea for a map that is one-to-one on the triangle.
  double OutlineArea = 0;
  size_t Holes = 0;      // pieces left out for a corner without value
  bool Limited = false;  // MaxDepth or MaxPieces stopped a refinement

  size_t ReversedPieces() const;
  // u and then every vertex between u and v on the side from u to v, in order, added to out.
  void AppendSide(uint32_t u, uint32_t v, std::vector<uint32_t>& out) const;
  // The corners of piece in order, with every vertex that lies on its sides in between.
  void Outline(const TFillPiece& piece, std::vector<uint32_t>& corners) const;
  // The point of the fold nearest the triangle's centroid; none without a fold.
  std::optional<TPoint3> FoldPoint() const;
};

// The mesh of the triangle a, b, c under map (its drawn points, at T = 0) with det J from
// stretch; mapping (where valid) measures pieces on the picture for the refinement. Polls the
// thread's cancel token (ThrowIfCancelled) as it goes.
TFillMesh BuildFillMesh(const TViewMap& map, const TAreaStretch& stretch, TPoint3 a, TPoint3 b,
                        TPoint3 c, const TPixelMapping& mapping,
                        const TFillSettings& settings = {});
