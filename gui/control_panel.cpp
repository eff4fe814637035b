// The control panel: its layout, the Draw and Exit handlers and the report of a Draw.
#include "gui/control_panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "app/draw_control.h"
#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/examples.h"
#include "app/formula_roles.h"
#include "app/picture_file.h"
#include "app/view_window.h"
#include "formula/diagnosis.h"
#include "formula/formula_help.h"
#include "fp/float_fault.h"
#include "gui/draw2d_window.h"
#include "gui/draw_worker.h"
#include "gui/explore_handlers.h"
#include "gui/translation.h"
#include "gui/view_section.h"

TControl_Panel* Control_Panel = nullptr;

namespace {

// Under each formula field, room for its diagnosis (two lines) and its suggestion's button;
// the controls below a formula field move down by this much.
constexpr int kFormulaBlock = 42;
constexpr int kDiagnosisHeight = 24;
constexpr int kUseHeight = 16;

// The client area: the layout's own 286 x 249, made taller for the report under the fields and
// the formulas' diagnosis.
constexpr int kClientWidth = 286;
constexpr int kClientHeight = 314 + 2 * kFormulaBlock;
constexpr QRect kReportGeometry(7, 245 + 2 * kFormulaBlock, 267, 62);
// Below the View section, which comes under the report.
constexpr int kViewMargin = 6;
// The strip of the File and Examples menus, under the View section.
constexpr int kMenuHeight = 22;
constexpr int kMenuTop = kClientHeight + TViewSection::kHeight + kViewMargin;

// Character heights in pixels: buttons, fields and the report use the form's font.
constexpr int kFormFontPixels = 10;
constexpr int kStaticTextPixels = 15;
constexpr int kCreditPixels = 9;

// The style that marks a field the report speaks about.
const char* const kMarkedField = "QLineEdit { border: 2px solid rgb(220, 0, 0); }";

// The layout's face is not found on most systems; the faces after it have similar widths, and
// the style hint falls back to the system's sans-serif face.
QFont SansSerifFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  return font;
}

QPushButton* MakeButton(QWidget* panel, const char* name, QRect geometry, const QString& caption) {
  auto* button = new QPushButton(caption, panel);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(geometry);
  return button;
}

// The edit field of field, named after it and holding its initial text.
QLineEdit* MakeEdit(QWidget* panel, TPanelField field, QRect geometry) {
  const TPanelFieldRow& row = PanelField(field);
  auto* edit = new QLineEdit(QString::fromUtf8(row.Initial.data(), row.Initial.size()), panel);
  edit->setObjectName(QString::fromUtf8(row.Control.data(), row.Control.size()));
  // The field holds the form's font as its own: an inherited font does not survive the red
  // frame's style sheet being set and cleared again, which leaves the application's default.
  edit->setFont(panel->font());
  edit->setGeometry(geometry);
  return edit;
}

// How a static text makes room when its text is wider than its place in the layout: a heading
// grows to the right, a label in front of a field grows to the left, away from the field.
enum class TGrow { Right, Left };

QLabel* MakeStaticText(QWidget* panel, const char* name, QRect geometry, const QString& caption,
                       int pixelSize, TGrow grow) {
  auto* label = new QLabel(caption, panel);
  label->setObjectName(QString::fromUtf8(name));
  label->setFont(SansSerifFont(pixelSize));
  const QSize needed = label->sizeHint();
  QRect place = geometry;
  place.setWidth(std::max(geometry.width(), needed.width()));
  place.setHeight(std::max(geometry.height(), needed.height()));
  if (grow == TGrow::Left) place.moveRight(std::max(geometry.right(), place.width() - 1));
  label->setGeometry(place);
  return label;
}

