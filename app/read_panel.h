// Reading the panel's twelve input texts into the plot state and the formula texts.
#pragma once

#include "app/draw_report.h"
#include "app/panel_texts.h"
#include "plot/draw2d.h"

// Stores TextToNumber of each number field's text, unchanged and in the order of kPanelFields, in
// the field's place in the plot state of draw2d, and sets Formula1 and Formula2 to SubstitutePoint
// of the formula fields' texts. Adds to report one item per number text that is not well formed,
// out of range or without a digit. Never fails.
void ReadPanel(const TPanelTexts& texts, TDraw2D& draw2d, TDrawReport& report);
// The number fields alone, as ReadPanel reads them: the formula globals are left alone, so that
// the window can be worked out while a Draw runs elsewhere.
void ReadPanelNumbers(const TPanelTexts& texts, TDraw2D& draw2d, TDrawReport& report);
