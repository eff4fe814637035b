// Why a floating-point fault ended a Draw, in the user's words and naming the fields concerned.
#pragma once

#include "app/draw_control.h"
#include "app/draw_report.h"
#include "fp/float_fault.h"
#include "plot/draw2d.h"

// The cause of a fault of kind that ended the Draw on draw2d in phase (in Reading, the scale's;
// in Edges, on edge 1 to 3),
// found from the plot state the run left: "x min and x max are equal: the window has no width",
// "P'[1] overflows on edge BC at T = 0.35", "the image of a point of edge AB under P'[1] is
// 3.2e10, too far outside the window to draw". Raises nothing; it changes neither draw2d nor
// FormulaError.
TReportItem FaultCauseItem(const TDraw2D& draw2d, TDrawPhase phase, int edge, TFloatFaultKind kind);
