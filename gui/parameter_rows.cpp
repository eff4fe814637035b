// The panel's parameter rows: made from the table of parameters, placed one under the other.
#include "gui/parameter_rows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "app/format_number.h"
#include "app/text_to_number.h"
#include "app/view_window.h"
#include "gui/panel_layout.h"
#include "gui/view_section.h"

namespace {

// The widths in a row, left to right; the slider takes what is left.
constexpr int kNameWidth = 14;
// With kGap at 3, the fixed widths and the six gaps add up to 14 + 46 + 2 × 34 + 46 + 14 + 18 =
// 206 pixels.
constexpr int kValueWidth = 46;
constexpr int kBoundWidth = 34;
constexpr int kPlayWidth = 46;
constexpr int kArrowWidth = 14;
constexpr int kGap = 3;
// Under the last row, before the View section.
constexpr int kBottomMargin = 4;

// A text counts only when it is well formed, has digits and lies within range. The same test
// decides both the red frame and the report's items.
bool WellFormed(const TNumberReading& reading) {
  return reading.WellFormed && reading.HasDigits && !reading.OutOfRange;
}

QString NameOf(size_t index) {
  const std::string_view name = kParameters[index].Name;
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

// Every control starts hidden. ShowUsed later shows the rows that a formula needs, and PlaceRows
// lays them out.
TParameterRows::TParameterRows(QWidget* panel) : QWidget(panel) {
  setFont(panel->font());
  for (size_t i = 0; i < kParameters.size(); ++i) {
    TRow& row = Rows_[i];
    const QString name = NameOf(i);
    const auto named = [&](QWidget* control, const char* suffix) {
      control->setObjectName(QStringLiteral("Parameter") + name + QString::fromUtf8(suffix));
      // A field keeps the form's font through its red frame's style sheet.
      control->setFont(font());
      control->hide();
    };
    row.Name = new QLabel(name, this);
    named(row.Name, "");
    row.Value = new QLineEdit(QStringLiteral("0"), this);
    named(row.Value, "Value");
    row.Value->setToolTip(tr("The value of %1 in the formulas").arg(name));
    row.Min = new QLineEdit(QString::fromStdString(FieldNumberText(kParameterMin)), this);
    named(row.Min, "Min");
    row.Min->setToolTip(tr("Where the slider and Play of %1 start").arg(name));
    row.Slider = new QSlider(Qt::Horizontal, this);
    named(row.Slider, "Slider");
    row.Slider->setRange(0, kSliderSteps);
    row.Max = new QLineEdit(QString::fromStdString(FieldNumberText(kParameterMax)), this);
    named(row.Max, "Max");
    row.Max->setToolTip(tr("Where the slider and Play of %1 end").arg(name));
    row.Play = new QPushButton(tr("Play"), this);
    named(row.Play, "Play");
    row.Play->setToolTip(tr("Runs %1 from min to max in 4 s, over and over").arg(name));
    row.PlayMenu = TViewSection::MakePlayMenu(this, row.ExportAnimationAction);
    named(row.PlayMenu, "PlayMenu");
    MoveSlider(i);

    // textEdited fires only on the user's typing, not on setText, so SetValues and SetFromSlider
    // do not come back here.
    connect(row.Value, &QLineEdit::textEdited, this, [this, i] { ValueTyped(i); });
    connect(row.Min, &QLineEdit::textEdited, this, [this, i] { RangeTyped(i); });
    connect(row.Max, &QLineEdit::textEdited, this, [this, i] { RangeTyped(i); });
    // Programmatic moves of the slider are made under a QSignalBlocker, so only the user's drags
    // reach this handler.
    connect(row.Slider, &QSlider::valueChanged, this, [this, i](int step) {
      SetFromSlider(i, step);
      UserChanged();
    });
    connect(row.Play, &QPushButton::clicked, this, [this, i] {
      // A click on the playing row's button stops it. A click on another row starts that row, and
      // Play stops the first one.
      if (Playing() && Playing_ == i) return Stop();
      Play(i);
    });
    connect(row.ExportAnimationAction, &QAction::triggered, this, [this, i] {
      if (ExportAnimation) ExportAnimation(i);
    });
  }
  Timer_.setInterval(kPlayIntervalMs);
  // Each tick passes the seconds since Play restarted the clock.
  connect(&Timer_, &QTimer::timeout, this,
          [this] { PlayStep(static_cast<double>(Clock_.elapsed()) / 1000); });
  // The widget is zero pixels high until some row is used.
  resize(width(), 0);
}

// A row is used when either formula needs its parameter. In the complex mode Z is the variable, so
// its row is not used. A playback on a row that is no longer used stops.
void TParameterRows::ShowUsed(const std::string& eq1, const std::string& eq2, bool complexMode) {
  for (size_t i = 0; i < kParameters.size(); ++i) {
    const bool variable = complexMode && kParameters[i].Name == "Z";
    Used_[i] = !variable && (FormulaUsesParameter(eq1, i) || FormulaUsesParameter(eq2, i));
    if (!Used_[i] && Playing() && Playing_ == i) Stop();
  }
  PlaceRows();
}

int TParameterRows::NeededHeight() const {
  const auto shown = std::count(Used_.begin(), Used_.end(), true);
  // Two rows shown give 2 × kRowHeight + 4 pixels. With no row shown the result is 0, with no
  // margin either.
  return shown == 0 ? 0 : static_cast<int>(shown) * kRowHeight + kBottomMargin;
}

// Only parameters that were typed, set from a slider or loaded as given get a value. The others
// stay unset, so a lesson can tell them apart from 0.
TParameters TParameterRows::Values() const {
  TParameters values;
  for (size_t i = 0; i < kParameters.size(); ++i) {
    if (Given_[i]) values.Values[i] = Values_[i];
  }
  return values;
}

// An unset value shows 0 but stays not given. The red frames are cleared, and neither setText nor
// the blocked slider fires the change callback.
void TParameterRows::SetValues(const TParameters& values, const TParameterRanges& ranges) {
  for (size_t i = 0; i < kParameters.size(); ++i) {
    const TRow& row = Rows_[i];
    Values_[i] = values.Values[i].value_or(0);
    Given_[i] = values.Values[i].has_value();
    Ranges_[i] = ranges[i];
    row.Value->setText(QString::fromStdString(FieldNumberText(Values_[i])));
    row.Min->setText(QString::fromStdString(FieldNumberText(Ranges_[i].Min)));
    row.Max->setText(QString::fromStdString(FieldNumberText(Ranges_[i].Max)));
    for (QLineEdit* field : {row.Value, row.Min, row.Max}) field->setStyleSheet(QString());
    MoveSlider(i);
  }
}

// Only used rows are checked. The range test reads the typed texts, while its message names the
// range that Ranges_ still keeps. The negated comparison also catches a pair that does not compare
// at all, such as one with NaN.
std::vector<TReportItem> TParameterRows::Problems() const {
  std::vector<TReportItem> items;
  for (size_t i = 0; i < kParameters.size(); ++i) {
    if (!Used_[i]) continue;
    const TRow& row = Rows_[i];
    const QString name = NameOf(i);
    const std::pair<QLineEdit*, QString> fields[] = {
        {row.Value, name}, {row.Min, tr("%1 min").arg(name)}, {row.Max, tr("%1 max").arg(name)}};
    for (const auto& [field, label] : fields) {
      const std::string text = field->text().toStdString();
      const TNumberReading reading = ReadNumberText(text);
      if (!WellFormed(reading)) items.push_back(NumberTextItem(label.toStdString(), text, reading));
    }
    const double min = TextToNumber(row.Min->text().toStdString());
    const double max = TextToNumber(row.Max->text().toStdString());
    if (!(min < max)) {
      TReportItem item;
      item.Text = tr("%1: the min is not less than the max; the slider keeps %2 \u2026 %3")
                      .arg(name, QString::fromStdString(FormatNumber(Ranges_[i].Min)),
                           QString::fromStdString(FormatNumber(Ranges_[i].Max)))
                      .toStdString();
      items.push_back(item);
    }
  }
  return items;
}

// PlayStarting runs before anything else changes. PlayStep(0) puts the value at min at once
// instead of after the first interval.
void TParameterRows::Play(size_t index) {
  if (PlayStarting) PlayStarting();
  Stop();
  Playing_ = index;
  Rows_[index].Play->setText(tr("Stop"));
  Clock_.start();
  Timer_.start();
  PlayStep(0);
}

// Playing_ keeps its index; only the timer and the buttons' captions change.
void TParameterRows::Stop() {
  Timer_.stop();
  for (const TRow& row : Rows_) row.Play->setText(tr("Play"));
}

// The elapsed time wraps every kPlaySeconds. At 1.5 × kPlaySeconds the share is 0.5 and the step
// is half of kSliderSteps. Because fmod keeps the share below 1, the floor stays below
// kSliderSteps except through rounding, which the clamp bounds.
void TParameterRows::PlayStep(double elapsed) {
  const double share = std::fmod(std::max(elapsed, 0.0), kPlaySeconds) / kPlaySeconds;
  const int step = static_cast<int>(std::floor(share * kSliderSteps));
  SetFromSlider(Playing_, std::clamp(step, 0, kSliderSteps));
  UserChanged();
}

void TParameterRows::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceRows();
}

// Every row is placed, hidden ones too, but only shown rows move top down, so the shown rows stack
// without gaps. A widget 267 pixels wide leaves the slider 267 - 206 = 61 pixels, and never less
// than 20.
void TParameterRows::PlaceRows() {
  const int sliderWidth = std::max(20, width() - kNameWidth - kValueWidth - 2 * kBoundWidth -
                                           kPlayWidth - kArrowWidth - 6 * kGap);
  int top = 0;
  for (size_t i = 0; i < kParameters.size(); ++i) {
    const TRow& row = Rows_[i];
    // Each control is 3 pixels shorter than the row, which leaves that much between rows.
    const int height = kRowHeight - 3;
    int left = 0;
    const auto place = [&](QWidget* control, int width, int gap) {
      control->setGeometry(left, top, width, height);
      control->setVisible(Used_[i]);
      left += width + gap;
    };
    place(row.Name, kNameWidth, kGap);
    place(row.Value, kValueWidth, kGap);
    place(row.Min, kBoundWidth, kGap);
    place(row.Slider, sliderWidth, kGap);
    place(row.Max, kBoundWidth, kGap);
    // The Play button and its menu's arrow touch, with no gap between them.
    place(row.Play, kPlayWidth, 0);
    place(row.PlayMenu, kArrowWidth, 0);
    if (Used_[i]) top += kRowHeight;
  }
}

// The value is min + share × span. For example, from -1 to 1 the middle step gives 0. When the
// span overflows, as from -1e308 to 1e308, the end-by-end sum gives 0.5 × -1e308 + 0.5 × 1e308 = 0
// at the middle.
void TParameterRows::SetFromSlider(size_t index, int step) {
  const TParameterRange& range = Ranges_[index];
  const double span = range.Max - range.Min;
  const double share = static_cast<double>(step) / kSliderSteps;
  // A span beyond the doubles (from -1e308 to 1e308) is weighed end by end instead.
  const double between =
      std::isfinite(span) ? range.Min + share * span : range.Min * (1 - share) + range.Max * share;
  // The last step is exactly max; the others as short a text as their step allows.
  const double value = step >= kSliderSteps ? range.Max : between;
  const std::string text = step >= kSliderSteps ? FieldNumberText(range.Max)
                                                : FormatWithinPixel(value, span / kSliderSteps);
  // The Draw reads what the field shows.
  Values_[index] = TextToNumber(text);
  Given_[index] = true;
  const TRow& row = Rows_[index];
  row.Value->setText(QString::fromStdString(text));
  row.Value->setStyleSheet(QString());
  // The blocker keeps valueChanged from calling SetFromSlider again.
  const QSignalBlocker blocker(row.Slider);
  row.Slider->setValue(step);
}

// This is the inverse of SetFromSlider. A value outside the range pins the slider to an end. A
// share that is not finite, as when min equals max, puts the slider at step 0. For example, min 0,
// max 10 and value 2.5 give a quarter of kSliderSteps.
void TParameterRows::MoveSlider(size_t index) {
  const TParameterRange& range = Ranges_[index];
  const double share = (Values_[index] - range.Min) / (range.Max - range.Min);
  const double step = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) * kSliderSteps : 0.0;
  const QSignalBlocker blocker(Rows_[index].Slider);
  Rows_[index].Slider->setValue(static_cast<int>(std::lround(step)));
}