// The label under field that shows its diagnosis, in two lines at most; all of it is in the
// label's tooltip.
QLabel* MakeDiagnosis(QWidget* panel, const char* name, const QLineEdit* field) {
  auto* label = new QLabel(panel);
  label->setObjectName(QString::fromUtf8(name));
  label->setGeometry(field->x(), field->geometry().bottom() + 2, field->width(), kDiagnosisHeight);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

// The button under field's diagnosis that replaces the field's text by the suggested one;
// hidden while there is no suggestion.
QPushButton* MakeUseButton(QWidget* panel, const char* name, const QLineEdit* field) {
  auto* button = new QPushButton(panel);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(field->x(), field->geometry().bottom() + 2 + kDiagnosisHeight + 1,
                      field->width(), kUseHeight);
  button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 0 4px; }"));
  button->hide();
  return button;
}

}  // namespace

TControl_Panel::TControl_Panel() {
  Control_Panel = this;
  setWindowTitle(tr("Control panel"));
  setFont(SansSerifFont(kFormFontPixels));

  constexpr TGrow kRight = TGrow::Right;
  constexpr TGrow kLeft = TGrow::Left;
  constexpr int kText = kStaticTextPixels;
  // The controls under P'[1] move down by one formula block, those under P'[2] by two.
  constexpr int kBelowEq1 = kFormulaBlock;
  constexpr int kBelowEq2 = 2 * kFormulaBlock;
  Start_Button = MakeButton(this, "Start_Button", {7, 13, 59, 27}, tr("Draw"));
  EditA1 = MakeEdit(this, TPanelField::EditA1, {59, 163 + kBelowEq2, 39, 21});
  EditA2 = MakeEdit(this, TPanelField::EditA2, {111, 163 + kBelowEq2, 39, 21});
  EditB1 = MakeEdit(this, TPanelField::EditB1, {59, 189 + kBelowEq2, 39, 21});
  EditB2 = MakeEdit(this, TPanelField::EditB2, {111, 189 + kBelowEq2, 39, 21});
  EditC2 = MakeEdit(this, TPanelField::EditC2, {111, 215 + kBelowEq2, 39, 21});
  Button1 = MakeButton(this, "Button1", {91, 13, 59, 27}, tr("Exit"));
  StaticText1 =
      MakeStaticText(this, "StaticText1", {33, 163 + kBelowEq2, 20, 20}, "A=", kText, kLeft);
  StaticText3 =
      MakeStaticText(this, "StaticText3", {33, 215 + kBelowEq2, 20, 20}, "C=", kText, kLeft);
  StaticText4 = MakeStaticText(this, "StaticText4", {65, 137 + kBelowEq2, 54, 20}, tr("Triangle"),
                               kText, kRight);
  StaticText5 = MakeStaticText(this, "StaticText5", {189, 137 + kBelowEq2, 39, 20}, tr("Scale"),
                               kText, kRight);
  EditC1 = MakeEdit(this, TPanelField::EditC1, {59, 215 + kBelowEq2, 39, 21});
  EditX1 = MakeEdit(this, TPanelField::EditX1, {182, 163 + kBelowEq2, 40, 21});
  StaticText6 =
      MakeStaticText(this, "StaticText6", {33, 189 + kBelowEq2, 20, 20}, "B=", kText, kLeft);
  EditX2 = MakeEdit(this, TPanelField::EditX2, {234, 163 + kBelowEq2, 40, 21});
  EditY1 = MakeEdit(this, TPanelField::EditY1, {182, 189 + kBelowEq2, 40, 21});
  EditY2 = MakeEdit(this, TPanelField::EditY2, {234, 189 + kBelowEq2, 40, 21});
  StaticText2 =
      MakeStaticText(this, "StaticText2", {163, 163 + kBelowEq2, 10, 20}, "x", kText, kLeft);
  StaticText7 =
      MakeStaticText(this, "StaticText7", {163, 189 + kBelowEq2, 11, 20}, "y", kText, kLeft);
  StaticText8 = MakeStaticText(this, "StaticText8", {59, 52, 124, 20}, tr("NonLinear transform"),
                               kText, kRight);
  EditEq1 = MakeEdit(this, TPanelField::EditEq1, {59, 78, 215, 21});
  EditEq2 = MakeEdit(this, TPanelField::EditEq2, {59, 104 + kBelowEq1, 215, 21});
  StaticText9 = MakeStaticText(this, "StaticText9", {13, 78, 41, 20}, "P' [1]=", kText, kLeft);
  StaticText10 =
      MakeStaticText(this, "StaticText10", {13, 104 + kBelowEq1, 41, 20}, "P' [2]=", kText, kLeft);
  StaticText11 = MakeStaticText(this, "StaticText11", {183, 222 + kBelowEq2, 11, 15}, "\u00a9",
                                kCreditPixels, kRight);
  StaticText12 = MakeStaticText(this, "StaticText12", {196, 222 + kBelowEq2, 74, 15},
                                "nltransform 2026", kCreditPixels, kRight);

  Report = new QPlainTextEdit(this);
  Report->setObjectName(QStringLiteral("Report"));
  Report->setGeometry(kReportGeometry);
  Report->setReadOnly(true);
  Report->setPlaceholderText(tr("Draw lists here what it finds wrong with the inputs."));
  // A click lets the user select and copy the text; Tab keeps to the layout's controls.
  Report->setFocusPolicy(Qt::ClickFocus);

  // Under each formula field: what is wrong with it, and a button that puts in the mended text.
  DiagnosisEq1 = MakeDiagnosis(this, "DiagnosisEq1", EditEq1);
  UseEq1 = MakeUseButton(this, "UseEq1", EditEq1);
  DiagnosisEq2 = MakeDiagnosis(this, "DiagnosisEq2", EditEq2);
  UseEq2 = MakeUseButton(this, "UseEq2", EditEq2);
  HelpButton = MakeButton(this, "HelpButton", {254, 52, 20, 20}, "?");
  HelpButton->setToolTip(tr("What a formula may hold"));
  // Each suggestion's button follows its field in the tab order.
  setTabOrder(EditEq1, UseEq1);
  setTabOrder(UseEq1, EditEq2);
  setTabOrder(EditEq2, UseEq2);
  setTabOrder(UseEq2, HelpButton);
  connect(UseEq1, &QPushButton::clicked, this, [this] { UseSuggestion(1); });
  connect(UseEq2, &QPushButton::clicked, this, [this] { UseSuggestion(2); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowFormulaHelp(); });

  // Under the report, and after the help button in the tab order.
  View = new TViewSection(this, kReportGeometry.left(), kClientHeight, kReportGeometry.width());
  View->Changed = [this] {
    ShowModified();
    Redraw();
  };

  Worker_ = std::make_unique<TDrawWorker>([this](TDrawResult& result) { ShowResult(result); },
                                          [this](const TDrawStep& step) { ShowProgress(step); });
  // While a run is going the button reads "Cancel" and stops it; Enter always starts a Draw.
  connect(Start_Button, &QPushButton::clicked, this, [this] {
    if (Drawing()) {
      CancelDraw();
    } else {
      Triangle();
    }
  });
  connect(Button1, &QPushButton::clicked, this, [this] { Exit(); });
  // Draw is the default button: Enter in any field runs it.
  Start_Button->setDefault(true);
  for (const TPanelFieldRow& row : kPanelFields) {
    connect(Field(row.Field), &QLineEdit::returnPressed, this, [this] { Triangle(); });
    connect(Field(row.Field), &QLineEdit::textChanged, this, [this] { ShowModified(); });
  }

  resize(kClientWidth, kMenuTop + kMenuHeight + kViewMargin);
  move(100, 42);
  SetDraw2D();
  MakeMenus(kMenuTop);
  for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(PlotWindow_.get())}) {
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, this,
            [this] { CancelDraw(); });
  }
  Explore_ = std::make_unique<TExploreHandlers>(*PlotWindow_, *this);
  PlotWindow_->SvgOfPicture = [this](std::string& document, std::string& error) {
    return ShownSvg(document, error);
  };
}

