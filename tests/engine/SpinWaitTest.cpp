// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Polling before sleeping: it ends as soon as the condition holds, and gives up once its
// time is over when the condition never comes.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/GaSpinWait.h"

namespace {

using std::chrono::microseconds;

TEST(GaSpinFor, EndsOnceTheConditionHolds) {
  // Already true: asked once, no polling.
  int asked = 0;
  EXPECT_TRUE(GaSpinFor([&] { return ++asked > 0; }, microseconds(0)));
  EXPECT_EQ(asked, 1);

  // Made true by another thread within a budget far longer than it takes.
  std::atomic<bool> flag{false};
  std::thread setter([&] { flag.store(true, std::memory_order_release); });
  EXPECT_TRUE(GaSpinFor([&] { return flag.load(std::memory_order_acquire); }, microseconds(2'000'000)));
  setter.join();
}

TEST(GaSpinFor, GivesUpAfterItsBudget) {
  int asked = 0;
  EXPECT_FALSE(GaSpinFor(
      [&] {
        ++asked;
        return false;
      },
      microseconds(50)));
  // Polled more than once, and asked again at the end.
  EXPECT_GT(asked, 64);
}

}  // namespace
