// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run's requests on their own: a worker waiting in the pause goes on at a resume, a
// stop or the run's end, also when the request comes just as it is about to wait.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

#include "BoundedWait.h"
#include "engine/GaRunRequests.h"
#include "engine/GaSyncPoint.h"

namespace EngineTest {
namespace {

constexpr const char* kMustWait = "GaRunRequests::Pause:MustWait";

struct Request {
  const char* name;
  std::function<void(GaRunRequests&)> send;
};

class RunRequestsTest : public ::testing::TestWithParam<Request> {};

INSTANTIATE_TEST_SUITE_P(Requests, RunRequestsTest,
                         ::testing::Values(Request{"Resume", [](GaRunRequests& r) { r.Resume(); }},
                                           Request{"Stop", [](GaRunRequests& r) { r.RequestStop(); }},
                                           Request{"Release", [](GaRunRequests& r) { r.Release(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The worker has found that it must wait, and holds the lock, when the request is sent
// from another thread. A request that changes its flag and wakes waiters without the
// lock would be done before the worker waits, and the worker would never wake: the
// request must wait for the lock. The worker lets the request run for a moment (it
// cannot tell a request blocked on the lock from a slow one), then waits.
TEST_P(RunRequestsTest, ARequestJustBeforeTheWaitIsNotLost) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  GaRunRequests requests;
  requests.Pause();
  std::future<void> sent;
  bool first = true;
  GaSyncPoint::SetCallback(kMustWait, [&](void*) {
    if (!first) return;
    first = false;
    sent = std::async(std::launch::async, [&] { GetParam().send(requests); });
    (void)sent.wait_for(std::chrono::milliseconds(50));
  });
  EXPECT_TRUE(Bounded("the waiting worker to wake on the request", [&] { return requests.WaitWhilePaused(); }));
  Await("the request to return", sent);
}

TEST(RunRequestsStateTest, RequestsStayUntilUndone) {
  GaRunRequests requests;
  EXPECT_FALSE(requests.WaitWhilePaused()) << "not paused: no wait";
  requests.RequestStop();
  requests.Pause();
  EXPECT_TRUE(requests.StopRequested());
  EXPECT_TRUE(requests.PauseRequested());
  EXPECT_TRUE(requests.WaitWhilePaused()) << "paused but stopped: waits for nothing";
  requests.ClearStop();
  requests.Release();
  EXPECT_TRUE(requests.Released());
  requests.Rearm();
  EXPECT_FALSE(requests.Released());
  EXPECT_TRUE(requests.PauseRequested());
  requests.Resume();
  EXPECT_FALSE(requests.PauseRequested());
}

}  // namespace
}  // namespace EngineTest
