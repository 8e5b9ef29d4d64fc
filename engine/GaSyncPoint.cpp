// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaSyncPoint.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace GaSyncPoint {

namespace {

// Frees one held arrival once until has at least untilPasses passes. The passes are counted from
// the opening of the scope, so those made before the thread was held count too.
struct HoldRule {
  std::string until;
  int64_t untilPasses = 1;
};

// arrivals goes up before the hold and passes after the callback, so a thread that is held or
// still in its callback shows as an arrival without its pass.
struct Point {
  int64_t arrivals = 0;
  int64_t passes = 0;
  std::map<int64_t, HoldRule> holds;  // by the arrival they hold
  // Shared, so that Reach can keep the function alive and run it without the lock even if
  // SetCallback replaces it meanwhile.
  std::shared_ptr<std::function<void(void*)>> callback;
};

struct Registry {
  std::mutex lock;
  std::condition_variable changed;
  std::map<std::string, Point, std::less<>> points;
  bool open = false;
};

// Repeats Registry::open outside the lock, so that Reach costs one atomic load while no scope is
// open. Reach checks open again under the lock, which decides.
std::atomic<bool> scopeOpen{false};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "FATAL (sync point): %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

// With the registry's lock held.
template <typename Condition>
void WaitLocked(std::unique_lock<std::mutex>& lock, const Condition& condition, const std::string& what) {
  if (!TheRegistry().changed.wait_for(lock, kWatchdog, condition)) Fail("waited too long " + what);
}

}  // namespace

void Reach(const char* point, void* arg) {
  if (!scopeOpen.load(std::memory_order_acquire)) return;
  Registry& registry = TheRegistry();
  std::shared_ptr<std::function<void(void*)>> callback;
  {
    std::unique_lock<std::mutex> lock(registry.lock);
    if (!registry.open) return;
    Point& here = registry.points[point];
    const int64_t arrival = ++here.arrivals;
    // Announced before the hold, so that AwaitArrival wakes while this thread is still held here.
    registry.changed.notify_all();
    auto hold = here.holds.find(arrival);
    if (hold != here.holds.end()) {
      // Taken out of the map before the wait: the scope may close meanwhile and clear the points,
      // and the condition below still reads the rule.
      const HoldRule rule = std::move(hold->second);
      here.holds.erase(hold);
      WaitLocked(lock, [&] { return !registry.open || registry.points[rule.until].passes >= rule.untilPasses; },
                 std::string("at ") + point + " for " + rule.until + " to be passed");
      if (!registry.open) return;
    }
    // Looked up afresh, because the wait lets go of the lock and a cleared registry would leave
    // here dangling.
    callback = registry.points[point].callback;
  }
  // Run without the lock, so that the callback may itself use Reach, Hold or the counters.
  if (callback) (*callback)(arg);
  std::lock_guard<std::mutex> lock(registry.lock);
  if (!registry.open) return;
  ++registry.points[point].passes;
  registry.changed.notify_all();
}

Scope::Scope() {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.lock);
  if (registry.open) Fail("a sync-point scope is already open");
  registry.points.clear();
  registry.open = true;
  scopeOpen.store(true, std::memory_order_release);
}

Scope::~Scope() {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.lock);
  scopeOpen.store(false, std::memory_order_release);
  registry.open = false;
  registry.points.clear();
  // A thread still held would wait for a pass that can no longer come.
  registry.changed.notify_all();
}

// Hold("A", "B", 2, 3) lets the first arrival at A go on and keeps the second until B has 3
// passes. A later rule for the same arrival replaces the earlier one; a rule for an arrival
// already counted has no effect.
void Hold(const std::string& point, const std::string& until, int64_t arrival, int64_t untilPasses) {
  std::lock_guard<std::mutex> lock(TheRegistry().lock);
  TheRegistry().points[point].holds[arrival] = HoldRule{until, untilPasses};
}

void SetCallback(const std::string& point, std::function<void(void*)> callback) {
  std::lock_guard<std::mutex> lock(TheRegistry().lock);
  TheRegistry().points[point].callback = std::make_shared<std::function<void(void*)>>(std::move(callback));
}

int64_t Arrivals(const std::string& point) {
  std::lock_guard<std::mutex> lock(TheRegistry().lock);
  auto found = TheRegistry().points.find(point);
  return found == TheRegistry().points.end() ? 0 : found->second.arrivals;
}

int64_t Passes(const std::string& point) {
  std::lock_guard<std::mutex> lock(TheRegistry().lock);
  auto found = TheRegistry().points.find(point);
  return found == TheRegistry().points.end() ? 0 : found->second.passes;
}

void AwaitArrival(const std::string& point) {
  std::unique_lock<std::mutex> lock(TheRegistry().lock);
  WaitLocked(lock, [&] { return TheRegistry().points[point].arrivals > 0; }, "for " + point + " to be reached");
}

void AwaitPass(const std::string& point) {
  std::unique_lock<std::mutex> lock(TheRegistry().lock);
  WaitLocked(lock, [&] { return TheRegistry().points[point].passes > 0; }, "for " + point + " to be passed");
}

}  // namespace GaSyncPoint
