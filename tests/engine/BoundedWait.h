// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one bounded wait of the engine's tests: a fault that leaves a thread waiting fails
// the test that waits on it within a few seconds, naming what it waited for. A thread
// stuck inside the engine cannot be left behind safely (it uses the test's objects), so
// once the failure is reported the test program ends with a failure status.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

namespace EngineTest {

inline constexpr std::chrono::seconds kWaitBound{5};

[[noreturn]] inline void WaitedTooLong(const char* what) {
  ADD_FAILURE() << "waited more than " << kWaitBound.count() << " s for " << what;
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(1);
}

// Until done() holds; it is asked again and again, so it reads state, never waits.
template <typename Done>
void WaitUntil(const char* what, Done&& done) {
  const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) WaitedTooLong(what);
    std::this_thread::yield();
  }
}

// Runs a call that blocks (a join, a destruction, WaitForThreads) on a thread of its
// own and returns its result once it has returned.
template <typename Blocking>
auto Bounded(const char* what, Blocking&& blocking) {
  auto call = std::async(std::launch::async, std::forward<Blocking>(blocking));
  if (call.wait_for(kWaitBound) != std::future_status::ready) WaitedTooLong(what);
  return call.get();
}

// An algorithm's WaitForThreads (its result; what it throws is thrown here).
template <typename Algorithm>
bool Joined(const char* what, Algorithm& algorithm) {
  return Bounded(what, [&algorithm] { return algorithm.WaitForThreads(); });
}

// A future that another thread fulfils.
template <typename T>
T Await(const char* what, std::future<T>& future) {
  if (future.wait_for(kWaitBound) != std::future_status::ready) WaitedTooLong(what);
  return future.get();
}

}  // namespace EngineTest
