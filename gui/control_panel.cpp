// The control panel: built from its layout table; the Draw and Exit handlers, the report and
// the formulas' diagnosis of a Draw.
#include "gui/control_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <algorithm>
#include <string>
#include <utility>

#include "app/complex_mode.h"
#include "app/draw_control.h"
#include "app/draw_report.h"
#include "app/examples.h"
#include "app/formula_roles.h"
#include "app/picture_file.h"
#include "app/view_window.h"
#include "formula/diagnosis.h"
#include "gui/draw2d_window.h"
#include "gui/draw_worker.h"
#include "gui/explore_handlers.h"
#include "gui/formula_help_dialog.h"
#include "gui/panel_layout.h"
#include "gui/parameter_rows.h"
#include "gui/presentation_mode.h"
#include "gui/readout_overlay.h"
#include "gui/translation.h"
#include "gui/view_section.h"

TControl_Panel* Control_Panel = nullptr;

namespace {

// Buttons, fields and the report use the form's font.
constexpr int kFormFontPixels = 10;

}  // namespace

TControl_Panel::TControl_Panel() {
  Control_Panel = this;
  setWindowTitle(tr("Control panel"));
  setFont(SansSerifFont(kFormFontPixels));

  for (const TLayoutRow& row : PanelLayout()) {
    QWidget* control = MakeControl(this, row);
    if (row.Member != nullptr) row.Member(*this, control);
    Placed_.push_back({control, &row, control->geometry()});
  }
  Report->setPlaceholderText(tr("Draw lists here what it finds wrong with the inputs."));
  HelpButton->setToolTip(tr("What a formula may hold"));
  // Each suggestion's button follows its field in the tab order.
  setTabOrder(EditEq1, UseEq1);
  setTabOrder(UseEq1, EditEq2);
  setTabOrder(EditEq2, UseEq2);
  setTabOrder(UseEq2, HelpButton);
  connect(UseEq1, &QPushButton::clicked, this, [this] { UseSuggestion(1); });
  connect(UseEq2, &QPushButton::clicked, this, [this] { UseSuggestion(2); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowFormulaHelp(); });
  // The user's choice is a step and draws; a lesson's or an undo's only shows its fields.
  connect(ModeBox, &QComboBox::currentIndexChanged, this, [this] { ShowMode(); });
  connect(ModeBox, &QComboBox::activated, this, [this] {
    RecordStep(TStepKind::Typing);
    ShowModified();
    Triangle();
  });
  ShowMode();

  View->Changed = [this] {
    const TViewOptions& recorded = Steps_->Recorded().View;
    const TViewOptions now = View->Options();
    // Whether member alone differs.
    const auto only = [&](auto member) {
      TViewOptions changed = recorded;
      changed.*member = now.*member;
      return changed == now;
    };
    // A playback, or a slider or count moved, is one step however many values it passes.
    TStepKind kind = TStepKind::View;
    if (View->Playing() || (recorded.Morph && now.Morph && only(&TViewOptions::Morph))) {
      kind = TStepKind::Morph;
    } else if (recorded.Grid != 0 && now.Grid != 0 && only(&TViewOptions::Grid)) {
      kind = TStepKind::Grid;
    }
    RecordStep(kind);
    ShowModified();
    Redraw();
  };
  connect(View->ExportAnimationAction, &QAction::triggered, this, [this] { ExportAnimation(); });
  // A parameter's slider drag, typing or playback is one step however many values it passes.
  Parameters->Changed = [this] {
    RecordStep(TStepKind::Parameter);
    ShowModified();
    Redraw();
  };
  // One playback at a time: the morph's or a parameter's.
  Parameters->PlayStarting = [this] {
    View->Stop();
    PlayWindowSet_ = false;
  };
  connect(View->PlayButton, &QPushButton::clicked, this, [this] { Parameters->Stop(); });
  Parameters->ExportAnimation = [this](size_t index) { ExportAnimation(index); };
  // A parameter's row is there while a formula uses it.
  for (QLineEdit* formula : {EditEq1, EditEq2, EditF}) {
    connect(formula, &QLineEdit::textChanged, this, [this] { ShowUsedParameters(); });
  }
  ShowUsedParameters();

  Worker_ = std::make_unique<TDrawWorker>([this](TDrawResult& result) { ShowResult(result); },
                                          [this](const TDrawStep& step) { ShowProgress(step); },
                                          [this] { Triangle(); });
  // While a run is going the button reads "Cancel" and stops it; Enter always starts a Draw.
  connect(Start_Button, &QPushButton::clicked, this, [this] {
    if (Drawing()) {
      CancelDraw();
    } else {
      RecordStep(TStepKind::Typing);
      Triangle();
    }
  });
  connect(Button1, &QPushButton::clicked, this, [this] { Exit(); });
  // Draw is the default button: Enter in any field runs it.
  Start_Button->setDefault(true);
  // A field's typing is one step once the field is left or the Draw runs.
  std::vector<QLineEdit*> fields = {EditF};
  for (const TPanelFieldRow& row : kPanelFields) fields.push_back(Field(row.Field));
  for (QLineEdit* field : fields) {
    connect(field, &QLineEdit::returnPressed, this, [this] {
      RecordStep(TStepKind::Typing);
      Triangle();
    });
    connect(field, &QLineEdit::editingFinished, this, [this] { RecordStep(TStepKind::Typing); });
    connect(field, &QLineEdit::textChanged, this, [this] { ShowModified(); });
    field->installEventFilter(this);
  }

  ContentHeight_ = GrownHeight({});
  setMinimumSize(kClientWidth, ContentHeight_);
  resize(kClientWidth, ContentHeight_);
  move(100, 42);
  SetDraw2D();
  FillMenus();
  for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(PlotWindow_.get())}) {
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, this,
            [this] { Escape(); });
  }
  Explore_ = std::make_unique<TExploreHandlers>(*PlotWindow_, *this);
  // After the gestures, so that it sees the moves they take.
  Readout_ = new TReadoutOverlay(*PlotWindow_);
  Readout_->Drawing = [this] { return Drawing(); };
  Presentation_ = std::make_unique<TPresentationMode>(*PlotWindow_, *this, View->Check("axes"));
  PlotWindow_->SvgOfPicture = [this](const TExportSize& size, std::string& document,
                                     std::string& error) {
    return ShownSvg(size, document, error);
  };
  PlotWindow_->MayClose = [this] {
    if (!MaySetAside()) return false;
    CancelDraw();
    return true;
  };
  SavedLesson_ = Lesson();
  Steps_ = std::make_unique<TLessonSteps>([this] { return Lesson(); },
                                          [this](const TLesson& lesson) { ShowStep(lesson); });
  AddWindowActions();
  PlotWindow_->PictureAtSize = [this](const TExportSize& size, TBitmap& picture,
                                      std::string& error) {
    return ShownPicture(size, picture, error);
  };
  PlotWindow_->PictureSizeChanged = [this] { FollowPlotWindowSize(); };
}

