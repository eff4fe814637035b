// Why a floating-point fault ended a Draw, in the user's words and naming the fields concerned.
#pragma once

#include "app/draw_report.h"
#include "fp/float_fault.h"
#include "plot/draw2d.h"

// The step of a Draw that was under way; the run notes it before each step, so that a fault
// can be explained from where it happened.
enum class TDrawPhase { Scale, AxisX, AxisY, Triangle, Edge, Polyline };

// Where a Draw was: the phase, and for Edge and Polyline the edge (1 to 3) and for Polyline
// the count of its points.
struct TDrawPlace {
  TDrawPhase Phase = TDrawPhase::Scale;
  int Edge = 0;
  int Count = 0;
};

// The cause of a fault of kind that ended the Draw on draw2d at place, found from the plot state
// the run left: "x min and x max are equal: the window has no width", "P'[1] overflows on edge
// BC at T = 0.35", "the image of a point of edge AB under P'[1] is 3.2e10, too far outside the
// window to draw". Raises nothing; it changes neither draw2d nor FormulaError.
TReportItem FaultCauseItem(const TDraw2D& draw2d, const TDrawPlace& place, TFloatFaultKind kind);
