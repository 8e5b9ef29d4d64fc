// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Islands: several populations, each evolved by an incremental algorithm with one
// worker of its own, now and then sending copies of their best members to the next
// island of a ring.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/GaBaseAlgorithm.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaLocalSearch.h"
#include "engine/GaParameters.h"
#include "engine/GaPopulation.h"

class GaMigrationParams : public GaCloneableParameters<GaMigrationParams> {
 public:
  // Every `every` generations of its own (0: never) an island sends copies of its
  // `migrants` best members to the next island, where they take the place of the worst.
  GaMigrationParams(int32_t every, int32_t migrants) : every_(every), migrants_(migrants) {}
  int32_t GetEvery() const { return every_; }
  int32_t GetMigrants() const { return migrants_; }

 private:
  int32_t every_;
  int32_t migrants_;
};

// What the islands share, as the algorithm's user sees it:
// - The statistics count the generations of all islands together and give the best
//   fitness any island has reached in the run.
// - Notifications come one at a time across the islands. OnStatisticsChanged comes
//   after every generation of every island (generation 0 once, when the first island
//   starts); OnBestChromosomeChanged when an island beats the best of all islands so
//   far, and when the island that holds that best has renewed its population around it
//   (its restart or its migrants); the state notifications once for the run. Inside a
//   notification GetPopulation() is the population of the island that sent it, which
//   does not change while it runs; at the end of the run, and outside runs, it is the
//   population that holds the best member of all islands.
// - The stop criterion is checked after every generation of each island against this
//   algorithm's statistics; the first island to end ends the others. A stop request and
//   a pause reach every island.
// - The stagnation operation (if any) is applied to each island on its own, with its own
//   count. Should a restart that keeps nothing let the best member of the run go, it
//   comes back at the end of the run, in place of a worst member. After it, the local
//   search (if any) on a new best of the island, then the migrants: those sent to the
//   island go in, and the island sends its own when due.
class GaIslandAlgorithm : public GaBaseAlgorithm {
 public:
  // One island per population; the populations are not owned and must outlive the
  // algorithm. std::invalid_argument without a population, for a null one, for a
  // negative interval, or for migrants fewer than 1 or more than a population holds
  // when migration is on.
  // keepWorkers: each island's thread stays between runs, as the multithreading
  // algorithm's kept workers do, and is joined when the algorithm is destroyed.
  GaIslandAlgorithm(const std::vector<GaPopulation*>& populations, const GaMigrationParams& migration,
                    bool keepWorkers = false);
  // Stops a run in progress and joins its threads.
  ~GaIslandAlgorithm() override;

  void StartSolving(bool continueSolving) override;
  // Any thread, never waits; sticky like the incremental algorithm's.
  void StopSolving() override;
  // Any thread, never waits: every island stops between steps until ResumeSolving()
  // (or a stop request); sticky across runs, like the incremental algorithm's pause.
  void PauseSolving() override;
  void ResumeSolving() override;
  bool IsPauseRequested() const override { return paused_.load(std::memory_order_acquire); }
  bool WaitForThreads() override;
  int32_t GetState() const override { return state_.load(std::memory_order_acquire); }
  const GaPopulation& GetPopulation() const override;

  // Applied to the best member of an island whenever that island reaches a better best
  // than before in the run; an improved copy takes the place of the island's worst
  // member. Null (the default): none. std::logic_error while a run is going on.
  void SetLocalSearch(const GaLocalSearchOperation* operation);

  int32_t GetIslandCount() const { return int32_t(islands_.size()); }
  // Threads of the islands started and not joined yet.
  int32_t GetLiveWorkerCount() const;
  // The island's population and its own algorithm (one worker), e.g. for its statistics.
  const GaPopulation& GetIslandPopulation(int32_t island) const;
  const GaIncrementalAlgorithm& GetIsland(int32_t island) const;

 private:
  class Island;
  class Relay;
  class IslandStop;
  class IslandStopParams;
  class AfterGeneration;

  // Under each island's own lock, after a generation of it (through AfterGeneration).
  bool LocalSearchLocked(int32_t island, GaPopulation& population, int32_t producer);
  bool MigrateLocked(int32_t island, GaPopulation& population, int32_t producer);
  // The relays of the islands' notifications, each under deliver_.
  void RelayState(int32_t island, int32_t state);
  void RelayStatistics(int32_t island, const GaStatistics& statistics);
  void RelayBest(int32_t island, const GaChromosome& best);
  void NoteBestLocked(int32_t island);
  int32_t BestIsland() const;
  bool OnDeliveringThread() const;
  void JoinLocked(std::exception_ptr& error);
  void PublishStatisticsLocked();

  std::vector<GaPopulation*> populations_;
  std::unique_ptr<GaMigrationParams> migration_;
  const GaLocalSearchOperation* localSearch_ = nullptr;
  std::unique_ptr<IslandStop> islandStop_;
  std::vector<std::unique_ptr<AfterGeneration>> afterGeneration_;
  std::vector<std::unique_ptr<Relay>> relays_;
  std::vector<std::unique_ptr<Island>> islands_;  // destroyed (joined) before the relays

  std::atomic<int32_t> state_{GAS_NOT_STARTED};
  std::atomic<bool> paused_{false};
  std::mutex control_;   // StartSolving and WaitForThreads; never taken by an island
  bool runStarted_ = false;  // under control_: a run to wait for
  // Stop requests and the clearing of the islands' own at the start of a run.
  std::mutex requests_;
  bool stopRequested_ = false;  // under requests_

  // The delivery of notifications, one at a time, and what the relays keep.
  std::mutex deliver_;
  std::atomic<std::thread::id> deliveringThread_{};
  const GaPopulation* deliveringPopulation_ = nullptr;  // read only on the delivering thread
  int64_t generations_ = 0;  // all islands' generations in this run
  float best_ = 0.0f;
  int32_t leader_ = 0;                  // the island that first reached best_
  GaChromosomePtr bestEver_;            // a copy of the member that reached best_
  std::atomic<int32_t> bestIsland_{0};  // GetPopulation() outside notifications
  int32_t ended_ = 0;                   // islands whose run has ended
  int32_t runState_ = GAS_NOT_STARTED;  // the state the run ends with
  bool startDelivered_ = false;
};
