// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the main dialog: Quit, the close button once and twice, Escape and Enter in
// every state of a game and of practice, closing while the results are shown, and
// destroying it mid-game. Every way ends each thread of the game and waits for none
// of its time.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "MainDialogFixture.h"
#include "app/QtSettingsStore.h"
#include "app/StatisticsWindow.h"
#include "support/RealTimeLimit.h"

namespace App {
namespace {

class MainDialogClosingTest : public MainDialogFixture {};

TEST_F(MainDialogClosingTest, QuitClosesAtOnceMidGameWithTheCleanShutdown) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  dialog_->findChild<QAction*>(QStringLiteral("quitAction"))->trigger();
  // The time does not move: Quit does not wait for the game.
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; })) << "the window to close";
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(watcher.Dialogs().empty());
  EXPECT_FALSE(searchUntilStopped_.Searching());
  EXPECT_EQ(clock_.Sleepers(), 0u);
}

TEST_F(MainDialogClosingTest, ACloseRequestDuringTheSearchEndsTheGameWithoutResults) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);

  dialog_->close();
  // The close request has stopped the search and the countdown.
  ASSERT_TRUE(PassedInGame("GameDriver::CloseThread:Stopped")) << "the close request to stop the game";
  ASSERT_TRUE(ProcessEventsUntil([&] { return !searchUntilStopped_.Searching(); })) << "the search to end";
  EXPECT_FALSE(finished_);  // the game ends first, when the second under way is over
  ASSERT_TRUE(RunTimeUntil([&] { return finished_; })) << "the window to close";
  EXPECT_TRUE(watcher.Dialogs().empty());
  EXPECT_EQ(Find<QProgressBar>(kIdProgressBar)->value(), 59);
  ASSERT_EQ(searchUntilStopped_.Searches().size(), 1u);
  EXPECT_TRUE(searchUntilStopped_.Searches().front().stopped);
  EXPECT_FALSE(dialog_->isVisible());
  // A game that was not played out counts for nothing.
  EXPECT_EQ(Score(), QStringLiteral("Standard \u00b7 You 0 \u00b7 CPU 0"));
  EXPECT_EQ(QtSettingsStore().ReadNumber("statistics/standard/played").value_or(0), 0);
}

TEST_F(MainDialogClosingTest, ASecondCloseRequestClosesAtOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  dialog_->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(finished_);
  EXPECT_TRUE(dialog_->isVisible());

  // The time does not move: the second request does not wait for the game.
  dialog_->close();
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; })) << "the window to close";
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(watcher.Dialogs().empty());
}

// Escape, and Enter where no push button has the focus, close the window at once in
// every state of a game, as a second close request does: without waiting for the
// draw, the countdown or the search, and with every thread of the game ended.
enum class GameMoment { AutomaticDraw, PlayerDraw, Countdown, AfterDone };
enum class CloseKey { Escape, EnterOnTheCheckBox, EnterOnTheList };

struct CloseKeyCase {
  GameMoment moment;
  CloseKey key;
  bool closeButtonFirst;  // a pending close request before the key changes nothing

  friend void PrintTo(const CloseKeyCase& c, std::ostream* os) {
    *os << int(c.moment) << "/" << int(c.key) << (c.closeButtonFirst ? "/after close button" : "");
  }
};

class MainDialogCloseKey : public MainDialogFixture, public testing::WithParamInterface<CloseKeyCase> {
 protected:
  void ReachMoment(GameMoment moment) {
    switch (moment) {
      case GameMoment::AutomaticDraw:
        // The first game's thread is drawing, held at its first window call until the
        // event loop runs.
        Open(searchUntilStopped_);
        dialog_->show();
        break;
      case GameMoment::PlayerDraw: {
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
        ResultsWatcher watcher(/*answerYes=*/true, nullptr);
        ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the first game's results";
        ASSERT_TRUE(ProcessEventsUntil([&] {
          auto* first = Find<QPushButton>(kIdNumber0);
          return first->isVisible() && first->isEnabled() && !first->text().isEmpty() &&
                 Find<QPushButton>(kIdNumber0 + 1)->isHidden();
        })) << "the first number button of the player's draw to roll";
        break;
      }
      case GameMoment::Countdown:
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
        break;
      case GameMoment::AfterDone:
        ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
        QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
        ASSERT_FALSE(Find<QLineEdit>(kIdExpressionEdit)->isEnabled());
        break;
    }
  }