TControl_Panel::~TControl_Panel() {
  // The run's thread is waited for before the windows go.
  Worker_.reset();
  Draw2D = nullptr;
  Control_Panel = nullptr;
}

void TControl_Panel::SetDraw2D() {
  PlotWindow_ = std::make_unique<TDraw2DWindow>();
  Draw2D = &PlotWindow_->State();
  Draw2D->Window().Place(400, 40);
  Draw2D->Window().SetClientSize(500, 500);
  Draw2D->SetPicture(500, 500);
  Draw2D->ClearPicture(255, 255, 255);
  Draw2D->Window().SetCaption(tr("Nonlinear Transform").toStdString());
  Draw2D->Window().Show();
}

void TControl_Panel::Triangle() {
  const TViewOptions view = View->Options();
  TPanelTexts texts = ReadTexts();
  ApplyWindowOptions(texts, view);
  WriteTexts(texts);
  ShowDiagnosis(texts);
  PlotWindow_->Show();
  Running_ = {texts, view};
  Worker_->Start(texts, PlotWindow_->State(), view);
  Start_Button->setText(tr("Cancel"));
}

void TControl_Panel::Redraw() {
  if (Drawing()) {
    RedrawPending_ = true;
  } else {
    Triangle();
  }
}

void TControl_Panel::CancelDraw() {
  Worker_->Cancel();
}

