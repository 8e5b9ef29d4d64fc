// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture of a whole game on the rig with a scripted search, shut down after each
// test, the wait for a phase the window is shown, and a game the player lets run out.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/SessionState.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedSolver.h"

namespace TestSupport {

class ScriptedGameTest : public ::testing::Test {
 protected:
  void SetUp() override { rig.Attach(solver); }
  void TearDown() override { rig.Shutdown(); }

  void WaitForPhase(Game::Phase phase, const char* what) {
    WaitUntil([&] { return rig.sessionView.Shown().phase == phase; }, what);
  }
  void WaitForTheCountdown() { WaitForPhase(Game::Phase::CountingDown, "the countdown"); }
  // A game from now whose search returns after 5 s and that the player lets run out.
  void RunOut() {
    const uint32_t start = rig.clock.NowMs();
    rig.clock.StepTo(start + 5'000, 2);
    rig.clock.StepTo(start + 60'000, 1);
  }

  GameRig rig;
  ScriptedSolver solver{rig.clock};
};

}  // namespace TestSupport
