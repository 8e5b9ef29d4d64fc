// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German, and the core's messages and the verdict's worded values: in
// English exactly as the core writes them, in German as the translation has them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <tuple>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "app/AppTranslations.h"
#include "app/CMathEdit.h"
#include "app/CReckoraDlg.h"
#include "app/ControlIds.h"
#include "app/CoreTexts.h"
#include "app/GameResultsDialog.h"
#include "app/MainMenu.h"
#include "app/QtControlPorts.h"
#include "app/StatisticsWindow.h"
#include "app/WindowInvoker.h"
#include "game/GameResult.h"
#include "game/Message.h"
#include "game/Verdict.h"
#include "parsing/ExpressionCheck.h"
#include "support/MemoryStore.h"
#include "support/TestClock.h"

namespace App {
namespace {

using Game::Message;
using Game::MessageKind;

// Checks the wording at two levels. Two tables pair core values with their expected texts and are
// run through the text functions under an English and a German translation; the later tests build
// real windows and read the words, widths and numbers off their widgets. The order is the same
// throughout: the AppTranslations object, or for numbers the default locale, is set up first, and
// only then is a text asked for or a window built. Each such object is local to its test, scope or
// loop pass, so one language does not reach into the next check.
const std::array<int32_t, 6> kNumbers = {2, 3, 5, 5, 10, 100};

// The input status line of an expression, as the core makes it.
Message Input(const char16_t* expression) { return Game::InputMessage(Parsing::CheckText(expression, kNumbers)); }

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Holds no English text, since Game::EnglishText supplies that side of the comparison. The German
// is UTF-8 and goes through QString::fromUtf8 before it is compared.
struct MessageCase {
  Message message;
  const char* german;
};

// Every kind of message, produced by the core wherever it can be asked for one.
std::vector<MessageCase> Messages() {
  // The first five cases go through the real input check. 5/2 uses two drawn numbers but leaves a
  // remainder, 999 is not in kNumbers, and 99999999999 does not fit an int32_t and is reported as
  // its maximum, 2147483647. The generation counts 0, 1 and 1234 cover the plural: only 1 takes
  // the singular.
  return {
      {Input(u"2+3"), "Eingabe: Korrekt!"},
      {Input(u"2+"), "Eingabe: Syntaxfehler bei (1)!"},
      {Input(u"5/2"), "Eingabe: Division durch null oder Division ergibt keine ganze Zahl!"},
      {Input(u"999"), "Eingabe: Unzulässige Zahl verwendet (999)!"},
      {Input(u"99999999999"), "Eingabe: Unzulässige Zahl verwendet (2147483647)!"},
      {{MessageKind::CpuSolving, 0}, "CPU-Status: Rechnet!"},
      // Not "Fertig", which is the Done button's word beside it.
      {{MessageKind::CpuReady, 0}, "CPU-Status: Suche beendet!"},
      {{MessageKind::CpuGenerations, 0}, "CPU-Status: 0 Generationen"},
      {{MessageKind::CpuGenerations, 1}, "CPU-Status: 1 Generation"},
      {{MessageKind::CpuGenerations, 1234}, "CPU-Status: 1234 Generationen"},
      {{MessageKind::CpuGenerations, 2147483647}, "CPU-Status: 2147483647 Generationen"},
      {{MessageKind::GenerationHeading, 0}, "---- Generation 0 ----"},
      {{MessageKind::GenerationHeading, 17}, "---- Generation 17 ----"},
      {{MessageKind::WaitingForComputer, 34}, "Warte auf den Computer… 34 s"},
      {{MessageKind::NoMessage, 0}, ""},
      {{MessageKind::TieNamesCpu, 0},
       "Gleich nah: Die Statistik zählt ein Unentschieden. Bei Gleichstand ist die CPU Gewinner, wenn die Zahlen für "
       "dich gezogen wurden."},
      {{MessageKind::TieNamesPlayer, 0},
       "Gleich nah: Die Statistik zählt ein Unentschieden. Bei Gleichstand bist DU Gewinner, wenn du die Zahlen "
       "angehalten hast."},
      {{MessageKind::EnterNeedsAnswer, 0}, "Enter braucht einen Ausdruck oder Wert; Fertig klicken gibt auf"},
      {{MessageKind::WatchedNotCounted, 0}, "Du siehst die Lösungen des Computers: Dieses Spiel zählt nicht"},
      {{MessageKind::WatchedResult, 0},
       "Die Lösungen des Computers waren während des Countdowns zu sehen: Dieses Spiel zählt nicht."},
      {{MessageKind::PracticeNoComputer, 0}, "Übung: Der Computer spielt nicht mit"},
  };
}

// The kinds of message, first to last.
constexpr std::size_t kMessageKinds = std::size_t(MessageKind::PracticeNoComputer) + 1;

TEST(CoreTexts, EveryMessageKindReadsInEnglishExactlyAsTheCoreWritesIt) {
  const AppTranslations english(kEnglish);
  // With no game translation loaded, MessageText gives back its own source texts, and those are
  // what must agree with the core's English.
  ASSERT_FALSE(english.GameTranslated());
  for (const MessageCase& c : Messages()) {
    EXPECT_EQ(MessageText(c.message).toStdString(), Game::EnglishText(c.message));
  }
  // Each kind with numbers of every size, whether the core would give it one or not.
  for (std::size_t kind = 0; kind < kMessageKinds; ++kind) {
    // 0, 1 and 2 lie on both sides of the singular, and 2147483647 shows that the largest int32_t
    // is written out in full.
    for (const int64_t number : {0, 1, 2, 42, 1000000, 2147483647}) {
      const Message message{MessageKind(kind), number};
      EXPECT_EQ(MessageText(message).toStdString(), Game::EnglishText(message)) << "kind " << kind;
    }
  }
}

TEST(CoreTexts, AreTranslatedWithTheirNumbersByTheGermanTranslation) {
  const AppTranslations german(kGerman);
  ASSERT_TRUE(german.GameTranslated());
  // One flag per kind, indexed by the enumerator's value. This relies on the kinds running from 0
  // without gaps and on PracticeNoComputer being the last: a kind added behind it needs
  // kMessageKinds moved along, or its case in Messages would index past the end here.
  std::vector<bool> checked(kMessageKinds, false);
  for (const MessageCase& c : Messages()) {
    checked[std::size_t(c.message.kind)] = true;
    EXPECT_EQ(MessageText(c.message), QString::fromUtf8(c.german)) << Game::EnglishText(c.message);
  }
  // Several cases may share a kind and set the same flag; a kind that none of them names fails
  // here with its number.
  for (std::size_t kind = 0; kind < kMessageKinds; ++kind) {
    EXPECT_TRUE(checked[kind]) << "no German case of kind " << kind;
  }
}

// The verdict's worded values: the winner, the player's miss and the evaluated value.
struct VerdictTextCase {
  // A function instead of a finished text, so that the lookup happens when a test calls it, under
  // the translation in force then. The table itself is built once, before any test has loaded one.
  QString (*text)();
  const char* english;
  const char* german;
};

// Lambdas without captures convert to the plain function pointer, so ErrorText and MismatchText
// can stand beside them as they are. The smallest int32_t is written as -2147483647 - 1 because
// 2147483648 does not fit an int before the minus is applied.
const VerdictTextCase kVerdictTexts[] = {
    {[] { return WinnerText(Game::Winner::Player); }, "YOU", "DU"},
    {[] { return WinnerText(Game::Winner::Cpu); }, "CPU", "CPU"},
    {[] { return PlayerMissText({Game::PlayerMiss::Kind::Distance, 7}); }, "7", "7"},
    {[] { return PlayerMissText({Game::PlayerMiss::Kind::Distance, 0}); }, "0", "0"},
    {[] { return PlayerMissText({Game::PlayerMiss::Kind::Error, 0}); }, "Error!", "Fehler!"},
    {[] { return PlayerMissText({Game::PlayerMiss::Kind::Mismatch, 0}); }, "Mismatch!", "Falsch!"},
    {[] { return EvaluatedText(495); }, "495", "495"},
    {[] { return EvaluatedText(-2147483647 - 1); }, "-2147483648", "-2147483648"},
    {[] { return EvaluatedText(std::nullopt); }, "Error!", "Fehler!"},
    {ErrorText, "Error!", "Fehler!"},
    {MismatchText, "Mismatch!", "Falsch!"},
    {[] { return ExplanationText({MessageKind::InputSyntaxError, 6}); }, "Why \"Error!\": Input: Syntax error at (6)!",
     "Warum „Fehler!“: Eingabe: Syntaxfehler bei (6)!"},
};

TEST(CoreTexts, TheVerdictsValuesInEnglishAndInGerman) {
  {
    // The inner scope ends the English object before the German one is made, so the same table is
    // read under one translation at a time.
    const AppTranslations english(kEnglish);
    for (const VerdictTextCase& c : kVerdictTexts) EXPECT_EQ(c.text().toStdString(), c.english);
  }
  const AppTranslations german(kGerman);
  ASSERT_TRUE(german.GameTranslated());
  for (const VerdictTextCase& c : kVerdictTexts) EXPECT_EQ(c.text(), QString::fromUtf8(c.german)) << c.english;
}

// The main window in German uses no word for two things at once: the buttons' words
// and the strengths' names (in the score line) stand in none of the texts shown beside
// them, the computer's status line and the legend of its search's plot.
TEST(Translation, NoGermanWordOfTheMainWindowMeansTwoThings) {
  const AppTranslations german(kGerman);
  ASSERT_TRUE(german.GameTranslated());
  // Context and source text must match the catalogue's entry exactly. translate() returns the
  // source text when it finds none, and the test would then look for an English word.
  QStringList words = {QCoreApplication::translate("App::MainDialogLayout", "&Done"),
                       QCoreApplication::translate("App::PracticeView", "Hint"),
                       QCoreApplication::translate("App::PracticeView", "&Reveal")};
  for (const Game::StrengthLevel level : Game::kStrengthLevels) words << StrengthTitle(level);
  QStringList beside = {MessageText({MessageKind::CpuSolving, 0}), MessageText({MessageKind::CpuReady, 0}),
                        MessageText({MessageKind::CpuGenerations, 5}),
                        QCoreApplication::translate("App::SearchPlot", "Best"),
                        QCoreApplication::translate("App::SearchPlot", "Mean")};
  // Taken by copy, since the mnemonic's ampersand is removed from it: "&Fertig" has to become
  // "Fertig" to be found in running text.
  for (QString word : words) {
    word.remove(QLatin1Char('&'));
    // An empty word would leave a pattern of bare word boundaries, which matches nearly every
    // text.
    ASSERT_FALSE(word.isEmpty());
    // Whole words in either case: "Fertig" is found in "Suche fertig" but not inside a longer
    // word. escape() keeps punctuation in a word from acting as pattern syntax.
    const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
                                   QRegularExpression::CaseInsensitiveOption);
    for (const QString& text : beside) {
      EXPECT_FALSE(whole.match(text).hasMatch()) << word.toStdString() << " in " << text.toStdString();
    }
  }
}

// The practice result's buttons have mnemonics of their own in German too.
TEST(Translation, ThePracticeResultsKeysInGerman) {
  const AppTranslations german(kGerman);
  ASSERT_TRUE(german.GameTranslated());
  // mnemonic() gives Alt with the letter behind the ampersand, or an empty sequence if the text
  // has none.
  const QKeySequence another =
      QKeySequence::mnemonic(QCoreApplication::translate("App::PracticeResultsDialog", "&Another draw"));
  const QKeySequence leave =
      QKeySequence::mnemonic(QCoreApplication::translate("App::PracticeResultsDialog", "&Leave practice"));
  // Both are checked for being empty first, because a missing mnemonic would also differ from the
  // other one and pass the last check.
  EXPECT_FALSE(another.isEmpty());
  EXPECT_FALSE(leave.isEmpty());
  EXPECT_NE(another, leave);
}

TEST(Translation, AnEnglishLocaleLoadsNoneOfTheGamesTranslations) {
  const AppTranslations english(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_FALSE(english.GameTranslated());
}

// The user's languages in order (as LANGUAGE=en_US:de gives them): the first one that
// the game speaks wins, and English, which has no catalogue, is one the game speaks.
TEST(Translation, TheFirstOfTheUsersLanguagesThatTheGameSpeaksWins) {
  // In the fifth case French is passed over, en-GB is the first language the game speaks, and the
  // German behind it is not reached. With no language that fits, or an empty list, the texts stay
  // English.
  const struct {
    QStringList languages;
    bool german;
  } cases[] = {
      {{QStringLiteral("en-US"), QStringLiteral("de")}, false},
      {{QStringLiteral("en"), QStringLiteral("de-DE")}, false},
      {{QStringLiteral("de-DE"), QStringLiteral("en-US")}, true},
      {{QStringLiteral("fr-FR"), QStringLiteral("de")}, true},  // no French: German next
      {{QStringLiteral("fr-FR"), QStringLiteral("en-GB"), QStringLiteral("de")}, false},
      {{QStringLiteral("fr-FR")}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    // Destroyed at the end of each pass, so a German case does not colour the English one after
    // it.
    const AppTranslations translations(c.languages);
    EXPECT_EQ(translations.GameTranslated(), c.german) << c.languages.join(QLatin1Char(':')).toStdString();
    // Looks up a real text as well, so that the flag and the words in use have to agree.
    EXPECT_EQ(QCoreApplication::translate("App::MainDialogLayout", "&Done") == QStringLiteral("&Fertig"), c.german)
        << c.languages.join(QLatin1Char(':')).toStdString();
  }
}

TEST(Translation, TheMainWindowInGerman) {
  // Has to come before the dialog is built: the score expected below is Standard with 0 to 0, as
  // it stands with nothing stored.
  RemoveApplicationSettings();  // the test run's own (AppTestMain)
  const AppTranslations german(kGerman);
  TestSupport::TestClock clock;
  TestSupport::ScriptedSolver solver(clock);
  // The factory below copies this solver, so its answer is set before the dialog can ask for one.
  // Clock and solver are declared ahead of the dialog and so outlive it, which the references to
  // them need.
  AnswerAtOnce(solver, "100 + 6");
  CReckoraDlg dialog(
      clock, [&solver](Game::LabelPort&, Game::ListPort&, Game::PlotPort&) { return std::make_unique<TestSupport::ScriptedSolver>(solver); });
  // Controls are found by the object name that ControlName gives their id. The result is a plain
  // QWidget, so each use casts it to the class it needs.
  const auto find = [&dialog](int id) { return dialog.findChild<QWidget*>(ControlName(id)); };
  EXPECT_EQ(qobject_cast<QPushButton*>(find(kIdDoneButton))->text(), QStringLiteral("&Fertig"));
  auto* check = qobject_cast<QCheckBox*>(find(kIdSolutionsCheck));
  EXPECT_EQ(check->text(), QStringLiteral("CPU-Lösungen &zeigen"));
  // The German texts fit where the English ones do: the check box, and the CPU status
  // line with its longest text, side by side.
  auto* cpuStatus = qobject_cast<QLabel*>(find(kIdCpuStatus));
  EXPECT_GE(check->width(), check->sizeHint().width());
  // Measured with a count of seven digits, so the line has room for a long search and not just for
  // the text it starts with.
  EXPECT_GE(cpuStatus->width(), cpuStatus->fontMetrics().horizontalAdvance(
                                    MessageText({MessageKind::CpuGenerations, 9999999})));
  EXPECT_LT(check->geometry().right(), cpuStatus->x());
  EXPECT_EQ(qobject_cast<QLabel*>(find(kIdCpuStatus))->text(), QStringLiteral("CPU-Status:"));
  EXPECT_EQ(qobject_cast<QTreeWidget*>(find(kIdSolutionsList))->headerItem()->text(0), QStringLiteral("Chromosom"));
  EXPECT_EQ(find(kIdProgressBar)->accessibleName(), QStringLiteral("Verbleibende Zeit"));
  // The status line below the controls, and the match's score in it.
  auto* statusLine = dialog.findChild<QStatusBar*>();
  ASSERT_NE(statusLine, nullptr);
  EXPECT_EQ(statusLine->accessibleName(), QStringLiteral("Statuszeile"));
  auto* score = statusLine->findChild<QLabel*>(QStringLiteral("matchScore"));
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->text(), QStringLiteral("Standard \u00b7 Du 0 \u00b7 CPU 0"));
  EXPECT_EQ(score->accessibleName(), QStringLiteral("Spielstand bei Standard: Du 0, CPU 0"));

  dialog.show();
  auto* edit = qobject_cast<CMathEdit*>(find(kIdExpressionEdit));
  // A disabled widget ignores key events, so typing has to wait for the field. Waiting for the
  // countdown's sleep too means the game has reached a known point on the test clock before the
  // checks go on.
  ASSERT_TRUE(ProcessEventsUntil([&] { return edit->isEnabled() && CountdownSleepsOnItsFirstSecond(clock); }))
      << "the input to open and the countdown to sleep on its first second";
  auto* status = qobject_cast<QLabel*>(find(kIdInputStatus));
  EXPECT_EQ(status->text(), QStringLiteral("Eingabe: Korrekt!"));
  QTest::keyClicks(edit, QStringLiteral("999"));
  EXPECT_EQ(status->text(), QStringLiteral("Eingabe: Unzulässige Zahl verwendet (999)!"));
  // The target is the seventh number button, six ids after the first. Its value differs from game
  // to game, so the expected name is made from the button's own text.
  auto* target = qobject_cast<QPushButton*>(find(kIdNumber0 + 6));
  EXPECT_EQ(target->accessibleName(), QStringLiteral("Zielzahl: %1").arg(target->text()));

  // The About box names the licence in German.
  dialog.findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
  // trigger() runs the action before it returns, and the box must exist by then. An action that
  // blocked until the box was closed would hang the test here.
  auto* about = dialog.findChild<QDialog*>(QStringLiteral("about"));
  ASSERT_NE(about, nullptr);
  auto* aboutText = about->findChild<QTextBrowser*>(QStringLiteral("noteText"));
  ASSERT_NE(aboutText, nullptr);
  EXPECT_TRUE(aboutText->toPlainText().contains(QStringLiteral("Freie Software unter der GNU General Public License")))
      << aboutText->toPlainText().toStdString();
}

TEST(Translation, TheResultsDialogInGerman) {
  const AppTranslations german(kGerman);
  // The expression gives 495 but 496 was reported. At 2 from the target of 497 the player's value
  // would beat the computer's 493, which is 4 away, yet the mismatch makes the CPU the winner and
  // puts "Falsch!" where the distance would stand.
  Game::GameResult result;
  result.valid = true;
  result.value = 495;
  result.reported = 496;  // a mismatch
  result.cpuText = "(5 * 100) - 7";
  result.cpuValue = 493;
  result.target = 497;
  const GameResultsDialog dialog(Game::Judge(result));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Spielergebnis"));
  EXPECT_EQ(dialog.findChild<QPushButton*>(ControlName(kIdYes))->text(), QStringLiteral("Ja"));
  EXPECT_EQ(dialog.findChild<QPushButton*>(ControlName(kIdNo))->text(), QStringLiteral("Nein"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>(ControlName(kIdResultPlayerMiss))->text(), QStringLiteral("Falsch!"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>(ControlName(kIdResultWinner))->text(), QStringLiteral("CPU"));
  QStringList labels;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("Möchtest du noch ein Spiel spielen?"))) << labels.join('|').toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("Du lagst daneben um"))) << labels.join('|').toStdString();
  // Each label, however long in German, is wide enough for its text.
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    // The dialog is not shown in this test, so these are the widths it was given while being
    // built.
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  }
}

}  // namespace
}  // namespace App

