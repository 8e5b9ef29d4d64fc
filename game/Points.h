// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points of one game, scored as players of this kind of numbers game are used to:
// 10 for reaching the target, 7 for 1 to 5 away, 5 for 6 to 10 away, none further.
// Only the nearer of the two valid answers scores (the verdict decides which).

#include <cstdint>

namespace Game {

struct GamePoints {
  int32_t player = 0;
  int32_t cpu = 0;

  bool operator==(const GamePoints&) const = default;
};

// The most a game gives one side: the target reached.
inline constexpr int32_t kMostPoints = 10;

// Points for an answer this far from the target.
int32_t PointsForDistance(int32_t distance);
// Whether one side can score this in a game: none, or a value of the table.
bool IsGamePoints(int32_t points);

// The player's and the computer's points over the games since the program started.
struct MatchScore {
  int64_t player = 0;
  int64_t cpu = 0;

  void Add(const GamePoints& points) {
    player += points.player;
    cpu += points.cpu;
  }
};

}  // namespace Game
