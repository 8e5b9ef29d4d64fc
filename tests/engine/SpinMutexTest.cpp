// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The step lock: mutual exclusion with and without sleepers, waking a sleeper, and
// try_lock.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <unistd.h>
#endif

#include "BoundedWait.h"
#include "engine/GaSpinMutex.h"
#include "engine/GaSyncPoint.h"

namespace {

constexpr std::chrono::seconds kBound = EngineTest::kWaitBound;

#if defined(__linux__)
// The kernel's scheduling state of one thread of this process ('R' running, 'S'
// asleep in a wait, ...), or '?' when it cannot be read.
char KernelState(pid_t tid) {
  std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return '?';
  // "tid (name) S ...": the name may hold spaces and parentheses, so look past the last ')'.
  const std::string::size_type close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return '?';
  return line[close + 2];
}
#endif

// Several threads add to a plain counter under the lock: no increment is lost, and
// (under ThreadSanitizer) every access is ordered by the lock. Holding the lock for a
// while now and then sends the others to sleep, so that waking is exercised too.
TEST(GaSpinMutex, ExcludesAndWakesSleepers) {
  GaSpinMutex mutex;
  int64_t counter = 0;
  constexpr int kThreads = 4;
  constexpr int kRounds = 20000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRounds; ++i) {
        std::lock_guard<GaSpinMutex> guard(mutex);
        ++counter;
        if (i % 1000 == t) std::this_thread::yield();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(counter, int64_t{kThreads} * kRounds);
}

// What the waiter shares with the test. Owned by both: should the waiter never wake,
// the test leaves it behind, and it must not outlive what it waits on.
struct Sleeper {
  GaSpinMutex mutex;
  std::atomic<int64_t> tid{0};
  std::promise<void> acquired;
};

// A thread asleep in lock() gets the lock once the owner unlocks: unlock has to wake it,
// leaving the lock free is not enough. The waiter is known to sleep by state: it has
// passed the point where it marked the lock as having sleepers, and (on Linux) the
// kernel reports it asleep, so it is in its wait when the owner unlocks.
TEST(GaSpinMutex, UnlockWakesAWaiterAsleepInLock) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  auto sleeper = std::make_shared<Sleeper>();
  std::future<void> acquired = sleeper->acquired.get_future();
  sleeper->mutex.lock();
  std::thread waiter([sleeper] {
#if defined(__linux__)
    sleeper->tid.store(gettid());
#endif
    sleeper->mutex.lock();
    sleeper->acquired.set_value();
    sleeper->mutex.unlock();
  });
  EngineTest::WaitUntil("the waiter to mark the lock as slept on",
                        [] { return GaSyncPoint::Passes("GaSpinMutex::LockSlowly:Sleeping") > 0; });
  char state = 'S';
#if defined(__linux__)
  const auto tid = static_cast<pid_t>(sleeper->tid.load());
  const auto deadline = std::chrono::steady_clock::now() + kBound;
  while ((state = KernelState(tid)) != 'S' && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
#endif
  sleeper->mutex.unlock();
  if (acquired.wait_for(kBound) != std::future_status::ready) {
    // It sleeps for good: nothing can wake it from here, so leave it behind.
    waiter.detach();
    FAIL() << "the waiter asleep in lock() did not get the lock within " << kBound.count()
           << " s of the unlock: the unlock did not wake it";
  }
  waiter.join();
  EXPECT_EQ(state, 'S') << "the waiter was never seen asleep in lock(), so the unlock did not have to wake it";
  EXPECT_TRUE(sleeper->mutex.try_lock()) << "the woken waiter left the lock held";
  sleeper->mutex.unlock();
}

TEST(GaSpinMutex, TryLockFailsWhileHeld) {
  GaSpinMutex mutex;
  ASSERT_TRUE(mutex.try_lock());
  bool other = true;
  std::thread([&] { other = mutex.try_lock(); }).join();
  EXPECT_FALSE(other);
  mutex.unlock();
  std::thread([&] {
    other = mutex.try_lock();
    if (other) mutex.unlock();
  }).join();
  EXPECT_TRUE(other);
}

}  // namespace
