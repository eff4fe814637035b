// The plot window interface's out-of-line destructor, which anchors its virtual table here.
#include "plot/plot_window.h"

TPlotWindow::~TPlotWindow() = default;
