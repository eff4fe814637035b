// The windows in Czech and in English: what is translated, and what stays as the engine says it.
#include "gui/translation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/draw_control.h"
#include "app/draw_report.h"
#include "app/draw_run.h"
#include "app/text_to_number.h"
#include "app/view_window.h"
#include "formula/alphabet.h"
#include "formula/diagnosis.h"
#include "fp/float_fault.h"
#include "gui/control_panel.h"
#include "gui/draw2d_window.h"
#include "gui/view_section.h"
#include "gui/windows_app.h"
#include "modal_catcher.h"
#include "plot/draw2d.h"
#include "tests/support/white_draw2d.h"

namespace {

// The panel started under the translations of a locale.
class TranslatedPanel : public testing::Test {
 protected:
  void Start(const QLocale& locale) {
    QSettings().remove(QStringLiteral("view"));
    Translations = std::make_unique<TTranslations>(locale);
    Panel = StartWindows();
  }
  void TearDown() override {
    Panel.reset();
    Translations.reset();
  }

  void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  // Clicks Draw and waits for the run's end; returns what an error box said, if one was shown.
  TBoxSeen ClickDraw() {
    return AnswerMessageBox([this] {
      QTest::mouseClick(Panel->Start_Button, Qt::LeftButton);
      EXPECT_TRUE(QTest::qWaitFor([this] { return !Panel->Drawing(); }, 120000));
    });
  }

  QStringList ReportLines() const { return Panel->Report->toPlainText().split(QLatin1Char('\n')); }

  // The Draw of the toolkit-free run on its own: the report's lines as the core writes them,
  // translated by translate.
  QStringList CoreReport(TTranslator translate) const {
    TWhiteDraw2D draw2d;
    TDrawReport report;
    Triangle(draw2d, Panel->ReadTexts(), report);
    QStringList lines;
    for (const TReportItem& item : report.Items) {
      lines << QString::fromStdString(item.Wording ? item.Wording->Text(translate) : item.Text);
    }
    return lines;
  }

  QStringList PlotMenu() const {
    QStringList entries;
    for (const QAction* action : Panel->PlotWindow().actions()) entries << action->text();
    return entries;
  }

