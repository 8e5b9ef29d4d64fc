// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Points.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(Points, ByDistanceFromTheTarget) {
  const std::pair<int32_t, int32_t> rows[] = {
      {0, 10}, {1, 7}, {5, 7}, {6, 5}, {10, 5}, {11, 0}, {500, 0}, {std::numeric_limits<int32_t>::max(), 0},
  };
  for (const auto& [distance, points] : rows) {
    EXPECT_EQ(Game::PointsForDistance(distance), points) << distance;
  }
}

}  // namespace
