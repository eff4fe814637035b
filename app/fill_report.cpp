// The fill's report line.
#include "app/fill_report.h"

#include "app/format_number.h"

namespace {

// A coordinate of the fold for the reader: no more digits than the mesh places it by, at most 4.
std::string FoldCoordinate(double value, double spacing) {
  const std::string brief = FormatBrief(value);
  const std::string within = FormatWithinPixel(value, spacing);
  // Ties go to the brief form, since the comparison is strict. For example, with value 4.41199 and
  // spacing 0.1, the brief form is "4.412" but 4.4 already lies within 0.05, so "4.4" is chosen.
  return within.size() < brief.size() ? within : brief;
}

}  // namespace

std::optional<TReportItem> FillItem(const TFillMesh& mesh) {
  // A mesh without pieces gives no report line at all, rather than one with areas only.
  if (mesh.Pieces.empty()) return std::nullopt;
  const std::string image = FormatBrief(mesh.ImageArea);
  const std::string triangle = FormatBrief(mesh.TriangleArea);
  // A fold outranks the reversal, so a line names at most one of the two.
  if (const std::optional<TPoint3> fold = mesh.FoldPoint()) {
    return WordedItem({},
                      NLT_TR("Report",
                             "Fill: the image's area is %1, the triangle's %2; the map folds "
                             "along a curve through (%3, %4)"),
                      {image, triangle, FoldCoordinate(fold->x, mesh.Spacing),
                       FoldCoordinate(fold->y, mesh.Spacing)});
  }
  // Only when every piece is reversed. If some pieces are turned and others are not, the plain
  // line follows. Pieces is known to be non-empty here.
  if (mesh.ReversedPieces() == mesh.Pieces.size()) {
    return WordedItem({},
                      NLT_TR("Report",
                             "Fill: the image's area is %1, the triangle's %2; the map reverses "
                             "orientation"),
                      {image, triangle});
  }
  return WordedItem({}, NLT_TR("Report", "Fill: the image's area is %1, the triangle's %2"),
                    {image, triangle});
}

// Unconditional; the caller decides when the painting was cut short.
TReportItem FillCutShortItem() {
  return WordedItem({}, NLT_TR("Report",
                               "Fill: the pieces' images cover the picture too many times over; "
                               "some are left out"));
}
