// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestClock.h"

#include <chrono>

#include "support/RealTimeLimit.h"

namespace TestSupport {

// Keeps virtual time and the list of sleeping threads under one lock, with one condition variable
// for every change. A sleeper adds its entry and waits for the entry's woken flag; moving time,
// WakeAll() and Interrupt() set that flag and notify, and the sleeper then removes its own entry.
// A woken entry therefore stays listed for a moment, so the counts skip it. The destructor accepts
// no entry at all: threads must have left SleepUntil() before the clock goes.
TestClock::~TestClock() {
  std::lock_guard<std::mutex> lock(lock_);
  if (!sleepers_.empty()) {
    FailHard("TestClock destroyed while threads still sleep on it");
  }
}

uint32_t TestClock::NowMs() const {
  std::lock_guard<std::mutex> lock(lock_);
  return nowMs_;
}

void TestClock::SleepMs(uint32_t ms) {
  uint32_t deadline;
  {
    std::lock_guard<std::mutex> lock(lock_);
    // Adds in 64 bits so that the sum cannot wrap, and stops one short of kForever, which would
    // never come due: at 4294967290 a sleep of 10 gets the deadline 4294967294.
    deadline = uint64_t(nowMs_) + ms >= kForever ? kForever - 1 : nowMs_ + ms;
  }
  SleepUntil(deadline);
}

bool TestClock::SleepUntil(uint32_t deadlineMs, const std::atomic<bool>* cancel, uint32_t* wokenAtMs) {
  std::unique_lock<std::mutex> lock(lock_);
  if (wokenAtMs) *wokenAtMs = nowMs_;
  // Tested before the deadline, so an interrupt or a set flag gives false even when the deadline
  // has already passed.
  if (interrupted_ || (cancel && cancel->load())) return false;
  if (deadlineMs <= nowMs_) return true;
  // This iterator must stay valid while other threads add and remove their entries during the
  // wait, which a list guarantees.
  auto self = sleepers_.insert(sleepers_.end(), Sleeper{deadlineMs, cancel});
  changed_.notify_all();
  AutoAdvanceLocked();
  changed_.wait(lock, [&] { return self->woken; });
  bool reached = self->reached;
  if (wokenAtMs) *wokenAtMs = self->wokenAtMs;
  sleepers_.erase(self);
  changed_.notify_all();
  AutoAdvanceLocked();
  return reached;
}

void TestClock::WakeAll() {
  std::lock_guard<std::mutex> lock(lock_);
  for (Sleeper& sleeper : sleepers_) {
    if (!sleeper.woken && sleeper.cancel && sleeper.cancel->load()) {
      sleeper.woken = true;
      sleeper.wokenAtMs = nowMs_;
    }
  }
  changed_.notify_all();
}

void TestClock::Interrupt() {
  std::lock_guard<std::mutex> lock(lock_);
  interrupted_ = true;
  for (Sleeper& sleeper : sleepers_) {
    if (sleeper.woken) continue;
    sleeper.woken = true;
    sleeper.wokenAtMs = nowMs_;
  }
  changed_.notify_all();
}

bool TestClock::Interrupted() const {
  std::lock_guard<std::mutex> lock(lock_);
  return interrupted_;
}

void TestClock::AdvanceTo(uint32_t t) {
  std::lock_guard<std::mutex> lock(lock_);
  if (t > nowMs_) nowMs_ = t;
  WakeDueLocked();
}

// With one thread that sleeps 1000 ms at a time from 0, StepTo(2500, 1) stops at 1000 and 2000,
// then moves to 2500 without waking anyone, as the next deadline is 3000.
void TestClock::StepTo(uint32_t t, std::size_t sleepers) {
  for (;;) {
    WaitForSleepers(sleepers);
    std::lock_guard<std::mutex> lock(lock_);
    std::optional<uint32_t> next = NextDeadlineLocked();
    if (!next || *next > t) {
      if (t > nowMs_) nowMs_ = t;
      return;
    }
    nowMs_ = *next;
    WakeDueLocked();
    if (*next == t) return;
  }
}

void TestClock::WaitForSleepers(std::size_t n) const {
  std::unique_lock<std::mutex> lock(lock_);
  auto asleep = [&] {
    std::size_t count = 0;
    for (const Sleeper& sleeper : sleepers_) count += sleeper.woken ? 0 : 1;
    return count;
  };
  if (!changed_.wait_for(lock, kRealTimeLimit, [&] { return asleep() == n; })) {
    FailHard("TestClock: waited for " + std::to_string(n) + " sleepers at " + std::to_string(nowMs_) +
             " ms, there are " + std::to_string(asleep()));
  }
}

std::size_t TestClock::Sleepers() const {
  std::lock_guard<std::mutex> lock(lock_);
  std::size_t count = 0;
  for (const Sleeper& sleeper : sleepers_) count += sleeper.woken ? 0 : 1;
  return count;
}

std::optional<uint32_t> TestClock::NextDeadline() const {
  std::lock_guard<std::mutex> lock(lock_);
  return NextDeadlineLocked();
}

void TestClock::SetAutoAdvance(std::size_t minSleepers) {
  std::lock_guard<std::mutex> lock(lock_);
  autoAdvance_ = minSleepers;
  AutoAdvanceLocked();
}

void TestClock::WakeDueLocked() {
  for (Sleeper& sleeper : sleepers_) {
    if (!sleeper.woken && sleeper.deadline <= nowMs_) {
      sleeper.woken = true;
      sleeper.reached = true;
      // The deadline, not the current time: after AdvanceTo(500) a sleeper due at 200 still learns
      // that it woke at 200.
      sleeper.wokenAtMs = sleeper.deadline;
    }
  }
  changed_.notify_all();
}

std::optional<uint32_t> TestClock::NextDeadlineLocked() const {
  std::optional<uint32_t> next;
  for (const Sleeper& sleeper : sleepers_) {
    if (sleeper.woken || sleeper.deadline == kForever) continue;
    if (!next || sleeper.deadline < *next) next = sleeper.deadline;
  }
  return next;
}

void TestClock::AutoAdvanceLocked() {
  if (autoAdvance_ == 0) return;
  std::size_t count = 0;
  for (const Sleeper& sleeper : sleepers_) count += sleeper.woken ? 0 : 1;
  if (count < autoAdvance_) return;
  std::optional<uint32_t> next = NextDeadlineLocked();
  if (!next) return;
  nowMs_ = *next;
  WakeDueLocked();
}

}  // namespace TestSupport
