// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/NumberDrawer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/GaRandom.h"
#include "game/PuzzleDraw.h"
#include "DrawerParts.h"
#include "support/FakeControls.h"
#include "support/TestClock.h"

namespace {

using Game::NumberDrawer;
using TestSupport::ControlEvent;
using Kind = ControlEvent::Kind;
using DrawerTesting::InRange;

// Runs a NumberDrawer over fake buttons that record their events, with time supplied by a test
// clock. An automatic draw, Draw(false), finishes on the test's own thread. A player-stopped draw,
// Draw(true), blocks until rolling ends, so it runs on a second thread while the test plays the
// window: it waits until that thread sleeps between rolls, clicks through StopCurrent and steps
// the clock. Waiting for the sleeper comes before a roll is checked or clicked, because the button
// has then shown a value. The game thread is joined before a test ends.
class NumberDrawerTest : public ::testing::Test, protected DrawerTesting::DrawerParts {
 protected:
  // Later counts and event lists then show only what happened after this call.
  void ClearEvents() {
    for (auto& button : buttons) button->ClearEvents();
  }
  // Summed over the buttons; zero after a click shows that the click touched none of them.
  std::size_t EventCount() const {
    std::size_t count = 0;
    for (const auto& button : buttons) count += button->Events().size();
    return count;
  }
  // Button i rolls: shown, enabled and focused, with later buttons hidden and undrawn.
  void ExpectRolling(int i) {
    EXPECT_EQ(drawer->RollingIndex(), i);
    EXPECT_TRUE(buttons[i]->Visible());
    EXPECT_TRUE(buttons[i]->Enabled());
    // An exact count, so focusing the same button a second time would fail here.
    EXPECT_EQ(buttons[i]->FocusCount(), 1);
    for (int later = i + 1; later < Game::kButtonCount; ++later) {
      EXPECT_FALSE(buttons[later]->Visible()) << later;
      EXPECT_EQ(drawer->Value(later), -1) << later;
      EXPECT_EQ(buttons[later]->Text(), "") << later;
    }
  }
};

TEST(NumberDrawerValues, DrawValueMapsTheExtremeDrawsOfEachIndex) {
  struct Case {
    int32_t index;
    int32_t draw;
    int32_t value;
  };
  // In these rows the draw is the value itself for indexes 0 to 3 and 6. Index 4 follows 10 + 5 *
  // draw, so 2 gives 20, and index 5 follows 25 * (draw + 1), so 3 gives 100.
  const Case cases[] = {
      {0, 1, 1}, {0, 9, 9}, {3, 1, 1}, {3, 9, 9},     {4, 0, 10},    {4, 1, 15},   {4, 2, 20},
      {5, 0, 25}, {5, 1, 50}, {5, 3, 100}, {6, 101, 101}, {6, 999, 999}, {6, 500, 500},
  };
  for (const Case& c : cases) {
    // The script throws if the draw lies outside the range the drawer asks for.
    GaScriptedDraws script({c.draw});
    // DrawValue is handed no generator; the script works by being in scope, so it has to exist
    // before this call.
    EXPECT_EQ(Game::DrawValue(c.index), c.value) << "index " << c.index << " draw " << c.draw;
    EXPECT_EQ(script.IntegersLeft(), 0u);
  }
}

TEST_F(NumberDrawerTest, SeededAutomaticDrawsStayInRangeAndReachEveryValue) {
  // A fixed seed makes the coverage checks below repeatable; the generator is seeded from the
  // device again after the loop.
  GaGlobalRandomGenerator.Seed(20240611);
  std::array<std::set<int32_t>, Game::kButtonCount> seen;
  int drawsWithEqualSmallNumbers = 0;
  for (int draw = 0; draw < 3000; ++draw) {
    drawer->Draw(false);
    const Game::DrawnNumbers numbers = drawer->Numbers();
    for (int i = 0; i < Game::kButtonCount; ++i) {
      ASSERT_TRUE(InRange(i, numbers[i])) << "index " << i << " value " << numbers[i];
      seen[i].insert(numbers[i]);
    }
    // A set drops repeats, so fewer than four entries means that two small numbers were equal: 1,
    // 9, 5, 5 leaves three.
    std::set<int32_t> small(numbers.begin(), numbers.begin() + 4);
    if (small.size() < 4) ++drawsWithEqualSmallNumbers;
    // Each automatic draw records six events on each of seven buttons, so clearing every 500 draws
    // keeps the list near 21,000 events.
    if (draw % 500 == 0) ClearEvents();
  }
  GaGlobalRandomGenerator.SeedFromDevice();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(seen[i].size(), 9u) << i;
  EXPECT_EQ(seen[4], (std::set<int32_t>{10, 15, 20}));
  EXPECT_EQ(seen[5], (std::set<int32_t>{25, 50, 75, 100}));
  // The target has 899 possible values, too many for 3000 draws to be sure of reaching each one,
  // so only the ten lowest and the ten highest are asked for.
  EXPECT_LE(*seen[6].begin(), 110);
  EXPECT_GE(*seen[6].rbegin(), 990);
  EXPECT_GT(drawsWithEqualSmallNumbers, 0);
}

TEST_F(NumberDrawerTest, AutomaticDrawShowsDisablesAndLabelsEachButtonInTurn) {
  // One draw per button in index order: the 2 becomes 20 at index 4 and the 3 becomes 100 at index
  // 5.
  GaScriptedDraws script({1, 9, 5, 5, 2, 3, 737});
  drawer->Draw(false);
  const Game::DrawnNumbers expected = {1, 9, 5, 5, 20, 100, 737};
  EXPECT_EQ(drawer->Numbers(), expected);
  for (int i = 0; i < Game::kButtonCount; ++i) {
    SCOPED_TRACE(i);
    std::vector<ControlEvent> events = buttons[i]->Events();
    // Reset (text "", enabled, hidden), then shown, disabled and labelled.
    ASSERT_EQ(events.size(), 6u);
    const Kind kinds[] = {Kind::Text, Kind::Enabled, Kind::Visible, Kind::Visible, Kind::Enabled, Kind::Text};
    // 1 stands for on and 0 for off; the entries at text events are fillers that the loop skips.
    const int numbers[] = {0, 1, 0, 1, 0, 0};
    for (int e = 0; e < 6; ++e) {
      EXPECT_EQ(events[e].kind, kinds[e]) << e;
      if (kinds[e] == Kind::Enabled || kinds[e] == Kind::Visible) {
        EXPECT_EQ(events[e].number, numbers[e]) << e;
      }
    }
    EXPECT_EQ(events[0].text, "");
    EXPECT_EQ(buttons[i]->Text(), std::to_string(expected[i]));
    EXPECT_FALSE(buttons[i]->Enabled());
    EXPECT_TRUE(buttons[i]->Visible());
    EXPECT_EQ(buttons[i]->FocusCount(), 0);
  }
}

TEST_F(NumberDrawerTest, ResetEmptiesEnablesAndHidesEveryButton) {
  drawer->Draw(false);
  drawer->Reset();
  for (int i = 0; i < Game::kButtonCount; ++i) {
    EXPECT_EQ(drawer->Value(i), -1);
    EXPECT_EQ(buttons[i]->Text(), "");
    EXPECT_TRUE(buttons[i]->Enabled());
    EXPECT_FALSE(buttons[i]->Visible());
  }
  EXPECT_EQ(drawer->RollingIndex(), NumberDrawer::kNoneRolling);
}

TEST_F(NumberDrawerTest, PlayerStopsTheButtonsOneClickAtATime) {
  // Draw(true) returns only when rolling ends, so it needs its own thread while this one clicks.
  std::thread game([&] { drawer->Draw(true); });
  for (int i = 0; i < Game::kButtonCount; ++i) {
    SCOPED_TRACE(i);
    clock.WaitForSleepers(1);
    ExpectRolling(i);
    // Three more rolls of button i, then the click.
    const std::size_t textsBefore = buttons[i]->Events(Kind::Text).size();
    // Three pauses wake the loop three times, and each pass writes one new text, hence the count
    // of three more below.
    clock.StepBy(3 * NumberDrawer::kRollPauseMs, 1);
    clock.WaitForSleepers(1);
    EXPECT_EQ(buttons[i]->Events(Kind::Text).size(), textsBefore + 3);
    // True only for the seventh button, whose click completes the draw.
    EXPECT_EQ(drawer->StopCurrent(), i == Game::kButtonCount - 1);
    // Stopped: disabled, showing the value stored for it.
    EXPECT_EQ(drawer->RollingIndex(), i + 1);
    EXPECT_FALSE(buttons[i]->Enabled());
    EXPECT_TRUE(InRange(i, drawer->Value(i))) << drawer->Value(i);
    EXPECT_EQ(buttons[i]->Text(), std::to_string(drawer->Value(i)));
    // The next pass rolls the next button (or ends the loop after the seventh).
    clock.StepBy(NumberDrawer::kRollPauseMs, 1);
  }
  // After the seventh click the loop has ended within one pause.
  game.join();
  EXPECT_EQ(clock.Sleepers(), 0u);
  const Game::DrawnNumbers numbers = drawer->Numbers();
  for (int i = 0; i < Game::kButtonCount; ++i) {
    EXPECT_EQ(buttons[i]->Text(), std::to_string(numbers[i])) << i;
    EXPECT_FALSE(buttons[i]->Enabled()) << i;
    EXPECT_TRUE(buttons[i]->Visible()) << i;
  }
}

TEST_F(NumberDrawerTest, ClicksWhileNoButtonRollsAreIgnored) {
  // Before any draw.
  EXPECT_FALSE(drawer->StopCurrent());
  EXPECT_EQ(EventCount(), 0u);

  // In the moment a button is shown during an automatic draw.
  bool clickResult = true;
  // Clicks while Draw(false) is still running, between showing button 3 and disabling it. The
  // check for 1 skips the hide event from the reset, and clickResult starts as true so that the
  // hook has to run for the test to pass.
  buttons[3]->SetHook([&](const ControlEvent& event) {
    if (event.kind == Kind::Visible && event.number == 1) clickResult = drawer->StopCurrent();
  });
  drawer->Draw(false);
  // The later rolling draw shows button 3 again, and the hook would then add a click of its own.
  buttons[3]->SetHook(nullptr);
  EXPECT_FALSE(clickResult);
  for (int i = 0; i < Game::kButtonCount; ++i) {
    EXPECT_EQ(buttons[i]->Events().size(), 6u) << i;  // Reset and the draw only
    EXPECT_FALSE(buttons[i]->Enabled()) << i;
    EXPECT_EQ(buttons[i]->FocusCount(), 0) << i;
  }
  ClearEvents();
  EXPECT_FALSE(drawer->StopCurrent());
  EXPECT_EQ(EventCount(), 0u);

  // After the seventh click of a player-stopped draw.
  std::thread game([&] { drawer->Draw(true); });
  for (int i = 0; i < Game::kButtonCount; ++i) {
    clock.WaitForSleepers(1);
    drawer->StopCurrent();
    clock.StepBy(NumberDrawer::kRollPauseMs, 1);
  }
  game.join();
  ClearEvents();
  // True here means that all buttons are stopped, not that this click stopped one; after the
  // automatic draw above the same call gave false.
  EXPECT_TRUE(drawer->StopCurrent());
  EXPECT_EQ(drawer->RollingIndex(), NumberDrawer::kAllStopped);
  EXPECT_EQ(EventCount(), 0u);
}

TEST_F(NumberDrawerTest, StopRollingEndsTheLoopWithinOnePause) {
  std::thread game([&] { drawer->Draw(true); });
  clock.WaitForSleepers(1);
  clock.StepBy(2 * NumberDrawer::kRollPauseMs, 1);
  clock.WaitForSleepers(1);
  drawer->StopRolling();
  // The loop notices the stop only when its pause ends, so without this step the join would wait
  // forever.
  clock.AdvanceBy(NumberDrawer::kRollPauseMs);
  game.join();
  // StopRolling ends the loop without counting as a click, so the index stays on button 0.
  EXPECT_EQ(drawer->RollingIndex(), 0);
  for (int i = 1; i < Game::kButtonCount; ++i) EXPECT_EQ(drawer->Value(i), -1) << i;
  // Later draws do not roll at all.
  drawer->Draw(true);
  // Reached only because the second Draw(true) returned without sleeping: it ran on this thread,
  // and nobody else would have advanced the clock.
  EXPECT_EQ(clock.Sleepers(), 0u);
}

}  // namespace
