// The panel's View section: its controls, made from the table of view options, and their memory.
#include "gui/view_section.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The slider's steps from amount 0 to 1.
constexpr int kMorphSteps = 1000;

// Places inside the section: its first row under the title, each row this tall.
constexpr int kFirstRow = 18;
constexpr int kRowHeight = 25;
constexpr int kMargin = 8;
constexpr int kCheckWidth = 62;
constexpr int kCountWidth = 56;
// Where a two-word option's check box begins: after the grid's check box and count.
constexpr int kChoiceLeft = kMargin + kCheckWidth + kCountWidth + kMargin;

QString SettingsKey(const TViewOptionRow& row, const char* suffix = "") {
  return QStringLiteral("view/") + QString::fromUtf8(row.Name.data(), row.Name.size()) +
         QString::fromUtf8(suffix);
}

// The table's names and help are marked for translation in the context "ViewOption"; the
// command line keeps them as they are.
QString TranslatedOption(std::string_view text) {
  return QCoreApplication::translate("ViewOption", std::string(text).c_str());
}

// "labels" is shown as "Labels", or its translation with a capital.
QString Caption(std::string_view name) {
  QString caption = TranslatedOption(name);
  if (!caption.isEmpty()) caption[0] = caption[0].toUpper();
  return caption;
}

}  // namespace

TViewSection::TViewSection(QWidget* panel, int left, int top, int width)
    : QGroupBox(tr("View"), panel) {
  setObjectName(QStringLiteral("View"));
  setGeometry(left, top, width, kHeight);
  setFont(panel->font());

  // The switches share the first row; a count or an amount has a row of its own.
  int switchLeft = kMargin;
  std::vector<QCheckBox*> switches;
  int rowTop = kFirstRow + kRowHeight;
  for (const TViewOptionRow& row : kViewOptionRows) {
    auto* check = new QCheckBox(Caption(row.Name), this);
    check->setObjectName(QString::fromUtf8(row.Name.data(), row.Name.size()));
    check->setToolTip(TranslatedOption(row.Help));
    Checks_.push_back(check);
    if (row.Kind == TViewOptionKind::Switch) {
      check->setGeometry(switchLeft, kFirstRow, kCheckWidth, kRowHeight - 4);
      switchLeft += kCheckWidth;
      switches.push_back(check);
      continue;
    }
    if (row.Kind == TViewOptionKind::Choice) {
      // Checked is the second word ("Readable axes"), beside the grid's count.
      check->setText(Caption(row.Choices[1]) + QLatin1Char(' ') + TranslatedOption(row.Name));
      ChoiceChecks_.push_back(check);
      check->setGeometry(kChoiceLeft, kFirstRow + kRowHeight, width - kChoiceLeft - kMargin,
                         kRowHeight - 4);
      continue;
    }
    check->setGeometry(kMargin, rowTop, kCheckWidth, kRowHeight - 4);
    const int controlLeft = kMargin + kCheckWidth;
    if (row.Kind == TViewOptionKind::Count) {
      CountCheck_ = check;
      GridCount = new QSpinBox(this);
      GridCount->setObjectName(check->objectName() + QStringLiteral("Count"));
      GridCount->setRange(static_cast<int>(row.Min), static_cast<int>(row.Max));
      GridCount->setGeometry(controlLeft, rowTop, kCountWidth, kRowHeight - 4);
    } else {
      AmountCheck_ = check;
      MorphSlider = new QSlider(Qt::Horizontal, this);
      MorphSlider->setObjectName(check->objectName() + QStringLiteral("Slider"));
      MorphSlider->setRange(0, kMorphSteps);
      PlayButton = new QPushButton(tr("Play"), this);
      PlayButton->setObjectName(QStringLiteral("Play"));
      PlayMenuButton = MakePlayMenu(this, ExportAnimationAction);
      PlayMenuButton->setObjectName(QStringLiteral("PlayMenu"));
      ExportAnimationAction->setObjectName(QStringLiteral("ExportAnimation"));
      const int playWidth = 50;
      const int arrowWidth = 16;
      const int sliderWidth = width - controlLeft - playWidth - arrowWidth - 2 * kMargin;
      MorphSlider->setGeometry(controlLeft, rowTop, sliderWidth, kRowHeight - 4);
      PlayButton->setGeometry(controlLeft + sliderWidth + kMargin, rowTop, playWidth,
                              kRowHeight - 4);
      PlayMenuButton->setGeometry(controlLeft + sliderWidth + kMargin + playWidth, rowTop,
                                  arrowWidth, kRowHeight - 4);
    }
    rowTop += kRowHeight;
  }

  // A caption longer than its column (in some languages) gets the room it needs, the switches
  // then each as wide as its caption.
  const bool cut = std::any_of(switches.begin(), switches.end(), [](const QCheckBox* check) {
    return check->sizeHint().width() > kCheckWidth;
  });
  if (cut) {
    switchLeft = kMargin;
    for (QCheckBox* check : switches) {
      check->setGeometry(switchLeft, kFirstRow, check->sizeHint().width(), kRowHeight - 4);
      switchLeft += check->sizeHint().width();
    }
  }

  // Tab follows the rows: the switches, then each other row from the left.
  std::vector<QWidget*> order;
  for (size_t i = 0; i < kViewOptionRows.size(); ++i) {
    if (kViewOptionRows[i].Kind == TViewOptionKind::Switch) order.push_back(Checks_[i]);
  }
  order.push_back(CountCheck_);
  order.push_back(GridCount);
  order.insert(order.end(), ChoiceChecks_.begin(), ChoiceChecks_.end());
  for (QWidget* control :
       {static_cast<QWidget*>(AmountCheck_), static_cast<QWidget*>(MorphSlider),
        static_cast<QWidget*>(PlayButton), static_cast<QWidget*>(PlayMenuButton)}) {
    if (control != nullptr) order.push_back(control);
  }
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // What the last session left, else every option off. The morph's amount is not remembered:
  // each session starts at 1, the map, so that a first Draw never hides what the map does.
  QSettings settings;
  TViewOptions options;
  for (const TViewOptionRow& row : kViewOptionRows) {
    if (row.Kind == TViewOptionKind::Count && GridCount != nullptr) {
      const double value = settings.value(SettingsKey(row, "Value"), row.Initial).toDouble();
      GridCount->setValue(static_cast<int>(std::clamp(value, row.Min, row.Max)));
    } else if (row.Kind == TViewOptionKind::Amount) {
      Morph_ = row.Initial;
    }
    if (settings.value(SettingsKey(row), false).toBool()) {
      row.Set(options, row.Kind == TViewOptionKind::Count    ? GridCount->value()
                       : row.Kind == TViewOptionKind::Choice ? 1
                                                             : Morph_);
    }
  }
  SetOptions(options);

  for (QCheckBox* check : Checks_) {
    connect(check, &QCheckBox::toggled, this, [this] { UserChanged(); });
  }
  // Moving the count or the slider turns its option on.
  if (GridCount != nullptr) {
    connect(GridCount, &QSpinBox::valueChanged, this, [this] {
      const QSignalBlocker blocker(CountCheck_);
      CountCheck_->setChecked(true);
      UserChanged();
    });
  }
  if (MorphSlider != nullptr) {
    connect(MorphSlider, &QSlider::valueChanged, this, [this](int value) {
      Morph_ = static_cast<double>(value) / kMorphSteps;
      const QSignalBlocker blocker(AmountCheck_);
      AmountCheck_->setChecked(true);
      UserChanged();
    });
    connect(PlayButton, &QPushButton::clicked, this, [this] { Play(); });
  }
  Timer_.setInterval(kPlayIntervalMs);
  connect(&Timer_, &QTimer::timeout, this,
          [this] { PlayStep(static_cast<double>(Clock_.elapsed()) / 1000); });
}

