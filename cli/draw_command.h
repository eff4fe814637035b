// One Draw for the command line, with what it finds and any fault on stderr.
#pragma once

#include <ostream>
#include <string_view>

#include "app/draw_run.h"
#include "app/panel_texts.h"
#include "plot/draw2d.h"

// Writes the diagnosis of both formulas to err, prepares draw2d as the program does at start-up
// (a white 500 x 500 picture), runs the Draw from texts with observer, then writes the report's
// lines and any floating-point fault's text to err. Returns kExitSuccess, or kExitFault when a
// fault ended the run.
// view and curveObserver go to the run as Triangle takes them.
int RunDraw(std::string_view command, TDraw2D& draw2d, const TPanelTexts& texts,
            const TSampleObserver& observer, std::ostream& err, const TViewOptions& view = {},
            const TCurveObserver& curveObserver = {});
