#pragma once
// Points of one game, scored as players of this kind of numbers game are used to:
// 10 for reaching the target, 7 for 1 to 5 away, 5 for 6 to 10 away, none further.
// Only the nearer of the two valid answers scores; both score when equally near.
// The player's answer is valid when the expression evaluated and the reported value
// matches it; the computer's always is. Points come beside the winner, whose rule
// (with its tie rule) they leave alone.

#include <cstdint>

#include "game/GameResult.h"

namespace Game {

struct GamePoints {
  int32_t player = 0;
  int32_t cpu = 0;

  bool operator==(const GamePoints&) const = default;
};

// Points for an answer this far from the target.
int32_t PointsForDistance(int32_t distance);

// The player's answer counts: it evaluated and the report matches it.
bool PlayerAnswerCounts(const GameResult& result);

GamePoints ScoreGame(const GameResult& result);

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
