// The formulas' cheat-sheet dialog.
#include "gui/formula_help_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QString>
#include <QVBoxLayout>

#include "complex/complex_help.h"
#include "formula/formula_help.h"
#include "gui/translation.h"

// Builds a dialog that shows the formula help text, then the complex-number help text, both passed
// through TranslateTemplate. They appear in a read-only, unwrapped, fixed-width text box with a
// Close button. The dialog is returned unshown, and Qt parents it to parent when one is given.
QDialog* MakeFormulaHelpDialog(QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("FormulaHelp"));
  dialog->setWindowTitle(QCoreApplication::translate("TControl_Panel", "Formulas"));
  auto* text =
      new QPlainTextEdit(QString::fromStdString(FormulaHelpText(&TranslateTemplate) + "\n" +
                                                ComplexHelpText(&TranslateTemplate)),
                         dialog);
  text->setObjectName(QStringLiteral("FormulaHelpText"));
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The sheet lines its columns up with blanks.
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  // The Close button has the rejecting role, so rejected is the signal it sends.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(text);
  layout->addWidget(buttons);
  const QFontMetrics metrics(text->font());
  // The size is 90 widths of 'M' by 40 lines: with an 8-pixel 'M' and 16-pixel line spacing, the
  // dialog asks for 720 × 640.
  dialog->resize(metrics.horizontalAdvance(QString(90, QLatin1Char('M'))),
                 metrics.lineSpacing() * 40);
  return dialog;
}