TControl_Panel::~TControl_Panel() {
  // A field that loses the focus as the windows go records no step.
  for (const TPanelFieldRow& row : kPanelFields) Field(row.Field)->disconnect(this);
  EditF->disconnect(this);
  // The run's thread is waited for before the windows go.
  Worker_.reset();
  Draw2D = nullptr;
  Control_Panel = nullptr;
}

void TControl_Panel::SetDraw2D() {
  PlotWindow_ = std::make_unique<TDraw2DWindow>();
  Draw2D = &PlotWindow_->State();
  Draw2D->Window().Place(400, 40);
  Draw2D->Window().SetClientSize(kClassicPictureSize, kClassicPictureSize);
  const TPictureSize size = PlotWindow_->PictureSize();
  Draw2D->SetPicture(size.Width, size.Height);
  Draw2D->ClearPicture(255, 255, 255);
  Draw2D->Window().SetCaption(tr("Nonlinear Transform").toStdString());
  Draw2D->Window().Show();
}

void TControl_Panel::Triangle() {
  const TViewOptions view = View->Options();
  const TParameters parameters = Parameters->Values();
  TPanelTexts texts = ReadTexts();
  const TLesson asked{texts, view, parameters, Parameters->Ranges()};
  const TPictureSize size = PlotWindow_->PictureSize();
  const bool playing = View->Playing() || Parameters->Playing();
  if (HoldWindow_) {
    WindowNote_.reset();
  } else if (playing || PlayWindowSet_) {
    // The axes stay still while the morph or a parameter plays.
    if (!PlayWindowSet_) WindowNote_ = ApplyPlayWindow(texts, view, parameters, size);
    PlayWindowSet_ = playing;
  } else {
    WindowNote_ = ApplyWindowOptions(texts, view, size, parameters);
  }
  WriteTexts(texts);
  AbsorbWindow(asked);
  ShowDiagnosis(texts);
  PlotWindow_->Show();
  Running_ = {texts, view, parameters, asked.Ranges};
  RunningSize_ = {size, PlotWindow_->LineScale()};
  Worker_->Start(texts, PlotWindow_->State(), view, size, RunningSize_.Scale, parameters);
  Start_Button->setText(tr("Cancel"));
  Readout_->Clear();
}

