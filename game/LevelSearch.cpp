// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LevelSearch.h"

namespace Game {

// Calibrated with reckora-cli bench (seeds 11, 23 and 47, 200 draws each).
LevelSearch SearchOfLevel(StrengthLevel level) {
  switch (level) {
    case StrengthLevel::Easy:
      return {75, 0, 0, 0};
    case StrengthLevel::Medium:
      return {650, 0, 0, 0};
    case StrengthLevel::Standard:
      return {};
    case StrengthLevel::Expert:
      return {.generationBudget = 0,
              .restartAfter = 100,
              .restartKeeps = 0,
              .restartBlockEvery = 100000,
              .islands = 2,
              .migrationEvery = 500,
              .migrants = 1,
              .localSearch = true,
              .crossoverProbability = 1.0f,
              .mutationProbability = 0.8f};
  }
  return {};
}

}  // namespace Game
