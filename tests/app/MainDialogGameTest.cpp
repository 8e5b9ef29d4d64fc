// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games played through the main dialog: the countdown's digits, the input and its
// status line, Done, the results dialog with the match score, the next game, and the
// strength that the next game's search is given.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "MainDialogFixture.h"
#include "app/CMathEdit.h"
#include "app/SearchPlot.h"
#include "app/TimeDisplay.h"

namespace App {
namespace {

using Game::StrengthLevel;

class MainDialogGameTest : public MainDialogFixture {};

TEST_F(MainDialogGameTest, TheTimeDigitsFollowTheCountdown) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  auto* digits = dialog_->findChild<TimeDisplay*>();
  auto* bar = Find<QProgressBar>(kIdProgressBar);
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->text(), QStringLiteral("60 s"));
  EXPECT_FALSE(digits->Warning());
  EXPECT_GT(digits->x(), bar->geometry().right());
  const int topAtFull = digits->y();

  ASSERT_TRUE(RunTimeUntil([&] { return bar->value() == 11; })) << "the bar at 11 s";
  EXPECT_EQ(digits->text(), QStringLiteral("11 s"));
  EXPECT_FALSE(digits->Warning());
  EXPECT_GT(digits->y(), topAtFull);  // down with the fill
  ASSERT_TRUE(RunTimeUntil([&] { return bar->value() == 10; })) << "the bar at 10 s";
  EXPECT_EQ(digits->text(), QStringLiteral("10 s"));
  EXPECT_TRUE(digits->Warning());
  EXPECT_EQ(bar->palette().color(QPalette::Highlight), TimeDisplay::WarningColour());
}

// The computer player gets the dialog's plot: what it plots is drawn there, and the
// plot comes and goes with the list.
TEST_F(MainDialogGameTest, TheSolverPlotsIntoTheDialog) {
  Game::PlotPort* plot = nullptr;
  dialog_ = std::make_unique<CReckoraDlg>(clock_, [&](Game::LabelPort&, Game::ListPort&, Game::PlotPort& port) {
    plot = &port;
    return std::make_unique<TestSupport::ScriptedSolver>(instant_);
  });
  ASSERT_NE(plot, nullptr);
  dialog_->show();
  std::atomic<bool> finished{false};
  std::thread engine([&] {
    plot->Clear();
    plot->AddPoint(0, 0.5, 0.25);
    plot->AddPoint(1000, 1.0, 0.5);
    finished = true;
  });
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished.load(); })) << "the engine thread's plot calls";
  engine.join();
  auto* searchPlot = dialog_->findChild<SearchPlot*>();
  searchPlot->Flush();
  EXPECT_EQ(searchPlot->BestPoints(), (QList<QPointF>{{0, 0.5}, {1000, 1.0}}));  // a short search: generations
  EXPECT_FALSE(searchPlot->isVisible());
  dialog_->ToggleSolutionsPanel();
  EXPECT_TRUE(searchPlot->isVisible());
  EXPECT_EQ(searchPlot->accessibleName(), QStringLiteral("Fitness of the search"));
}

TEST_F(MainDialogGameTest, TheStatusLineFollowsTheTypedExpression) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  auto* edit = Find<CMathEdit>(kIdExpressionEdit);
  auto* status = Find<QLabel>(kIdInputStatus);
  EXPECT_EQ(status->text(), QStringLiteral("Input: Correct!"));

  QTest::keyClicks(edit, QStringLiteral("999"));
  EXPECT_EQ(status->text(), QStringLiteral("Input: Illegal number used (999)!"));

  edit->clear();
  QTest::keyClicks(edit, QString::number(Number(0)) + QStringLiteral("+"));
  const QString syntaxError = status->text();
  EXPECT_TRUE(syntaxError.startsWith(QStringLiteral("Input: Syntax error at ("))) << syntaxError.toStdString();
  QTest::keyClicks(edit, QStringLiteral("x"));  // dropped: the text and its status stay
  EXPECT_EQ(status->text(), syntaxError);
  QTest::keyClicks(edit, QString::number(Number(1)));
  EXPECT_EQ(status->text(), QStringLiteral("Input: Correct!"));
}

TEST_F(MainDialogGameTest, DoneDisablesTheInput) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  auto* edit = Find<CMathEdit>(kIdExpressionEdit);
  auto* reported = Find<QLineEdit>(kIdReportedEdit);
  auto* done = Find<QPushButton>(kIdDoneButton);
  QTest::keyClicks(edit, QString::number(Number(0)));
  ASSERT_TRUE(done->isEnabled());

  QTest::mouseClick(done, Qt::LeftButton);
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_FALSE(reported->isEnabled());
  EXPECT_FALSE(done->isEnabled());
  QTest::keyClicks(edit, QStringLiteral("+1"));
  EXPECT_EQ(edit->text(), QString::number(Number(0)));
}

