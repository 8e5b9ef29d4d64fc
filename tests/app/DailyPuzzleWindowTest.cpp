// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day's puzzle in the window: the Game menu's item, the mark of a daily game, the
// results' counted line, the record and Copy result; and the record read from a
// settings file that cannot be trusted.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>

#include "MainDialogFixture.h"
#include "WindowTestSupport.h"
#include "app/CMathEdit.h"
#include "app/GameResultsDialog.h"
#include "app/QtSettingsStore.h"
#include "game/DailyPuzzle.h"
#include "game/DailyRecord.h"
#include "game/Verdict.h"
#include "support/FakeCalendar.h"

namespace App {
namespace {

using namespace std::chrono;

// Follows the puzzle of a calendar day through the results dialog, the stored record and the main
// window. The DailyResults tests hand a ready verdict to a GameResultsDialog, or a settings file
// to a DailyRecord, and look at what comes out. MainDialogDailyTest plays whole games on the
// fixture's clock, a fake calendar and a scripted solver, while a ResultsWatcher answers the
// results. A choice made in the menu holds for the next game, so these tests first finish an
// ordinary game and then look at the one after it.
constexpr Game::Date kDay = TestSupport::FakeCalendar::kChristmas;
// Given to the verdict ready-made. Nothing in DailyVerdict yields the 23 seconds, so a dialog that
// composed its own line would not match.
const QString kLine = QStringLiteral("Reckora daily 2026-12-25 \u00b7 exact in 23 s \u00b7 10 points \u00b7 CPU 1 away");

// A verdict of the day's puzzle as the match leaves it.
Game::Verdict DailyVerdict(bool counted) {
  // An exact answer: 20*50-8-3-2 is 1000 - 13 = 987, which is the target and the reported value
  // too, while the computer's 986 is 1 away.
  Game::GameResult result;
  result.valid = true;
  result.value = 987;
  result.reported = 987;
  result.cpuText = "x";
  result.cpuValue = 986;
  result.target = 987;
  result.playerText = u"20*50-8-3-2";
  Game::Verdict verdict = Game::Judge(result);
  Game::DailyOutcome daily;
  daily.date = kDay;
  daily.counted = counted;
  // In order: days played, current streak, best streak, points and the last day. The figures are
  // the same whether or not the attempt counted.
  daily.record = {5, 3, 4, 52, kDay};
  daily.shareLine = kLine.toStdString();
  verdict.daily = daily;
  return verdict;
}

// An absent label gives a text that no expectation matches, so the check fails with a readable
// message instead of using a null pointer.
QString LabelText(const QWidget& dialog, const char* name) {
  const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
  return label == nullptr ? QStringLiteral("<missing>") : label->text();
}

TEST(DailyResults, SayWhetherTheAttemptCountedAndShowTheRecord) {
  const GameResultsDialog counted(DailyVerdict(true));
  EXPECT_EQ(LabelText(counted, "dailyAttempt"), QStringLiteral("Daily puzzle 2026-12-25 \u2014 counted"));
  EXPECT_EQ(LabelText(counted, "dailyRecord"),
            QStringLiteral("Days played: 5 \u00b7 Streak: 3 (best 4) \u00b7 Points: 52"));
  const GameResultsDialog repeat(DailyVerdict(false));
  EXPECT_EQ(LabelText(repeat, "dailyAttempt"),
            QStringLiteral("Daily puzzle 2026-12-25 \u2014 already played today, not counted"));

  // A watched attempt says so, above the figures: the game counts nowhere.
  Game::Verdict watchedVerdict = DailyVerdict(false);
  watchedVerdict.watched = true;
  watchedVerdict.daily->watched = true;
  const GameResultsDialog watched(watchedVerdict);
  EXPECT_EQ(LabelText(watched, "dailyAttempt"),
            QStringLiteral("Daily puzzle 2026-12-25 — solutions watched, not counted"));
  EXPECT_EQ(LabelText(watched, "resultWatched"),
            QStringLiteral("The computer's solutions were shown during the countdown: this game does not count."));
  EXPECT_EQ(repeat.findChild<QLabel*>(QStringLiteral("resultWatched")), nullptr);

  // An ordinary game has none of it.
  const GameResultsDialog ordinary(Game::Verdict{});
  EXPECT_EQ(ordinary.findChild<QLabel*>(QStringLiteral("dailyAttempt")), nullptr);
  EXPECT_EQ(ordinary.findChild<QPushButton*>(QStringLiteral("copyResult")), nullptr);
}

TEST(DailyResults, TheRowsGoAboveTheQuestionAndNothingOverlaps) {
  const GameResultsDialog ordinary(Game::Verdict{});
  const GameResultsDialog daily(DailyVerdict(true));
  // The daily rows add height instead of squeezing the ordinary ones.
  EXPECT_GT(daily.height(), ordinary.height());
  const auto* yes = daily.findChild<QPushButton*>(ControlName(kIdYes));
  const auto* copy = daily.findChild<QPushButton*>(QStringLiteral("copyResult"));
  const auto* record = daily.findChild<QLabel*>(QStringLiteral("dailyRecord"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->y(), yes->y());
  // QRect::right() is the last column inside the rectangle, so strictly less means that no pixel
  // is shared with Yes.
  EXPECT_LT(copy->geometry().right(), yes->x());
  EXPECT_GE(copy->x(), 0);
  EXPECT_GE(copy->width(), copy->sizeHint().width());
  EXPECT_LE(yes->geometry().bottom(), daily.height());
  // Every child of the dialog apart from every other.
  const QList<QWidget*> children = daily.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (const QWidget* a : children) {
    for (const QWidget* b : children) {
      // The dialog is never shown here, so isVisible() would be false for every child and the loop
      // would check nothing; isVisibleTo asks whether a child would appear along with the dialog.
      if (a != b && a->isVisibleTo(&daily) && b->isVisibleTo(&daily)) {
        EXPECT_FALSE(a->geometry().intersects(b->geometry())) << a->objectName().toStdString() << " and "
                                                              << b->objectName().toStdString();
      }
    }
  }
  EXPECT_GT(record->y(), daily.findChild<QLineEdit*>(ControlName(kIdResultWinner))->geometry().bottom());
}

TEST(DailyResults, CopyResultPutsTheCoresLineOnTheClipboardOnceTheKeyGuardIsOver) {
  GameResultsDialog dialog(DailyVerdict(true));
  auto* copy = dialog.findChild<QPushButton*>(QStringLiteral("copyResult"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->accessibleName(), QStringLiteral("Copy result"));
  EXPECT_FALSE(copy->accessibleDescription().isEmpty());
  EXPECT_FALSE(copy->isEnabled());  // a key of the last moment must not copy either
  // A known content beforehand, so that the line found later can only come from the click.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  // Ends the guard by hand, without waiting for its timer.
  dialog.EndKeyGuard();
  ASSERT_TRUE(copy->isEnabled());
  QTest::mouseClick(copy, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), kLine);
  EXPECT_EQ(copy->text(), QStringLiteral("Copied"));
  EXPECT_EQ(dialog.result(), 0);  // still open: copying answers nothing
  // An auto-default button takes over Enter while it has the focus; this one must leave Enter to
  // Yes.
  EXPECT_FALSE(copy->autoDefault());
  EXPECT_TRUE(dialog.findChild<QPushButton*>(ControlName(kIdYes))->isDefault());
}

TEST(DailyResults, TheRecordReadFromABadSettingsFileStartsFromDefaults) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("reckora.conf"));
  {
    // Lives in its own block, so that the file is closed and its bytes written before the store
    // opens it.
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Each key is wrong in its own way: a word for a number, a negative count, a list, a
    // serialized variant, a day that February does not have, and last a line that is not valid
    // UTF-8.
    out.write("[daily]\n"
              "daysPlayed=many\n"
              "currentStreak=-3\n"
              "bestStreak=1, 2\n"
              "points=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18)\n"
              "lastDate=2026-02-30\n"
              "\xff\xfe garbage\n");
  }
  QtSettingsStore store(file);
  Game::DailyRecord record(store);
  // No figure may be taken over in part: the whole record equals a fresh one.
  EXPECT_EQ(record.Figures(), Game::DailyFigures{});
  // It goes on from there, and writes a readable record.
  EXPECT_TRUE(record.Record(kDay, DailyVerdict(true)).counted);
  // A second store on the same path shows that the record reached the settings and reads back.
  QtSettingsStore again(file);
  // First day played, so days, streak and best streak are all 1, with 10 points for the exact
  // answer. The 5, 3, 4 and 52 inside the verdict passed in are not taken over.
  EXPECT_EQ(Game::DailyRecord(again).Figures(), (Game::DailyFigures{1, 1, 1, 10, kDay}));
}

class MainDialogDailyTest : public MainDialogFixture {
 protected:
  // Opens the main window on the fake calendar with a solver that ignores the three ports it is
  // offered. Call it first in a test: the other helpers look for controls inside dialog_.
  void OpenOnTheCalendar() {
    dialog_ = std::make_unique<CReckoraDlg>(clock_, calendar_, [this](Game::LabelPort&, Game::ListPort&,
                                                                     Game::PlotPort&) {
      return std::make_unique<TestSupport::ScriptedSolver>(instant_);
    });
    QObject::connect(dialog_.get(), &QDialog::finished, [this] { finished_ = true; });
    dialog_->show();
  }
  // Waits for both signs: the expression can be typed and the countdown sleeps on its first
  // second. From there a test acts with the whole minute still left.
  bool InputOpenOnItsFirstSecond() {
    return ProcessEventsUntil([&] {
      return Find<QLineEdit>(kIdExpressionEdit)->isEnabled() && CountdownSleepsOnItsFirstSecond(clock_);
    });
  }
  QAction* DailyItem() const { return dialog_->findChild<QAction*>(QStringLiteral("dailyPuzzleAction")); }
  QLabel* Mark() const { return dialog_->findChild<QLabel*>(QStringLiteral("dailyMark")); }