namespace App {
namespace {

// Sets the default locale for one test and puts the one before back.
class DefaultLocale {
 public:
  // before_ is initialised ahead of the body, so it takes the old default: QLocale() is a copy of
  // whatever default is set at that moment.
  explicit DefaultLocale(const QLocale& locale) : before_(QLocale()) { QLocale::setDefault(locale); }
  // Runs on an early return from a failed ASSERT as well, so later tests do not inherit the
  // locale.
  ~DefaultLocale() { QLocale::setDefault(before_); }

 private:
  QLocale before_;
};

// Numbers the window writes follow the locale; in English they read as before.
TEST(LocaleNumbers, TheListsFitnessAndTheAverageDistance) {
  // Only the decimal sign differs between the two rows. The space that leads the fitness is part
  // of the expected text.
  for (const auto& [locale, fitness, average] :
       {std::tuple{QLocale(QLocale::German, QLocale::Germany), " 0,50", "332,0"},
        std::tuple{QLocale(QLocale::English, QLocale::UnitedStates), " 0.50", "332.0"}}) {
    SCOPED_TRACE(locale.name().toStdString());
    // Set before the list and the window are made, so that every number in this pass is written
    // under it.
    const DefaultLocale scope(locale);
    QDialog window;
    WindowInvoker invoker(window);
    auto* list = new QTreeWidget(&window);
    list->setColumnCount(2);
    QtListPort port(*list, invoker);
    // The block becomes two rows, the heading at 0 and its one entry at 1. No events are processed
    // before the check, so a call from the window's own thread must have inserted them by the time
    // it returns.
    port.InsertBlockAtTop({{Game::MessageKind::GenerationHeading, 0}, {{"( 1+2 )", 0.5f}}});
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(1), QString::fromUtf8(fitness));

    TestSupport::MemoryStore store;
    // One answered game with a distance sum of 332 gives an average of 332 / 1, shown with one
    // decimal. The values are in the store before Statistics is built on it.
    store.Stored()["statistics/standard/played"] = "1";
    store.Stored()["statistics/standard/answered"] = "1";
    store.Stored()["statistics/standard/distanceSum"] = "332";
    const Game::Statistics statistics(store);
    StatisticsWindow shown(statistics, [] {});
    auto* table = shown.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    // The table has its rows in the order of StrengthLevel, so the enumerator's value is the row;
    // the average stands in the last column.
    const int standard = int(Game::StrengthLevel::Standard);
    EXPECT_EQ(table->item(standard, table->columnCount() - 1)->text(), QString::fromUtf8(average));
  }
}

}  // namespace
}  // namespace App
