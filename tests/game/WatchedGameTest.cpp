// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A watched game: the computer's solutions shown while the countdown runs, before
// Done, mark the game, whose results say so and which goes into neither the
// statistics, the match score nor the daily record. Shown only between games, or
// after Done, they change nothing.

#include <gtest/gtest.h>

#include "game/DailyRecord.h"
#include "game/GameDriver.h"
#include "support/GameRig.h"
#include "support/MemoryStore.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedSolver.h"

namespace {

using Game::Phase;
using Game::StrengthLevel;
using TestSupport::FakeCalendar;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;
using TestSupport::WaitUntil;

// Plays whole games on the rig with a scripted solver and scripted answers to the results. Each
// test shows or hides the solutions at chosen moments, then compares the watched mark in the
// session view, the verdict handed to the host and the figures kept by the match.
class WatchedGameTest : public TestSupport::ScriptedGameTest {
 protected:
  // Tells the driver that the list is shown or hidden, as a call run through the window like the
  // tests' other direct calls. The driver is told only of the change; whether it marks the game
  // depends on the phase.
  void ShowSolutions(bool shown) {
    rig.window.Run([&] { rig.Driver().OnSolutionsShown(shown); });
  }
  // The tests choose no level, and their games are counted under Standard, so played moves from 0
  // to 1 exactly when a game counts.
  const Game::LevelStatistics& Standard() const { return rig.match.Stats().Of(StrengthLevel::Standard); }
};

TEST_F(WatchedGameTest, SolutionsShownDuringTheCountdownMakeAGameThatCountsNowhere) {
  // One solver entry for each of the two games, matched by the answers below: Yes leads to the
  // second game, No to the close that the test waits for.
  solver.Script({{5'000, {480, "x"}}, {5'000, {480, "y"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::No});
  rig.Start();
  WaitForTheCountdown();
  EXPECT_FALSE(rig.sessionView.Shown().game.watched);
  ShowSolutions(true);
  EXPECT_TRUE(rig.sessionView.Shown().game.watched) << "at once";
  ShowSolutions(false);
  EXPECT_TRUE(rig.sessionView.Shown().game.watched) << "hidden again, the game was watched all the same";
  RunOut();
  rig.host.WaitForResults(1);
  // Taken as a copy, so it remains the first game's verdict while the second game is played.
  const Game::Verdict watched = rig.host.Results()[0].verdict;
  EXPECT_TRUE(watched.watched) << "the results say it";
  // WaitForResults only tells that the host has the verdict. The empty call puts one more pass
  // through the window before the match and the statistics are read.
  rig.window.Run([] {});
  EXPECT_EQ(rig.match.Match().player + rig.match.Match().cpu, 0) << "no points to the match";
  EXPECT_EQ(Standard().played, 0) << "no game in the statistics";

  // The next game starts unwatched and counts.
  WaitForPhase(Phase::Drawing, "the next game");
  EXPECT_FALSE(rig.sessionView.Shown().game.watched);
  rig.StopAllButtons();
  RunOut();
  rig.host.WaitForClose();
  EXPECT_FALSE(rig.host.Results()[1].verdict.watched);
  EXPECT_EQ(Standard().played, 1);
  // The match score equals the second game's points alone, so nothing of the watched game was
  // added late.
  EXPECT_EQ(rig.match.Match().cpu, rig.host.Results()[1].verdict.points.cpu);
}

// The shown list outlasts the change of phase. No call follows the start of the countdown here, so
// the mark has to come from the countdown finding the list already shown.
TEST_F(WatchedGameTest, AListLeftShownFromBetweenGamesWatchesTheCountdownAsItBegins) {
  solver.Script({{5'000, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  ShowSolutions(true);
  EXPECT_FALSE(rig.sessionView.Shown().game.watched) << "between games nothing is watched";
  rig.Start();
  WaitForTheCountdown();
  EXPECT_TRUE(rig.sessionView.Shown().game.watched);
  RunOut();
  rig.host.WaitForClose();
  EXPECT_TRUE(rig.host.Results()[0].verdict.watched);
  EXPECT_EQ(Standard().played, 0);
}

// Goes through the harmless moments in one game: shown before the start, still shown in the draw,
// hidden before the countdown, and shown again after Done. The game must then count like any
// other.
TEST_F(WatchedGameTest, AListShownOnlyBetweenGamesOrDuringTheDrawOrAfterDoneChangesNothing) {
  solver.Script({{5'000, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.PlayerDrawsNext();
  ShowSolutions(true);
  rig.Start();
  WaitForPhase(Phase::Drawing, "the draw");
  ShowSolutions(false);  // hidden before the countdown begins
  rig.StopAllButtons();
  WaitForTheCountdown();
  EXPECT_FALSE(rig.sessionView.Shown().game.watched);
  rig.Done();
  ShowSolutions(true);  // the answer is given
  EXPECT_FALSE(rig.sessionView.Shown().game.watched);
  // From here the clock advances by itself, so the rest of the game passes without further steps
  // by the test.
  rig.clock.SetAutoAdvance(1);
  rig.host.WaitForClose();
  EXPECT_FALSE(rig.host.Results()[0].verdict.watched);
  EXPECT_EQ(Standard().played, 1);
}

// Showing the list in a pause does not mark the game by itself; resuming with the list still shown
// does, because the countdown then runs beside it.
TEST_F(WatchedGameTest, ShownWhilePausedTheListWatchesTheCountdownOnceItGoesOn) {
  solver.Script({{5'000, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  WaitForTheCountdown();
  rig.Pause();
  ShowSolutions(true);
  EXPECT_FALSE(rig.sessionView.Shown().game.watched) << "the paused game's time stands still";
  rig.Resume();
  EXPECT_TRUE(rig.sessionView.Shown().game.watched);
  rig.clock.SetAutoAdvance(1);
  rig.host.WaitForClose();
  EXPECT_TRUE(rig.host.Results()[0].verdict.watched);
  EXPECT_EQ(Standard().played, 0);
}

TEST_F(WatchedGameTest, AWatchedDailyAttemptUsesTheDaysAttemptWithoutCountingIt) {
  solver.Script({{5'000, {480, "x"}}, {5'000, {480, "y"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::No});
  rig.window.Run([&] { rig.match.ChooseDailyNext(true); });
  rig.Start();
  WaitForTheCountdown();
  ShowSolutions(true);
  // Chosen while the first game is still counting down, so it applies to the game after it.
  rig.window.Run([&] { rig.match.ChooseDailyNext(true); });  // the next game: the same day's again
  // Hiding the list does not clear the first game's mark, but it keeps the second countdown from
  // finding the list shown and being marked too.
  ShowSolutions(false);  // the next game is not watched
  RunOut();
  rig.host.WaitForResults(1);
  const Game::Verdict watched = rig.host.Results()[0].verdict;
  ASSERT_TRUE(watched.daily.has_value());
  EXPECT_TRUE(watched.watched);
  EXPECT_TRUE(watched.daily->watched);
  // A watched attempt still has a daily outcome with a line to share, but leaves the figures at
  // their defaults.
  EXPECT_FALSE(watched.daily->counted);
  EXPECT_EQ(watched.daily->record, Game::DailyFigures{}) << "the record is as it was";
  EXPECT_FALSE(watched.daily->shareLine.empty());
  rig.window.Run([] {});
  EXPECT_EQ(rig.match.Match().player + rig.match.Match().cpu, 0);
  EXPECT_FALSE(rig.match.TodaysPuzzleWouldCount({})) << "the day's attempt is used";

  // The same day again, unwatched: its numbers were seen, and it does not count.
  WaitForTheCountdown();
  EXPECT_FALSE(rig.sessionView.Shown().game.watched);
  RunOut();
  rig.host.WaitForClose();
  ASSERT_TRUE(rig.host.Results()[1].verdict.daily.has_value());
  EXPECT_FALSE(rig.host.Results()[1].verdict.daily->counted);
  // Neither attempt is in the figures: the first was watched, and the second came after the day's
  // attempt was used.
  EXPECT_EQ(rig.match.Daily().Figures().daysPlayed, 0);
}

// Uses DailyRecord directly, without a game, to tell a used day from a day in the figures.
TEST(DailyRecordWatched, AUsedDayIsKeptInTheSettingsAndACountedDayStaysCounted) {
  TestSupport::MemoryStore store;
  const Game::Date day = FakeCalendar::kChristmas;
  {
    // The inner scope ends this record before the next one is made, so the second can know of the
    // day only through the store.
    Game::DailyRecord record(store);
    const Game::DailyOutcome used = record.RecordWatched(day);
    EXPECT_TRUE(used.watched);
    EXPECT_FALSE(used.counted);
    EXPECT_TRUE(used.saved);
    // Counted is true for a day that was merely used up, although the outcome above says the
    // attempt did not count. It answers whether the day is taken, not whether it is in the
    // figures.
    EXPECT_TRUE(record.Counted(day));
    EXPECT_FALSE(record.Counted(FakeCalendar::kDayAfterChristmas));
  }
  Game::DailyRecord again(store);
  EXPECT_TRUE(again.Counted(day)) << "read back";
  // The day is taken, so a later unwatched attempt is turned down and the figures stay empty.
  EXPECT_FALSE(again.Record(day, Game::Verdict{}).counted);
  EXPECT_EQ(again.Figures(), Game::DailyFigures{});
  // The next day counts, and starts a streak of its own.
  EXPECT_TRUE(again.Record(FakeCalendar::kDayAfterChristmas, Game::Verdict{}).counted);
  // The streak is 1 and not 2, since the watched day before it adds nothing to the streak.
  EXPECT_EQ(again.Figures().currentStreak, 1);
  // A watched attempt of a day that counted already leaves it counted.
  const Game::DailyOutcome late = again.RecordWatched(FakeCalendar::kDayAfterChristmas);
  // This speaks of the late attempt only; the day was counted before it and remains the one day
  // played.
  EXPECT_FALSE(late.counted);
  EXPECT_EQ(again.Figures().daysPlayed, 1);
}

}  // namespace
