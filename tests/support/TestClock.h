// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock with virtual time for tests of timed, multithreaded code.
//
// Time stands still until the test moves it. A thread that sleeps blocks (really)
// until virtual time reaches its deadline, the clock is interrupted, or its cancel
// flag is set. The test moves time with AdvanceTo/AdvanceBy, or step by step with
// StepTo, which before each step waits until a given number of threads sleep, so
// that every thread has reacted to one moment before the next one comes. That makes
// a whole 60-second game deterministic and quick: time only jumps from one deadline
// to the next, and only when the system is at rest.
//
//   TestClock clock;
//   ... start a thread that calls clock.SleepMs(1000) in a loop ...
//   clock.StepTo(10'000, 1);  // ten steps, each once the one sleeper sleeps again
//
// Waits on the test side give up after a generous real-time limit: they print what
// they waited for and abort, because a test that got there has threads stuck in it.
//
// Auto-advance (SetAutoAdvance(n)): whenever at least n threads sleep, time jumps
// to the earliest deadline by itself. Handy for long runs that assert no timing
// (a soak test); pick n as the number of threads that sleep in steady state,
// or time may jump while another thread is still busy.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <atomic>
#include <list>
#include <mutex>
#include <optional>

#include "game/Clock.h"

namespace TestSupport {

class TestClock : public Game::Clock {
 public:
  // A deadline that time never reaches: the sleeper waits for an interrupt or its
  // cancel flag.
  static constexpr uint32_t kForever = UINT32_MAX;

  explicit TestClock(uint32_t startMs = 0) : nowMs_(startMs) {}
  ~TestClock() override;

  // Game::Clock
  uint32_t NowMs() const override;
  void SleepMs(uint32_t ms) override;  // until NowMs() + ms
  void Interrupt() override;

  // Sleeps until virtual time reaches deadlineMs (true), or until the clock is
  // interrupted or *cancel is seen set (false). The flag is looked at on entry and
  // whenever someone calls WakeAll() after setting it. *wokenAtMs, if given, gets
  // the virtual time at which the sleep ended (time may have moved on since).
  bool SleepUntil(uint32_t deadlineMs, const std::atomic<bool>* cancel = nullptr, uint32_t* wokenAtMs = nullptr);
  // Ends every sleep whose cancel flag is set, at once (not on its thread's time).
  void WakeAll();
  bool Interrupted() const;

  // Moves time forward to t (never back) and wakes every sleeper due by then.
  void AdvanceTo(uint32_t t);
  void AdvanceBy(uint32_t ms) { AdvanceTo(NowMs() + ms); }
  // Moves time to t in steps from deadline to deadline: before each step it waits
  // until exactly `sleepers` threads sleep. Returns with time at t, right after the
  // last step (the threads woken by it may still be running).
  void StepTo(uint32_t t, std::size_t sleepers);
  void StepBy(uint32_t ms, std::size_t sleepers) { StepTo(NowMs() + ms, sleepers); }

  // Waits until exactly n threads sleep.
  void WaitForSleepers(std::size_t n) const;
  std::size_t Sleepers() const;
  // The earliest deadline of a sleeping thread (kForever ones excluded).
  std::optional<uint32_t> NextDeadline() const;

  // 0 turns auto-advance off.
  void SetAutoAdvance(std::size_t minSleepers);

 private:
  struct Sleeper {
    uint32_t deadline;
    const std::atomic<bool>* cancel;
    bool woken = false;
    bool reached = false;  // woken by time rather than interrupt or cancel
    uint32_t wokenAtMs = 0;
  };

  // With lock_ held.
  void WakeDueLocked();
  std::optional<uint32_t> NextDeadlineLocked() const;
  void AutoAdvanceLocked();

  mutable std::mutex lock_;
  mutable std::condition_variable changed_;  // sleepers, time or interrupt changed
  uint32_t nowMs_;
  bool interrupted_ = false;
  std::size_t autoAdvance_ = 0;
  std::list<Sleeper> sleepers_;  // the ones still asleep
};

}  // namespace TestSupport
