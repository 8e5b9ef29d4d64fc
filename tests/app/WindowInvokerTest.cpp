// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowInvoker.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "engine/GaSyncPoint.h"

namespace App {
namespace {

// Where a worker's call has been queued and the worker is about to wait for it.
constexpr const char* kQueued = "WindowInvoker::Run:Queued";

class WindowInvokerTest : public testing::Test {
 protected:
  GaSyncPoint::Scope syncPoints_;
  QObject context_;
  WindowInvoker invoker_{context_};
};

TEST_F(WindowInvokerTest, RunsDirectlyOnTheWindowThread) {
  int calls = 0;
  EXPECT_TRUE(invoker_.Run([&] { ++calls; }));
  EXPECT_EQ(calls, 1);
}

TEST_F(WindowInvokerTest, WorkerCallRunsOnTheWindowThreadAndWaitsForIt) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  const std::thread::id window = std::this_thread::get_id();
  std::thread::id ranOn;
  int value = 0;
  std::atomic<bool> returned{false};
  bool ran = false;
  std::thread worker([&] {
    ran = invoker_.Run([&] {
      ranOn = std::this_thread::get_id();
      value = 42;
    });
    // The caller sees the effect as soon as the call returns.
    EXPECT_EQ(value, 42);
    returned = true;
  });
  // Nothing runs before the window thread serves its queue.
  GaSyncPoint::AwaitPass(kQueued);
  EXPECT_FALSE(returned);
  ASSERT_TRUE(ProcessEventsUntil([&] { return returned.load(); })) << "the worker's call to return";
  worker.join();
  EXPECT_TRUE(ran);
  EXPECT_EQ(ranOn, window);
}

TEST_F(WindowInvokerTest, StopReleasesAWaitingWorkerAndDropsItsWork) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  std::atomic<bool> returned{false};
  bool ran = true;
  int calls = 0;
  std::thread worker([&] {
    ran = invoker_.Run([&] { ++calls; });
    returned = true;
  });
  // The worker is blocked: the window thread has not served the call.
  GaSyncPoint::AwaitPass(kQueued);
  ASSERT_FALSE(returned);
  invoker_.Stop();
  worker.join();  // returns without the window thread serving anything
  EXPECT_FALSE(ran);
  // The queued functor is still in the queue; serving it now must not run the work.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(&context_);
  EXPECT_EQ(calls, 0);
}

TEST_F(WindowInvokerTest, AfterStopEveryCallReturnsAtOnce) {
  invoker_.Stop();
  int calls = 0;
  EXPECT_FALSE(invoker_.Run([&] { ++calls; }));
  auto fromWorker = std::async(std::launch::async, [&] { return invoker_.Run([&] { ++calls; }); });
  ASSERT_EQ(fromWorker.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_FALSE(fromWorker.get());
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);
}

TEST_F(WindowInvokerTest, WorkThatHasStartedFinishesBeforeItsCallerIsReleased) {
  // Work that itself stops delivery (the window closing from inside a delivered
  // call) still runs to its end before its caller goes on.
  std::atomic<bool> returned{false};
  bool finishedWork = false;
  bool ran = false;
  std::thread worker([&] {
    ran = invoker_.Run([&] {
      invoker_.Stop();
      EXPECT_FALSE(returned);
      finishedWork = true;
    });
    returned = true;
  });
  ASSERT_TRUE(ProcessEventsUntil([&] { return returned.load(); })) << "the worker's call to return";
  worker.join();
  EXPECT_TRUE(finishedWork);
  EXPECT_TRUE(ran);
}

TEST(WindowInvoker, ReleasesTheCallerWhenTheQueuedCallIsDiscarded) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope syncPoints;
  auto context = std::make_unique<QObject>();
  WindowInvoker invoker(*context);
  std::atomic<bool> returned{false};
  bool ran = true;
  std::thread worker([&] {
    ran = invoker.Run([] {});
    returned = true;
  });
  GaSyncPoint::AwaitPass(kQueued);
  ASSERT_FALSE(returned);
  context.reset();  // its posted events are thrown away unrun
  worker.join();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace App
