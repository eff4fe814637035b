// The window options fit and equal, applied to the panel's window fields before a Draw.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/animation.h"
#include "app/draw_report.h"

#include "app/panel_texts.h"
#include "app/parameters.h"
#include "plot/picture_scale.h"
#include "view/fit_window.h"
#include "view/view_options.h"

// The shortest text that the panel reads (TextToNumber) as exactly value, which must be finite.
std::string FieldNumberText(double value);

// With fit, replaces EditX1 ... EditY2 of texts by a window with tidy bounds that holds the
// triangle and its image (as the panel's texts give them) with a 10 % margin, each direction
// fitted on its own so that the picture is filled whatever its shape; then with equal, by one
// with one unit as long on x as on y in a picture of size. Each new text reads back to the
// double chosen. Without fit and equal, texts stay as they are. When fit finds no tidy window,
// the window stays as typed (then equal applies to it), and the line that says so for the user
// comes back.
// The formulas read the values that parameters gives.
std::optional<TReportItem> ApplyWindowOptions(TPanelTexts& texts, const TViewOptions& options,
                                              TPictureSize size = {},
                                              const TParameters& parameters = {});

// ApplyWindowOptions once for all the frames of a morph's playback, amount 0 to 1: with fit, the
// window holds the triangle and every frame's image, so that the axes stay still while it plays.
std::optional<TReportItem> ApplyPlayWindowOptions(TPanelTexts& texts, const TViewOptions& options,
                                                  TPictureSize size = {},
                                                  const TParameters& parameters = {});

// ApplyWindowOptions once for all of frames, each with its own view options and parameters (a
// parameter's animation or playback): with fit, the window holds the triangle and the image of
// every frame; fit and equal are those of options.
std::optional<TReportItem> ApplyFramesWindowOptions(TPanelTexts& texts, const TViewOptions& options,
                                                    std::span<const TFrame> frames,
                                                    TPictureSize size = {});

// Sets the text of field to FieldNumberText(value), unless it already reads as value (then the
// text stays as typed).
void SetNumberField(TPanelTexts& texts, TPanelField field, double value);

// SetNumberField of the four window fields EditX1 ... EditY2 with the bounds of window.
void SetWindowFields(TPanelTexts& texts, const TWindow& window);

// Sets the text of field to FormatWithinPixel(value, pixel), unless it already reads as a number
// less than half of pixel from value (then the text stays as typed): a place picked with the
// mouse is written as briefly as the pixel allows.
void SetPixelNumberField(TPanelTexts& texts, TPanelField field, double value, double pixel);

// SetPixelNumberField of the four window fields with the bounds of window, shown on a picture
// width x height pixels large.
void SetPixelWindowFields(TPanelTexts& texts, const TWindow& window, int width, int height);