  TestSupport::FakeCalendar calendar_;
};

TEST_F(MainDialogDailyTest, TheItemMakesTheNextGameTheDaysPuzzleAndItsResultsCopyTheLine) {
  OpenOnTheCalendar();
  ASSERT_TRUE(InputOpenOnItsFirstSecond()) << "the first game's input to open";
  QAction* item = DailyItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  EXPECT_TRUE(item->isCheckable());
  EXPECT_TRUE(item->isEnabled());  // during a game too: it is for the next one
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora"));
  EXPECT_TRUE(Mark()->isHidden());

  item->trigger();
  EXPECT_TRUE(item->isChecked());
  auto* status = dialog_->findChild<QStatusBar*>(QStringLiteral("statusLine"));
  EXPECT_EQ(status->currentMessage(), QStringLiteral("Next game: Daily puzzle 2026-12-25"));
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora"));  // the game under way is what it was

  QString attempt;
  QString copied;
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  watcher.beforeAnswer = [&] {
    auto* results = dialog_->findChild<GameResultsDialog*>();
    if (results == nullptr) return;
    if (auto* copy = results->findChild<QPushButton*>(QStringLiteral("copyResult"))) {
      attempt = LabelText(*results, "dailyAttempt");
      QTest::mouseClick(copy, Qt::LeftButton);
      copied = QGuiApplication::clipboard()->text();
    }
  };
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the first game's results";
  EXPECT_TRUE(attempt.isEmpty());  // an ordinary game: no Copy result

  // The day's puzzle: drawn at once (not stopped by the player, whose turn it was).
  ASSERT_TRUE(InputOpenOnItsFirstSecond()) << "the daily game's input to open";
  const Game::DrawnNumbers day = Game::DailyDraw(kDay);
  for (int i = 0; i < Game::kButtonCount; ++i) EXPECT_EQ(Number(i), day[i]) << i;
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora \u2014 Daily puzzle 2026-12-25"));
  EXPECT_FALSE(Mark()->isHidden());
  EXPECT_EQ(Mark()->text(), QStringLiteral("Daily puzzle 2026-12-25"));
  EXPECT_FALSE(item->isChecked());
  // Chosen again during it: the next game would replay today's puzzle.
  item->trigger();
  EXPECT_EQ(status->currentMessage(),
            QStringLiteral("Next game: today's puzzle, not counted"));
  item->trigger();  // taken back

  auto* edit = Find<CMathEdit>(kIdExpressionEdit);
  QTest::keyClicks(edit, QStringLiteral("20*50-8-3-2"));
  QTest::keyClicks(Find<QLineEdit>(kIdReportedEdit), QStringLiteral("987"));
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 2; })) << "the daily game's results";
  EXPECT_EQ(attempt, QStringLiteral("Daily puzzle 2026-12-25 \u2014 counted"));
  // Done with the whole minute left; the computer claims the target itself.
  EXPECT_EQ(copied, QStringLiteral("Reckora daily 2026-12-25 \u00b7 exact in 0 s \u00b7 10 points \u00b7 CPU exact"));

  // "Yes" went on to an ordinary game again, stopped by the player as the
  // alternation had it before the daily game. Today's puzzle again would not count.
  ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QPushButton>(kIdNumber0)->isEnabled(); }))
      << "the next game's first number to roll";
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora"));
  EXPECT_TRUE(Mark()->isHidden());
  item->trigger();
  EXPECT_EQ(status->currentMessage(),
            QStringLiteral("Next game: today's puzzle, not counted"));
}

