// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named seams where a test can fix the order of two threads.
//
// GA_SYNC_POINT("Class::Function:Where") marks a place in the code. In a build with
// RECKORA_SYNC_POINTS off it is nothing at all; with it on, it costs one atomic load
// until a test opens a GaSyncPoint::Scope. While a scope is open every point counts
// its arrivals and passes, and the test may:
//   - hold a point: the first (or n-th) thread to reach it waits there until another
//     point has been passed (once, or m times, since the scope opened);
//   - attach a callback, run on the thread that reaches the point (with its argument);
//   - wait until a point has been reached or passed.
//
//   GaSyncPoint::Scope scope;  // skip the test when !GaSyncPoint::kCompiledIn
//   GaSyncPoint::Hold("Worker::Step:Copied", "Test:Changed");
//   ... start the worker, change what it copied ...
//   GaSyncPoint::Reach("Test:Changed");  // lets the worker go on
//
// A wait that lasts longer than kWatchdog is a broken test: it prints what waited for
// what and aborts. It is the failure path, never the synchronisation.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#if RECKORA_SYNC_POINTS
#define GA_SYNC_POINT(name) GaSyncPoint::Reach(name)
#define GA_SYNC_POINT_ARG(name, arg) GaSyncPoint::Reach(name, arg)
#else
#define GA_SYNC_POINT(name) ((void)0)
#define GA_SYNC_POINT_ARG(name, arg) ((void)0)
#endif

namespace GaSyncPoint {

#if RECKORA_SYNC_POINTS
inline constexpr bool kCompiledIn = true;
#else
inline constexpr bool kCompiledIn = false;
#endif

inline constexpr std::chrono::seconds kWatchdog{60};

// Counts an arrival at the point, waits for its hold (if any), runs its callback with
// arg, counts the pass. Does nothing while no scope is open.
void Reach(const char* point, void* arg = nullptr);

// Opens the test's use of the points; closing it clears every hold, callback and
// count. One scope at a time.
class Scope {
 public:
  Scope();
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

// The arrival-th thread to reach point (counted since the scope opened) waits there
// until until has been passed untilPasses times; the other arrivals go on at once.
void Hold(const std::string& point, const std::string& until, int64_t arrival = 1, int64_t untilPasses = 1);
// Runs callback(arg) on every thread that reaches point, after its hold. It must not
// open or close a scope.
void SetCallback(const std::string& point, std::function<void(void*)> callback);
// How often the point has been reached or passed since the scope opened.
int64_t Arrivals(const std::string& point);
int64_t Passes(const std::string& point);
// Wait until the point has been reached (a thread may be held there) or passed.
void AwaitArrival(const std::string& point);
void AwaitPass(const std::string& point);

}  // namespace GaSyncPoint