  void PressKey(CloseKey key) {
    QWidget* target = dialog_.get();
    if (key == CloseKey::EnterOnTheCheckBox) {
      target = Find<QCheckBox>(kIdSolutionsCheck);
    } else if (key == CloseKey::EnterOnTheList) {
      if (!dialog_->SolutionsShown()) dialog_->ToggleSolutionsPanel();
      target = Find<QTreeWidget>(kIdSolutionsList);
    } else if (dialog_->focusWidget() != nullptr) {
      target = dialog_->focusWidget();  // Escape goes where the player's keys go
    }
    target->setFocus();
    QTest::keyClick(target, key == CloseKey::Escape ? Qt::Key_Escape : Qt::Key_Return);
  }
};

TEST_P(MainDialogCloseKey, ClosesAtOnce) {
  const CloseKeyCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(ReachMoment(c.moment));
  const std::size_t searches = searchUntilStopped_.Searches().size();
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  if (c.closeButtonFirst) {
    dialog_->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(finished_);
  }
  const uint32_t now = clock_.NowMs();

  PressKey(c.key);
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; })) << "the window to close";
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(clock_.NowMs(), now);  // nothing waited for the game's time
  EXPECT_TRUE(watcher.Dialogs().empty());
  // The game's threads have ended: nobody sleeps and no search runs. A draw under
  // way may reach its search as the window stops serving it; that search is stopped.
  EXPECT_EQ(clock_.Sleepers(), 0u);
  EXPECT_FALSE(searchUntilStopped_.Searching());
  const std::vector<TestSupport::SearchRecord> all = searchUntilStopped_.Searches();
  ASSERT_LE(all.size(), searches + 1);
  for (const TestSupport::SearchRecord& search : all) {
    EXPECT_TRUE(search.endMs.has_value());
  }
  if (all.size() > searches) {
    EXPECT_TRUE(all.back().stopped);
  }
  if (c.moment == GameMoment::AutomaticDraw) {
    EXPECT_FALSE(Find<QLineEdit>(kIdExpressionEdit)->isEnabled());
  }
}

std::vector<CloseKeyCase> AllCloseKeyCases() {
  std::vector<CloseKeyCase> cases;
  for (GameMoment moment :
       {GameMoment::AutomaticDraw, GameMoment::PlayerDraw, GameMoment::Countdown, GameMoment::AfterDone}) {
    for (CloseKey key : {CloseKey::Escape, CloseKey::EnterOnTheCheckBox, CloseKey::EnterOnTheList}) {
      // After Done, Enter is held until the results show (CommittedAnswerTest).
      if (moment == GameMoment::AfterDone && key != CloseKey::Escape) continue;
      cases.push_back({moment, key, false});
    }
    cases.push_back({moment, CloseKey::Escape, true});
  }
  return cases;
}

std::string CloseKeyCaseName(const testing::TestParamInfo<CloseKeyCase>& info) {
  static const char* const moments[] = {"AutomaticDraw", "PlayerDraw", "Countdown", "AfterDone"};
  static const char* const keys[] = {"Escape", "EnterOnTheCheckBox", "EnterOnTheList"};
  return std::string(moments[int(info.param.moment)]) + keys[int(info.param.key)] +
         (info.param.closeButtonFirst ? "AfterTheCloseButton" : "");
}

INSTANTIATE_TEST_SUITE_P(EveryState, MainDialogCloseKey, testing::ValuesIn(AllCloseKeyCases()), CloseKeyCaseName);

// Enter on a focused push button clicks it and closes nothing: here it stops the
// rolling number button of the player's draw.
TEST_F(MainDialogClosingTest, EnterOnARollingNumberButtonStopsIt) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
  ResultsWatcher watcher(/*answerYes=*/true, nullptr);
  ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the first game's results";
  auto* first = Find<QPushButton>(kIdNumber0);
  ASSERT_TRUE(ProcessEventsUntil([&] { return first->isEnabled() && !first->text().isEmpty(); }))
      << "the first number button of the player's draw to roll";
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Return);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QPushButton>(kIdNumber0 + 1)->isVisible(); }))
      << "the second number button to roll";
  EXPECT_FALSE(first->isEnabled());
  EXPECT_FALSE(finished_);
  EXPECT_TRUE(dialog_->isVisible());
}

