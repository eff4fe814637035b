// The formulas' cheat-sheet in a window of its own.
#pragma once

class QDialog;
class QWidget;

// A dialog, owned by parent and not yet shown, with the cheat-sheet in the program's language in
// a fixed-width face, about 90 columns by 40 lines, and a Close button. It is not modal: the
// sheet may stay open while a formula is typed.
QDialog* MakeFormulaHelpDialog(QWidget* parent);