std::optional<TReportItem> TControl_Panel::ApplyPlayWindow(TPanelTexts& texts,
                                                           const TViewOptions& view,
                                                           const TParameters& parameters,
                                                           TPictureSize size) {
  if (!Parameters->Playing()) return ApplyPlayWindowOptions(texts, view, size, parameters);
  // The frames of an exported animation stand for the values a playback passes.
  const size_t row = Parameters->PlayingRow();
  const TParameterRange range = Parameters->Ranges()[row];
  const std::vector<TFrame> frames =
      ParameterFrames(view, parameters, row, range.Min, range.Max, kInitialFrames);
  return ApplyFramesWindowOptions(texts, view, frames, size);
}

void TControl_Panel::Redraw() {
  Worker_->Redraw();
}

void TControl_Panel::CancelDraw() {
  Worker_->Cancel();
}

void TControl_Panel::Escape() {
  if (!Drawing() && Presentation_->On()) {
    Presentation_->SetPresentation(false);
  } else {
    CancelDraw();
  }
}

void TControl_Panel::FollowPlotWindowSize() {
  const TExportSize wanted{PlotWindow_->PictureSize(), PlotWindow_->LineScale()};
  if (Drawing()) {
    if (wanted != RunningSize_) Redraw();
    return;
  }
  if (wanted == PlotWindow_->ShownSize()) return;
  if (Shown_) {
    if (ShownWhole_) Redraw();
    return;
  }
  TDraw2D& state = PlotWindow_->State();
  const TPictureSize size = PlotWindow_->PictureSize();
  state.SetPicture(size.Width, size.Height);
  state.ClearPicture(255, 255, 255);
}

bool TControl_Panel::Drawing() const {
  return Worker_->Running();
}

void TControl_Panel::ShowResult(TDrawResult& result) {
  PlotWindow_->State().CopyPictureAndState(*result.Draw2D);
  Shown_ = Running_;
  ShownWhole_ = result.Fault.empty() && !result.Cancelled && !result.OutOfMemory;
  if (result.Cancelled || result.OutOfMemory) {
    Readout_->SetOff();
  } else {
    Readout_->SetShown(Shown_->Texts, Shown_->View, ShownWhole_);
  }
  Start_Button->setText(tr("Draw"));
  // What was drawn and found before a fault stays on show behind the error box.
  const std::vector<TReportItem> parameterItems = Parameters->Problems();
  result.Report.Items.insert(result.Report.Items.begin(), parameterItems.begin(),
                             parameterItems.end());
  if (WindowNote_) result.Report.Items.insert(result.Report.Items.begin(), *WindowNote_);
  ShowReport(result.Report);
  PlotWindow_->update();
  if (!result.Fault.empty()) {
    // A playback would draw, and fail, again and again behind the box.
    View->Stop();
    Parameters->Stop();
    // The engine's text as it stands, and under it why it came, in the user's language.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("nltransform"),
                    QString::fromStdString(result.Fault), QMessageBox::Ok, this);
    if (!result.Report.Items.empty()) {
      const TReportItem& cause = result.Report.Items.back();
      box.setInformativeText(cause.Wording ? Translated(*cause.Wording)
                                           : QString::fromStdString(cause.Text));
    }
    box.exec();
  } else if (result.OutOfMemory) {
    View->Stop();
    Parameters->Stop();
    QMessageBox::critical(this, QStringLiteral("nltransform"),
                          tr("There was not enough memory for this Draw, so it was ended."));
  }
}

void TControl_Panel::ShowProgress(const TDrawStep& step) {
  Report->setPlainText(tr("%1\nCancel or Escape stops it.").arg(Translated(ProgressWording(step))));
}

void TControl_Panel::Exit() {
  if (!MaySetAside()) return;
  CancelDraw();
  PlotWindow_->hide();
  QCoreApplication::exit(0);
}

