// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a test waits, in real time, for something that should happen at once
// (threads under a sanitizer included) before it calls the run broken.

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <functional>
#include <string>

namespace TestSupport {

inline constexpr std::chrono::seconds kRealTimeLimit{20};

// Prints the message and aborts: used where a wait has timed out and threads are
// stuck, so that neither the test nor its teardown can finish.
[[noreturn]] void FailHard(const std::string& message);

// Polls the condition until it holds; FailHard with the description after
// kRealTimeLimit. For state that is observable but not signalled.
void WaitUntil(const std::function<bool()>& condition, const std::string& description);

// Polls the condition until it holds (true) or the limit has passed (false): for a
// property under test, so that a regression fails the test instead of aborting.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = kRealTimeLimit);

// A thread whose join is bounded: Join() waits for the body to return and calls
// FailHard with the description after kRealTimeLimit, so that a search that never
// ends fails the test with its cause instead of hanging it. Joins on destruction.
class BoundedThread {
 public:
  explicit BoundedThread(std::function<void()> body);
  ~BoundedThread();
  BoundedThread(const BoundedThread&) = delete;
  BoundedThread& operator=(const BoundedThread&) = delete;

  void Join(const std::string& description = "a thread to return");

 private:
  std::shared_ptr<std::atomic<bool>> done_;
  std::thread thread_;
};

// Runs the body on a thread of its own and returns when it has (bounded as above).
void RunOnThread(const std::function<void()>& body, const std::string& description);

// The number of threads of this process (Linux: the entries of /proc/self/task).
// A thread that has just been joined can still be listed for a moment, so compare
// with Eventually, and take a baseline with SettledThreadCount.
int ThreadCount();
// ThreadCount once it has stayed the same for a few milliseconds.
int SettledThreadCount();

}  // namespace TestSupport