// The main window closed by code (QWidget::close(), as QApplication::closeAllWindows
// does) twice while the results dialog is up: the window closes once the dialog has
// been answered, never from inside the end-of-game handler (whose game thread the
// shutdown joins), and also when "Yes" has started the next game.
class MainDialogClosedDuringResults : public MainDialogFixture, public testing::WithParamInterface<bool> {};

TEST_P(MainDialogClosedDuringResults, ClosesOnceTheResultsAreAnswered) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  ResultsWatcher watcher(/*answerYes=*/GetParam(), nullptr);
  bool finishedDuringResults = true;
  std::atomic<bool> served{false};
  watcher.beforeAnswer = [&] {
    dialog_->close();
    dialog_->close();
    // The finishing that the second close posted: a shutdown from here would join the
    // game thread that waits for this handler, and never return.
    std::thread watchdog([&] {
      if (!TestSupport::Eventually([&] { return served.load(); })) {
        TestSupport::FailHard("the window shut the game down inside the end-of-game handler");
      }
    });
    QCoreApplication::processEvents();
    served.store(true);
    watchdog.join();
    finishedDuringResults = finished_;
  };
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(RunTimeUntil([&] { return finished_; })) << "the window to close after the results";
  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  EXPECT_FALSE(finishedDuringResults);
  EXPECT_FALSE(dialog_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, MainDialogClosedDuringResults, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Yes" : "No"; });

// "No" in the results ends the program at once, even while the Statistics window asks
// whether to reset: the question is answered No and the figures stay. The dialog runs
// as the application runs it, in exec(), which must return.
TEST_F(MainDialogClosingTest, NoInTheResultsAnswersAnOpenResetQuestionNo) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForInput(instant_));
  ResultsWatcher watcher(/*answerYes=*/false, nullptr);
  bool asked = false;
  bool closedDuringTheQuestion = false;
  bool resetReturned = false;
  int overruns = 0;
  // A question or a window that outlives the answer No is closed after a few seconds,
  // so that the fault fails the test instead of holding it.
  QTimer watchdog;
  watchdog.setInterval(5000);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    ++overruns;
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (question != nullptr && question->button(QMessageBox::No) != nullptr) {
      question->button(QMessageBox::No)->click();
    } else {
      dialog_->done(QDialog::Rejected);
    }
  });
  watchdog.start();

  QTimer::singleShot(0, dialog_.get(), [&] {
    // After Done, so that the Statistics window does not pause the game: it ends
    // while the question is open.
    QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
    dialog_->findChild<QAction*>(QStringLiteral("statisticsAction"))->trigger();
    auto* statistics = dialog_->findChild<StatisticsWindow*>();
    ASSERT_NE(statistics, nullptr);
    auto* reset = statistics->findChild<QPushButton*>(QStringLiteral("resetButton"));
    ASSERT_NE(reset, nullptr);
    // Inside the question's modal loop: the game runs out and its results are answered No.
    QTimer::singleShot(0, [&] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      asked = question != nullptr && question->windowTitle() == QStringLiteral("Reset statistics");
      closedDuringTheQuestion = RunTimeUntil([&] { return finished_; });
    });
    reset->click();  // returns once the question is closed
    resetReturned = true;
  });
  dialog_->exec();

  EXPECT_TRUE(asked) << "the Reset question was not up when the game ended";
  EXPECT_TRUE(closedDuringTheQuestion) << "the window to close after the results";
  EXPECT_TRUE(resetReturned);
  EXPECT_EQ(overruns, 0) << "the question or the window outlived the answer No";
  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->findChildren<QMessageBox*>().size(), 0);
  // The game is recorded, and nothing reset it.
  EXPECT_EQ(QtSettingsStore().ReadNumber("statistics/standard/played"), 1);
}

// A practice draw has nothing to play out: the close button closes it at once, as do
// a second close request, Escape, Enter outside the push buttons and Quit; no results
// show and every thread of the game ends.
enum class PracticeClose { CloseButton, CloseButtonTwice, Escape, EnterOnTheDialog, Quit };

