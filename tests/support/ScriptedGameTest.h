// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture of a whole game on the rig with a scripted search, shut down after each
// test, and the wait for a phase the window is shown.

#include <gtest/gtest.h>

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

  GameRig rig;
  ScriptedSolver solver{rig.clock};
};

}  // namespace TestSupport
