// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A close request against the start of a game: the close thread and the game thread
// in the orders a plain run seldom takes, fixed with sync points.

#include <gtest/gtest.h>

#include <string>

#include "engine/GaSyncPoint.h"
#include "game/GameDriver.h"
#include "support/GameRig.h"
#include "support/ScriptedSolver.h"

namespace {

using TestSupport::GameRig;
using TestSupport::ScriptedSolver;

constexpr const char* kInputOpened = "GameDriver::RunGame:InputOpened";
constexpr const char* kCloseStarted = "GameDriver::CloseThread:Started";
constexpr const char* kCloseStopped = "GameDriver::CloseThread:Stopped";

class CloseOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
    rig.Attach(solver);
    solver.Script({{58'000, {480, "(100*5)-20"}}});
  }
  void TearDown() override {
    if (GaSyncPoint::kCompiledIn) rig.Shutdown();
  }

  void ExpectClosedWithoutResultsAt(uint32_t timeMs, int barPosition, bool searchStopped) {
    rig.host.WaitForClose();
    EXPECT_EQ(rig.host.CloseTimeMs(), timeMs);
    EXPECT_EQ(rig.bar.Position(), barPosition);
    EXPECT_TRUE(rig.host.Results().empty());
    const auto searches = solver.Searches();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].stopped, searchStopped);
  }

  GaSyncPoint::Scope scope;
  GameRig rig;
  ScriptedSolver solver{rig.clock};
};

// The request comes as the input opens (the search has started, the countdown has
// not begun) and is carried out at once: the countdown that begins next ends at once.
TEST_F(CloseOrderTest, ARequestCarriedOutBeforeTheCountdownBeginsEndsTheGameAtOnce) {
  GaSyncPoint::Hold(kInputOpened, kCloseStopped);
  rig.Start();
  GaSyncPoint::AwaitArrival(kInputOpened);
  EXPECT_FALSE(rig.CloseRequest());
  ExpectClosedWithoutResultsAt(0, 60, true);
}

// The same request carried out only once the countdown runs: the game ends with the
// second under way.
TEST_F(CloseOrderTest, ARequestCarriedOutOnceTheCountdownRunsEndsTheGameWithThatSecond) {
  GaSyncPoint::Hold(kInputOpened, "Test:Requested");
  GaSyncPoint::Hold(kCloseStarted, "Test:CountdownRuns");
  rig.Start();
  GaSyncPoint::AwaitArrival(kInputOpened);
  EXPECT_FALSE(rig.CloseRequest());
  GaSyncPoint::AwaitArrival(kCloseStarted);
  GaSyncPoint::Reach("Test:Requested");
  rig.clock.WaitForSleepers(2);  // the countdown and the search
  GaSyncPoint::Reach("Test:CountdownRuns");
  GaSyncPoint::AwaitPass(kCloseStopped);
  rig.clock.StepTo(1'000, 1);
  ExpectClosedWithoutResultsAt(1'000, 59, true);
}

// A request during the player-stopped draw lets that game be played out, even when the
// close thread runs only once the game's countdown runs: held as it starts, or after
// its work.
class CloseDuringTheDraw : public CloseOrderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CloseDuringTheDraw, CarriedOutLateLetsTheGamePlayOut) {
  rig.PlayerDrawsNext();
  rig.Start();
  rig.clock.StepBy(500, 1);  // the first button rolls
  rig.clock.WaitForSleepers(1);
  GaSyncPoint::Hold(GetParam(), "Test:CountdownRuns");
  EXPECT_FALSE(rig.CloseRequest());
  GaSyncPoint::AwaitArrival(GetParam());
  const uint32_t start = rig.StopAllButtons();
  rig.clock.WaitForSleepers(2);  // the countdown and the search
  GaSyncPoint::Reach("Test:CountdownRuns");
  GaSyncPoint::AwaitPass(kCloseStopped);
  ASSERT_TRUE(rig.State().countdown.Running());
  rig.clock.StepTo(start + 58'000, 2);
  rig.clock.StepTo(start + 60'000, 1);
  ExpectClosedWithoutResultsAt(start + 60'000, 0, false);
}

INSTANTIATE_TEST_SUITE_P(HeldAt, CloseDuringTheDraw, ::testing::Values(kCloseStarted, kCloseStopped),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == kCloseStarted ? "ItsStart" : "ItsEnd";
                         });

}  // namespace