TPanelTexts TControl_Panel::ReadTexts() const {
  TPanelTexts texts;
  for (const TPanelFieldRow& row : kPanelFields)
    texts[row.Field] = Field(row.Field)->text().toStdString();
  texts.ComplexMode = ComplexMode();
  texts.ComplexFormula = EditF->text().toStdString();
  return texts;
}

void TControl_Panel::WriteTexts(const TPanelTexts& texts) {
  for (const TPanelFieldRow& row : kPanelFields) {
    const QString text = QString::fromStdString(texts[row.Field]);
    if (Field(row.Field)->text() != text) Field(row.Field)->setText(text);
  }
  const QString formula = QString::fromStdString(texts.ComplexFormula);
  if (EditF->text() != formula) EditF->setText(formula);
  ModeBox->setCurrentIndex(texts.ComplexMode ? 1 : 0);
}

bool TControl_Panel::ComplexMode() const {
  return ModeBox->currentIndex() == 1;
}

void TControl_Panel::ShowMode() {
  const bool complex = ComplexMode();
  for (QWidget* classic :
       std::initializer_list<QWidget*>{EditEq1, EditEq2, StaticText9, StaticText10, DiagnosisEq2}) {
    classic->setVisible(!complex);
  }
  if (complex) UseEq2->hide();
  EditF->setVisible(complex);
  StaticTextF->setVisible(complex);
  ShowUsedParameters();
}

void TControl_Panel::ShowUsedParameters() {
  if (ComplexMode()) {
    Parameters->ShowUsed(EditF->text().toStdString(), {}, true);
  } else {
    Parameters->ShowUsed(EditEq1->text().toStdString(), EditEq2->text().toStdString());
  }
  PlaceControls();
}

void TControl_Panel::ShowReport(const TDrawReport& report) {
  for (const TPanelFieldRow& row : kPanelFields) Field(row.Field)->setStyleSheet(QString());
  QStringList lines;
  for (const TReportItem& item : report.Items) {
    lines << (item.Wording ? Translated(*item.Wording) : QString::fromStdString(item.Text));
    for (const TPanelField field : item.Fields) Field(field)->setStyleSheet(kMarkedFieldStyle);
  }
  Report->setPlainText(lines.join(QLatin1Char('\n')));
  ShowReportActions(report);
}

void TControl_Panel::ShowReportActions(const TDrawReport& report) {
  for (QPushButton* button : ReportActions->findChildren<QPushButton*>()) {
    // The button clicked may be the one whose Draw ends here.
    button->hide();
    button->deleteLater();
  }
  bool smooth = false;
  int shown = 0;
  for (const TReportItem& item : report.Items) {
    if (item.Action == TReportAction::None) continue;
    if (item.Action == TReportAction::TurnSmoothOn && std::exchange(smooth, true)) continue;
    auto* button = new QPushButton(ReportActions);
    button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 0 4px; }"));
    if (item.Action == TReportAction::UseText) {
      const QString text = QString::fromStdString(item.UseText);
      // An item that concerns no field is f(z)'s.
      const std::string_view label =
          item.Fields.empty() ? kComplexFieldName : PanelField(item.Fields.front()).Label;
      button->setText(tr("Use: %1").arg(text));
      button->setToolTip(
          tr("Puts %1 into %2 and draws").arg(text, QString::fromUtf8(label.data(), label.size())));
    } else {
      button->setText(tr("Turn Smooth on"));
      button->setToolTip(tr("Draws the images smooth, broken where they jump"));
    }
    connect(button, &QPushButton::clicked, this, [this, item] { TakeAction(item); });
    button->setGeometry(0, shown * (kUseHeight + 2), ReportActions->width(), kUseHeight);
    button->show();
    ++shown;
  }
  ReportActions->setVisible(shown > 0);
  ReportActions->setProperty("buttons", shown);
  PlaceControls();
}

void TControl_Panel::TakeAction(const TReportItem& item) {
  if (item.Action == TReportAction::UseText) {
    QLineEdit* field = item.Fields.empty() ? EditF : Field(item.Fields.front());
    field->setText(QString::fromStdString(item.UseText));
    Triangle();
  } else if (item.Action == TReportAction::TurnSmoothOn) {
    // The View section draws on the change.
    View->Check("smooth")->setChecked(true);
  }
}

