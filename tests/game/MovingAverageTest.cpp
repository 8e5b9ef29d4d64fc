// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MovingAverage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks a trailing average that gives one output per input, each the mean of that value and those
// before it within the window. A table covers short, empty and odd-sized inputs, and a long run
// compares the last average with a freshly computed one.
struct Case {
  const char* what;
  std::vector<double> values;
  std::size_t window;
  std::vector<double> averaged;
};

TEST(MovingAverage, EachValueWithTheWindowBeforeIt) {
  // With a window of 3, the values 10, 7, 0, 5, 10 give 10/1, 17/2, 17/3, 12/3 and 15/3: the
  // divisor grows until the window is full, then the oldest value drops out.
  const Case cases[] = {
      {"nothing", {}, 3, {}},
      {"fewer values than the window", {10, 0}, 3, {10, 5}},
      {"the window fills, then slides", {10, 7, 0, 5, 10}, 3, {10, 8.5, 17.0 / 3, 4, 5}},
      {"a window of one is the values", {10, 0, 7}, 1, {10, 0, 7}},
      {"a window of none counts as one", {10, 0, 7}, 0, {10, 0, 7}},
      {"a window as long as the values is the mean so far", {4, 8, 0, 4}, 4, {4, 6, 4, 4}},
      {"a wider window than the values", {4, 8}, 50, {4, 6}},
      {"fractions and negatives", {0.5, -1.5, 2.0}, 2, {0.5, -0.5, 0.25}},
  };
  for (const Case& row : cases) {
    const std::vector<double> averaged = Game::MovingAverage(row.values, row.window);
    // The sizes must match before the loop, which uses the same index for both vectors.
    ASSERT_EQ(averaged.size(), row.averaged.size()) << row.what;
    for (std::size_t i = 0; i < averaged.size(); ++i) {
      EXPECT_DOUBLE_EQ(averaged[i], row.averaged[i]) << row.what << ", value " << i;
    }
  }
}

// A long run: the sum carried along the values stays the mean of the last window.
TEST(MovingAverage, StaysTheMeanOfTheLastWindowOverALongRun) {
  std::vector<double> values;
  // The values repeat every 11 steps, so a window of 10 never holds a whole cycle and its sum
  // keeps changing. Most tenths are inexact in binary, which gives rounding errors a chance to
  // build up.
  for (int i = 0; i < 10000; ++i) values.push_back(double((i * 7919) % 11) / 10.0);
  const std::vector<double> averaged = Game::MovingAverage(values, 10);
  double last = 0;
  for (std::size_t i = values.size() - 10; i < values.size(); ++i) last += values[i];
  EXPECT_NEAR(averaged.back(), last / 10, 1e-9);
}

}  // namespace