  std::unique_ptr<TTranslations> Translations;
  std::unique_ptr<TControl_Panel> Panel;
};

TEST_F(TranslatedPanel, CzechShowsTheWindowsInCzech) {
  Start(QLocale(QLocale::Czech, QLocale::Czechia));
  EXPECT_TRUE(Translations->Translated());
  EXPECT_EQ(Panel->windowTitle(), "Ovládací panel");
  EXPECT_EQ(Panel->Start_Button->text(), "Kreslit");
  EXPECT_EQ(Panel->Button1->text(), "Konec");
  EXPECT_EQ(Panel->StaticText4->text(), "Trojúhelník");
  EXPECT_EQ(Panel->PlotWindow().windowTitle(), "Nelineární transformace");
  EXPECT_TRUE(PlotMenu().contains("Exportovat obrázek…")) << PlotMenu().join('|').toStdString();
  EXPECT_EQ(Panel->View->Check("labels")->text(), "Popisky");
  EXPECT_EQ(Panel->View->PlayButton->text(), "Přehrát");
  // One word for Fit, on the check box and in the plot window's menu.
  EXPECT_EQ(Panel->View->Check("fit")->text(), "Přizpůsobit");
  EXPECT_TRUE(PlotMenu().contains("Přizpůsobit okno")) << PlotMenu().join('|').toStdString();
  // The longer Czech captions of the switches show whole, within the section.
  for (const char* name : {"labels", "smooth", "fit", "equal"}) {
    SCOPED_TRACE(name);
    const QCheckBox* check = Panel->View->Check(name);
    EXPECT_GE(check->width(), check->sizeHint().width());
    EXPECT_LE(check->geometry().right(), Panel->View->width());
  }
}

// The diagnosis, the report's own words and the cause of a fault are the program's
// explanations, in Czech; the engine's messages in the report and the fault's box read as the
// engine says them.
TEST_F(TranslatedPanel, CzechTranslatesTheExplanationsButNotTheEnginesMessages) {
  Start(QLocale(QLocale::Czech, QLocale::Czechia));
  Type(Panel->EditEq2, "P[1]^2 - P[2]^2");
  Type(Panel->EditEq1, "P[1]^^2");
  EXPECT_FALSE(ClickDraw().Shown);
  EXPECT_EQ(Panel->DiagnosisEq2->text(), "sloupec 7: mezery nejsou ve vzorci dovoleny");
  EXPECT_EQ(Panel->UseEq2->text(), "Použít: P[1]^2-P[2]^2");
  EXPECT_EQ(Panel->DiagnosisEq1->text(), "sloupec 6: '^' nesmí následovat za '^'");
  EXPECT_EQ(ReportLines(), CoreReport(&TranslateTemplate));
  EXPECT_TRUE(ReportLines().contains("P'[1]: Chybny vyraz (chybně zapsaný vzorec)"))
      << ReportLines().join('|').toStdString();

  Type(Panel->EditEq1, "EXP(T*1000)");
  Type(Panel->EditEq2, "P[2]");
  const TBoxSeen box = ClickDraw();
  EXPECT_TRUE(box.Shown);
  EXPECT_EQ(box.Text, "Floating point overflow");
  EXPECT_EQ(box.Informative, "P'[1] přetéká na hraně AB při T = 0.71");
  EXPECT_EQ(ReportLines().back(), "P'[1] přetéká na hraně AB při T = 0.71");
}

TEST_F(TranslatedPanel, CzechCheatSheetIsInCzech) {
  Start(QLocale(QLocale::Czech, QLocale::Czechia));
  QTest::mouseClick(Panel->HelpButton, Qt::LeftButton);
  const auto* text = Panel->findChild<QPlainTextEdit*>("FormulaHelpText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().startsWith("Vzorce\n")) << text->toPlainText().toStdString();
  EXPECT_TRUE(text->toPlainText().contains("  SQRT    druhá odmocnina\n"));
}

TEST_F(TranslatedPanel, OtherLocalesShowTheWindowsInEnglish) {
  for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                QLocale(QLocale::German, QLocale::Germany)}) {
    SCOPED_TRACE(locale.name().toStdString());
    Start(locale);
    EXPECT_FALSE(Translations->Translated());
    EXPECT_EQ(Panel->Start_Button->text(), "Draw");
    EXPECT_EQ(Panel->Button1->text(), "Exit");
    EXPECT_TRUE(PlotMenu().contains("Export picture…"));
    Type(Panel->EditEq2, "P[1]^2 - P[2]^2");
    ClickDraw();
    EXPECT_EQ(Panel->DiagnosisEq2->text(), "column 7: blanks are not allowed in a formula");
    EXPECT_EQ(Panel->UseEq2->text(), "Use: P[1]^2-P[2]^2");
    TearDown();
  }
}

// The program as started takes its language from the environment's locale.
TEST(TranslatedProgram, TheLocaleOfTheEnvironmentChoosesTheLanguage) {
  struct TCase {
    const char* Variable;
    const char* Value;
    const char* Caption;
  };
  const TCase cases[] = {
      {"LANG", "cs_CZ.UTF-8", "Kreslit"},
      {"LC_ALL", "cs_CZ.UTF-8", "Kreslit"},
      {"LANG", "C", "Draw"},
      {"LANG", "en_GB.UTF-8", "Draw"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Variable) + "=" + c.Value);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
    environment.insert(c.Variable, c.Value);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(NLT_WINDOWS_CHILD, {"captions"});
    ASSERT_TRUE(child.waitForFinished(120000));  // a guard, not a measurement
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_TRUE(output.startsWith(QString("Draw button: %1\n").arg(c.Caption)))
        << output.toStdString();
  }
}

// What lupdate finds in a .ts: each message's context, source, translation and its kind
// ("unfinished", "vanished", "obsolete" or none).
struct TTsMessage {
  QString Context;
  QString Source;
  QString Translation;
  QString Kind;
};

