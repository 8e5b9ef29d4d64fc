// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle archive, the own numbers and the used marks in English and German (the
// window's marks, notices, results and menu items too):
// each dialog's mnemonics are its own in both languages, and the German texts are
// the translation's.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <memory>

#include "app/AppTranslations.h"
#include "app/ArchiveDialog.h"
#include "app/DailyView.h"
#include "app/GameResultsDialog.h"
#include "app/MainMenu.h"
#include "app/NextGameView.h"
#include "app/OwnNumbersDialog.h"
#include "app/UsedNumberMark.h"
#include "support/MemoryStore.h"

namespace App {
namespace {

// Builds the archive and own numbers dialogs, the results dialog, the marks and the Game menu,
// then reads back their texts and mnemonics. Each test makes its AppTranslations first and the
// dialogs after it, so the language is in place when their texts are set and is released after
// they are gone. Dates are fixed and the archive's days come from a MemoryStore, so the expected
// sentences do not depend on the day of the run. ExpectOwnMnemonics does the clash check for
// dialogs; the menu's actions get a loop of their own.
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const Game::Date kToday{std::chrono::year(2026), std::chrono::March, std::chrono::day(10)};

// Fails for a mnemonic that two of the dialog's controls use; gives how many it has.
int ExpectOwnMnemonics(const QWidget& dialog) {
  // Keys are kept in lower case, because Alt+P and Alt+p are the same key. A clash fails the test
  // but the walk goes on, so one run reports all of a dialog's clashes; the size returned counts
  // different keys.
  QSet<QChar> mnemonics;
  const auto take = [&mnemonics](const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    // Texts without an ampersand, or with nothing after it, have no mnemonic and are left out of
    // the count.
    if (at < 0 || at + 1 >= text.size()) return;
    const QChar key = text.at(at + 1).toLower();
    EXPECT_FALSE(mnemonics.contains(key)) << "'" << QString(key).toStdString() << "' again in " << text.toStdString();
    mnemonics.insert(key);
  };
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    // A label's mnemonic moves the focus to its buddy; without a buddy the label takes no key.
    if (label->buddy() != nullptr) take(label->text());
  }
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    // The dialogs are not shown here, so isVisible() would be false for each button. isHidden()
    // leaves out just those that were hidden explicitly.
    if (!button->isHidden()) take(button->text());
  }
  return static_cast<int>(mnemonics.size());
}

TEST(ArchiveAndOwnNumbersDialogs, GiveEachControlAMnemonicOfItsOwn) {
  for (const QLocale& locale : {kEnglish, kGerman}) {
    const AppTranslations translations(locale);
    SCOPED_TRACE(locale.name().toStdString());
    const OwnNumbersDialog own;
    // The lower bound keeps the clash check from passing because hardly any mnemonics were found:
    // 6 + 1 + 2 + 1 = 10.
    EXPECT_GE(ExpectOwnMnemonics(own), 10) << "six numbers, the target, two choices and Play";
    TestSupport::MemoryStore store;
    // One played day, as date:points:player's distance:computer's distance. This entry reads as 7
    // points, the player 3 away and the computer 0, as the German sentence in the next test shows.
    store.Stored()["archive/days"] = "2026-03-01:7:3:0";
    const Game::ArchiveRecord record(store);
    ArchiveDialog archive(record, kToday);
    EXPECT_GE(ExpectOwnMnemonics(archive), 2);
    // Selecting a played day gives the Play button its Replay text and so another mnemonic, which
    // must be checked against the others again.
    archive.SelectDate(Game::Date{std::chrono::year(2026), std::chrono::March, std::chrono::day(1)});
    ExpectOwnMnemonics(archive);  // with Replay
  }
}

