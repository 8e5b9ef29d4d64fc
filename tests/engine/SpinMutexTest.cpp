// The step lock: mutual exclusion with and without sleepers, and try_lock.

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/GaSpinMutex.h"

namespace {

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
