// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Done against the search's end: each thread sets its own flag, then reads the
// other's, so whichever comes second ends the countdown. The sync points run the two
// close orders on purpose: one thread between the other's set and read.

#include <gtest/gtest.h>

#include "engine/GaSyncPoint.h"
#include "game/GameDriver.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedSolver.h"

namespace {

using TestSupport::GameRig;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;

constexpr const char* kCpuPublished = "GameDriver::CpuThread:Published";
constexpr const char* kDonePublished = "GameDriver::OnDone:Published";

class DoneHandshakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
    rig.Attach(solver);
    // The search returns half-way through the fifth second.
    solver.Script({{4'500, {480, "(100*5)-20"}}});
    rig.host.ScriptAnswers({ScriptedAnswer::No});
    rig.Start();
    rig.clock.StepTo(4'000, 2);   // the countdown and the search sleep
    rig.clock.WaitForSleepers(2);
  }
  void TearDown() override {
    if (GaSyncPoint::kCompiledIn) rig.Shutdown();
  }

  // Lets time run by itself and expects the game to end with the second under way,
  // as Done ends it, not after the full minute.
  void ExpectTheGameEndsAtFiveSeconds() {
    rig.clock.SetAutoAdvance(1);
    rig.host.WaitForClose();
    const auto shown = rig.host.Results();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].timeMs, 5'000u);
    EXPECT_EQ(shown[0].verdict.game.cpuValue, 480);
    EXPECT_FALSE(rig.expression.Enabled());
  }

  // Opened before the rig's threads start and closed after they are joined.
  GaSyncPoint::Scope scope;
  GameRig rig;
  ScriptedSolver solver{rig.clock};
};

TEST_F(DoneHandshakeTest, DoneBetweenTheSearchSettingItsFlagAndReadingDones) {
  GaSyncPoint::Hold(kCpuPublished, "Test:DoneReturned");
  rig.clock.AdvanceTo(4'500);
  GaSyncPoint::AwaitArrival(kCpuPublished);
  rig.Done();
  GaSyncPoint::Reach("Test:DoneReturned");
  ExpectTheGameEndsAtFiveSeconds();
}

TEST_F(DoneHandshakeTest, TheSearchEndingBetweenDoneSettingItsFlagAndReadingTheSearchs) {
  GaSyncPoint::Hold(kDonePublished, kCpuPublished);
  rig.window.Post([this] { rig.Driver().OnDone(); });
  GaSyncPoint::AwaitArrival(kDonePublished);
  rig.clock.AdvanceTo(4'500);
  rig.window.Drain();
  ExpectTheGameEndsAtFiveSeconds();
}

// Done as soon as the input opens, with the search already over: the countdown that
// begins a moment later must not undo it, and ends before its first second.
TEST(DoneBeforeTheCountdownBegins, EndsTheGameAtOnce) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  GameRig rig;
  ScriptedSolver solver{rig.clock};
  solver.Script({{0, {7, "7"}}});
  rig.Attach(solver);
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  GaSyncPoint::Hold("GameDriver::RunGame:InputOpened", "Test:DoneReturned");
  rig.Start();
  GaSyncPoint::AwaitArrival("GameDriver::RunGame:InputOpened");
  TestSupport::WaitUntil([&] { return rig.State().cpuFinished.load(); }, "the search has ended");
  rig.Done();
  GaSyncPoint::Reach("Test:DoneReturned");
  rig.clock.SetAutoAdvance(1);
  rig.host.WaitForClose();
  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].timeMs, 0u);
  EXPECT_EQ(rig.State().countdown.Remaining(), 60);
  rig.Shutdown();
}

}  // namespace
