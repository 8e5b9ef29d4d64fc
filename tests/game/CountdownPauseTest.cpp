// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown on its own, paused: the step under way keeps what was left of it, a
// pause before the run holds its first step, and a stop while paused ends it at once.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "game/Countdown.h"
#include "support/FakeControls.h"
#include "support/RealTimeLimit.h"
#include "support/TestClock.h"

namespace {

using TestSupport::ControlEvent;

struct Fixture {
  TestSupport::TestClock clock{1'000};
  TestSupport::FakeProgressBar bar{nullptr, &clock};
  Game::Countdown countdown{bar, clock, 3};
  std::atomic<bool> ended{false};

  // The times at which the bar showed 2, 1 and 0.
  std::vector<uint32_t> StepTimes() const {
    std::vector<uint32_t> times;
    for (const ControlEvent& event : bar.Events(ControlEvent::Kind::Position))
      if (event.number < 3) times.push_back(event.timeMs);
    return times;
  }
};

TEST(CountdownPauseTest, APauseMovesTheRestOfTheCountOnByThePausedSpan) {
  struct Case {
    const char* name;
    bool pauseBeforeTheRun;
    uint32_t pauseAt, resumeAt;  // absolute virtual times
    std::vector<uint32_t> steps;
  };
  const std::vector<Case> cases = {
      {"300 ms into the first second, for 5 s", false, 1'300, 6'300, {7'000, 8'000, 9'000}},
      {"in the middle of the last second", false, 3'500, 4'000, {2'000, 3'000, 4'500}},
      {"before the run begins", true, 1'000, 2'000, {3'000, 4'000, 5'000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.countdown.Reset();
    f.countdown.Begin();
    if (c.pauseBeforeTheRun) f.countdown.Pause();
    TestSupport::BoundedThread run([&] {
      f.countdown.Run();
      f.ended = true;
    });
    if (!c.pauseBeforeTheRun) {
      f.clock.WaitForSleepers(1);
      f.clock.StepTo(c.pauseAt, 1);
      f.countdown.Pause();
      EXPECT_TRUE(f.countdown.Paused());
    }
    const int32_t left = f.countdown.Remaining();
    f.clock.AdvanceTo(c.resumeAt);
    EXPECT_EQ(f.countdown.Remaining(), left);
    f.countdown.Resume();
    EXPECT_FALSE(f.countdown.Paused());
    f.clock.StepTo(c.steps.back(), 1);
    run.Join("the countdown to end");
    EXPECT_TRUE(f.ended);
    EXPECT_EQ(f.StepTimes(), c.steps);
  }
}

TEST(CountdownPauseTest, AStopWhilePausedEndsTheRunWithTheTimeLeftAsItStands) {
  Fixture f;
  f.countdown.Reset();
  f.countdown.Begin();
  TestSupport::BoundedThread run([&] { f.countdown.Run(); });
  f.clock.StepTo(2'400, 1);  // one second counted
  f.countdown.Pause();
  f.clock.AdvanceTo(3'000);  // the step under way would have ended here
  f.countdown.Stop();
  run.Join("the paused countdown to end on the stop");
  EXPECT_EQ(f.countdown.Remaining(), 2);
  EXPECT_EQ(f.StepTimes(), (std::vector<uint32_t>{2'000}));
}

}  // namespace