bool TControl_Panel::Drawing() const {
  return Worker_->Running();
}

void TControl_Panel::ShowResult(TDrawResult& result) {
  PlotWindow_->State().CopyPictureAndState(*result.Draw2D);
  Shown_ = Running_;
  Start_Button->setText(tr("Draw"));
  // What was drawn and found before a fault stays on show behind the error box.
  ShowReport(result.Report);
  PlotWindow_->update();
  // A change that came during the run is drawn now, unless the run failed or was cancelled.
  const bool again = RedrawPending_ && result.Fault.empty() && !result.Cancelled;
  RedrawPending_ = false;
  if (again) Triangle();
  if (!result.Fault.empty()) {
    // A playback would draw, and fail, again and again behind the box.
    View->Stop();
    QMessageBox::critical(this, QStringLiteral("nltransform"),
                          QString::fromStdString(result.Fault));
  }
}

void TControl_Panel::ShowProgress(const TDrawStep& step) {
  Report->setPlainText(
      tr("%1\nCancel or Escape stops it.").arg(QString::fromStdString(ProgressText(step))));
}

void TControl_Panel::Exit() {
  PlotWindow_->hide();
  QCoreApplication::exit(0);
}

TPanelTexts TControl_Panel::ReadTexts() const {
  TPanelTexts texts;
  for (const TPanelFieldRow& row : kPanelFields)
    texts[row.Field] = Field(row.Field)->text().toStdString();
  return texts;
}

void TControl_Panel::WriteTexts(const TPanelTexts& texts) {
  for (const TPanelFieldRow& row : kPanelFields) {
    const QString text = QString::fromStdString(texts[row.Field]);
    if (Field(row.Field)->text() != text) Field(row.Field)->setText(text);
  }
}

void TControl_Panel::ShowReport(const TDrawReport& report) {
  for (const TPanelFieldRow& row : kPanelFields) Field(row.Field)->setStyleSheet(QString());
  QStringList lines;
  for (const TReportItem& item : report.Items) {
    lines << (item.Wording ? Translated(*item.Wording) : QString::fromStdString(item.Text));
    for (const TPanelField field : item.Fields) Field(field)->setStyleSheet(kMarkedField);
  }
  Report->setPlainText(lines.join(QLatin1Char('\n')));
}

QLineEdit* TControl_Panel::Field(TPanelField field) const {
  const std::string_view name = PanelField(field).Control;
  return findChild<QLineEdit*>(QString::fromUtf8(name.data(), name.size()),
                               Qt::FindDirectChildrenOnly);
}