std::vector<TTsMessage> ReadTs(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<TTsMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    if (xml.name() == u"message") messages.push_back({context, {}, {}, {}});
    if (xml.name() == u"source") messages.back().Source = xml.readElementText();
    if (xml.name() == u"translation") {
      messages.back().Kind = xml.attributes().value("type").toString();
      messages.back().Translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

std::set<std::string> Places(const QString& text) {
  std::set<std::string> places;
  for (const QRegularExpressionMatch& match : QRegularExpression("%[1-9]").globalMatch(text)) {
    places.insert(match.captured().toStdString());
  }
  return places;
}

// Each .ts, brought up to date with the sources as they are now, has a translation for every
// text and no text the sources no longer hold, and each translation has its source's places.
TEST(TranslationFiles, AreCompleteForTheSourcesAsTheyAre) {
  const QTemporaryDir folder;
  for (const QString& committed : QString(NLT_TS_FILES).split(';')) {
    SCOPED_TRACE(committed.toStdString());
    const QString ts = folder.filePath(QFileInfo(committed).fileName());
    ASSERT_TRUE(QFile::copy(committed, ts));
    QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.start(NLT_LUPDATE, QString(NLT_LUPDATE_OPTIONS).split(' ') +
                                   QStringList{"@" NLT_TRANSLATED_SOURCES_LIST, "-ts", ts});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<TTsMessage> messages = ReadTs(ts);
    EXPECT_FALSE(messages.empty());
    for (const TTsMessage& message : messages) {
      SCOPED_TRACE((message.Context + ": " + message.Source).toStdString());
      EXPECT_EQ(message.Kind, "");
      EXPECT_FALSE(message.Translation.isEmpty());
      EXPECT_EQ(Places(message.Translation), Places(message.Source))
          << message.Translation.toStdString();
    }
  }
}

// The English of the windows: every word of the texts marked for translation, and the common
// words of English sentences besides, less the words that Czech writes the same.
class TEnglishWords {
 public:
  TEnglishWords() {
    for (const QString& ts : QString(NLT_TS_FILES).split(';')) {
      for (const TTsMessage& message : ReadTs(ts)) Add(message.Source);
    }
    Add("the a an of is are was were be and or not no to in on at by with from for as it its "
        "this that which while when where what once too far out off under over after before "
        "edge edges image images point points draw drawn cancelled tracing drawing reading "
        "compiling sampled limit steep parts coarser number field use write read window fit "
        "equal smooth grid labels morph play stop open save file examples recent export help");
    // Names, units and words that Czech spells as English does.
    for (const char* same :
         {"nltransform", "min", "max",    "png",    "svg",    "nlt",     "escape",
          "pi",          "ln",  "exp",    "sqrt",   "sqr",    "sin",     "cos",
          "tan",         "abs", "arcsin", "arccos", "arctan", "fa",      "px",
          "to",          "do",  "pro",    "panel",  "pole",   "operand", "argument"}) {
      Words_.erase(same);
    }
  }

  // The English words of text, a text the windows show: the engine's own messages, the texts
  // quoted from what the user typed (between single quotes) and words in capitals (the names of
  // functions, edges and vertices) are left out.
  QStringList In(QString text) const {
    for (std::string_view message : EngineTexts()) {
      text.remove(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    }
    text.remove(QRegularExpression("'[^']*'"));
    QStringList english;
    for (const QRegularExpressionMatch& match : QRegularExpression("\\p{L}+").globalMatch(text)) {
      const QString word = match.captured();
      // Capitals inside a word are a formula's: P[1]+iP[2].
      if (word.size() < 2 || word.mid(1) != word.mid(1).toLower()) continue;
      if (Words_.contains(word.toLower().toStdString())) english << word;
    }
    return english;
  }

 private:
  void Add(const QString& text) {
    for (const QRegularExpressionMatch& match : QRegularExpression("[A-Za-z]+").globalMatch(text)) {
      if (match.captured().size() >= 2) Words_.insert(match.captured().toLower().toStdString());
    }
  }

  // The formula engine's messages and the faults' texts.
  static std::vector<std::string_view> EngineTexts() {
    std::vector<std::string_view> texts = {
        kMessageBadExpression,       kMessageBadNumber,
        kMessageEvalBadExpression,   kMessageDivisionByZero,
        kMessageBadPowerBase,        kMessageBadLogArgument,
        kMessageUndefinedTangent,    kMessageNegativeSqrtArgument,
        kMessageBadArcSinArgument,   kMessageBadArcCosArgument,
        kMessageBadFactorialArgument};
    for (const TFloatFaultKind kind : {TFloatFaultKind::DivisionByZero, TFloatFaultKind::Overflow,
                                       TFloatFaultKind::InvalidOperation}) {
      texts.emplace_back(TFloatFault(kind).what());
    }
    return texts;
  }

  std::set<std::string> Words_;
};

// Every text that window and its children show or may show: captions, titles, tooltips, the
// texts of their actions and menus, placeholders and the report; not what the user typed.
QStringList ShownTexts(QWidget* window) {
  QStringList texts;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    texts << widget->windowTitle() << widget->toolTip();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) texts << edit->placeholderText();
    if (auto* report = qobject_cast<QPlainTextEdit*>(widget)) {
      texts << report->placeholderText() << report->toPlainText().split('\n');
    }
    for (const QAction* action : widget->actions()) texts << action->text() << action->toolTip();
  }
  texts.removeAll(QString());
  return texts;
}

// Under Czech no text of either window is English, whatever the Draws show: a table of inputs
// that makes the report give each kind of its lines, its buttons, the progress and cancel lines
// and the fault's box; the engine's own messages stay as they are.
TEST_F(TranslatedPanel, CzechLeavesNoEnglishInEitherWindow) {
  Start(QLocale(QLocale::Czech, QLocale::Czechia));
  const TEnglishWords english;
  QStringList seen;
  const auto look = [&] { seen << ShownTexts(Panel.get()) << ShownTexts(&Panel->PlotWindow()); };
  struct TCase {
    const char* Name;
    std::vector<std::pair<QLineEdit*, const char*>> Fields;
  };
  const TCase cases[] = {
      {"numbers",
       {{Panel->EditA2, "-3 "},
        {Panel->EditB1, "2,5"},
        {Panel->EditC1, "e5"},
        {Panel->EditX2, "1e999"},
        {Panel->EditY2, "8x1e999999999999999999"}}},
      {"compile", {{Panel->EditEq1, "P[1]^^2"}, {Panel->EditEq2, "P[1]^2 - 2xy"}}},
      {"held back", {{Panel->EditEq2, "P[1]+"}}},
      {"messages", {{Panel->EditEq1, "SQRT(P[1]-2)+LN(P[2]-2)"}, {Panel->EditEq2, "R+T"}}},
      {"pole",
       {{Panel->EditA1, "-1.13"},
        {Panel->EditA2, "0.5"},
        {Panel->EditEq1, "1/P[1]"},
        {Panel->EditEq2, "P[2]"}}},
      {"fault", {{Panel->EditEq1, "EXP(T*1000)"}, {Panel->EditEq2, "P[2]"}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const auto& [field, text] : c.Fields) Type(field, text);
    const TBoxSeen box = ClickDraw();
    seen << box.Text << box.Informative;
    look();
  }
  // A long Draw shows its progress, and being cancelled, where it stopped.
  Type(Panel->EditA1, "1.0000001");
  Type(Panel->EditEq1, "P[1]^2147483647");
  QTest::mouseClick(Panel->Start_Button, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor(
      [this] { return Panel->Report->toPlainText().startsWith("Kreslení:"); }, 120000));
  look();
  EXPECT_FALSE(ClickDraw().Shown);
  look();
  // The cheat-sheet and the menus' entries are among the children by now.
  QTest::mouseClick(Panel->HelpButton, Qt::LeftButton);
  look();

  seen.removeDuplicates();
  for (const QString& text : seen) {
    EXPECT_EQ(english.In(text).join(' ').toStdString(), "") << text.toStdString();
  }
  // The scan sees the lines it is there for.
  for (const char* line : {"Kreslení zrušeno během sledování hrany 1 ze 3, při T=0",
                           "Kreslení: sledování hrany 1 ze 3, 0 %\nZrušit nebo Escape kreslení "
                           "zastaví.",
                           "Zapnout Hladce", "Použít: 2.5",
                           "Vír: otočení o druhou mocninu "
                           "vzdálenosti od počátku"}) {
    EXPECT_TRUE(seen.contains(QString::fromUtf8(line)) ||
                seen.join('\n').contains(QString::fromUtf8(line)))
        << line << "\n"
        << seen.join('\n').toStdString();
  }
}

// Every kind of line the application's report can give, in Czech: a table of the findings of
// each kind, each with its words as a template for the translation.
TEST_F(TranslatedPanel, CzechReportLinesOfEveryKindHaveNoEnglish) {
  Start(QLocale(QLocale::Czech, QLocale::Czechia));
  const TEnglishWords english;
  using enum TPanelField;
  std::vector<TReportItem> items;
  for (const char* text : {"-3 ", "2,5", "e5", "1e999", "9x1e999999999999999"}) {
    items.push_back(NumberFieldItem(EditA1, text, ReadNumberText(text)));
  }
  items.push_back(NumberFieldItem(EditX1, std::string(400, '9') + "x",
                                  ReadNumberText(std::string(400, '9') + "x")));
  for (std::string_view message : {kMessageBadExpression, kMessageDivisionByZero}) {
    items.push_back(CompileItem(1, message));
  }
  items.push_back(HeldBackItem());
  for (const bool others : {false, true}) {
    items.push_back(
        EvaluationItem(2, {3, std::string(kMessageBadLogArgument), 2, 0.5, others}, 600));
  }
  for (const char* typed : {"2xy", "R*P[1]", "P[1]*T"}) {
    for (const TFormulaFinding& finding : DiagnoseFormula(typed)) {
      items.push_back(DiagnosisItem(1, finding));
    }
  }
  const std::vector<std::vector<int>> edgeLists = {{}, {1}, {2, 3}, {1, 2, 3}};
  for (const bool grid : {false, true}) {
    for (const std::vector<int>& edges : edgeLists) {
      if (grid || !edges.empty()) items.push_back(SamplingLimitItem(grid, edges));
    }
  }
  for (int phase = 0; phase <= static_cast<int>(TDrawPhase::Edges); ++phase) {
    items.push_back(CancelledItem({static_cast<TDrawPhase>(phase), 2, 40}, 0.25));
  }
  items.push_back(JumpItem(3, 0.43));
  TPanelTexts far;
  for (const TPanelField vertex : {EditA1, EditB1, EditC1}) far[vertex] = "1e20";
  far[EditEq1] = "P[1]";
  far[EditEq2] = "P[2]";
  TViewOptions fit;
  fit.Fit = true;
  items.push_back(*ApplyWindowOptions(far, fit));

  for (const TReportItem& item : items) {
    SCOPED_TRACE(item.Text);
    ASSERT_TRUE(item.Wording.has_value());
    const QString czech = Translated(*item.Wording);
    EXPECT_NE(czech.toStdString(), item.Text);
    EXPECT_EQ(english.In(czech).join(' ').toStdString(), "") << czech.toStdString();
    // And in English the same words find English, so that the scan is no blind one.
    EXPECT_FALSE(english.In(QString::fromStdString(item.Text)).isEmpty());
  }
  for (int phase = 0; phase <= static_cast<int>(TDrawPhase::Edges); ++phase) {
    const QString progress = Translated(ProgressWording({static_cast<TDrawPhase>(phase), 1, 41}));
    EXPECT_EQ(english.In(progress).join(' ').toStdString(), "") << progress.toStdString();
  }
  EXPECT_EQ(Translated(ProgressWording({TDrawPhase::Grid, 0, 41})),
            "Kreslení: sledování mřížky, 41 %");
}

}  // namespace