void TControl_Panel::PlaceControls() {
  if (Placing_) return;
  Placing_ = true;
  TPanelGrowth growth;
  growth.Width = std::max(0, width() - kClientWidth);
  // Each diagnosis shows its whole text, as wide as its formula field.
  const auto extra = [this, &growth](const QLabel* diagnosis) {
    if (diagnosis->text().isEmpty()) return 0;
    const auto placed = std::find_if(Placed_.begin(), Placed_.end(), [diagnosis](const TPlaced& p) {
      return p.Control == diagnosis;
    });
    const int width = placed->Initial.width() + growth.Width;
    return std::max(0, diagnosis->heightForWidth(width) - kDiagnosisHeight);
  };
  growth.Eq1 = extra(DiagnosisEq1);
  growth.Eq2 = extra(DiagnosisEq2);
  const int buttons = ReportActions->isHidden() ? 0 : ReportActions->property("buttons").toInt();
  if (buttons > 0) growth.Actions = buttons * (kUseHeight + 2) + 2 * 3;
  growth.Parameters = Parameters->NeededHeight();
  for (const TPlaced& placed : Placed_) {
    placed.Control->setGeometry(GrownPlace(*placed.Row, placed.Initial, growth));
  }
  for (QPushButton* button : ReportActions->findChildren<QPushButton*>()) {
    button->resize(ReportActions->width(), kUseHeight);
  }
  const int height = GrownHeight(growth);
  setMinimumSize(kClientWidth, height);
  // The panel follows its contents, unless the user made it taller.
  if (this->height() < height || this->height() == ContentHeight_) resize(width(), height);
  ContentHeight_ = height;
  Placing_ = false;
}

void TControl_Panel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceControls();
}

QLineEdit* TControl_Panel::Field(TPanelField field) const {
  const std::string_view name = PanelField(field).Control;
  return findChild<QLineEdit*>(QString::fromUtf8(name.data(), name.size()),
                               Qt::FindDirectChildrenOnly);
}

TControl_Panel::TFormulaControls TControl_Panel::FormulaControls(int formula) const {
  if (formula == 1) return {ComplexMode() ? EditF : EditEq1, DiagnosisEq1, UseEq1};
  return {EditEq2, DiagnosisEq2, UseEq2};
}

void TControl_Panel::ShowDiagnosis(const TPanelTexts& texts) {
  bool focused = false;
  for (const TFormulaRole& role : kFormulaRoles) {
    const TFormulaControls controls = FormulaControls(role.Number);
    // In the complex mode f(z) is the one formula, in P'[1]'s place.
    const std::string& typed = texts.ComplexMode ? texts.ComplexFormula : texts[role.Field];
    std::vector<TFormulaFinding> findings;
    if (!texts.ComplexMode) {
      findings = DiagnoseFormula(typed);
    } else if (role.Number == 1) {
      findings = ComplexFindings(texts, {});
    }
    QStringList lines;
    QString suggestion;
    const TFormulaFinding* marked = nullptr;
    for (const TFormulaFinding& finding : findings) {
      lines << Translated(FindingWording(finding));
      if (suggestion.isEmpty()) suggestion = QString::fromStdString(finding.Suggestion);
      // A note says how the formula reads; only errors and warnings point at a place to mend.
      if (marked == nullptr && finding.Column > 0 && finding.Severity != TFindingSeverity::Note) {
        marked = &finding;
      }
    }
    controls.Diagnosis->setText(lines.join(QLatin1Char('\n')));
    Suggestions_[role.Number - 1] = suggestion;
    controls.Use->setText(tr("Use: %1").arg(suggestion));
    controls.Use->setToolTip(suggestion);
    controls.Use->setVisible(!suggestion.isEmpty());
    if (marked == nullptr) continue;
    // The column counts bytes of the typed text; the field counts characters.
    const size_t bytes = std::min(typed.size(), static_cast<size_t>(marked->Column - 1));
    const qsizetype at = QString::fromUtf8(typed.data(), static_cast<qsizetype>(bytes)).size();
    // Selected backwards, so that the cursor stands just before the character.
    controls.Field->setSelection(static_cast<int>(at) + 1, -1);
    if (!focused && marked->Severity == TFindingSeverity::Error) {
      controls.Field->setFocus();
      focused = true;
    }
  }
  PlaceControls();
}