TEST(ArchiveAndOwnNumbersDialogs, SpeakGerman) {
  const AppTranslations translations(kGerman);
  ASSERT_TRUE(translations.GameTranslated());
  OwnNumbersDialog own;
  EXPECT_EQ(own.windowTitle(), QStringLiteral("Eigene Zahlen"));
  own.Field(0).setText(QStringLiteral("25"));
  // The first field is valid and the second lies below the lowest number allowed. Field() counts
  // from 0 but the message counts from 1, so Field(1) is "Zahl 2".
  own.Field(1).setText(QStringLiteral("0"));
  EXPECT_EQ(own.ProblemText(), QStringLiteral("Zahl 2 muss zwischen 1 und 100 liegen."));

  TestSupport::MemoryStore store;
  store.Stored()["archive/days"] = "2026-03-01:7:3:0";
  const Game::ArchiveRecord record(store);
  ArchiveDialog archive(record, kToday);
  EXPECT_EQ(archive.windowTitle(), QStringLiteral("Rätselarchiv"));
  archive.SelectDate(Game::Date{std::chrono::year(2026), std::chrono::March, std::chrono::day(1)});
  EXPECT_EQ(archive.SelectedDayText(),
            QStringLiteral("2026-03-01: gespielt, 7 von 10 Punkten. Du lagst 3 daneben, der Computer 0."));

  // The index counts from 0 and the spoken name from 1: index 2 is "Zahl 3".
  EXPECT_EQ(UsedNumberButtonName(2, QStringLiteral("75"), true), QStringLiteral("Zahl 3: 75, verwendet"));
}

TEST(ArchiveAndOwnNumbersInTheWindow, TheMarksNoticesAndResultsSpeakGermanWithMnemonicsOfTheirOwn) {
  const AppTranslations translations(kGerman);
  ASSERT_TRUE(translations.GameTranslated());
  const Game::Date day{std::chrono::year(2026), std::chrono::December, std::chrono::day(3)};
  Game::GameMode archive;
  archive.kind = Game::GameKind::Daily;
  archive.day = day;
  // The kind stays Daily; this flag is what adds "(Archiv)" to the mark.
  archive.archive = true;
  EXPECT_EQ(DailyView::MarkOf(archive), QStringLiteral("Tagesrätsel 2026-12-03 (Archiv)"));
  Game::GameMode own;
  own.kind = Game::GameKind::OwnNumbers;
  own.own = Game::DrawnNumbers{25, 50, 75, 100, 3, 6, 952};
  EXPECT_EQ(DailyView::MarkOf(own), QStringLiteral("Eigene Zahlen"));
  Game::NextGameNotice notice;
  notice.subject = Game::NextGameNotice::Subject::Picked;
  notice.next = Game::GameKind::Daily;
  notice.archiveDay = day;
  EXPECT_EQ(NextGameView::Text(notice), QStringLiteral("Nächstes Spiel: Tagesrätsel 2026-12-03 (Archiv)"));

  // The results of an archive day: its rows, Copy result and Show the solution.
  Game::Verdict verdict;
  Game::ArchiveOutcome outcome;
  outcome.date = day;
  // Leads to the words "im Archiv gezählt" in the attempt line checked below.
  outcome.counted = true;
  verdict.archive = outcome;
  const GameResultsDialog results(verdict);
  const auto* solution = results.findChild<QPushButton*>(QStringLiteral("showSolution"));
  ASSERT_NE(solution, nullptr);
  EXPECT_EQ(solution->text(), QStringLiteral("&Lösung zeigen"));
  EXPECT_GE(ExpectOwnMnemonics(results), 2) << "Copy result and Show the solution";
  const auto* attempt = results.findChild<QLabel*>(QStringLiteral("dailyAttempt"));
  ASSERT_NE(attempt, nullptr);
  EXPECT_EQ(attempt->text(), QStringLiteral("Tagesrätsel 2026-12-03 (Archiv) \u2014 im Archiv gezählt"));

  // The Game menu's items keep mnemonics of their own.
  QWidget window;
  const MainMenu menu(window, Game::StrengthLevel::Standard);
  QSet<QChar> keys;
  // Menu items are actions, not labels or buttons, so ExpectOwnMnemonics would not find them.
  for (const QAction* item : menu.Bar().actions().front()->menu()->actions()) {
    const qsizetype at = item->text().indexOf(QLatin1Char('&'));
    if (at < 0) continue;
    const QChar key = item->text().at(at + 1).toLower();
    EXPECT_FALSE(keys.contains(key)) << item->text().toStdString();
    keys.insert(key);
  }
  // An exact count, unlike the dialogs' lower bounds: an item added to or removed from this menu
  // with a mnemonic must change it.
  EXPECT_EQ(keys.size(), 7) << "daily, archive, own numbers, pause, practice, statistics, quit";
}

}  // namespace
}  // namespace App
