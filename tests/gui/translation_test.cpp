// The windows in Czech and in English: what is translated, and what stays as the engine says it.
#include "gui/translation.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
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
#include <vector>

#include "app/draw_report.h"
#include "app/draw_run.h"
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

  // The Draw of the toolkit-free run on its own: the report's lines as the core writes them.
  QStringList CoreReport() const {
    TWhiteDraw2D draw2d;
    TDrawReport report;
    Triangle(draw2d, Panel->ReadTexts(), report);
    QStringList lines;
    for (const TReportItem& item : report.Items) lines << QString::fromStdString(item.Text);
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
}

// The diagnosis and the cause of a fault are the program's explanations, in Czech; the engine's
// messages in the report and the fault's box read as the engine says them.
TEST_F(TranslatedPanel, CzechTranslatesTheExplanationsButNotTheEnginesMessages) {
  Start(QLocale(QLocale::Czech, QLocale::Czechia));
  Type(Panel->EditEq2, "P[1]^2 - P[2]^2");
  Type(Panel->EditEq1, "P[1]^^2");
  EXPECT_FALSE(ClickDraw().Shown);
  EXPECT_EQ(Panel->DiagnosisEq2->text(), "sloupec 7: mezery nejsou ve vzorci dovoleny");
  EXPECT_EQ(Panel->UseEq2->text(), "Použít: P[1]^2-P[2]^2");
  EXPECT_EQ(Panel->DiagnosisEq1->text(), "sloupec 6: '^' nesmí následovat za '^'");
  EXPECT_EQ(ReportLines(), CoreReport());
  EXPECT_TRUE(ReportLines().contains("P'[1]: Chybny vyraz (malformed formula)"))
      << ReportLines().join('|').toStdString();

  Type(Panel->EditEq1, "EXP(T*1000)");
  Type(Panel->EditEq2, "P[2]");
  const TBoxSeen box = ClickDraw();
  EXPECT_TRUE(box.Shown);
  EXPECT_EQ(box.Text, "Floating point overflow");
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

}  // namespace
