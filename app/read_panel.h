// Reading the panel's twelve input texts into the plot state and the formula texts.
#pragma once

#include "app/draw_report.h"
#include "app/panel_texts.h"
#include "plot/draw2d.h"

// Stores TextToNumber of EditA1 ... EditY2, in this order and each text unchanged, in PointA.x,
// PointA.y, PointB.x, PointB.y, PointC.x, PointC.y, XMin, XMax, YMin, YMax of draw2d, and sets
// Formula1 and Formula2 to SubstitutePoint of EditEq1 and EditEq2. Adds to report one item per
// number text that is not well formed, out of range or without a digit. Never fails.
void ReadPanel(const TPanelTexts& texts, TDraw2D& draw2d, TDrawReport& report);