QToolButton* TViewSection::MakePlayMenu(QWidget* parent, QAction*& exportAnimation) {
  // Play's menu opens from a narrow arrow at its right, as a split button's does.
  auto* button = new QToolButton(parent);
  button->setArrowType(Qt::DownArrow);
  button->setPopupMode(QToolButton::InstantPopup);
  // The arrow is the button; a second, smaller one in its corner would say it twice.
  button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
  button->setToolTip(tr("Export animation\u2026"));
  auto* menu = new QMenu(button);
  exportAnimation = menu->addAction(tr("Export animation\u2026"));
  button->setMenu(menu);
  return button;
}

TViewOptions TViewSection::Options() const {
  TViewOptions options;
  for (size_t i = 0; i < kViewOptionRows.size(); ++i) {
    const TViewOptionRow& row = kViewOptionRows[i];
    if (!Checks_[i]->isChecked()) continue;
    switch (row.Kind) {
      case TViewOptionKind::Switch: row.Set(options, 0); break;
      case TViewOptionKind::Count: row.Set(options, GridCount->value()); break;
      case TViewOptionKind::Amount: row.Set(options, Morph_); break;
      case TViewOptionKind::Choice: row.Set(options, 1); break;
    }
  }
  return options;
}

void TViewSection::SetOptions(const TViewOptions& options) {
  for (size_t i = 0; i < kViewOptionRows.size(); ++i) {
    const TViewOptionRow& row = kViewOptionRows[i];
    const QSignalBlocker blocker(Checks_[i]);
    Checks_[i]->setChecked(row.On(options));
  }
  if (options.Grid != 0) {
    const QSignalBlocker blocker(GridCount);
    GridCount->setValue(options.Grid);
  }
  if (options.Morph) Morph_ = *options.Morph;
  const QSignalBlocker blocker(MorphSlider);
  MorphSlider->setValue(static_cast<int>(std::lround(Morph_ * kMorphSteps)));
  Remember();
}

void TViewSection::Play() {
  if (Playing()) return Stop();
  {
    const QSignalBlocker blocker(AmountCheck_);
    AmountCheck_->setChecked(true);
  }
  PlayButton->setText(tr("Stop"));
  Clock_.start();
  Timer_.start();
  PlayStep(0);
}

void TViewSection::PlayStep(double elapsed) {
  Morph_ = std::clamp(elapsed / kPlaySeconds, 0.0, 1.0);
  {
    const QSignalBlocker blocker(MorphSlider);
    MorphSlider->setValue(static_cast<int>(std::lround(Morph_ * kMorphSteps)));
  }
  if (Morph_ == 1) Stop();
  UserChanged();
}

void TViewSection::Stop() {
  Timer_.stop();
  PlayButton->setText(tr("Play"));
}

QCheckBox* TViewSection::Check(std::string_view name) const {
  for (size_t i = 0; i < kViewOptionRows.size(); ++i) {
    if (kViewOptionRows[i].Name == name) return Checks_[i];
  }
  return nullptr;
}

void TViewSection::UserChanged() {
  Remember();
  if (Changed) Changed();
}

void TViewSection::Remember() const {
  QSettings settings;
  for (size_t i = 0; i < kViewOptionRows.size(); ++i) {
    const TViewOptionRow& row = kViewOptionRows[i];
    settings.setValue(SettingsKey(row), Checks_[i]->isChecked());
    if (row.Kind == TViewOptionKind::Count) {
      settings.setValue(SettingsKey(row, "Value"), GridCount->value());
    }
  }
}