TControl_Panel::TFormulaControls TControl_Panel::FormulaControls(int formula) const {
  if (formula == 1) return {EditEq1, DiagnosisEq1, UseEq1};
  return {EditEq2, DiagnosisEq2, UseEq2};
}

void TControl_Panel::ShowDiagnosis(const TPanelTexts& texts) {
  bool focused = false;
  for (const TFormulaRole& role : kFormulaRoles) {
    const TFormulaControls controls = FormulaControls(role.Number);
    const std::string& typed = texts[role.Field];
    const std::vector<TFormulaFinding> findings = DiagnoseFormula(typed);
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
    controls.Diagnosis->setToolTip(controls.Diagnosis->text());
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
}

void TControl_Panel::UseSuggestion(int formula) {
  const QString suggestion = Suggestions_[formula - 1];
  if (suggestion.isEmpty()) return;
  FormulaControls(formula).Field->setText(suggestion);
  Triangle();
}

void TControl_Panel::ShowFormulaHelp() {
  if (FormulaHelp_ == nullptr) {
    FormulaHelp_ = new QDialog(this);
    FormulaHelp_->setObjectName(QStringLiteral("FormulaHelp"));
    FormulaHelp_->setWindowTitle(tr("Formulas"));
    auto* text = new QPlainTextEdit(QString::fromStdString(FormulaHelpText(&TranslateTemplate)),
                                    FormulaHelp_);
    text->setObjectName(QStringLiteral("FormulaHelpText"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The sheet lines its columns up with blanks.
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, FormulaHelp_);
    connect(buttons, &QDialogButtonBox::rejected, FormulaHelp_, &QDialog::close);
    auto* layout = new QVBoxLayout(FormulaHelp_);
    layout->addWidget(text);
    layout->addWidget(buttons);
    const QFontMetrics metrics(text->font());
    FormulaHelp_->resize(metrics.horizontalAdvance(QString(90, QLatin1Char('M'))),
                         metrics.lineSpacing() * 40);
  }
  // Not modal: the sheet may stay open while a formula is typed.
  FormulaHelp_->show();
  FormulaHelp_->raise();
  FormulaHelp_->activateWindow();
}

void TControl_Panel::MakeMenus(int top) {
  auto makeButton = [this, top](const char* name, const QString& caption, int left, int width) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromUtf8(name));
    button->setText(caption);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setGeometry(left, top, width, kMenuHeight);
    button->setMenu(new QMenu(button));
    return button;
  };
  FileButton = makeButton("FileButton", tr("File"), kReportGeometry.left(), 70);
  ExamplesButton = makeButton("ExamplesButton", tr("Examples"), kReportGeometry.left() + 76, 90);

  auto makeAction = [this](const QString& text, const QKeySequence& keys, auto handler) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    // The plot window is the main window: the keys work there too.
    action->setShortcutContext(Qt::ApplicationShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    return action;
  };
  OpenAction = makeAction(tr("Open\u2026"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { Open(); });
  SaveAction = makeAction(tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Save(); });
  SaveAsAction = makeAction(tr("Save As\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                            [this] { SaveAs(); });

  QMenu* file = FileButton->menu();
  file->addAction(OpenAction);
  RecentMenu_ = file->addMenu(tr("Recent"));
  file->addAction(SaveAction);
  file->addAction(SaveAsAction);
  file->addSeparator();
  file->addAction(PlotWindow_->ExportAction());
  connect(file, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });

  QMenu* examples = ExamplesButton->menu();
  for (const TExample& example : kExamples) {
    QAction* action = examples->addAction(
        QString::fromUtf8(example.Title.data(), static_cast<qsizetype>(example.Title.size())));
    connect(action, &QAction::triggered, this, [this, &example] { UseExample(example); });
  }
}

void TControl_Panel::FillRecentMenu() {
  RecentMenu_->clear();
  const QStringList paths = Recent_.Paths();
  for (const QString& path : paths) {
    QAction* action = RecentMenu_->addAction(QFileInfo(path).fileName());
    action->setToolTip(path);
    connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
  }
  RecentMenu_->setEnabled(!paths.isEmpty());
}

TLesson TControl_Panel::Lesson() const {
  return {ReadTexts(), View->Options()};
}

bool TControl_Panel::OpenLesson(const QString& path) {
  TLesson lesson;
  std::string error;
  if (!LoadLesson(QFile::encodeName(path).toStdString(), lesson, error)) {
    QMessageBox::warning(this, tr("Open lesson"), QString::fromStdString(error));
    return false;
  }
  // A playback would move the morph away from the lesson's at once.
  View->Stop();
  WriteTexts(lesson.Texts);
  View->SetOptions(lesson.View);
  SetLessonFile(path, lesson);
  Triangle();
  return true;
}

bool TControl_Panel::SaveLessonTo(const QString& path) {
  const TLesson lesson = Lesson();
  std::string error;
  if (!SaveLesson(lesson, QFile::encodeName(path).toStdString(), error)) {
    QMessageBox::warning(this, tr("Save lesson"), QString::fromStdString(error));
    return false;
  }
  SetLessonFile(path, lesson);
  return true;
}

QString TControl_Panel::AskLessonPath(bool saving) {
  QFileDialog dialog(this, saving ? tr("Save lesson") : tr("Open lesson"));
  dialog.setNameFilter(tr("nltransform lessons (*.nlt)"));
  if (saving) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("nlt"));
    dialog.selectFile(LessonPath_.isEmpty() ? QStringLiteral("lesson.nlt") : LessonPath_);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!LessonPath_.isEmpty()) dialog.setDirectory(QFileInfo(LessonPath_).absolutePath());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