TEST_F(MainDialogGameTest, AWholeGamePlayedByKeyboardEndsInTheResultsDialog) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  // The search has returned and said so: Done will end the game with its first second.
  ASSERT_TRUE(PassedInGame("GameDriver::CpuThread:Published")) << "the search to return";
  ResultsWatcher watcher(/*answerYes=*/false, Find<QProgressBar>(kIdProgressBar));
  QString scoreWithTheResults;
  watcher.beforeAnswer = [&] { scoreWithTheResults = Score(); };
  auto* edit = Find<CMathEdit>(kIdExpressionEdit);
  auto* reported = Find<QLineEdit>(kIdReportedEdit);
  const int target = Find<QPushButton>(kIdNumber0 + 6)->text().toInt();
  const int sum = Number(0) + Number(1);
  ASSERT_GE(target, 101);
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->maximum(), 60);
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->value(), 60);
  EXPECT_EQ(Levels(instant_), std::vector<StrengthLevel>{StrengthLevel::Standard});
  EXPECT_EQ(Score(), QStringLiteral("Standard \u00b7 You 0 \u00b7 CPU 0"));

  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("%1 + %2").arg(Number(0)).arg(Number(1)));
  // Enter in the expression edit goes on to the reported value; Enter there is Done.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(dialog_->focusWidget(), reported);
  EXPECT_FALSE(finished_);
  QTest::keyClicks(reported, QString::number(sum));
  QTest::keyClick(reported, Qt::Key_Return);
  EXPECT_FALSE(edit->isEnabled());

  // The search is over, so Done ends the game with the second under way.
  ASSERT_TRUE(RunTimeUntil([&] { return finished_; })) << "the results, answered No, to close the window";
  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  const ResultsWatcher::Seen& seen = watcher.Dialogs().front();
  EXPECT_EQ(seen.timeLeft, 59);
  EXPECT_EQ(seen.values[0], QString::number(target));
  EXPECT_EQ(seen.values[1], QString::number(sum));
  EXPECT_EQ(seen.values[2], QString::number(sum));
  EXPECT_EQ(seen.values[3], QString::fromUtf8(kCpuExpression));
  EXPECT_EQ(seen.values[4], QString::number(target));
  EXPECT_EQ(seen.values[5], QString::number(target - sum));
  EXPECT_EQ(seen.values[6], QStringLiteral("0"));
  EXPECT_EQ(seen.values[7], QStringLiteral("CPU"));
  // As typed, the best possible answer (at least as near as the player's), and the
  // points: only the computer, which claims the target itself, scores.
  EXPECT_EQ(seen.byId.at(kIdResultPlayerExpression), QStringLiteral("%1 + %2").arg(Number(0)).arg(Number(1)));
  EXPECT_FALSE(seen.byId.at(kIdResultBestExpression).isEmpty());
  EXPECT_LE(std::abs(seen.byId.at(kIdResultBestValue).toInt() - target), target - sum);
  EXPECT_EQ(seen.byId.at(kIdResultPlayerPoints), QStringLiteral("0"));
  EXPECT_EQ(seen.byId.at(kIdResultCpuPoints), QStringLiteral("10"));
  // The game was recorded before its results showed: the score line had it then.
  EXPECT_EQ(scoreWithTheResults, QStringLiteral("Standard \u00b7 You 0 \u00b7 CPU 10"));
  EXPECT_EQ(Score(), QStringLiteral("Standard \u00b7 You 0 \u00b7 CPU 10"));
  // "No" closed the window.
  EXPECT_FALSE(dialog_->isVisible());
}

// Each search is given the level of its game: the one chosen when the game began. A
// strength chosen meanwhile plays the next game, and after a restart the first.
TEST_F(MainDialogGameTest, AStrengthChosenDuringAGameAppliesFromTheNextGame) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  dialog_->findChild<QAction*>(QStringLiteral("strength_expert"))->trigger();
  // The score line names the level this game is played at; a notice says what the
  // next one will be.
  EXPECT_EQ(Score(), QStringLiteral("Standard \u00b7 You 0 \u00b7 CPU 0"));
  EXPECT_EQ(dialog_->findChild<QStatusBar*>(QStringLiteral("statusLine"))->currentMessage(),
            QStringLiteral("Expert from the next game"));
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the first game's results";
  ASSERT_TRUE(ProcessEventsUntil([&] { return Score().startsWith(QStringLiteral("Expert")); }))
      << "the score line to name the second game's level: " << Score().toStdString();
  // The next game's numbers are the player's to stop: stop each rolling button.
  ASSERT_TRUE(RunTimeUntil([&] {
    for (int i = 0; i < 7; ++i) {
      auto* button = Find<QPushButton>(kIdNumber0 + i);
      if (button->isVisible() && button->isEnabled() && !button->text().isEmpty()) button->click();
    }
    return Levels(instant_).size() == 2;
  })) << "the second game's search";
  EXPECT_EQ(Levels(instant_), (std::vector<StrengthLevel>{StrengthLevel::Standard, StrengthLevel::Expert}));

  dialog_.reset();
  const std::size_t searches = Levels(instant_).size();
  Open(instant_);
  dialog_->show();
  EXPECT_TRUE(dialog_->findChild<QAction*>(QStringLiteral("strength_expert"))->isChecked());
  ASSERT_TRUE(ProcessEventsUntil([&] { return Levels(instant_).size() > searches; }))
      << "the first search after the restart";
  EXPECT_EQ(Levels(instant_)[searches], StrengthLevel::Expert);
}

TEST_F(MainDialogGameTest, YesStartsTheNextGameWithThePlayerStoppingTheNumbers) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the first game's results";

  // The first button rolls, enabled; the others wait hidden.
  const auto rolling = [&] {
    auto* first = Find<QPushButton>(kIdNumber0);
    bool othersHidden = true;
    for (int i = 1; i < 7; ++i) {
      othersHidden = othersHidden && Find<QPushButton>(kIdNumber0 + i)->isHidden();
    }
    return first->isEnabled() && first->isVisible() && othersHidden;
  };
  ASSERT_TRUE(ProcessEventsUntil(rolling)) << "the first number button of the player's draw to roll";
  EXPECT_FALSE(finished_);
  EXPECT_TRUE(dialog_->isVisible());
}

}  // namespace
}  // namespace App
