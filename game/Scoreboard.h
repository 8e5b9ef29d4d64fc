// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match: everything that carries over from one game to the next. The match score
// since the program started, the statistics that survive a restart, and the
// computer's strength, chosen for the games to come and kept in the settings.
//
// Window thread only. The game driver begins each game here and plays it at the level
// that BeginGame() returns, so a level chosen during a game takes effect from the
// next one and the game's figures go to the level it was played at.

#include "game/Points.h"
#include "game/SettingsStore.h"
#include "game/Statistics.h"
#include "game/StrengthLevel.h"
#include "game/Verdict.h"

namespace Game {

// The settings key of the chosen strength; its value is the level's name.
inline constexpr const char* kStrengthKey = "settings/strength";

struct RecordedGame {
  GamePoints points;
  bool saved = false;  // the statistics could be written
};

class Scoreboard {
 public:
  // Reads the chosen level (Standard when missing or unknown) and the statistics.
  explicit Scoreboard(SettingsStorePort& store);

  StrengthLevel ChosenLevel() const { return chosen_; }
  // Keeps the level for the next games; false when the settings could not be written
  // (the choice holds for this run all the same).
  bool ChooseLevel(StrengthLevel level);
  // A game starts: it is played at the level chosen now, which is returned.
  StrengthLevel BeginGame();
  // The level of the game begun last.
  StrengthLevel PlayedLevel() const { return played_; }

  // A game whose results are shown: its points go to the match, its figures to the
  // statistics of the level it was played at.
  RecordedGame RecordGame(const Verdict& verdict);

  const MatchScore& Match() const { return match_; }
  Statistics& Stats() { return statistics_; }
  const Statistics& Stats() const { return statistics_; }

 private:
  SettingsStorePort& store_;
  StrengthLevel chosen_;
  StrengthLevel played_;
  MatchScore match_;
  Statistics statistics_;
};

}  // namespace Game
