// Pictures as files: the format a file's name asks for, and a Draw recorded as an SVG document.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/panel_texts.h"
#include "app/parameters.h"
#include "canvas/bitmap.h"
#include "plot/draw2d.h"
#include "plot/picture_scale.h"
#include "view/view_options.h"

// The picture formats, chosen by the suffix of the file's name.
enum class TPictureFormat { Png, Svg, Gif, None };

// Png for a name ending in ".png", Svg for ".svg", Gif for ".gif", in any case; None for any
// other suffix or none (a dot in a folder's name is no suffix).
TPictureFormat PictureFormatOfName(std::string_view name);

// Runs draw, which draws on draw2d, while draw2d's canvas records, and returns the SVG document
// of what it drew, the size of draw2d's picture, with the formulas of texts in its title. An
// exception from draw propagates, with the recording taken off the canvas.
std::string RecordSvg(TDraw2D& draw2d, const TPanelTexts& texts, const std::function<void()>& draw);

// The SVG document of the picture on shown, drawn by a Draw of texts with view and parameters:
// that Draw again,
// recorded on a copy of shown's plot state with a picture of size and lines and texts at scale.
// Where size is not the size of shown's picture, the window is first made equal again for its
// shape, if view has equal. A fault ends the document where it ended the picture.
std::string DrawnSvg(const TDraw2D& shown, const TPanelTexts& texts, const TViewOptions& view,
                     TPictureSize size, double scale, const TParameters& parameters = {});
// The same Draw as a picture.
TBitmap DrawnPicture(const TDraw2D& shown, const TPanelTexts& texts, const TViewOptions& view,
                     TPictureSize size, double scale, const TParameters& parameters = {});
