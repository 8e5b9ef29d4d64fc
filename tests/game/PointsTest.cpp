#include "game/Points.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "PlayedGame.h"

namespace {

using Game::GamePoints;
using TestSupport::PlayedGame;

TEST(Points, ByDistanceFromTheTarget) {
  const std::pair<int32_t, int32_t> rows[] = {
      {0, 10}, {1, 7}, {5, 7}, {6, 5}, {10, 5}, {11, 0}, {500, 0}, {std::numeric_limits<int32_t>::max(), 0},
  };
  for (const auto& [distance, points] : rows) {
    EXPECT_EQ(Game::PointsForDistance(distance), points) << distance;
  }
}

struct Row {
  const char* name;
  PlayedGame game;  // playerDrew, valid, value, reported, cpuText, cpuValue, target
  GamePoints points;
};

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

const Row kRows[] = {
    {"both exact: both score", {false, true, 500, 500, "x", 500, 500}, {10, 10}},
    {"equally near on either side: both score", {false, true, 497, 497, "x", 503, 500}, {7, 7}},
    {"the player nearer: only the player", {false, true, 499, 499, "x", 504, 500}, {7, 0}},
    {"the computer nearer: only the computer", {true, true, 492, 492, "x", 500, 500}, {0, 10}},
    {"the player exact, the computer 6 away", {false, true, 500, 500, "x", 494, 500}, {10, 0}},
    {"nearer but beyond 10: nobody scores", {false, true, 489, 489, "x", 520, 500}, {0, 0}},
    {"the player 10 away, the computer beyond", {false, true, 510, 510, "x", 511, 500}, {5, 0}},
    {"an invalid expression scores nothing, the computer by its own distance",
     {false, false, 0, 0, "x", 504, 500}, {0, 7}},
    {"a mismatched report scores nothing even when exact", {true, true, 500, 499, "x", 509, 500}, {0, 5}},
    {"a mismatched report lets a far computer score nothing", {true, true, 500, 501, "x", 600, 500}, {0, 0}},
    {"the computer without an answer yet (0)", {false, true, 495, 495, "", 0, 500}, {7, 0}},
    {"extreme values do not overflow", {false, true, kMax, kMax, "x", -kMax, 999}, {0, 0}},
};

TEST(Points, OnlyTheNearerValidAnswerScores) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const GamePoints points = Game::ScoreGame(row.game.Result());
    EXPECT_EQ(points.player, row.points.player);
    EXPECT_EQ(points.cpu, row.points.cpu);
  }
}

}  // namespace
