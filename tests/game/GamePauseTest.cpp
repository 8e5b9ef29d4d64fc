// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pausing a game: the countdown and the search stand still with the input closed and
// go on with the same time left; a pause is taken only while the countdown runs; a
// close request or a shutdown ends a paused game at once. The sync points put a pause
// against the 60th second and a close request against a resume.

#include <gtest/gtest.h>

#include <vector>

#include "engine/GaSyncPoint.h"
#include "game/GameDriver.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedSolver.h"

namespace {

using TestSupport::ControlEvent;
using TestSupport::GameRig;
using TestSupport::PauseShown;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;

constexpr PauseShown kOffered{true, false};
constexpr PauseShown kPaused{true, true};
constexpr PauseShown kNotOffered{false, false};

class GamePauseTest : public ::testing::Test {
 protected:
  // The countdown and the search sleep; the countdown has shown 50 s, 300 ms into the
  // eleventh second, the game is paused.
  void PauseAt10300() { PauseAt10300(rig); }
  static void PauseAt10300(GameRig& game) {
    game.clock.StepTo(10'000, 2);
    game.clock.WaitForSleepers(2);
    game.clock.AdvanceTo(10'300);
    ASSERT_EQ(game.pauseView.Shown(), kOffered);
    game.Pause();
    ASSERT_TRUE(game.Driver().Paused());
  }

  void ExpectInputOpen(bool open) {
    EXPECT_EQ(rig.expression.Enabled(), open);
    EXPECT_EQ(rig.reported.Enabled(), open);
    EXPECT_EQ(rig.done.Enabled(), open);
  }

  GameRig rig;
  ScriptedSolver solver{rig.clock};
};

// Paused for 30 s of virtual time: the bar keeps 50 and its next step comes 700 ms
// after the resume, so the game ends 30 s late with the same time left; the search,
// due at 20 s, returns at 50 s: its end moves by the paused span.
TEST_F(GamePauseTest, TheTimeLeftAndTheSearchStandStillAcrossAPause) {
  solver.Script({{20'000, {480, "(100*5)-20"}}});
  rig.Attach(solver);
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  ASSERT_NO_FATAL_FAILURE(PauseAt10300());
  EXPECT_EQ(rig.pauseView.Shown(), kPaused);
  ExpectInputOpen(false);
  EXPECT_TRUE(solver.Paused());

  rig.clock.AdvanceTo(40'300);  // the countdown's step would have ended at 11 s
  EXPECT_EQ(rig.bar.Position(), 50);
  rig.Resume();
  EXPECT_EQ(rig.pauseView.Shown(), kOffered);
  ExpectInputOpen(true);
  EXPECT_FALSE(solver.Paused());

  rig.clock.StepTo(50'000, 2);  // the countdown and the search
  rig.clock.StepTo(90'000, 1);  // the countdown alone
  rig.host.WaitForClose();
  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].timeMs, 90'000u);
  EXPECT_EQ(shown[0].verdict.game.cpuValue, 480);

  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].endMs, 50'000u);
  EXPECT_FALSE(searches[0].stopped);

  std::vector<std::pair<int, uint32_t>> steps;  // the bar's positions after the pause, with their times
  for (const ControlEvent& event : rig.bar.Events(ControlEvent::Kind::Position)) {
    if (event.number <= 49 && event.number >= 47) steps.emplace_back(event.number, event.timeMs);
  }
  EXPECT_EQ(steps, (std::vector<std::pair<int, uint32_t>>{{49, 41'000}, {48, 42'000}, {47, 43'000}}));
  rig.Shutdown();
}

// Nothing is running during the draw, and after Done the player's answer is in: a
// pause is neither offered nor taken, and neither the search nor the input changes.
TEST_F(GamePauseTest, APauseIsIgnoredDuringTheDrawAndAfterDone) {
  struct Case {
    const char* name;
    bool inTheDraw;
  };
  for (const Case c : {Case{"during the draw", true}, Case{"after Done", false}}) {
    SCOPED_TRACE(c.name);
    GameRig game;
    ScriptedSolver search{game.clock};
    game.Attach(search);
    game.host.ScriptAnswers({ScriptedAnswer::No});
    if (c.inTheDraw) {
      game.PlayerDrawsNext();
      game.Start();
      game.clock.WaitForSleepers(1);  // the first button rolls
    } else {
      game.Start();
      game.clock.StepTo(5'000, 2);
      game.Done();
      EXPECT_EQ(game.pauseView.Shown(), kNotOffered);
    }
    game.Pause();
    EXPECT_FALSE(game.Driver().Paused());
    EXPECT_FALSE(game.Driver().PauseOffered());
    EXPECT_EQ(search.PauseRequests(), 0u);
    EXPECT_FALSE(game.expression.Enabled());
    EXPECT_FALSE(game.State().countdown.Paused());
    game.Resume();  // nothing to resume
    EXPECT_FALSE(game.expression.Enabled());
    game.Shutdown();
  }
}

// The Done button is closed while paused: a click that still reaches the driver is
// not taken. After the resume Done ends the game as usual.
TEST_F(GamePauseTest, DoneWhilePausedIsIgnoredAndWorksAfterTheResume) {
  solver.Script({{0, {480, "(100*5)-20"}}});
  rig.Attach(solver);
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  TestSupport::WaitUntil([&] { return rig.State().cpuFinished.load(); }, "the search to return");
  rig.clock.StepTo(10'000, 1);
  rig.clock.WaitForSleepers(1);
  rig.clock.AdvanceTo(10'300);
  rig.Pause();
  rig.Done();
  EXPECT_FALSE(rig.State().playerDone.load());
  EXPECT_TRUE(rig.Driver().Paused());
  rig.clock.AdvanceTo(20'000);
  rig.Resume();
  rig.Done();
  rig.clock.SetAutoAdvance(1);
  rig.host.WaitForClose();
  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].timeMs, 20'700u);  // the step under way, moved on by the 9.7 s paused
  EXPECT_EQ(rig.State().countdown.Remaining(), 49);
  rig.Shutdown();
}

// A close request while paused ends the game as it would unpaused, when the second
// under way ends (that second not counted), and the window's teardown at once; neither
// leaves a thread waiting in the pause, and the search stops at once.
TEST_F(GamePauseTest, ACloseRequestOrShutdownWhilePausedEndsTheGame) {
  for (const bool shutdown : {false, true}) {
    SCOPED_TRACE(shutdown ? "shutdown" : "close request");
    GameRig game;
    ScriptedSolver search{game.clock};
    search.Script({{20'000, {480, "(100*5)-20"}}});
    game.Attach(search);
    game.Start();
    ASSERT_NO_FATAL_FAILURE(PauseAt10300(game));
    if (shutdown) {
      game.Shutdown();
      EXPECT_EQ(game.host.Deliveries(), 0u);
    } else {
      EXPECT_FALSE(game.CloseRequest());
      // The session is closing: the game ends, and no pause is offered any more.
      EXPECT_EQ(game.sessionView.Shown().phase, Game::Phase::Closing);
      EXPECT_EQ(game.pauseView.Shown(), kNotOffered);
      game.clock.SetAutoAdvance(1);
      game.host.WaitForClose();
      EXPECT_EQ(game.host.CloseTimeMs(), 11'000u);
      EXPECT_FALSE(game.Driver().Paused());
      EXPECT_EQ(game.pauseView.Shown(), kNotOffered);
      game.Shutdown();
    }
    EXPECT_TRUE(game.host.Results().empty());
    EXPECT_EQ(game.bar.Position(), 50);
    if (shutdown) {
      EXPECT_EQ(game.clock.NowMs(), 10'300u);
    }
    const auto searches = search.Searches();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_TRUE(searches[0].stopped);
    EXPECT_EQ(searches[0].endMs, 10'300u);
  }
}

// Pause in the moment the 60th second ends, before the game thread has closed the
// countdown: the pause is taken, but the game ends all the same at 60 s, the search is
// stopped at once, and the next game starts unpaused. Once the countdown is closed (the
// results showing), Pause is ignored.
TEST_F(GamePauseTest, APauseAgainstTheSixtiethSecond) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  GameRig game;
  ScriptedSolver search{game.clock};
  search.Otherwise({std::nullopt, {480, "(100*5)-20"}});  // until stopped
  game.Attach(search);
  game.host.ScriptAnswers({ScriptedAnswer::Hold});
  GaSyncPoint::Hold("GameDriver::RunGame:CountdownEnded", "Test:Paused");
  game.Start();
  game.clock.StepTo(60'000, 2);
  GaSyncPoint::AwaitArrival("GameDriver::RunGame:CountdownEnded");
  game.Pause();
  EXPECT_TRUE(game.Driver().Paused());
  GaSyncPoint::Reach("Test:Paused");

  game.host.WaitForHold();
  game.Pause();  // in the results dialog
  EXPECT_FALSE(game.Driver().Paused());
  EXPECT_FALSE(game.Driver().PauseOffered());
  const auto shown = game.host.Results();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].timeMs, 60'000u);
  EXPECT_EQ(game.State().countdown.Remaining(), 0);
  auto searches = search.Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_TRUE(searches[0].stopped);
  EXPECT_FALSE(search.Paused());

  game.host.Answer(Game::ResultsAnswer::Yes);
  const uint32_t started = game.StopAllButtons();  // this game's numbers are the player's
  search.WaitForSearches(2);
  game.clock.StepTo(started + 1'000, 2);  // and its countdown runs
  game.clock.WaitForSleepers(2);
  EXPECT_EQ(game.bar.Position(), 59);
  EXPECT_FALSE(game.Driver().Paused());
  EXPECT_FALSE(search.Paused());
  EXPECT_EQ(game.pauseView.Shown(), kOffered);
  game.Shutdown();
}

// A close request while paused, carried out only after the player has resumed: the
// resume does not reopen the input of a game that is ending, and the game ends with
// the second under way.
TEST_F(GamePauseTest, AResumeBeforeAPausedGamesCloseIsCarriedOutKeepsTheInputClosed) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  GameRig game;
  ScriptedSolver search{game.clock};
  search.Script({{20'000, {480, "(100*5)-20"}}});
  game.Attach(search);
  game.Start();
  ASSERT_NO_FATAL_FAILURE(PauseAt10300(game));
  GaSyncPoint::Hold("GameDriver::CloseThread:Started", "Test:Resumed");
  EXPECT_FALSE(game.CloseRequest());
  GaSyncPoint::AwaitArrival("GameDriver::CloseThread:Started");
  game.Resume();
  EXPECT_FALSE(game.Driver().Paused());
  EXPECT_FALSE(game.expression.Enabled());
  EXPECT_FALSE(game.done.Enabled());
  GaSyncPoint::Reach("Test:Resumed");
  GaSyncPoint::AwaitPass("GameDriver::CloseThread:Stopped");  // the search is stopped
  game.clock.StepTo(11'000, 1);                               // the countdown's second
  game.host.WaitForClose();
  EXPECT_EQ(game.host.CloseTimeMs(), 11'000u);
  EXPECT_TRUE(game.host.Results().empty());
  game.Shutdown();
}

}  // namespace
