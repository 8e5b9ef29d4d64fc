// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the rolling button that come faster than it rolls (a double click, or
// Space held down on the focused button, whose key repeat is quicker than the 50 ms
// pause): a button stops only on a value it has shown, so no game is played with an
// undrawn number on an empty button.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "DrawerParts.h"
#include "game/NumberDrawer.h"
#include "support/FakeControls.h"
#include "support/TestClock.h"

namespace {

using Game::NumberDrawer;
using DrawerTesting::InRange;

class RapidClicksTest : public ::testing::TestWithParam<uint32_t>, protected DrawerTesting::DrawerParts {
 protected:
  void ExpectEveryButtonShowsItsValue() {
    for (int i = 0; i < Game::kButtonCount; ++i) {
      EXPECT_TRUE(InRange(i, drawer->Value(i))) << i << ": " << drawer->Value(i);
      EXPECT_EQ(buttons[i]->Text(), std::to_string(drawer->Value(i))) << i;
      EXPECT_FALSE(buttons[i]->Enabled()) << i;
    }
  }
};

TEST_F(RapidClicksTest, ASecondClickBeforeTheNextButtonHasRolledIsIgnored) {
  std::thread game([&] { drawer->Draw(true); });
  clock.WaitForSleepers(1);  // button 0 shows its first value
  EXPECT_FALSE(drawer->StopCurrent());
  EXPECT_EQ(drawer->RollingIndex(), 1);
  // Button 1 is shown and enabled but has not rolled yet: this click does nothing.
  EXPECT_FALSE(drawer->StopCurrent());
  EXPECT_EQ(drawer->RollingIndex(), 1);
  EXPECT_TRUE(buttons[1]->Enabled());
  EXPECT_FALSE(buttons[2]->Visible());
  EXPECT_EQ(drawer->Value(1), -1);

  // The pause under way ends and button 1 rolls; now a click stops it on that value.
  clock.StepBy(NumberDrawer::kRollPauseMs, 1);
  clock.WaitForSleepers(1);
  EXPECT_TRUE(InRange(1, drawer->Value(1)));
  EXPECT_FALSE(drawer->StopCurrent());
  EXPECT_EQ(drawer->RollingIndex(), 2);
  EXPECT_EQ(buttons[1]->Text(), std::to_string(drawer->Value(1)));

  drawer->StopRolling();
  clock.WaitForSleepers(1);
  clock.AdvanceBy(NumberDrawer::kRollPauseMs);
  game.join();
}

// Clicks every `interval` ms of virtual time until all seven buttons are stopped.
// Each click may come before or after the pass that the step before it woke.
TEST_P(RapidClicksTest, RepeatedClicksStopEveryButtonOnAValueItShows) {
  const uint32_t interval = GetParam();
  std::atomic<bool> drawEnded{false};
  std::thread game([&] {
    drawer->Draw(true);
    drawEnded.store(true);
  });
  clock.WaitForSleepers(1);
  for (int clicks = 1;; ++clicks) {
    drawer->StopCurrent();
    if (drawer->RollingIndex() == NumberDrawer::kAllStopped) break;
    if (clicks == 10'000) {
      ADD_FAILURE() << "the draw does not end; rolling index " << drawer->RollingIndex();
      drawer->StopRolling();
      clock.Interrupt();
      game.join();
      return;
    }
    clock.StepBy(interval, 1);
  }
  // The loop sees the end at its next pass, at most one pause later.
  const uint32_t lastClickMs = clock.NowMs();
  while (!drawEnded.load()) {
    if (clock.Sleepers() == 1) clock.AdvanceBy(NumberDrawer::kRollPauseMs);
    std::this_thread::yield();
  }
  game.join();
  EXPECT_LE(clock.NowMs(), lastClickMs + NumberDrawer::kRollPauseMs);
  ExpectEveryButtonShowsItsValue();
}

INSTANTIATE_TEST_SUITE_P(ClickIntervalsMs, RapidClicksTest, ::testing::Values(1u, 10u, 33u, 49u));

}  // namespace