TEST_F(MainDialogDailyTest, CtrlDInTheExpressionChoosesItAndASecondTakesItBack) {
  OpenOnTheCalendar();
  ASSERT_TRUE(InputOpenOnItsFirstSecond()) << "the first game's input to open";
  auto* expression = Find<CMathEdit>(kIdExpressionEdit);
  // Some text to begin with, so that a D typed into the expression, or a loss of what was there,
  // would show below.
  QTest::keyClicks(expression, QStringLiteral("20"));
  // A window shortcut is only delivered in the active window, and the focus must be in the
  // expression to show that the edit does not swallow the keys.
  dialog_->activateWindow();
  expression->setFocus();
  QTest::keyClick(expression, Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(DailyItem()->isChecked());
  QTest::keyClick(expression, Qt::Key_D, Qt::ControlModifier);
  EXPECT_FALSE(DailyItem()->isChecked());
  EXPECT_EQ(expression->text(), QStringLiteral("20")) << "the keys typed nothing";
  EXPECT_EQ(dialog_->findChild<QStatusBar*>(QStringLiteral("statusLine"))->currentMessage(),
            QStringLiteral("The next game is an ordinary one"));
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the first game's results";
  ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QPushButton>(kIdNumber0)->isEnabled(); }))
      << "the next game, stopped by the player, to roll";
  // The plain title confirms that the choice taken back did not reach this game.
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora"));
}

