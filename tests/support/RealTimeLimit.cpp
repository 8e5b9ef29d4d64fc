// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RealTimeLimit.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace TestSupport {

// Puts a real-time bound on waits by polling a condition about every 200 microseconds, then either
// aborts the process or returns false. BoundedThread uses the aborting wait on a flag its body
// sets on return, so that the join after it cannot hang on a stuck body. The thread counts help a
// test see whether threads were left behind.
void FailHard(const std::string& message) {
  std::fprintf(stderr, "FATAL (test harness): %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

void WaitUntil(const std::function<bool()>& condition, const std::string& description) {
  const auto giveUp = std::chrono::steady_clock::now() + kRealTimeLimit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) FailHard("timed out waiting until " + description);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// The new thread holds its own share of the flag. The flag is declared before the thread, so it
// exists when the lambda copies it.
BoundedThread::BoundedThread(std::function<void()> body)
    : done_(std::make_shared<std::atomic<bool>>(false)),
      thread_([done = done_, body = std::move(body)] {
        body();
        done->store(true);
      }) {}

BoundedThread::~BoundedThread() {
  // After an explicit Join the thread is no longer joinable, and nothing is left to wait for.
  if (thread_.joinable()) Join();
}

void BoundedThread::Join(const std::string& description) {
  WaitUntil([this] { return done_->load(); }, description);
  thread_.join();
}

void RunOnThread(const std::function<void()>& body, const std::string& description) {
  BoundedThread thread(body);
  thread.Join(description);
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

int ThreadCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

int SettledThreadCount() {
  int count = ThreadCount();
  for (int same = 0; same < 5;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int now = ThreadCount();
    // Five equal readings in a row are needed: 4, 4, 3 starts the run again from zero with 3 as
    // the value to match.
    same = now == count ? same + 1 : 0;
    count = now;
  }
  return count;
}

}  // namespace TestSupport
