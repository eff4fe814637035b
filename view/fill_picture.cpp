// The fill's pixels: every piece's image rasterised into a coverage count, then shaded.
#include "view/fill_picture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/pixel_paint.h"
#include "fp/cancel.h"
#include "plot/pixel_mapping.h"
#include "view/two_threads.h"

namespace {

// Pixel positions in 1/256 of a pixel, so that the two pieces beside a side decide each pixel
// on it with the same exact arithmetic.
constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixel = int64_t{1} << kSubpixelBits;
// Pieces with a corner farther out than this many pixels are left out: far off the picture.
constexpr long double kFarPixels = 1099511627776.0L;  // 2^40

// The light shades as the share of the colour over white, in 1/1000, from x1/4 to x4.
constexpr std::array<int, kFillShades> kShadeShare = {470, 430, 390, 350, 310, 270, 230, 190, 150};
// A pixel covered twice is multiplied by this grey.
constexpr uint8_t kCoveredGrey = 184;
constexpr int kClasses = 2 * kFillShades;
// The rows and pixels the pieces may visit in all: so many times each pixel of the picture, and
// so many times each row (a thin piece across the picture visits every row it crosses).
constexpr int64_t kBudgetPerPixel = 64;
constexpr int64_t kBudgetRows = 4096;

struct TFixed {
  int64_t X = 0, Y = 0;
};

// The pieces' classes and how many pieces cover each pixel of the picture.
struct TCoverage {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Count;
  std::vector<uint8_t> Class;
};

// The rows From to To of the picture, rasterised and shaded as one part: the rows and columns
// that some piece covers there, and how many more rows and pixels the pieces may visit: pieces
// past it are left out, so that a map that spreads its pieces' images wide and many times over
// still ends soon.
struct TBand {
  int64_t From = 0, To = -1;
  int64_t Top = INT64_MAX, Bottom = -1;
  int64_t Left = INT64_MAX, Right = -1;
  int64_t Budget = 0;
};

// a / b rounded down, for b > 0.
template <typename TWide>
TWide FloorDiv(TWide a, TWide b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Pieces whose box on the picture is narrower than this many pixels are rasterised pixel by pixel.
constexpr int64_t kNarrowPixels = 16;

// The pixels whose centres the box around a, b, c holds, as far as they lie on a picture of
// width x height; empty where Left > Right or Top > Bottom.
struct TPixelRange {
  int64_t Left, Right, Top, Bottom;
};

TPixelRange PixelRange(TFixed a, TFixed b, TFixed c, int width, int height) {
  return {std::max<int64_t>(0, FloorDiv(std::min({a.X, b.X, c.X}) + kSubpixel - 1, kSubpixel)),
          std::min<int64_t>(width - 1, FloorDiv(std::max({a.X, b.X, c.X}), kSubpixel)),
          std::max<int64_t>(0, FloorDiv(std::min({a.Y, b.Y, c.Y}) + kSubpixel - 1, kSubpixel)),
          std::min<int64_t>(height - 1, FloorDiv(std::max({a.Y, b.Y, c.Y}), kSubpixel))};
}

// One triangle of a piece's image on the picture: the piece itself, or one of the fan that a
// piece beside finer ones is drawn as.
struct TImageTriangle {
  TFixed A, B, C;
  TPixelRange Range;  // of PixelRange; emptied where its columns are
  uint32_t Piece;     // its piece's index in the mesh
  uint8_t Class;
  bool First;  // the first of its piece's triangles
};

// Marks with its class the pixels of band's rows whose centres lie inside the triangle (either
// orientation); on a side, a pixel belongs to the triangle on its left or above, by the direction
// of the side, so that two triangles that share the side never both take it. TWide holds the
// products of the coordinates' differences exactly. A pixel's mark does not depend on the rows
// the band starts from.
template <typename TWide>
void RasteriseIn(const TImageTriangle& triangle, TCoverage& coverage, TBand& band) {
  TFixed a = triangle.A, b = triangle.B, c = triangle.C;
  const uint8_t pieceClass = triangle.Class;
  const TWide area =
      static_cast<TWide>(b.X - a.X) * (c.Y - a.Y) - static_cast<TWide>(b.Y - a.Y) * (c.X - a.X);
  if (area == 0) return;
  if (area < 0) std::swap(b, c);
  const TPixelRange& range = triangle.Range;
  const int64_t left = range.Left, right = range.Right;
  const int64_t top = std::max(range.Top, band.From), bottom = std::min(range.Bottom, band.To);
  if (left > right || top > bottom) return;
  band.Top = std::min(band.Top, top);
  band.Bottom = std::max(band.Bottom, bottom);
  band.Left = std::min(band.Left, left);
  band.Right = std::max(band.Right, right);
  // Along a row each side's value, less Least, grows by StepX a pixel: the pixels where it is
  // not negative form one run. Where StepX is not 0, that value at the row's first pixel is kept
  // as Whole times |StepX| plus Part (0 <= Part < |StepX|), and the run ends at -Whole or at
  // Whole pixels; a row down adds StepY to the value, to Whole and Part by their own steps. So
  // the rows take exact integer steps, the run the same as by dividing each row afresh.
  struct TSide {
    TWide Room;   // the value less Least at the row's first pixel
    TWide StepX;  // one pixel right
    TWide StepY;  // one pixel down
    TWide Size = 1, Whole = 0, Part = 0, WholeStep = 0, PartStep = 0;
  };
  std::array<TSide, 3> sides;
  const std::array<std::pair<TFixed, TFixed>, 3> ends = {{{a, b}, {b, c}, {c, a}}};
  for (int k = 0; k < 3; ++k) {
    const auto [p, q] = ends[k];
    const int64_t dx = q.X - p.X, dy = q.Y - p.Y;
    const TWide x0 = static_cast<TWide>(left) * kSubpixel - p.X;
    const TWide y0 = static_cast<TWide>(top) * kSubpixel - p.Y;
    // 1 where a pixel on the side belongs to the other triangle.
    const TWide least = (dy > 0 || (dy == 0 && dx < 0)) ? 0 : 1;
    TSide& side = sides[k];
    side.Room = static_cast<TWide>(dx) * y0 - static_cast<TWide>(dy) * x0 - least;
    side.StepX = -static_cast<TWide>(dy) * kSubpixel;
    side.StepY = static_cast<TWide>(dx) * kSubpixel;
  }
  const TWide width = right - left;
  // Held here rather than read through coverage, which every byte written might change.
  uint8_t* const counts = coverage.Count.data();
  uint8_t* const classes = coverage.Class.data();
  const size_t stride = static_cast<size_t>(coverage.Width);
  int64_t budget = band.Budget;
  const auto mark = [&](size_t at) {
    if (counts[at] < 255) ++counts[at];
    classes[at] = pieceClass;
  };
  if (width < kNarrowPixels) {
    // A narrow piece (most are) is cheaper to test pixel by pixel than to set up the steps: a
    // pixel is in where no side's value is negative, the same pixels as the runs below.
    TWide firstRow = sides[0].Room, secondRow = sides[1].Room, thirdRow = sides[2].Room;
    const TWide firstX = sides[0].StepX, secondX = sides[1].StepX, thirdX = sides[2].StepX;
    for (int64_t y = top; y <= bottom && budget > 0; ++y) {
      const size_t row = static_cast<size_t>(y) * stride;
      TWide first = firstRow, second = secondRow, third = thirdRow;
      int64_t covered = 0;
      for (int64_t x = left; x <= right; ++x) {
        if ((first | second | third) >= 0) {
          mark(row + static_cast<size_t>(x));
          ++covered;
        } else if (covered > 0) {
          break;  // past the row's run: a triangle meets a row in one run
        }
        first += firstX;
        second += secondX;
        third += thirdX;
      }
      budget -= 1 + covered;
      firstRow += sides[0].StepY;
      secondRow += sides[1].StepY;
      thirdRow += sides[2].StepY;
    }
    band.Budget = budget;
    return;
  }
  for (TSide& side : sides) {
    if (side.StepX == 0) continue;
    side.Size = side.StepX > 0 ? side.StepX : -side.StepX;
    side.Whole = FloorDiv(side.Room, side.Size);
    side.Part = side.Room - side.Whole * side.Size;
    side.WholeStep = FloorDiv(side.StepY, side.Size);
    side.PartStep = side.StepY - side.WholeStep * side.Size;
  }
  for (int64_t y = top; y <= bottom && budget > 0; ++y) {
    TWide from = 0, to = width;
    for (const TSide& side : sides) {
      if (side.StepX == 0) {
        if (side.Room < 0) to = -1;
      } else if (side.StepX > 0) {
        from = std::max(from, -side.Whole);
      } else {
        to = std::min(to, side.Whole);
      }
    }
    budget -= 1 + std::max<int64_t>(0, static_cast<int64_t>(to - from + 1));
    const size_t row = static_cast<size_t>(y) * stride;
    for (int64_t x = left + static_cast<int64_t>(from); x <= left + static_cast<int64_t>(to); ++x) {
      mark(row + static_cast<size_t>(x));
    }
    for (TSide& side : sides) {
      side.Room += side.StepY;
      side.Whole += side.WholeStep;
      side.Part += side.PartStep;
      if (side.Part >= side.Size) {
        side.Part -= side.Size;
        ++side.Whole;
      }
    }
  }
  band.Budget = budget;
}

// Within this many subpixels of the origin, the products of differences fit in 64 bits.
constexpr int64_t kNearSubpixels = int64_t{1} << 29;

void Rasterise(const TImageTriangle& triangle, TCoverage& coverage, TBand& band) {
  const auto near = [](TFixed p) {
    return std::abs(p.X) < kNearSubpixels && std::abs(p.Y) < kNearSubpixels;
  };
  if (near(triangle.A) && near(triangle.B) && near(triangle.C)) {
    RasteriseIn<int64_t>(triangle, coverage, band);
  } else {
    RasteriseIn<__int128>(triangle, coverage, band);
  }
}

uint8_t Multiply(uint8_t below, uint8_t over) {
  return static_cast<uint8_t>((below * over + 127) / 255);
}

TColorRef Darker(TColorRef color) {
  return RGBColor(Multiply(RedOf(color), kCoveredGrey), Multiply(GreenOf(color), kCoveredGrey),
                  Multiply(BlueOf(color), kCoveredGrey));
}

// The pixel position of a point of the plane, in subpixels; none when it has no value or lies
// far out.
std::optional<TFixed> FixedPixel(const TPixelMapping& mapping, TPoint3 point) {
  const TExtended x = mapping.X(point.x), y = mapping.Y(point.y);
  if (!(std::fabs(x) < kFarPixels && std::fabs(y) < kFarPixels)) return std::nullopt;
  return TFixed{std::llround(x * kSubpixel), std::llround(y * kSubpixel)};
}

// The triangle a, b, c of piece with its class, and the pixels it may cover on a picture of
// width x height.
TImageTriangle MakeTriangle(TFixed a, TFixed b, TFixed c, size_t piece, uint8_t pieceClass,
                            bool first, int width, int height) {
  TPixelRange range = PixelRange(a, b, c, width, height);
  if (range.Left > range.Right || range.Top > range.Bottom) range = {0, -1, 0, -1};
  return {a, b, c, range, static_cast<uint32_t>(piece), pieceClass, first};
}

uint8_t PieceClass(const TFillPiece& piece) {
  return static_cast<uint8_t>((piece.Reversed() ? kFillShades : 0) + FillShade(piece.Stretch));
}

// The triangles of the images of the pieces whose outlines lie wholly inside the range of fixed,
// in the mesh's order, into triangles; polls the cancel token as it goes. In a mesh cut nowhere
// finer, each piece is one triangle, made on both threads, and a piece outside is a triangle
// that covers nothing and is not its piece's first.
void ImageTriangles(const TFillMesh& mesh, const std::vector<std::optional<TFixed>>& fixed,
                    int width, int height, std::vector<TImageTriangle>& triangles) {
  if (mesh.Middles.empty()) {
    triangles.resize(mesh.Pieces.size());
    OnTwoThreads(mesh.Pieces.size(), 256, [&](size_t p) {
      const auto [u, v, w] = mesh.Pieces[p].Corners;
      if (!fixed[u] || !fixed[v] || !fixed[w]) {
        triangles[p] = {{}, {}, {}, {0, -1, 0, -1}, static_cast<uint32_t>(p), 0, false};
        return;
      }
      triangles[p] = MakeTriangle(*fixed[u], *fixed[v], *fixed[w], p, PieceClass(mesh.Pieces[p]),
                                  true, width, height);
    });
    return;
  }
  triangles.clear();
  std::vector<uint32_t> outline;
  for (size_t p = 0; p < mesh.Pieces.size(); ++p) {
    if ((p & 255) == 255) ThrowIfCancelled();
    const TFillPiece& piece = mesh.Pieces[p];
    mesh.Outline(piece, outline);
    const bool inside = std::all_of(outline.begin(), outline.end(),
                                    [&](uint32_t v) { return fixed[v].has_value(); });
    if (!inside) continue;
    const uint8_t pieceClass = PieceClass(piece);
    if (outline.size() == 3) {
      triangles.push_back(MakeTriangle(*fixed[outline[0]], *fixed[outline[1]], *fixed[outline[2]],
                                       p, pieceClass, true, width, height));
      continue;
    }
    // A neighbour was cut finer: a fan from the corners' mean through every point on the sides,
    // so that the pieces still meet without gaps or overlaps.
    TFixed centre;
    for (int k = 0; k < 3; ++k) {
      centre.X += fixed[piece.Corners[k]]->X / 3;
      centre.Y += fixed[piece.Corners[k]]->Y / 3;
    }
    for (size_t k = 0; k < outline.size(); ++k) {
      triangles.push_back(MakeTriangle(centre, *fixed[outline[k]],
                                       *fixed[outline[(k + 1) % outline.size()]], p, pieceClass,
                                       k == 0, width, height));
    }
  }
}

// For each colour (a class covered once, then twice), what each channel's 256 values become
// under it, made when the colour is first met: a look-up per pixel in place of the arithmetic.
class TShadeTables {
 public:
  explicit TShadeTables(TColorRef imageColor) : ImageColor_(imageColor) {}

  const uint8_t* Of(size_t k) {
    if (!Made_[k]) {
      const int c = static_cast<int>(k % kClasses);
      const TRgb color =
          Rgb(FillColor(ImageColor_, c >= kFillShades, c % kFillShades, k >= kClasses));
      for (int value = 0; value < 256; ++value) {
        const auto below = static_cast<uint8_t>(value);
        Tables_[k][value] = Multiply(below, color.Red);
        Tables_[k][256 + value] = Multiply(below, color.Green);
        Tables_[k][512 + value] = Multiply(below, color.Blue);
      }
      Made_[k] = true;
    }
    return Tables_[k].data();
  }

 private:
  TColorRef ImageColor_;
  std::array<std::array<uint8_t, 3 * 256>, 2 * kClasses> Tables_;
  std::array<bool, 2 * kClasses> Made_{};
};

// Multiplies the pixels of band that some piece covers by their colour.
void ShadeBand(TBitmap& picture, const TCoverage& coverage, const TBand& band,
               TColorRef imageColor) {
  TShadeTables tables(imageColor);
  // Held here rather than read through coverage, which every byte written might change.
  const uint8_t* const counts = coverage.Count.data();
  const uint8_t* const classes = coverage.Class.data();
  // Neighbours mostly share their colour: its table is looked up again only when it changes.
  size_t colour = SIZE_MAX;
  const uint8_t* table = nullptr;
  for (int64_t y = std::max<int64_t>(band.Top, 0); y <= band.Bottom; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(coverage.Width);
    uint8_t* const pixels = PixelAt(picture, 0, y);
    // Every pixel covered lies between Left and Right.
    for (int64_t x = band.Left; x <= band.Right; ++x) {
      const size_t at = row + static_cast<size_t>(x);
      const uint8_t count = counts[at];
      if (count == 0) continue;
      const size_t k = (count >= 2 ? kClasses : 0) + classes[at];
      if (k != colour) {
        table = tables.Of(k);
        colour = k;
      }
      uint8_t* pixel = pixels + static_cast<size_t>(x) * 3;
      pixel[0] = table[pixel[0]];
      pixel[1] = table[256 + pixel[1]];
      pixel[2] = table[512 + pixel[2]];
    }
  }
}

// Adds to covered the runs of band's pixels covered twice or more, row by row, as boxes around
// their pixels.
void AddCoveredRuns(const TCoverage& coverage, const TBand& band,
                    std::vector<std::vector<std::pair<double, double>>>& covered) {
  const uint8_t* const counts = coverage.Count.data();
  for (int64_t y = std::max<int64_t>(band.Top, 0); y <= band.Bottom; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(coverage.Width);
    int64_t runStart = -1;
    // One past Right ends a run.
    for (int64_t x = band.Left; x <= band.Right + 1; ++x) {
      const uint8_t count = x <= band.Right ? counts[row + static_cast<size_t>(x)] : 0;
      if (count >= 2 && runStart < 0) runStart = x;
      if (count < 2 && runStart >= 0) {
        const double from = static_cast<double>(runStart) - 0.5, to = static_cast<double>(x) - 0.5;
        const double top = static_cast<double>(y) - 0.5, bottom = static_cast<double>(y) + 0.5;
        covered.push_back({{from, top}, {to, top}, {to, bottom}, {from, bottom}});
        runStart = -1;
      }
    }
  }
}

// The rows a share of the rasterising and shading takes when the two threads share them.
constexpr int64_t kRowsPerBand = 64;

// The fold's segments joined end to end where they meet, each as the segments' indices and
// whether the segment runs backwards in the chain.
std::vector<std::vector<std::pair<size_t, bool>>> FoldChains(
    const std::vector<TFoldSegment>& fold) {
  using TKey = std::pair<double, double>;
  std::multimap<TKey, std::pair<size_t, bool>> ends;
  for (size_t i = 0; i < fold.size(); ++i) {
    ends.insert({{fold[i].Start.x, fold[i].Start.y}, {i, false}});
    ends.insert({{fold[i].End.x, fold[i].End.y}, {i, true}});
  }
  std::vector<bool> used(fold.size(), false);
  // The next unused segment with an end at point: the segment, and whether that end is its End.
  const auto next = [&](TPoint3 point) -> std::optional<std::pair<size_t, bool>> {
    const auto [first, last] = ends.equal_range({point.x, point.y});
    for (auto it = first; it != last; ++it) {
      if (!used[it->second.first]) return it->second;
    }
    return std::nullopt;
  };
  std::vector<std::vector<std::pair<size_t, bool>>> chains;
  for (size_t i = 0; i < fold.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    std::vector<std::pair<size_t, bool>> forward = {{i, false}}, backward;
    // Onwards from the End, then back from the Start.
    for (TPoint3 at = fold[i].End;;) {
      const auto found = next(at);
      if (!found) break;
      used[found->first] = true;
      // A segment met at its End runs backwards.
      forward.push_back({found->first, found->second});
      at = found->second ? fold[found->first].Start : fold[found->first].End;
    }
    for (TPoint3 at = fold[i].Start;;) {
      const auto found = next(at);
      if (!found) break;
      used[found->first] = true;
      // Met at its Start, it runs backwards when read towards the chain's start.
      backward.push_back({found->first, !found->second});
      at = found->second ? fold[found->first].Start : fold[found->first].End;
    }
    std::reverse(backward.begin(), backward.end());
    backward.insert(backward.end(), forward.begin(), forward.end());
    chains.push_back(std::move(backward));
  }
  return chains;
}

// Draws the polyline of points dashed, the dashes running on across its corners; a point without
// value, or a step longer than the picture, breaks it.
void DrawDashed(TDraw2D& draw2d, const std::vector<TPoint3>& points) {
  const TPixelMapping mapping = TPixelMapping::Of(draw2d);
  TCanvas& canvas = draw2d.Canvas();
  const double on = draw2d.Scaled(6), off = draw2d.Scaled(4);
  const double longest = static_cast<double>(mapping.Width) + mapping.Height;
  double phase = 0;  // how far into the current dash and gap
  const auto pixel = [](double value) {
    return static_cast<int32_t>(std::lround(std::clamp(value, -1e7, 1e7)));
  };
  for (size_t i = 1; i < points.size(); ++i) {
    const double x0 = static_cast<double>(mapping.X(points[i - 1].x));
    const double y0 = static_cast<double>(mapping.Y(points[i - 1].y));
    const double x1 = static_cast<double>(mapping.X(points[i].x));
    const double y1 = static_cast<double>(mapping.Y(points[i].y));
    const double length = std::hypot(x1 - x0, y1 - y0);
    if (!std::isfinite(length) || length > longest) {
      phase = 0;
      continue;
    }
    double done = 0;
    while (done < length) {
      const bool drawing = phase < on;
      const double step = std::min(length - done, drawing ? on - phase : on + off - phase);
      if (drawing) {
        const double s = done / length, t = (done + step) / length;
        canvas.MoveTo(pixel(x0 + (x1 - x0) * s), pixel(y0 + (y1 - y0) * s));
        canvas.LineTo(pixel(x0 + (x1 - x0) * t), pixel(y0 + (y1 - y0) * t));
      }
      done += step;
      phase += step;
      if (phase >= on + off) phase = 0;
    }
  }
}

void DrawFold(TDraw2D& draw2d, const std::vector<TFoldSegment>& fold) {
  if (fold.empty()) return;
  draw2d.Canvas().SetPenColor(kFoldColor);
  draw2d.Canvas().SetPenWidth(draw2d.Scaled(2));
  std::vector<TPoint3> line, image;
  for (const auto& chain : FoldChains(fold)) {
    line.clear();
    image.clear();
    for (size_t k = 0; k < chain.size(); ++k) {
      const auto [segment, backwards] = chain[k];
      const TFoldSegment& s = fold[segment];
      if (k == 0) {
        line.push_back(backwards ? s.End : s.Start);
        image.push_back(backwards ? s.ImageEnd : s.ImageStart);
      }
      line.push_back(backwards ? s.Start : s.End);
      image.push_back(backwards ? s.ImageStart : s.ImageEnd);
    }
    DrawDashed(draw2d, line);
    DrawDashed(draw2d, image);
  }
}

// The shades from x1/4 to x4 in the lower left corner, the orange row too when some piece is
// reversed.
void DrawLegend(TDraw2D& draw2d, TColorRef imageColor, bool reversed) {
  TCanvas& canvas = draw2d.Canvas();
  const int margin = draw2d.Scaled(6), pad = draw2d.Scaled(4), swatch = draw2d.Scaled(10);
  canvas.SetFontHeight(draw2d.Scaled(10));
  const int text = canvas.TextExtent("\u00d7").Height;
  const int rows = reversed ? 2 : 1;
  const int width = 2 * pad + kFillShades * swatch;
  const int height = 2 * pad + rows * swatch + text;
  const int left = margin, bottom = draw2d.ImageHeight() - margin, top = bottom - height;
  canvas.SetPenWidth(draw2d.Scaled(1));
  canvas.SetPenColor(RGBColor(160, 160, 160));
  canvas.SetBrushColor(RGBColor(255, 255, 255));
  canvas.Rectangle(left, top, left + width, bottom);
  for (int row = 0; row < rows; ++row) {
    for (int shade = 0; shade < kFillShades; ++shade) {
      const TColorRef color = FillColor(imageColor, row == 1, shade, false);
      canvas.SetPenColor(color);
      canvas.SetBrushColor(color);
      const int x = left + pad + shade * swatch, y = top + pad + row * swatch;
      canvas.Rectangle(x, y, x + swatch, y + swatch);
    }
  }
  canvas.SetFontColor(RGBColor(60, 60, 60));
  canvas.SetBrushColor(RGBColor(255, 255, 255));
  const int y = top + pad + rows * swatch;
  const auto write = [&](int shade, const char* words, double align) {
    const int w = canvas.TextExtent(words).Width;
    const int x = left + pad + shade * swatch + swatch / 2 - static_cast<int>(w * align);
    canvas.TextOut(std::clamp(x, left + 1, left + width - 1 - w), y, words);
  };
  write(0, "\u00d7\u00bc", 0);
  write(kFillShades / 2, "\u00d71", 0.5);
  write(kFillShades - 1, "\u00d74", 1);
}

}  // namespace

int FillShade(double stretch) {
  const double halfSteps = std::round(2 * std::log2(std::fabs(stretch)));
  // NaN and 0 (log2 of 0 is -inf) take the darkest shade.
  if (!(halfSteps >= -(kFillShades / 2))) return 0;
  return static_cast<int>(std::min<double>(halfSteps + kFillShades / 2, kFillShades - 1));
}

TColorRef FillColor(TColorRef imageColor, bool reversed, int shade, bool coveredTwice) {
  const TColorRef base = reversed ? kFillReversedColor : imageColor;
  const int share = kShadeShare[static_cast<size_t>(std::clamp(shade, 0, kFillShades - 1))];
  const auto mix = [share](uint8_t channel) {
    return static_cast<uint8_t>(255 - ((255 - channel) * share + 500) / 1000);
  };
  const TColorRef color = RGBColor(mix(RedOf(base)), mix(GreenOf(base)), mix(BlueOf(base)));
  return coveredTwice ? Darker(color) : color;
}

bool DrawFill(TDraw2D& draw2d, const TFillMesh& mesh, TColorRef imageColor) {
  // Nothing to shade, nothing to explain.
  if (mesh.Pieces.empty()) return true;
  const TPixelMapping mapping = TPixelMapping::Of(draw2d);
  TBitmap& picture = draw2d.Picture();
  // Kept from one Draw to the next, so that a frame does not take fresh pages from the system;
  // named by references, which the helper thread's work reaches as this thread's (as below).
  thread_local TCoverage keptCoverage;
  thread_local std::vector<TImageTriangle> keptTriangles;
  thread_local std::vector<std::optional<TFixed>> keptFixed;
  thread_local std::vector<std::vector<uint32_t>> keptLists;
  TCoverage& coverage = keptCoverage;
  std::vector<TImageTriangle>& triangles = keptTriangles;
  std::vector<std::optional<TFixed>>& fixed = keptFixed;
  std::vector<std::vector<uint32_t>>& lists = keptLists;
  coverage.Width = picture.Width();
  coverage.Height = picture.Height();
  const int64_t budget =
      kBudgetPerPixel * static_cast<int64_t>(picture.Width()) * picture.Height() +
      kBudgetRows * picture.Height();
  const size_t pixels = static_cast<size_t>(coverage.Width) * static_cast<size_t>(coverage.Height);
  coverage.Count.resize(pixels);
  coverage.Class.resize(pixels);

  fixed.resize(mesh.Vertices.size());
  OnTwoThreads(mesh.Vertices.size(), 256, [&](size_t i) {
    fixed[i] =
        mesh.Vertices[i].HasValue() ? FixedPixel(mapping, mesh.Vertices[i].Image) : std::nullopt;
  });
  ImageTriangles(mesh, fixed, coverage.Width, coverage.Height, triangles);
  TCanvas& canvas = draw2d.Canvas();
  const bool recording = canvas.Recording();
  // Each band of rows lists the triangles that reach its rows, in order; and the most the
  // triangles may cost the budget, a row costing one and a pixel for each pixel covered.
  const size_t bands = static_cast<size_t>((coverage.Height + kRowsPerBand - 1) / kRowsPerBand);
  int64_t mostCost = 0;
  if (!recording) {
    lists.resize(bands);
    for (std::vector<uint32_t>& list : lists) list.clear();
    for (size_t k = 0; k < triangles.size(); ++k) {
      const TPixelRange& range = triangles[k].Range;
      if (range.Top > range.Bottom) continue;
      mostCost += (range.Bottom - range.Top + 1) * (range.Right - range.Left + 2);
      for (int64_t band = range.Top / kRowsPerBand; band <= range.Bottom / kRowsPerBand; ++band) {
        lists[static_cast<size_t>(band)].push_back(static_cast<uint32_t>(k));
      }
    }
  }
  bool complete = true;
  if (!recording && mostCost < budget) {
    // No piece can be left out, so the bands are independent: the two threads share them, each
    // pixel marked by its band alone and in the pieces' order, as one pass would.
    OnTwoThreads(bands, 1, [&](size_t k) {
      if (lists[k].empty()) return;
      TBand band;
      band.From = static_cast<int64_t>(k) * kRowsPerBand;
      band.To = std::min<int64_t>(coverage.Height - 1, band.From + kRowsPerBand - 1);
      band.Budget = budget;
      std::fill(coverage.Count.begin() + band.From * coverage.Width,
                coverage.Count.begin() + (band.To + 1) * coverage.Width, uint8_t{0});
      for (const uint32_t index : lists[k]) {
        Rasterise(triangles[index], coverage, band);
      }
      ShadeBand(picture, coverage, band, imageColor);
    });
  } else {
    // The pieces in order over the whole picture, until the budget is spent; the recording
    // gets each piece's outline in its class's shape and the runs covered twice.
    std::fill(coverage.Count.begin(), coverage.Count.end(), uint8_t{0});
    TBand band;
    band.From = 0;
    band.To = coverage.Height - 1;
    band.Budget = budget;
    std::array<std::vector<std::vector<std::pair<double, double>>>, kClasses> shapes;
    std::vector<uint32_t> outline;
    // A piece without a triangle, too, is left out once the budget is spent.
    size_t reached = 0;
    for (size_t k = 0; k < triangles.size(); ++k) {
      if ((k & 255) == 255) ThrowIfCancelled();
      const TImageTriangle& t = triangles[k];
      if (t.First) {
        if (band.Budget <= 0) {
          complete = false;
          break;
        }
        reached = t.Piece + 1;
        if (recording) {
          mesh.Outline(mesh.Pieces[t.Piece], outline);
          std::vector<std::pair<double, double>> polygon;
          for (const uint32_t v : outline) {
            polygon.emplace_back(static_cast<double>(fixed[v]->X) / kSubpixel,
                                 static_cast<double>(fixed[v]->Y) / kSubpixel);
          }
          shapes[t.Class].push_back(std::move(polygon));
        }
      }
      Rasterise(t, coverage, band);
    }
    if (complete && band.Budget <= 0 && reached < mesh.Pieces.size()) complete = false;
    ShadeBand(picture, coverage, band, imageColor);
    if (recording) {
      std::vector<std::vector<std::pair<double, double>>> covered;
      AddCoveredRuns(coverage, band, covered);
      for (int c = 0; c < kClasses; ++c) {
        if (shapes[c].empty()) continue;
        canvas.Record({.Kind = TCanvasItem::TKind::Shape,
                       .Fill = FillColor(imageColor, c >= kFillShades, c % kFillShades, false),
                       .Polygons = std::move(shapes[c])});
      }
      if (!covered.empty()) {
        canvas.Record({.Kind = TCanvasItem::TKind::Shape,
                       .Fill = RGBColor(kCoveredGrey, kCoveredGrey, kCoveredGrey),
                       .Polygons = std::move(covered)});
      }
    }
  }
  DrawFold(draw2d, mesh.Fold);
  DrawLegend(draw2d, imageColor, mesh.ReversedPieces() > 0);
  draw2d.Window().PictureChanged();
  return complete;
}