// Practice and the day's puzzle both chosen: the notices say which comes first and
// keep the other in sight; practice comes first, the day's puzzle when it is left; and
// a practice draw after a daily game is no daily game, in the title or the mark.
TEST_F(MainDialogDailyTest, PracticeAndTheDaysPuzzleBothChosenTakeTheirTurnsAndSaySo) {
  OpenOnTheCalendar();
  ASSERT_TRUE(InputOpenOnItsFirstSecond()) << "the first game's input to open";
  auto* status = dialog_->findChild<QStatusBar*>(QStringLiteral("statusLine"));
  QAction* practice = dialog_->findChild<QAction*>(QStringLiteral("practiceAction"));
  practice->trigger();
  EXPECT_EQ(status->currentMessage(), QStringLiteral("Practice begins after this game"));
  DailyItem()->trigger();
  EXPECT_EQ(status->currentMessage(), QStringLiteral("Daily puzzle 2026-12-25 after practice"));
  DailyItem()->trigger();
  EXPECT_EQ(status->currentMessage(), QStringLiteral("The game after practice is an ordinary one"));
  DailyItem()->trigger();

  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the first game's results";
  auto* hint = dialog_->findChild<QPushButton*>(QStringLiteral("hintButton"));
  ASSERT_TRUE(ProcessEventsUntil([&] { return hint->isVisible() && hint->isEnabled(); })) << "the practice draw";
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora"));
  EXPECT_TRUE(Mark()->isHidden());
  EXPECT_TRUE(DailyItem()->isChecked()) << "the day's puzzle waits for practice to end";

  // Practice left: the day's puzzle is next, and comes at once.
  practice->trigger();
  EXPECT_EQ(status->currentMessage(), QStringLiteral("Next game: Daily puzzle 2026-12-25"));
  ASSERT_TRUE(InputOpenOnItsFirstSecond()) << "the daily game's input to open";
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora \u2014 Daily puzzle 2026-12-25"));
  EXPECT_FALSE(DailyItem()->isChecked());

  // Practice after the daily game: no daily title, no mark.
  practice->trigger();
  EXPECT_EQ(status->currentMessage(), QStringLiteral("Practice begins after this game"));
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 2; })) << "the daily game's results";
  ASSERT_TRUE(ProcessEventsUntil([&] { return hint->isVisible() && hint->isEnabled(); })) << "the practice draw";
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Reckora"));
  EXPECT_TRUE(Mark()->isHidden());
  // Today's puzzle, played, would not count again: said with practice first.
  DailyItem()->trigger();
  EXPECT_EQ(status->currentMessage(), QStringLiteral("Today's puzzle again after practice, not counted"));
}

}  // namespace
}  // namespace App
