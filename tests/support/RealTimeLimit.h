#pragma once
// How long a test waits, in real time, for something that should happen at once
// (threads under a sanitizer included) before it calls the run broken.

#include <chrono>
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

// The number of threads of this process (Linux: the entries of /proc/self/task).
// A thread that has just been joined can still be listed for a moment, so compare
// with Eventually, and take a baseline with SettledThreadCount.
int ThreadCount();
// ThreadCount once it has stayed the same for a few milliseconds.
int SettledThreadCount();

}  // namespace TestSupport
