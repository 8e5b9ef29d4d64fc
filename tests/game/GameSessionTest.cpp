// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session's state as the window is told it: the phases of a game in their order,
// the mode and level of each game (a practice draw after a daily game is no daily
// game), and what the notices say when the choices for the next game change.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

#include "engine/GaSyncPoint.h"
#include "game/GameDriver.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedSolver.h"

namespace {

using Game::GameKind;
using Game::NextGameNotice;
using Game::Phase;
using Game::StrengthLevel;
using TestSupport::FakeCalendar;
using TestSupport::GameRig;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;
using TestSupport::WaitUntil;

class GameSessionTest : public TestSupport::ScriptedGameTest {
 protected:
  // The phases drawn so far, each run of one phase once.
  std::vector<Phase> Phases() const {
    std::vector<Phase> phases = rig.sessionView.Phases();
    phases.erase(std::unique(phases.begin(), phases.end()), phases.end());
    return phases;
  }
  template <typename Call>
  auto OnWindow(Call call) {
    decltype(call()) result{};
    rig.window.Run([&] { result = call(); });
    return result;
  }
};

TEST_F(GameSessionTest, AGameGoesThroughItsPhasesInOrderAndAPauseComesBackToTheCountdown) {
  solver.Script({{5'000, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  WaitForTheCountdown();
  rig.Pause();
  EXPECT_EQ(rig.sessionView.Shown().phase, Phase::Paused);
  rig.Resume();
  EXPECT_EQ(rig.sessionView.Shown().phase, Phase::CountingDown);
  rig.Done();  // the search still runs: the answer is committed, the results wait
  EXPECT_EQ(rig.sessionView.Shown().phase, Phase::AnswerCommitted);
  rig.clock.SetAutoAdvance(1);
  rig.host.WaitForClose();
  EXPECT_EQ(Phases(), (std::vector<Phase>{Phase::BetweenGames, Phase::Drawing, Phase::CountingDown, Phase::Paused,
                                          Phase::CountingDown, Phase::AnswerCommitted, Phase::ResultsShowing,
                                          Phase::Closing}));
}

TEST_F(GameSessionTest, EachGameIsWhatItWasChosenAsAndPracticeAfterADailyGameIsNone) {
  solver.Script({{1'000, {480, "x"}}, {1'000, {480, "y"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::Yes, ScriptedAnswer::Yes});
  rig.window.Run([&] {
    rig.match.ChooseLevel(StrengthLevel::Expert);
    rig.match.ChooseDailyNext(true);
  });
  rig.Start();
  solver.WaitForSearches(1);
  Game::SessionState state = OnWindow([&] { return rig.Driver().Session(); });
  EXPECT_EQ(state.game.kind, GameKind::Daily);
  EXPECT_EQ(state.game.Daily(), FakeCalendar::kChristmas);
  EXPECT_EQ(state.game.level, StrengthLevel::Expert);
  EXPECT_FALSE(state.next.daily);

  // Chosen during the daily game: the next is practice, and no daily game.
  rig.window.Run([&] { rig.match.ChooseLevel(StrengthLevel::Easy); });
  rig.SetPractice(true);
  state = rig.sessionView.Shown();
  EXPECT_EQ(state.game.level, StrengthLevel::Expert) << "the game under way keeps its level";
  EXPECT_EQ(state.next.level, StrengthLevel::Easy);
  EXPECT_EQ(state.next.Kind(), GameKind::Practice);
  rig.Done();
  rig.clock.SetAutoAdvance(1);
  WaitUntil([&] { return rig.sessionView.Shown().game.Practice() && rig.sessionView.Shown().HintsOffered(); },
            "the practice draw");
  state = rig.sessionView.Shown();
  EXPECT_EQ(state.game.Daily(), std::nullopt);
  EXPECT_EQ(state.phase, Phase::CountingDown);
  EXPECT_FALSE(state.PauseOffered()) << "a practice draw has no pause";
}

// What the driver says when a choice changes, with the other choices as they stand.
TEST_F(GameSessionTest, TheNoticesSayWhichGameComesNextAndWhatWaitsAfterIt) {
  solver.Script({{1'000, {480, "x"}}});
  rig.Start();
  solver.WaitForSearches(1);
  NextGameNotice notice = OnWindow([&] { return rig.Driver().SetPractice(true); });
  EXPECT_EQ(notice.subject, NextGameNotice::Subject::Practice);
  EXPECT_EQ(notice.next, GameKind::Practice);
  EXPECT_FALSE(notice.dailyAfterPractice);

  notice = OnWindow([&] { return rig.Driver().ChooseDaily(true); });
  EXPECT_EQ(notice.subject, NextGameNotice::Subject::Daily);
  EXPECT_EQ(notice.next, GameKind::Practice) << "practice comes first";
  EXPECT_TRUE(notice.dailyAfterPractice) << "and the day's puzzle after it";
  EXPECT_TRUE(notice.dailyCounts);
  EXPECT_EQ(notice.today, FakeCalendar::kChristmas);

  notice = OnWindow([&] { return rig.Driver().SetPractice(false); });
  EXPECT_EQ(notice.next, GameKind::Daily);

  Game::GameDriver::LevelChoice choice = OnWindow([&] { return rig.Driver().ChooseLevel(StrengthLevel::Standard); });
  EXPECT_TRUE(choice.saved);
  EXPECT_EQ(choice.notice.subject, NextGameNotice::Subject::None) << "the level of the game under way";
  choice = OnWindow([&] { return rig.Driver().ChooseLevel(StrengthLevel::Medium); });
  EXPECT_EQ(choice.notice.subject, NextGameNotice::Subject::Level);
  EXPECT_EQ(choice.notice.level, StrengthLevel::Medium);
}

// The game thread's change (the countdown begins) is overtaken on its way to the window
// by the window thread's (the player pauses at once): the window draws the later one,
// and never the earlier over it.
TEST_F(GameSessionTest, AChangeOvertakenOnItsWayIsNotDrawnOverTheLaterOne) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  std::promise<void> reached;
  std::promise<void> paused;
  std::shared_future<void> go = paused.get_future().share();
  std::atomic<bool> held{false};
  GaSyncPoint::SetCallback("Session::Push:Changed", [&](void* arg) {
    const auto* state = static_cast<const Game::SessionState*>(arg);
    if (state->phase != Phase::CountingDown || held.exchange(true)) return;
    reached.set_value();
    if (go.wait_for(GaSyncPoint::kWatchdog) != std::future_status::ready) {
      ADD_FAILURE() << "the pause never came";
    }
  });
  solver.Script({{5'000, {480, "x"}}});
  rig.Start();
  reached.get_future().wait();
  // The countdown has begun, but the window has not drawn it yet.
  EXPECT_EQ(rig.sessionView.Shown().phase, Phase::Drawing);
  rig.Pause();
  EXPECT_EQ(rig.sessionView.Shown().phase, Phase::Paused);
  paused.set_value();
  WaitUntil([&] { return rig.sessionView.Dropped() == 1; }, "the late change to arrive, and be dropped");
  EXPECT_EQ(rig.sessionView.Shown().phase, Phase::Paused);
  EXPECT_EQ(rig.pauseView.Shown(), (TestSupport::PauseShown{true, true}));
  rig.Resume();
  EXPECT_EQ(rig.sessionView.Shown().phase, Phase::CountingDown);
}

// A Done while the input opens, before the countdown begins, commits the answer; the
// countdown's beginning does not take the game back to CountingDown (which would offer
// a pause and let Enter through).
TEST_F(GameSessionTest, ADoneBeforeTheCountdownBeginsStaysCommitted) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  GaSyncPoint::Hold("GameDriver::RunGame:InputOpened", "GameSessionTest:Done");
  solver.Script({{5'000, {480, "x"}}});
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  GaSyncPoint::AwaitArrival("GameDriver::RunGame:InputOpened");
  rig.Done();
  GaSyncPoint::Reach("GameSessionTest:Done");
  WaitUntil([&] { return GaSyncPoint::Passes("GameDriver::RunGame:InputOpened") > 0 && rig.clock.Sleepers() >= 2; },
            "the countdown and the search to sleep");
  rig.window.Run([] {});
  EXPECT_EQ(rig.sessionView.Shown().phase, Phase::AnswerCommitted);
  EXPECT_FALSE(rig.pauseView.Shown().offered);
  rig.clock.SetAutoAdvance(1);
  rig.host.WaitForClose();
  const std::vector<Phase> phases = Phases();
  EXPECT_EQ(std::count(phases.begin(), phases.end(), Phase::CountingDown), 0);
}

}  // namespace