void TParameterRows::MarkField(QLineEdit* field) {
  const TNumberReading reading = ReadNumberText(field->text().toStdString());
  field->setStyleSheet(WellFormed(reading) ? QString() : QString::fromUtf8(kMarkedFieldStyle));
}

// The value is taken from the text even when it is malformed; the red frame and Problems then tell
// the user.
void TParameterRows::ValueTyped(size_t index) {
  const TRow& row = Rows_[index];
  Values_[index] = TextToNumber(row.Value->text().toStdString());
  Given_[index] = true;
  MarkField(row.Value);
  MoveSlider(index);
  UserChanged();
}

void TParameterRows::RangeTyped(size_t index) {
  const TRow& row = Rows_[index];
  MarkField(row.Min);
  MarkField(row.Max);
  const double min = TextToNumber(row.Min->text().toStdString());
  const double max = TextToNumber(row.Max->text().toStdString());
  // A range that is not rising is never stored. Both fields are framed red, and the slider and
  // Play keep the previous range.
  if (min < max) {
    Ranges_[index] = {min, max};
  } else {
    for (QLineEdit* field : {row.Min, row.Max})
      field->setStyleSheet(QString::fromUtf8(kMarkedFieldStyle));
  }
  // The slider is moved in both cases, since its place depends on the value relative to the range.
  MoveSlider(index);
  UserChanged();
}

void TParameterRows::UserChanged() {
  // Nothing happens when no callback is set.
  if (Changed) Changed();
}
