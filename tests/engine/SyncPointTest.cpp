// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seams that the threaded tests fix their orders with: a hold keeps exactly the
// chosen arrival until the other point has been passed often enough, and nothing
// stays held once the test's scope closes.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/GaSyncPoint.h"

namespace {

class SyncPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  }
};

TEST_F(SyncPointTest, AHeldThreadGoesOnOnlyOnceTheOtherPointIsPassed) {
  GaSyncPoint::Scope scope;
  GaSyncPoint::Hold("Worker:Copied", "Test:Changed");
  std::atomic<bool> through{false};
  std::thread worker([&] {
    GaSyncPoint::Reach("Worker:Copied");
    through.store(true);
  });
  GaSyncPoint::AwaitArrival("Worker:Copied");
  EXPECT_FALSE(through.load());
  EXPECT_EQ(GaSyncPoint::Passes("Worker:Copied"), 0);
  GaSyncPoint::Reach("Test:Changed");
  worker.join();
  EXPECT_TRUE(through.load());
  EXPECT_EQ(GaSyncPoint::Arrivals("Worker:Copied"), 1);
  EXPECT_EQ(GaSyncPoint::Passes("Worker:Copied"), 1);
}

TEST_F(SyncPointTest, OnlyTheChosenArrivalWaitsForTheChosenNumberOfPasses) {
  GaSyncPoint::Scope scope;
  GaSyncPoint::Hold("Step", "Other", 2, 2);
  GaSyncPoint::Reach("Step");  // the first arrival goes on at once
  std::thread second([] { GaSyncPoint::Reach("Step"); });
  while (GaSyncPoint::Arrivals("Step") < 2) std::this_thread::yield();
  GaSyncPoint::Reach("Other");
  EXPECT_EQ(GaSyncPoint::Passes("Step"), 1);  // one pass of two is not enough
  GaSyncPoint::Reach("Other");
  second.join();
  GaSyncPoint::Reach("Step");  // the third goes on at once
  EXPECT_EQ(GaSyncPoint::Passes("Step"), 3);
}

TEST_F(SyncPointTest, ACallbackRunsOnTheReachingThreadWithItsArgument) {
  GaSyncPoint::Scope scope;
  int value = 0;
  std::thread::id ranOn;
  GaSyncPoint::SetCallback("Point", [&](void* arg) {
    value = *static_cast<int*>(arg);
    ranOn = std::this_thread::get_id();
  });
  int argument = 42;
  std::thread worker([&] { GaSyncPoint::Reach("Point", &argument); });
  const std::thread::id workerId = worker.get_id();
  worker.join();
  EXPECT_EQ(value, 42);
  EXPECT_EQ(ranOn, workerId);
}

TEST_F(SyncPointTest, ClosingTheScopeReleasesAHeldThreadAndForgetsEverything) {
  std::thread worker;
  {
    GaSyncPoint::Scope scope;
    GaSyncPoint::Hold("Point", "Never");
    worker = std::thread([] { GaSyncPoint::Reach("Point"); });
    GaSyncPoint::AwaitArrival("Point");
  }
  worker.join();
  GaSyncPoint::Reach("Point");  // no scope: nothing is counted
  GaSyncPoint::Scope next;
  EXPECT_EQ(GaSyncPoint::Arrivals("Point"), 0);
  GaSyncPoint::Reach("Point");  // and the old hold is gone
  EXPECT_EQ(GaSyncPoint::Passes("Point"), 1);
}

}  // namespace
