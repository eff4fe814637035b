// A recorded picture as an SVG document: the same geometry as the bitmap, in shapes and text.
#pragma once

#include <string>
#include <string_view>

#include "canvas/canvas_recording.h"

// The document of a width x height picture drawn by the calls of recording: rectangles as
// <rect>, lines that continue one another in the same pen as one <polyline> (a line that starts
// elsewhere breaks it), dots as the pen's square, and each text as the <rect> of its box and,
// unless it is blank, a <text>. Each shape lies where its pixels lie, the pen's width centred
// on them. title is the document's <title>. Texts are read as UTF-8, malformed bytes as U+FFFD.
std::string SvgDocument(const TCanvasRecording& recording, int width, int height,
                        std::string_view title);
