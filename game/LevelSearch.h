// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each strength level changes in the computer player's search, all in one
// place. Standard changes nothing; Easy and Medium end after a budget of generations,
// so that the answer is often near but not exact; Expert searches on islands: each a
// population of its own on a worker thread of its own, restarted when it has stood
// still, the islands exchanging their best members, every offspring made by crossover
// and most of them trying a mutation.

#include <cstdint>

#include "game/StrengthLevel.h"

namespace Game {

struct LevelSearch {
  int32_t generationBudget = 0;   // the search ends after this many generations; 0: no budget
  int32_t restartAfter = 0;       // generations without a better best before a restart; 0: never
  int32_t restartKeeps = 0;       // best members a restart keeps
  // A restart shows as a block of the list at most once in this many generations, so
  // that a search that restarts every few milliseconds does not flood the list; a
  // better best always shows.
  int32_t restartBlockEvery = 0;
  // 0: one population that all the player's workers share. Otherwise this many
  // islands, each a population on a worker thread of its own (at most one island per
  // worker the player has).
  int32_t islands = 0;
  // Every so many generations of its own (0: never) an island sends copies of its best
  // members, this many, to the next island.
  int32_t migrationEvery = 0;
  int32_t migrants = 0;
  // On islands: a local search around each new best of an island.
  bool localSearch = false;
  // The chance that an offspring is made by crossover (otherwise it is a copy of its
  // first parent), and the chance that it then tries a mutation, which it keeps only
  // when the mutation makes it fitter.
  float crossoverProbability = 0.8f;
  float mutationProbability = 0.3f;
};

LevelSearch SearchOfLevel(StrengthLevel level);

}  // namespace Game
