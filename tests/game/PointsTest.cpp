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

// Exactly what PointsForDistance can give, so a value read back is one a game gave.
TEST(Points, WhatAGameCanGiveOneSide) {
  for (const int32_t points : {0, 5, 7, 10}) EXPECT_TRUE(Game::IsGamePoints(points)) << points;
  for (const int32_t points : {-10, -1, 1, 4, 6, 8, 9, 11, 20, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max()}) {
    EXPECT_FALSE(Game::IsGamePoints(points)) << points;
  }
  EXPECT_EQ(Game::PointsForDistance(0), Game::kMostPoints);
  EXPECT_EQ(Game::PointsForDistance(-1), 0);
}

}  // namespace
