// One input of the Draw fuzzer, shared by the fuzz target and the regression test.
#pragma once

#include <string_view>

// Splits bytes at their first eleven line breaks into the twelve panel texts, in the order EditA1,
// EditA2, EditB1, EditB2, EditC1, EditC2, EditX1, EditX2, EditY1, EditY2, EditEq1, EditEq2 (the
// last takes the rest, line breaks included; texts that the bytes do not reach keep their initial
// text), and runs one whole Draw of them on a headless 500 x 500 plot window. A floating-point
// fault is a legal end of the run; a broken contract of the run aborts.
void ReplayDrawInput(std::string_view bytes);

// One input of the view fuzzer: its first line's letters turn on view options (f fill, s smooth,
// l labels, g grid, m morph, F fit, e equal, r readable axes), the complex mode (c), a picture of
// another shape (w wide, t tall) and the parameter R (R); its second line is f(z), the rest the
// twelve panel texts as above. Runs the diagnosis, the window options and one whole Draw with
// those options; a floating-point fault is a legal end, a broken contract aborts.
void ReplayViewInput(std::string_view bytes);
