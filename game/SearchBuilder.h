// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the computer player's search for a draw at a level: the populations, the
// algorithm (one population that the workers share, or islands), its stop criteria,
// restarts and local search. The algorithm and its populations are kept for the next
// search of the same shape, so that its workers and its populations' storage serve
// search after search; every search still starts from new random populations.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "chromosome/RkaChromosome.h"
#include "chromosome/RkaStopCriteria.h"
#include "engine/GaAlgorithm.h"
#include "engine/GaAnyStopCriteria.h"
#include "engine/GaClock.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaIslandAlgorithm.h"
#include "engine/GaObserver.h"
#include "engine/GaPopulation.h"
#include "game/BestPossibleCriteria.h"
#include "game/DrawnNumbers.h"
#include "game/LevelSearch.h"
#include "game/SearchConfiguration.h"

namespace Game {

// How a search ends, besides a stop request and the level's budget.
struct SearchEnd {
  // Null: the game's time limit, counted from the moment the search is set up.
  // Otherwise this criterion with its parameters (cloned by the algorithm).
  const GaStopCriteria* criteria = nullptr;
  const GaStopCriteriaParams* parameters = nullptr;
  // The best possible answer's distance to the target, when known: the search ends
  // once its best is as close.
  std::optional<int64_t> bestPossibleDistance;
};

class SearchBuilder {
 public:
  // GaInitialize() must have run. The clock (the search's time) must outlive the
  // builder. std::invalid_argument for fewer than one worker or a limit of 0 s.
  SearchBuilder(const GaClock& searchClock, int32_t workers, uint32_t timeLimitSeconds);
  ~SearchBuilder();
  SearchBuilder(const SearchBuilder&) = delete;
  SearchBuilder& operator=(const SearchBuilder&) = delete;

  // The search for the numbers at the level, ready to start, with the observer among
  // its observers. Valid until the next Prepare; not while the algorithm last
  // prepared runs.
  GaAlgorithm& Prepare(const DrawnNumbers& numbers, const LevelSearch& level, const SearchEnd& end,
                       GaObserver& observer);
 private:
  // Drops the algorithm and its populations (the algorithm first: it joins its
  // workers, which use the populations).
  void Discard();
  struct Shape {
    int32_t islands = 0;
    int32_t migrationEvery = 0;
    int32_t migrants = 0;
    bool operator==(const Shape&) const = default;
  };
  static Shape ShapeOf(const LevelSearch& level, int32_t workers);
  // The populations and the algorithm of the shape: the kept ones, refilled, or new.
  GaBaseAlgorithm& AlgorithmOf(const Shape& shape);
  void SetStopCriteria(GaBaseAlgorithm& algorithm, const LevelSearch& level, const SearchEnd& end);
  // The game's time limit from now.
  RKA::RkaStopCriteriaParams TimeLimitFromNow() const;

  const GaClock& searchClock;
  int32_t workers;
  uint32_t timeLimitSeconds;
  SearchConfiguration configuration;
  RKA::RkaStopCriteria timeLimit;
  GaGenerationCriteria generationBudget;
  BestPossibleCriteria bestPossible;
  GaAnyStopCriteria anyOf;

  // Destroyed in reverse order: the algorithm, then the populations, then the prototype.
  RKA::RkaChromosome prototype;
  std::vector<std::unique_ptr<GaPopulation>> populations;
  Shape shape;
  std::unique_ptr<GaIncrementalAlgorithm> shared;  // a shared population's
  std::unique_ptr<GaIslandAlgorithm> islands;      // or the islands'
};

}  // namespace Game
