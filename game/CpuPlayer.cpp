// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CpuPlayer.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "chromosome/ExpressionTree.h"
#include "chromosome/RkaChromosome.h"
#include "engine/GaSyncPoint.h"
#include "game/PopulationFitness.h"

namespace Game {

namespace {

// Generations between two status texts, and between two points on the plot.
constexpr int32_t kStatusEvery = 1000;

// The cast is unchecked. It relies on Run building its populations from an RkaChromosome
// prototype.
const RKA::RkaChromosome& AsExpression(const GaChromosome& chromosome) {
  return static_cast<const RKA::RkaChromosome&>(chromosome);
}

}  // namespace

// The stop criterion and TimeLimitFromNow both use searchClock, so the start and the limit are
// read on the same clock, the one that PauseSolving pauses.
CpuPlayer::CpuPlayer(LabelPort& statusText, ListPort& solutionsList, const GaClock& clock,
                     const CpuPlayerSettings& settings, PlotPort* plot)
    : statusText(&statusText),
      solutionsList(&solutionsList),
      plot(plot),
      searchClock(clock),
      stopCriteria(searchClock),
      timeLimitSeconds(settings.timeLimitSeconds),
      algorithmParams(settings.workers) {
  if (settings.timeLimitSeconds == 0) throw std::invalid_argument("a search needs a time limit of at least 1 s");
  if (settings.workers < 1) throw std::invalid_argument("a search needs at least one worker");
}

// Asks the search to end and waits until Solve has let go of the player. The wait releases the
// lock, which Solve needs on its way out to clear solving.
CpuPlayer::~CpuPlayer() {
  std::unique_lock<std::mutex> guard(lock);
  if (runningAlgorithm) runningAlgorithm->StopSolving();
  stopRequested = true;  // also ends a search that is being set up
  solveEnded.wait(guard, [this] { return !solving; });
}

RKA::RkaStopCriteriaParams CpuPlayer::TimeLimitFromNow() const {
  // The criterion does not accept a start of 0, and the game's clock starts at 1 ms so
  // that it never reads 0 here. A clock that does (another one, or the game's after
  // 2^32 ms) starts the search as the reading 2^32 - 1 (times are taken modulo 2^32):
  // the limit then comes 1 ms early, never at once.
  uint32_t start = searchClock.NowMs();
  if (start == 0) start = UINT32_MAX;
  return RKA::RkaStopCriteriaParams(start, timeLimitSeconds);
}

void CpuPlayer::Solve(const DrawnNumbers& numbers, StrengthLevel level) { Solve(numbers, SearchOfLevel(level)); }

void CpuPlayer::Solve(const DrawnNumbers& numbers, const LevelSearch& levelSearch) {
  // Handed over as a function, so that the start is read in RunAlgorithm, once the populations
  // exist: building them does not use up the time limit.
  Run(numbers, levelSearch, stopCriteria, [this] { return TimeLimitFromNow(); });
}

void CpuPlayer::Solve(const DrawnNumbers& numbers, StrengthLevel level, const GaStopCriteria& criteria,
                      const GaStopCriteriaParams& parameters) {
  // The explicit return type keeps this a reference; without it the lambda would return the
  // parameters by value and lose their derived type.
  Run(numbers, SearchOfLevel(level), criteria, [&parameters]() -> const GaStopCriteriaParams& { return parameters; });
}

// Gives the two algorithm types one interface, so that stop, pause and resume need a single
// pointer. It only borrows the algorithm and must not be used after it is gone.
template <typename Algorithm>
class CpuPlayer::RunningOf final : public CpuPlayer::RunningSearch {
 public:
  explicit RunningOf(Algorithm& algorithm) : algorithm_(algorithm) {}
  void StopSolving() override { algorithm_.StopSolving(); }
  void PauseSolving() override { algorithm_.PauseSolving(); }
  void ResumeSolving() override { algorithm_.ResumeSolving(); }

