// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A search that throws must not end the program: the game goes on, Done still ends
// it, and the results carry the computer player's last answer.

#include <gtest/gtest.h>

#include "game/GameDriver.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedSolver.h"

namespace {

using TestSupport::GameRig;
using TestSupport::ScriptedAnswer;
using TestSupport::WaitUntil;

TEST(FailingSearch, TheGameGoesOnAndDoneEndsIt) {
  GameRig rig;
  TestSupport::ScriptedSolver solver(rig.clock);
  solver.Script({{0, {7, "7"}, false, true}});
  rig.Attach(solver);
  rig.host.ScriptAnswers({ScriptedAnswer::No});
  rig.Start();
  // The countdown is in its first second (the failing search never sleeps), and the
  // CPU thread has published that its search is over: Done then ends the game with
  // the second under way.
  rig.clock.WaitForSleepers(1);
  WaitUntil([&] { return rig.State().cpuFinished.load(); }, "the CPU thread publishes its end");
  rig.Done();
  rig.clock.StepTo(1'000, 1);
  rig.host.WaitForClose();

  const auto shown = rig.host.Results();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].timeMs, 1'000u);
  EXPECT_EQ(shown[0].verdict.game.cpuValue, 7);
  EXPECT_EQ(shown[0].verdict.game.cpuText, "7");
  rig.Shutdown();
}

}  // namespace
