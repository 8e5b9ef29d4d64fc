// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player's observer of its searches: the CPU status line, the blocks of
// the solutions list, the plot of the population's fitness, and the result of the
// search that ended last.

#include <cstdint>
#include <mutex>
#include <string>

#include "engine/GaObserver.h"
#include "engine/GaPopulation.h"
#include "game/Ports.h"
#include "game/Solver.h"

namespace Game {

class SearchReporter : public GaObserver {
 public:
  // The ports must outlive the reporter; without a plot (null) nothing is plotted.
  SearchReporter(LabelPort& statusText, ListPort& solutionsList, PlotPort* plot);

  // Before a search, on the thread that runs it: empties the list and the plot and
  // forgets the blocks shown. A restart around the same best shows as a block at most
  // once in restartBlockEvery generations.
  void Begin(int32_t restartBlockEvery);

  // The last search that ended: its best and its generations (0 and empty before the
  // first). Any thread.
  SolveOutcome Best() const;
  int32_t LastGenerations() const;

  // Engine notifications, on the engine's threads, one at a time.
  void OnStatisticsChanged(const GaStatistics& statistics, const GaAlgorithm& algorithm) override;
  void OnBestChromosomeChanged(const GaChromosome& newBest, const GaAlgorithm& algorithm) override;
  void OnAlgorithmStateChanged(int32_t newState, const GaAlgorithm& algorithm) override;

 private:
  // Inserts one block at the top of the solutions list: a heading with the generation,
  // then every member from the best down, each with its fitness.
  void ShowPopulation(const GaPopulation& population, int32_t generation);
  // One point of the plot: the population's best and mean fitness.
  void PlotGeneration(int32_t generation, const GaPopulation& population);

  LabelPort* statusText;
  ListPort* solutionsList;
  PlotPort* plot;

  // Written by Begin before a search starts and by the notifications of that search.
  float shownBest = 0.0f;         // the best fitness of the last block shown
  int32_t lastRestartBlock = -1;  // generation of the last restart shown; -1: none yet
  int32_t restartBlockEvery = 0;

  // Guards the result; held only to copy it.
  mutable std::mutex lock;
  std::string bestExpression;
  int32_t bestValue = 0;
  int32_t bestGenerations = 0;
};

}  // namespace Game
