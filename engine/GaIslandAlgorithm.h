// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Islands (an archipelago): several populations, each evolved by an incremental
// algorithm on one worker of this algorithm, now and then sending copies of some of
// their members to other islands (by default: their best, to the next island of a ring).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaIslandLedger.h"
#include "engine/GaLocalSearch.h"
#include "engine/GaMigrantReplacement.h"
#include "engine/GaMigrantSelection.h"
#include "engine/GaMigrantStore.h"
#include "engine/GaMigrationTopology.h"
#include "engine/GaMultithreadingAlgorithm.h"
#include "engine/GaParameters.h"
#include "engine/GaPopulation.h"
#include "engine/GaSpinMutex.h"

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
// - The run control is this algorithm's own, the multithreading algorithm's: one worker
//   per island runs that island's steps, and the islands read its stop request, its
//   pause and its end. The stop criterion is checked after every generation of each
//   island against this algorithm's statistics; the first island to end ends the others.
// - The stagnation operation (if any) is applied to each island on its own, with its own
//   count. Should a restart that keeps nothing let the best member of the run go, it
//   comes back at the end of the run, in place of a worst member. After it, the local
//   search (if any) on a new best of the island, then the migration: the migrants
//   waiting in the island's store go in by the replacement policy, and when due the
//   island sends those its selection policy picks to the islands of the topology.
class GaIslandAlgorithm : public GaMultithreadingAlgorithm {
 public:
  // One island per population; the populations are not owned and must outlive the
  // algorithm. std::invalid_argument without a population, for a null one, for a
  // negative interval, or for migrants fewer than 1 or more than a population holds
  // when migration is on. keepWorkers: the islands' threads stay between runs (the
  // multithreading algorithm's kept workers) and are joined when it is destroyed.
  GaIslandAlgorithm(const std::vector<GaPopulation*>& populations, const GaMigrationParams& migration,
                    bool keepWorkers = false);
  // Stops a run in progress and joins its threads.
  ~GaIslandAlgorithm() override;

  const GaPopulation& GetPopulation() const override;

  // Applied to the best member of an island whenever that island reaches a better best
  // than before in the run; an improved copy takes the place of the island's worst
  // member. Null (the default): none. std::logic_error while a run is going on.
  void SetLocalSearch(const GaLocalSearchOperation* operation);
  // The migration's policies (not owned; they outlive the algorithm); null keeps the
  // default: a ring, the best members, in place of the worst unless already held.
  // std::logic_error while a run is going on.
  void SetMigrationPolicies(const GaMigrationTopology* topology, const GaMigrantSelection* selection,
                            const GaMigrantReplacement* replacement);
  // On: every run that does not continue the last one starts each island from a new
  // random population, made on that island's own thread as it starts (so that its
  // members' memory is that thread's, and the islands make theirs at the same time).
  // The run's best is then the best of the new populations. Off by default.
  // std::logic_error while a run is going on.
  void SetRenewEachRun(bool renew);

  int32_t GetIslandCount() const { return int32_t(islands_.size()); }
  // The island's population and its own algorithm, e.g. for its statistics and state.
  const GaPopulation& GetIslandPopulation(int32_t island) const;
  const GaIncrementalAlgorithm& GetIsland(int32_t island) const;

 protected:
  void PrepareRun(bool continueSolving) override;
  void RunWorker(int32_t index) override;
  void FinishRun() override;

 private:
  class Island;
  class Relay;
  class IslandStop;
  class IslandStopParams;
  class Hooks;

  // Under each island's own lock, after a generation of it (through its hooks).
  bool LocalSearchLocked(int32_t island, GaPopulation& population, int32_t producer);
  bool MigrateLocked(int32_t island, GaPopulation& population, int32_t producer);
  // The relays of the islands' notifications, each under deliver_.
  void RelayState(int32_t island, int32_t state);
  void RelayStatistics(int32_t island);
  void RelayBest(int32_t island, const GaChromosome& best);
  bool OnDeliveringThread() const;

  std::vector<GaPopulation*> populations_;
  std::unique_ptr<GaMigrationParams> migration_;
  const GaLocalSearchOperation* localSearch_ = nullptr;
  GaRingTopology ring_;
  GaSelectBestMigrants selectBest_;
  GaReplaceWorstUnlessHeld replaceWorst_;
  const GaMigrationTopology* topology_ = &ring_;
  const GaMigrantSelection* selection_ = &selectBest_;
  const GaMigrantReplacement* replacement_ = &replaceWorst_;
  std::unique_ptr<IslandStop> islandStop_;
  std::vector<std::unique_ptr<Hooks>> hooks_;
  std::vector<std::unique_ptr<Relay>> relays_;
  std::vector<std::unique_ptr<Island>> islands_;  // destroyed before the relays and hooks

  // The delivery of notifications, one at a time, and the ledger it keeps. Every
  // generation of every island passes through it, for a moment: a spinning lock, so
  // that an island that finds it held does not sleep in the kernel. From a line of its
  // own on, apart from the members above that the islands only read.
  alignas(64) GaSpinMutex deliver_;
  std::atomic<std::thread::id> deliveringThread_{};
  const GaPopulation* deliveringPopulation_ = nullptr;  // read only on the delivering thread
  GaIslandLedger ledger_;                               // under deliver_
  std::atomic<int32_t> bestIsland_{0};                  // GetPopulation() outside notifications
};