void TControl_Panel::UseSuggestion(int formula) {
  const QString suggestion = Suggestions_[formula - 1];
  if (suggestion.isEmpty()) return;
  RecordStep(TStepKind::Typing);
  FormulaControls(formula).Field->setText(suggestion);
  RecordStep(TStepKind::Typing);
  Triangle();
}

void TControl_Panel::ShowFormulaHelp() {
  if (FormulaHelp_ == nullptr) FormulaHelp_ = MakeFormulaHelpDialog(this);
  // Not modal: the sheet may stay open while a formula is typed.
  FormulaHelp_->show();
  FormulaHelp_->raise();
  FormulaHelp_->activateWindow();
}

void TControl_Panel::UseExample(const TExample& example) {
  RecordStep(TStepKind::Typing);
  TPanelTexts texts = ReadTexts();
  const std::string formula = texts.ComplexFormula;
  ApplyExample(example, texts);
  // A map without a complex form is shown by the two real formulas; f(z) keeps its text.
  if (example.Complex.empty()) {
    texts.ComplexFormula = formula;
    texts.ComplexMode = false;
  }
  WriteTexts(texts);
  RecordStep(TStepKind::Example);
  Triangle();
}

bool TControl_Panel::CanDrawShownAgain(std::string& error) const {
  if (!Shown_) {
    error = tr("Nothing has been drawn yet.").toStdString();
    return false;
  }
  // While a run goes, its thread has the formula engine to itself.
  if (Drawing()) {
    error = tr("A Draw is under way; export the picture once it is shown.").toStdString();
    return false;
  }
  return true;
}

bool TControl_Panel::ShownSvg(const TExportSize& size, std::string& document, std::string& error) {
  if (!CanDrawShownAgain(error)) return false;
  document = DrawnSvg(PlotWindow_->State(), Shown_->Texts, Shown_->View, size.Size, size.Scale,
                      Shown_->Parameters);
  return true;
}

bool TControl_Panel::ShownPicture(const TExportSize& size, TBitmap& picture, std::string& error) {
  if (!CanDrawShownAgain(error)) return false;
  picture = DrawnPicture(PlotWindow_->State(), Shown_->Texts, Shown_->View, size.Size, size.Scale,
                         Shown_->Parameters);
  return true;
}

void TControl_Panel::ShowPanel() {
  show();
  raise();
  activateWindow();
}

void TControl_Panel::AddWindowActions() {
  auto makeAction = [this](const QString& text, const QList<QKeySequence>& keys, auto handler) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, handler);
    // In both windows, and in the plot window's context menu.
    addAction(action);
    PlotWindow_->addAction(action);
    return action;
  };
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  PlotWindow_->addAction(separator);
  QUndoStack& stack = Steps_->Stack();
  // Typing not yet recorded becomes a step first, so that Ctrl+Z in a field takes back its edit;
  // for the same reason Undo stays enabled with nothing recorded yet.
  UndoAction = makeAction(tr("Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this, &stack] {
    RecordStep(TStepKind::Typing);
    stack.undo();
  });
  RedoAction = makeAction(
      tr("Redo"),
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
      [&stack] { stack.redo(); });
  RedoAction->setEnabled(false);
  connect(&stack, &QUndoStack::canRedoChanged, RedoAction, &QAction::setEnabled);
  ShowPanelAction = makeAction(tr("Show control panel"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
                               [this] { ShowPanel(); });
}

void TControl_Panel::RecordStep(TStepKind kind) {
  Steps_->Record(kind);
}

void TControl_Panel::ShowStep(const TLesson& lesson) {
  // A playback would move the morph or a parameter away from the step's at once.
  View->Stop();
  Parameters->Stop();
  WriteTexts(lesson.Texts);
  View->SetOptions(lesson.View);
  Parameters->SetValues(lesson.Parameters, lesson.Ranges);
  ShowModified();
  Triangle();
}

void TControl_Panel::AbsorbWindow(const TLesson& asked) {
  const TLesson shown = Lesson();
  if (shown == asked) return;
  Steps_->Absorb(asked, shown);
  if (SavedLesson_ == asked) SavedLesson_ = shown;
  ShowModified();
}

bool TControl_Panel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto* field = qobject_cast<QLineEdit*>(watched);
  if (field == nullptr) return false;
  const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
  if (!UndoAction->shortcuts().contains(key) && !RedoAction->shortcuts().contains(key))
    return false;
  // The keys are the lesson's, not the field's own.
  event->ignore();
  return true;
}
