// The report line of the fill: the image's area beside the triangle's, and the fold.
#pragma once

#include "app/draw_report.h"
#include "view/fill_mesh.h"

// "Fill: the image's area is 0.7854, the triangle's 0.5; the map folds along a curve through
// (0, 0.3)", the fold's point the one nearest the triangle's centroid; "...; the map reverses
// orientation" when every piece is turned over. None when no piece has a value.
std::optional<TReportItem> FillItem(const TFillMesh& mesh);

// The pieces' images spread so wide, so many times over, that painting them stopped before the
// last: "Fill: the pieces' images cover the picture too many times over; some are left out".
TReportItem FillCutShortItem();