void TControl_Panel::Open() {
  const QString path = AskLessonPath(false);
  if (!path.isEmpty()) OpenLesson(path);
}

void TControl_Panel::SaveAs() {
  const QString path = AskLessonPath(true);
  if (!path.isEmpty()) SaveLessonTo(path);
}

void TControl_Panel::Save() {
  if (LessonPath_.isEmpty()) {
    SaveAs();
  } else {
    SaveLessonTo(LessonPath_);
  }
}

bool TControl_Panel::OpenRecent(const QString& path) {
  if (!QFileInfo::exists(path)) {
    Recent_.Remove(path);
    QMessageBox::warning(this, tr("Open lesson"),
                         tr("%1 no longer exists; it is taken off the recent files.").arg(path));
    return false;
  }
  return OpenLesson(path);
}

void TControl_Panel::UseExample(const TExample& example) {
  TPanelTexts texts = ReadTexts();
  ApplyExample(example, texts);
  WriteTexts(texts);
  Triangle();
}

void TControl_Panel::SetLessonFile(const QString& path, const TLesson& lesson) {
  LessonPath_ = path;
  SavedLesson_ = lesson;
  Recent_.Add(path);
  setWindowTitle(tr("%1[*] - Control panel").arg(QFileInfo(path).fileName()));
  ShowModified();
}

void TControl_Panel::ShowModified() {
  if (LessonPath_.isEmpty()) return;
  setWindowModified(!(Lesson() == SavedLesson_));
}

bool TControl_Panel::ShownSvg(std::string& document, std::string& error) {
  if (!Shown_) {
    error = tr("Nothing has been drawn yet.").toStdString();
    return false;
  }
  // While a run goes, its thread has the formula engine to itself.
  if (Drawing()) {
    error = tr("A Draw is under way; export the picture once it is shown.").toStdString();
    return false;
  }
  const TLesson shown = *Shown_;
  TDraw2D draw2d;
  draw2d.CopyPictureAndState(PlotWindow_->State());
  document = RecordSvg(draw2d, shown.Texts, [&] {
    TDrawReport report;
    try {
      ::Triangle(draw2d, shown.Texts, report, {.View = shown.View});
    } catch (const TFloatFault&) {
      // The picture shown ends where the fault came, and so does its drawing.
    }
  });
  return true;
}
