// The twelve texts of the control panel's input fields, as a Draw reads them.
#pragma once

#include <string>

// One member per edit field, named after it and holding its text exactly as typed; the defaults
// are the texts the panel shows at start-up.
struct TPanelTexts {
  std::string EditA1 = "0";                        // x of vertex A
  std::string EditA2 = "0";                        // y of vertex A
  std::string EditB1 = "4";                        // x of vertex B
  std::string EditB2 = "1";                        // y of vertex B
  std::string EditC1 = "1";                        // x of vertex C
  std::string EditC2 = "4";                        // y of vertex C
  std::string EditX1 = "-3";                       // left edge of the window
  std::string EditX2 = "20";                       // right edge of the window
  std::string EditY1 = "-2";                       // bottom edge of the window
  std::string EditY2 = "8";                        // top edge of the window
  std::string EditEq1 = "P[1]^2-2*sqrt(P[2])+2";   // P'[1]
  std::string EditEq2 = "sqrt(P[1])+P[1]*P[2]-1";  // P'[2]
};
