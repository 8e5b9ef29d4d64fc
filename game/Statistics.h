// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's statistics per strength level, kept across runs in a settings store:
// games played, won, drawn and lost, exact answers, points, the best winning streak
// and the average distance of the player's answers; and both sides' points in each of
// the last kHistoryGames games, for a plot.
//
// A game is drawn when both answers count and are equally near, whoever "Winner is"
// names; a draw neither extends nor ends the winning streak. Otherwise "Winner is"
// decides between won and lost. Only an answer that counts and is not empty has a
// distance (an empty expression evaluates to 0, which is no answer). Figures written
// before empty answers were left out keep their sum and count as they are, so their
// average reads as it did; new games add by this rule.
//
// Values that cannot be read, or read as negative, start from 0. The points per game
// are kept as one text per level, oldest first: "10:0 7:7 0:5" (the player's, then the
// computer's). An entry that is not such a pair of points a game can give is left out,
// and of more than kHistoryGames only the newest are kept; no text, no games. A game
// that could not be saved stays in the figures in memory and is saved with the next
// write.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Points.h"
#include "game/SettingsStore.h"
#include "game/StrengthLevel.h"
#include "game/Verdict.h"

namespace Game {

// How many games the points history of a level keeps.
inline constexpr std::size_t kHistoryGames = 50;

struct LevelStatistics {
  int64_t played = 0;
  int64_t won = 0;
  int64_t drawn = 0;          // both answers count and are equally near
  int64_t lost = 0;
  int64_t exact = 0;          // valid answers that reached the target
  int64_t points = 0;         // the player's
  int64_t bestStreak = 0;     // most games won in a row
  int64_t currentStreak = 0;  // games won in a row up to the last one
  int64_t distanceSum = 0;    // of the answers with a distance, from the target
  int64_t answered = 0;       // games with a valid, non-empty answer
  // The points of the last kHistoryGames games at most, oldest first.
  std::vector<GamePoints> history;

  // The mean distance of those answers; nothing before the first.
  std::optional<double> AverageDistance() const;

  bool operator==(const LevelStatistics&) const = default;
};

class Statistics {
 public:
  // Reads every level's figures from the store, which must outlive this object.
  explicit Statistics(SettingsStorePort& store);
  Statistics(const Statistics&) = delete;
  Statistics& operator=(const Statistics&) = delete;

  const LevelStatistics& Of(StrengthLevel level) const;
  // Adds one game played at the level; false when it could not be saved.
  bool Record(StrengthLevel level, const Verdict& verdict);
  // Every level back to 0; false when that could not be saved.
  bool Reset();

 private:
  bool Save();

  SettingsStorePort& store_;
  std::array<LevelStatistics, kStrengthLevels.size()> levels_{};
};

}  // namespace Game