class MainDialogClosesInPractice : public MainDialogFixture, public testing::WithParamInterface<PracticeClose> {};

TEST_P(MainDialogClosesInPractice, AtOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenAndReachPractice());
  ResultsWatcher games(/*answerYes=*/true, nullptr);
  PracticeResultsWatcher practice(/*anotherDraw=*/true);
  const uint32_t now = clock_.NowMs();
  switch (GetParam()) {
    case PracticeClose::CloseButtonTwice:
      dialog_->close();
      [[fallthrough]];
    case PracticeClose::CloseButton:
      dialog_->close();
      break;
    case PracticeClose::Escape:
      QTest::keyClick(dialog_->focusWidget(), Qt::Key_Escape);
      break;
    case PracticeClose::EnterOnTheDialog:
      dialog_->setFocus();
      QTest::keyClick(dialog_.get(), Qt::Key_Return);
      break;
    case PracticeClose::Quit:
      dialog_->findChild<QAction*>(QStringLiteral("quitAction"))->trigger();
      break;
  }
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; })) << "the window to close";
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(clock_.NowMs(), now);  // nothing waited for any time
  EXPECT_EQ(clock_.Sleepers(), 0u);
  EXPECT_TRUE(games.Dialogs().empty());
  EXPECT_TRUE(practice.Dialogs().empty());
  EXPECT_EQ(instant_.Searches().size(), 1u);  // the first game's only
  EXPECT_EQ(QtSettingsStore().ReadNumber("statistics/standard/played"), 1);
}

std::string PracticeCloseName(const testing::TestParamInfo<PracticeClose>& info) {
  static const char* const names[] = {"CloseButton", "CloseButtonTwice", "Escape", "EnterOnTheDialog", "Quit"};
  return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryWay, MainDialogClosesInPractice,
                         testing::Values(PracticeClose::CloseButton, PracticeClose::CloseButtonTwice,
                                         PracticeClose::Escape, PracticeClose::EnterOnTheDialog, PracticeClose::Quit),
                         PracticeCloseName);

// Closed twice by code while the practice results are up: the window closes once they
// are answered, whichever the answer, and never from inside the end-of-game handler.
class MainDialogClosedDuringPracticeResults : public MainDialogFixture, public testing::WithParamInterface<bool> {};

TEST_P(MainDialogClosedDuringPracticeResults, ClosesOnceTheyAreAnswered) {
  ASSERT_NO_FATAL_FAILURE(OpenAndReachPractice());
  PracticeResultsWatcher practice(/*anotherDraw=*/GetParam());
  bool finishedDuringResults = true;
  practice.beforeAnswer = [&] {
    dialog_->close();
    dialog_->close();
    QCoreApplication::processEvents();
    finishedDuringResults = finished_;
  };
  QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
  ASSERT_TRUE(ProcessEventsUntil([&] { return finished_; })) << "the window to close after the practice results";
  ASSERT_EQ(practice.Dialogs().size(), 1u);
  EXPECT_FALSE(finishedDuringResults);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(clock_.Sleepers(), 0u);
  EXPECT_EQ(instant_.Searches().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, MainDialogClosedDuringPracticeResults, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "AnotherDraw" : "LeavePractice";
                         });

TEST_F(MainDialogClosingTest, DestroyingTheDialogMidGameEndsEveryThread) {
  ASSERT_NO_FATAL_FAILURE(OpenAndWaitForTheSearch());
  ASSERT_TRUE(searchUntilStopped_.Searching());
  // Virtual time stands still: a teardown that waited for a step or a search to run
  // out would never return. (The real window's closing time is measured by the
  // close-in-every-state check.)
  dialog_.reset();  // joins the game, CPU and close threads
  EXPECT_FALSE(searchUntilStopped_.Searching());
  EXPECT_EQ(clock_.Sleepers(), 0u);
}

TEST_F(MainDialogClosingTest, DestroyingTheDialogDuringAPracticeDrawEndsEveryThread) {
  ASSERT_NO_FATAL_FAILURE(OpenAndReachPractice());
  dialog_.reset();  // a practice answer waits for nothing but Done
  EXPECT_EQ(clock_.Sleepers(), 0u);
  EXPECT_FALSE(instant_.Searching());
}

}  // namespace
}  // namespace App