 private:
  Algorithm& algorithm_;
};

template <typename MakeParameters>
void CpuPlayer::Run(const DrawnNumbers& numbers, const LevelSearch& levelSearch, const GaStopCriteria& criteria,
                    const MakeParameters& makeParameters) {
  {
    std::lock_guard<std::mutex> guard(lock);
    // Thrown before Idle exists, so a refused call does not clear the solving flag of the search
    // under way.
    if (solving) throw std::logic_error("the computer player runs one search at a time");
    solving = true;
  }
  // Whatever happens below, the player is idle again once Solve returns.
  struct Idle {
    CpuPlayer& player;
    ~Idle() {
      std::lock_guard<std::mutex> guard(player.lock);
      player.solving = false;
      // Notified under the lock: a destructor waiting for this cannot go on, and destroy the
      // condition variable, until the guard lets go.
      player.solveEnded.notify_all();
    }
  } idle{*this};

  solutionsList->DeleteAllRows();
  if (plot) plot->Clear();
  search.SetDraw(numbers);
  shownBest = 0.0f;
  // -1 means that no block has been shown yet for an unimproved best, so the first one is not held
  // back by restartBlockEvery.
  lastRestartBlock = -1;
  restartBlockEvery = levelSearch.restartBlockEvery;

  // Destroyed in reverse order: the algorithm, then the populations, then the prototype.
  RKA::RkaChromosome prototype(&search.ChromosomeConfig());
  if (!levelSearch.islands) {
    GaPopulation population(&prototype, search.PopulationConfig());
    GaIncrementalAlgorithm algorithm(&population, algorithmParams);
    RunAlgorithm(algorithm, levelSearch, criteria, makeParameters);
    return;
  }
  std::vector<std::unique_ptr<GaPopulation>> populations;
  std::vector<GaPopulation*> islands;
  // One island per worker: 4 workers get 4 populations. populations owns them, and islands holds
  // plain pointers that stay valid while the vector grows.
  for (int32_t i = 0; i < algorithmParams.GetNumberOfWorkers(); ++i) {
    populations.push_back(std::make_unique<GaPopulation>(&prototype, search.PopulationConfig()));
    islands.push_back(populations.back().get());
  }
  GaIslandAlgorithm algorithm(islands, GaMigrationParams(levelSearch.migrationEvery, levelSearch.migrants));
  if (levelSearch.localSearch) algorithm.SetLocalSearch(search.LocalSearchOperation());
  RunAlgorithm(algorithm, levelSearch, criteria, makeParameters);
}

// Sets the algorithm up, makes it reachable for StopSolving, PauseSolving and ResumeSolving, then
// runs it to its end. A generationBudget or restartAfter of 0 leaves that feature out.
template <typename Algorithm, typename MakeParameters>
void CpuPlayer::RunAlgorithm(Algorithm& algorithm, const LevelSearch& levelSearch, const GaStopCriteria& criteria,
                             const MakeParameters& makeParameters) {
  if (levelSearch.generationBudget > 0) {
    // A local is enough here, as the algorithm holds its own Clone of the parameters.
    GaAnyStopCriteriaParams either;
    either.Add(criteria, makeParameters())
        .Add(generationBudget, GaGenerationCriteriaParams(levelSearch.generationBudget));
    algorithm.SetStopCriteria(&eitherCriteria, either);
  } else {
    algorithm.SetStopCriteria(&criteria, makeParameters());
  }
  if (levelSearch.restartAfter > 0) {
    algorithm.SetStagnationOperation(search.RestartOperation(),
                                     GaStagnationParams(levelSearch.restartAfter, levelSearch.restartKeeps));
  }
  algorithm.GetObservers() += *this;
  RunningOf<Algorithm> running(algorithm);
  {
    std::lock_guard<std::mutex> guard(lock);
    // Published under the same lock as the check of the flags, so no request is lost: it has
    // either set its flag before this or finds the pointer.
    runningAlgorithm = &running;
    // A request that came before the algorithm existed ends the run right away; a
    // pause holds it before its first step.
    if (stopRequested) algorithm.StopSolving();
    if (pauseRequested) algorithm.PauseSolving();
  }
  // Unpublished before the algorithm is destroyed, so that no stop request reaches it then.
  struct Unpublish {
    CpuPlayer& player;
    ~Unpublish() {
      std::lock_guard<std::mutex> guard(player.lock);
      player.runningAlgorithm = nullptr;
    }
  } unpublish{*this};

  algorithm.StartSolving(false);
  // Blocks until the search is over, which keeps the algorithm, the populations and the prototype
  // alive while the threads use them.
  algorithm.WaitForThreads();
}

// The request outlasts the search: until ClearStopRequest is called, each later Solve is told to
// stop before it starts. The lock is held during the call to the algorithm, so that Unpublish
// cannot let it be destroyed meanwhile.
void CpuPlayer::StopSolving() {
  std::lock_guard<std::mutex> guard(lock);
  stopRequested = true;
  GA_SYNC_POINT_ARG("CpuPlayer::StopSolving:Reaching", &lock);
  if (runningAlgorithm) runningAlgorithm->StopSolving();
}

void CpuPlayer::PauseSolving() {
  std::lock_guard<std::mutex> guard(lock);
  pauseRequested = true;
  // The time limit is read from this clock, so it has to pause together with the algorithm.
  searchClock.Pause();
  if (runningAlgorithm) runningAlgorithm->PauseSolving();
}

void CpuPlayer::ResumeSolving() {
  std::lock_guard<std::mutex> guard(lock);
  pauseRequested = false;
  searchClock.Resume();
  if (runningAlgorithm) runningAlgorithm->ResumeSolving();
}

void CpuPlayer::ClearStopRequest() {
  std::lock_guard<std::mutex> guard(lock);
  stopRequested = false;
}

// Value and expression are read under one lock, so they belong to the same search. They are
// written when a search ends; during a search this still gives the earlier result.
SolveOutcome CpuPlayer::Best() const {
  std::lock_guard<std::mutex> guard(lock);
  return SolveOutcome{bestValue, bestExpression};
}

int32_t CpuPlayer::LastGenerations() const {
  std::lock_guard<std::mutex> guard(lock);
  return bestGenerations;
}

void CpuPlayer::OnStatisticsChanged(const GaStatistics& statistics, const GaAlgorithm& algorithm) {
  if (statistics.currentGeneration % kStatusEvery != 0) return;
  statusText->Show({MessageKind::CpuGenerations, statistics.currentGeneration});
  PlotGeneration(statistics.currentGeneration, algorithm.GetPopulation());
}

// A better best is shown at once. Otherwise blocks are spaced out: with restartBlockEvery at 500
// and the last such block at generation 1200, a change at 1600 is skipped (400 < 500) and one at
// 1700 is shown. Blocks for a better best do not move that spacing.
void CpuPlayer::OnBestChromosomeChanged(const GaChromosome&, const GaAlgorithm& algorithm) {
  const GaPopulation& population = algorithm.GetPopulation();
  const float best = population.GetFitnessAt(0);
  // The search's generations, those of every island together.
  const int32_t generation = algorithm.CurrentStatistics().currentGeneration;
  if (population.CompareFitness(best, shownBest) <= 0) {
    // Not better than the last block: a restart around the same best.
    if (lastRestartBlock >= 0 && generation - lastRestartBlock < restartBlockEvery) return;
    lastRestartBlock = generation;
  }
  // Follows the block shown last, even if its best was lower, so the next comparison is with what
  // the list shows on top.
  shownBest = best;
  ShowPopulation(population, generation);
}

// Acts on two kinds of state: running sets the status text, and an ended state stores the result
// and shows the final population. Others are ignored.
void CpuPlayer::OnAlgorithmStateChanged(int32_t newState, const GaAlgorithm& algorithm) {
  if (newState == GAS_RUNNING) {
    statusText->Show({MessageKind::CpuSolving, 0});
    return;
  }
  if ((newState & GAS_ENDED_MASK) == 0) return;

  const GaPopulation& population = algorithm.GetPopulation();
  const RKA::RkaChromosome& best = AsExpression(*population.GetAt(0).GetChromosome());
  const RKA::RkaChromosome& prototype = AsExpression(*population.GetPrototype());
  // The result is the value of the best tree, worked out from the numbers the prototype carries,
  // not its fitness.
  const int32_t value = RKA::EvaluateTree(best.root, prototype.Numbers());
  std::string expression = best.GetExpressionText();
  const int32_t generations = algorithm.CurrentStatistics().currentGeneration;
  {
    std::lock_guard<std::mutex> guard(lock);
    // Cleared together with storing the result, so a stop request from here on only sets its flag.
    runningAlgorithm = nullptr;
    bestValue = value;
    bestExpression = std::move(expression);
    bestGenerations = generations;
  }
  // The last generation, unless its statistics notification has just plotted it.
  if (generations % kStatusEvery != 0) PlotGeneration(generations, population);
  // Shown without the spacing used in OnBestChromosomeChanged, so the list ends with the final
  // population on top.
  ShowPopulation(population, generations);
  statusText->Show({MessageKind::CpuReady, 0});
}

void CpuPlayer::PlotGeneration(int32_t generation, const GaPopulation& population) {
  if (!plot) return;
  const FitnessSummary fitness = SummariseFitness(population);
  plot->AddPoint(generation, fitness.best, fitness.mean);
}

// Collects the whole block first and hands it over in one call. The rows keep the population's
// order, from index 0 on.
void CpuPlayer::ShowPopulation(const GaPopulation& population, int32_t generation) {
  ListBlock block;
  block.heading = {MessageKind::GenerationHeading, generation};
  block.members.reserve(std::size_t(population.GetCount()));
  for (int32_t i = 0; i < population.GetCount(); ++i) {
    const GaScaledChromosome& entry = population.GetAt(i);
    block.members.push_back(
        {AsExpression(*entry.GetChromosome()).GetExpressionText(), entry.GetFitnessForComparison()});
  }
  solutionsList->InsertBlockAtTop(block);
}

}  // namespace Game
