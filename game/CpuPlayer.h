// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player: the genetic-algorithm configuration, fixed once, and one search
// per game, reporting its progress to the CPU status label, the solutions list and,
// if it has one, the plot of the population's fitness.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "chromosome/RkaStopCriteria.h"
#include "engine/GaAnyStopCriteria.h"
#include "engine/GaClock.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaIslandAlgorithm.h"
#include "engine/GaMultithreadingAlgorithm.h"
#include "engine/GaObserver.h"
#include "engine/GaPausableClock.h"
#include "engine/GaPopulation.h"
#include "engine/GaPopulationConfiguration.h"
#include "engine/GaStagnation.h"
#include "game/Ports.h"
#include "game/LevelSearch.h"
#include "game/SearchConfiguration.h"
#include "game/Solver.h"
#include "game/StrengthLevel.h"

namespace Game {

// What the game fixes and the command line may change.
struct CpuPlayerSettings {
  uint32_t timeLimitSeconds = 58;  // longest search, in whole seconds (at least 1)
  int32_t workers = 2;             // worker threads of the engine (at least 1)
};

class CpuPlayer : public GaObserver, public Solver {
 public:
  // Builds the whole configuration and looks the engine's operations up once;
  // GaInitialize() must have run. The ports and the clock must outlive the player;
  // without a plot (null) the fitness is not plotted.
  CpuPlayer(LabelPort& statusText, ListPort& solutionsList, const GaClock& clock,
            const CpuPlayerSettings& settings = {}, PlotPort* plot = nullptr);
  // Asks a search in progress to stop and waits until Solve has returned. Its ports
  // must not block by then (the window stops delivering before it destroys the player).
  ~CpuPlayer() override;
  CpuPlayer(const CpuPlayer&) = delete;
  CpuPlayer& operator=(const CpuPlayer&) = delete;

  // The game's search at the level's settings (SearchOfLevel): ends after the time
  // limit, on an exact hit, at the level's budget, or on StopSolving. One search at a
  // time (std::logic_error otherwise).
  void Solve(const DrawnNumbers& numbers, StrengthLevel level) override;
  // The same search with the given settings of a level.
  void Solve(const DrawnNumbers& numbers, const LevelSearch& levelSearch);
  // The same search with another stop criterion and its parameters (cloned by the
  // algorithm); the benchmark stops at a known optimum this way.
  void Solve(const DrawnNumbers& numbers, StrengthLevel level, const GaStopCriteria& criteria,
             const GaStopCriteriaParams& parameters);
  void StopSolving() override;
  void ClearStopRequest() override;
  // The engine's workers wait between steps, and the time limit's clock stands still.
  void PauseSolving() override;
  void ResumeSolving() override;
  SolveOutcome Best() const override;
  // Generations of the last search that ended (0 before the first).
  int32_t LastGenerations() const;

  // Engine notifications, on the engine's threads.
  void OnStatisticsChanged(const GaStatistics& statistics, const GaAlgorithm& algorithm) override;
  void OnBestChromosomeChanged(const GaChromosome& newBest, const GaAlgorithm& algorithm) override;
  void OnAlgorithmStateChanged(int32_t newState, const GaAlgorithm& algorithm) override;

  // Inserts one block at the top of the solutions list: a heading with the generation,
  // then every member from the best down, each with its fitness.
  void ShowPopulation(const GaPopulation& population, int32_t generation);

 private:
  // One point of the plot: the population's best and mean fitness.
  void PlotGeneration(int32_t generation, const GaPopulation& population);
  // The game's stop criterion's parameters: the time limit from now.
  RKA::RkaStopCriteriaParams TimeLimitFromNow() const;
  template <typename MakeParameters>
  void Run(const DrawnNumbers& numbers, const LevelSearch& levelSearch, const GaStopCriteria& criteria,
           const MakeParameters& makeParameters);
  // The search on a ready algorithm: its criteria, restarts and observer, then the run.
  template <typename Algorithm, typename MakeParameters>
  void RunAlgorithm(Algorithm& algorithm, const LevelSearch& levelSearch, const GaStopCriteria& criteria,
                    const MakeParameters& makeParameters);

  // The running search as the requests of other threads reach it: the shared
  // population's algorithm or the islands.
  class RunningSearch {
   public:
    virtual void StopSolving() = 0;
    virtual void PauseSolving() = 0;
    virtual void ResumeSolving() = 0;

   protected:
    ~RunningSearch() = default;
  };
  template <typename Algorithm>
  class RunningOf;

  std::string bestExpression;
  int32_t bestValue = 0;
  int32_t bestGenerations = 0;
  LabelPort* statusText;
  ListPort* solutionsList;
  PlotPort* plot;
  // The time limit's clock: the game's, standing still while the search is paused.
  GaPausableClock searchClock;
  RKA::RkaStopCriteria stopCriteria;
  GaGenerationCriteria generationBudget;  // Easy and Medium, beside the search's own criterion
  GaAnyStopCriteria eitherCriteria;
  uint32_t timeLimitSeconds;
  SearchConfiguration search;
  GaMultithreadingAlgorithmParams algorithmParams;

  // Written only by the notifications of one search (one at a time) and by Run before
  // the search starts.
  float shownBest = 0.0f;           // the best fitness of the last block shown
  int32_t lastRestartBlock = -1;    // generation of the last restart shown; -1: none yet
  int32_t restartBlockEvery = 0;    // the running search's level's

  // Guards the fields below and the best result. Held only briefly, never across a
  // port call or a wait; the engine's StopSolving only sets a flag.
  mutable std::mutex lock;
  std::condition_variable solveEnded;
  RunningSearch* runningAlgorithm = nullptr;  // null when no search runs
  bool stopRequested = false;                          // sticky until ClearStopRequest
  bool pauseRequested = false;                         // sticky until ResumeSolving
  bool solving = false;                                // inside Solve
};

}  // namespace Game
