// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shutting the game down in every state: every thread is joined without virtual
// time passing, calls blocked on the window thread are released, and afterwards the
// window's events do nothing.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/GameDriver.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedSolver.h"

namespace {

using TestSupport::GameRig;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;
using TestSupport::Eventually;
using TestSupport::SettledThreadCount;
using TestSupport::ThreadCount;

class GameShutdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    threadsBefore = SettledThreadCount();
    rig.Attach(solver);
  }
  void TearDown() override { rig.Shutdown(); }

  // One automatic game to its results, with the search returning at 10 s.
  void PlayOneGame(ScriptedAnswer answer) {
    solver.Script({{10'000, {480, "x"}}});
    rig.host.ScriptAnswers({answer});
    rig.Start();
    clock.StepTo(10'000, 2);
    clock.StepTo(60'000, 1);
  }
  void ShutDown() {
    shutdownAtMs = clock.NowMs();
    rig.Shutdown();
  }
  // Nothing is left running, no virtual time was needed, and the window's later
  // events (a second shutdown included) do nothing.
  void ExpectNothingRunning() {
    EXPECT_EQ(clock.NowMs(), shutdownAtMs);
    EXPECT_TRUE(Eventually([&] { return ThreadCount() == threadsBefore; })) << ThreadCount();
    EXPECT_EQ(clock.Sleepers(), 0u);
    EXPECT_FALSE(solver.Searching());
    EXPECT_EQ(rig.window.WaitingCalls(), 0u);
    EXPECT_TRUE(rig.host.DeliveryStopped());

    const auto searches = solver.Searches().size();
    const auto shown = rig.host.Results().size();
    rig.Start();
    rig.Done();
    rig.Click();
    EXPECT_TRUE(rig.CloseRequest());
    rig.Shutdown();
    EXPECT_TRUE(Eventually([&] { return ThreadCount() == threadsBefore; })) << ThreadCount();
    EXPECT_EQ(solver.Searches().size(), searches);
    EXPECT_EQ(rig.host.Results().size(), shown);
    EXPECT_EQ(rig.host.Closes(), 0u);
  }

  int threadsBefore = 0;
  uint32_t shutdownAtMs = 0;
  GameRig rig;
  ScriptedSolver solver{rig.clock};
  TestSupport::TestClock& clock = rig.clock;
};

TEST_F(GameShutdownTest, BeforeAnyGame) {
  ShutDown();
  ExpectNothingRunning();
}

TEST_F(GameShutdownTest, WhileDrawingWithTheGameThreadBlockedInAWindowCall) {
  shutdownAtMs = clock.NowMs();
  // The window thread starts the game and is still busy when the game thread's first
  // button call arrives; it begins the shutdown with that call waiting for it.
  rig.window.Run([&] {
    rig.Driver().StartGame();
    rig.window.WaitForWaitingCalls(1);
    rig.Driver().Shutdown();
  });
  ExpectNothingRunning();
  EXPECT_TRUE(solver.Searches().empty());
}

TEST_F(GameShutdownTest, WhileRolling) {
  rig.PlayerDrawsNext();
  rig.Start();
  for (int i = 0; i < 3; ++i) {
    clock.StepBy(500, 1);
    clock.WaitForSleepers(1);
    rig.Click();
  }
  ShutDown();
  ExpectNothingRunning();
  EXPECT_EQ(rig.State().drawer.RollingIndex(), 3);
  EXPECT_TRUE(solver.Searches().empty());
}

TEST_F(GameShutdownTest, WhileRollingWithACloseRequestPending) {
  rig.PlayerDrawsNext();
  rig.Start();
  clock.StepBy(500, 1);
  clock.WaitForSleepers(1);
  EXPECT_FALSE(rig.CloseRequest());
  ShutDown();
  ExpectNothingRunning();
}

TEST_F(GameShutdownTest, WhileSolving) {
  solver.Script({{58'000, {480, "x"}}});
  rig.Start();
  clock.StepTo(10'000, 2);
  clock.WaitForSleepers(2);
  ShutDown();
  ExpectNothingRunning();
  const auto searches = solver.Searches();
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_TRUE(searches[0].stopped);
  EXPECT_EQ(searches[0].endMs, 10'000u);
  EXPECT_TRUE(rig.host.Results().empty());
}

TEST_F(GameShutdownTest, WhileCountingDownAfterTheSearchReturned) {
  solver.Script({{30'000, {480, "x"}}});
  rig.Start();
  clock.StepTo(30'000, 2);
  clock.StepTo(40'000, 1);
  clock.WaitForSleepers(1);
  ShutDown();
  ExpectNothingRunning();
  EXPECT_TRUE(rig.host.Results().empty());
}

TEST_F(GameShutdownTest, WhileCountingDownWithTheGameThreadBlockedInAWindowCall) {
  solver.Script({{58'000, {480, "x"}}});
  rig.Start();
  clock.StepTo(5'000, 2);
  clock.WaitForSleepers(2);
  // The countdown's next step sets the bar while the window thread is busy.
  rig.window.Run([&] {
    clock.AdvanceTo(6'000);
    rig.window.WaitForWaitingCalls(1);
    shutdownAtMs = clock.NowMs();
    rig.Driver().Shutdown();
  });
  ExpectNothingRunning();
  EXPECT_EQ(rig.bar.Position(), 55);  // the released call never ran
}

TEST_F(GameShutdownTest, AsTheNextGameStartsFromTheResults) {
  PlayOneGame(ScriptedAnswer::Hold);
  rig.host.WaitForHold();
  // The game thread waits in the end-of-game delivery while the results are shown.
  EXPECT_EQ(rig.window.WaitingCalls(), 1u);
  // The window never shuts down inside that handler (the game thread waits on it);
  // it does so once the handler has returned, here with the next game under way.
  rig.host.Answer(Game::ResultsAnswer::Yes);
  TestSupport::WaitUntil([&] { return !rig.host.Holding() && rig.window.WaitingCalls() == 0; },
                         "the end-of-game handler has returned");
  ShutDown();
  ExpectNothingRunning();
  EXPECT_EQ(rig.host.Results().size(), 1u);
  EXPECT_EQ(solver.Searches().size(), 1u);  // the next game was still drawing
}

TEST_F(GameShutdownTest, WhileTheResultsAreShown) {
  PlayOneGame(ScriptedAnswer::Hold);
  rig.host.WaitForHold();
  // The window's teardown reaches the window thread inside the results dialog's
  // nested loop: the dialog closes with "No" and the game shuts down once the
  // end-of-game handler has returned, with no next game and no close.
  ShutDown();
  EXPECT_FALSE(rig.host.Holding());
  ExpectNothingRunning();
  EXPECT_EQ(rig.host.Results().size(), 1u);
  EXPECT_EQ(solver.Searches().size(), 1u);
}

TEST_F(GameShutdownTest, AfterTheWindowClosed) {
  PlayOneGame(ScriptedAnswer::No);
  rig.host.WaitForClose();
  ShutDown();
  EXPECT_EQ(clock.NowMs(), shutdownAtMs);
  EXPECT_TRUE(Eventually([&] { return ThreadCount() == threadsBefore; })) << ThreadCount();
  EXPECT_EQ(rig.host.Closes(), 1u);
}

}  // namespace
