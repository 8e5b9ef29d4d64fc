// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SearchBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GaStagnation.h"

namespace Game {

SearchBuilder::SearchBuilder(const GaClock& searchClock, int32_t workers, uint32_t timeLimitSeconds)
    : searchClock(searchClock),
      workers(workers),
      timeLimitSeconds(timeLimitSeconds),
      timeLimit(searchClock),
      prototype(&configuration.ChromosomeConfig()) {
  if (timeLimitSeconds == 0) throw std::invalid_argument("a search needs a time limit of at least 1 s");
  if (workers < 1) throw std::invalid_argument("a search needs at least one worker");
}

SearchBuilder::~SearchBuilder() { Discard(); }

SearchBuilder::Shape SearchBuilder::ShapeOf(const LevelSearch& level, int32_t workers) {
  if (level.islands <= 0) return {};
  return {std::min(level.islands, workers), level.migrationEvery, level.migrants};
}

RKA::RkaStopCriteriaParams SearchBuilder::TimeLimitFromNow() const {
  // The criterion does not accept a start of 0, and the game's clock starts at 1 ms so
  // that it never reads 0 here. A clock that does (another one, or the game's after
  // 2^32 ms) starts the search as the reading 2^32 - 1 (times are taken modulo 2^32):
  // the limit then comes 1 ms early, never at once.
  uint32_t start = searchClock.NowMs();
  if (start == 0) start = UINT32_MAX;
  return RKA::RkaStopCriteriaParams(start, timeLimitSeconds);
}

void SearchBuilder::Discard() {
  shared.reset();
  islands.reset();
  populations.clear();
}

GaBaseAlgorithm& SearchBuilder::AlgorithmOf(const Shape& wanted) {
  const bool kept = (shared || islands) && wanted == shape;
  if (!kept) {
    Discard();
    shape = wanted;
    const int32_t count = std::max(wanted.islands, 1);
    for (int32_t i = 0; i < count; ++i)
      populations.push_back(std::make_unique<GaPopulation>(&prototype, configuration.PopulationConfig()));
    if (wanted.islands == 0) {
      shared = std::make_unique<GaIncrementalAlgorithm>(populations.front().get(),
                                                        GaMultithreadingAlgorithmParams(workers, true));
      return *shared;
    }
    std::vector<GaPopulation*> members;
    for (const auto& population : populations) members.push_back(population.get());
    islands = std::make_unique<GaIslandAlgorithm>(members, GaMigrationParams(wanted.migrationEvery, wanted.migrants),
                                                  true);
    // Every search starts from new random populations: each island makes its own on
    // its own thread, at the same time as the others.
    islands->SetRenewEachRun(true);
    return *islands;
  }
  if (shared) {
    // Every search starts from a new random population.
    populations.front()->Initialize();
    return *shared;
  }
  return *islands;
}

GaAlgorithm& SearchBuilder::Prepare(const DrawnNumbers& numbers, const LevelSearch& level, const SearchEnd& end,
                                    GaObserver& observer) {
  configuration.SetDraw(numbers);
  // Every level sets its own, so that no level keeps the rates of the last search's.
  configuration.SetOperatorRates(level.crossoverProbability, level.mutationProbability);
  GaBaseAlgorithm& algorithm = AlgorithmOf(ShapeOf(level, workers));
  if (islands) islands->SetLocalSearch(level.localSearch ? configuration.LocalSearchOperation() : nullptr);
  SetStopCriteria(algorithm, level, end);
  // Standard and the weaker levels never restart, also after an Expert search.
  if (level.restartAfter > 0) {
    algorithm.SetStagnationOperation(configuration.RestartOperation(),
                                     GaStagnationParams(level.restartAfter, level.restartKeeps));
  } else {
    algorithm.SetStagnationOperation(nullptr, GaStagnationParams(1, 0));
  }
  algorithm.GetObservers() += observer;
  return algorithm;
}

void SearchBuilder::SetStopCriteria(GaBaseAlgorithm& algorithm, const LevelSearch& level, const SearchEnd& end) {
  GaAnyStopCriteriaParams any;
  if (end.criteria) {
    any.Add(*end.criteria, *end.parameters);
  } else {
    any.Add(timeLimit, TimeLimitFromNow());
  }
  if (level.generationBudget > 0) any.Add(generationBudget, GaGenerationCriteriaParams(level.generationBudget));
  if (end.bestPossibleDistance) any.Add(bestPossible, BestPossibleCriteriaParams(*end.bestPossibleDistance));
  const std::vector<GaAnyStopCriteriaParams::Entry>& entries = any.GetEntries();
  if (entries.size() == 1) {
    algorithm.SetStopCriteria(entries.front().criteria, *entries.front().parameters);
  } else {
    algorithm.SetStopCriteria(&anyOf, any);
  }
}

}  // namespace Game
