// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The incremental algorithm: each step selects parents, couples them into offspring
// and puts the offspring in place of members; every completed step is one generation.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/GaMultithreadingAlgorithm.h"
#include "engine/GaPopulation.h"
#include "engine/GaSpinMutex.h"

// What runs after every generation that does not end the run, under the population's
// lock, after the stagnation operation: it may change the population (and then says so,
// so that the observers hear of the best again). On the worker's thread; the population
// does not change otherwise while it runs.
class GaGenerationHook {
 public:
  virtual ~GaGenerationHook() = default;
  virtual bool AfterGeneration(GaPopulation& population, int32_t producer) = 0;
};

// The workers each run whole steps at the same time on the one population. Under the
// population's lock a worker copies the members' fitness and pointers to the members;
// selection and offspring are made outside it, from that copy (members that leave the
// population meanwhile stay alive until no worker can be reading them, and are then
// released on the worker that made them, so that memory stays with its thread).
// Replacement is under the lock again; after it, still under the lock: the statistics,
// OnStatisticsChanged, OnBestChromosomeChanged if the best fitness improved, the stop
// check, then, if the run goes on, the stagnation operation (which may refill the
// population) and the generation hooks, and the copies for the worker's next step. So the notifications come one
// at a time and the population does not change while one runs. A paused run's workers
// wait between two steps, outside the lock and with no member copied.
class GaIncrementalAlgorithm : public GaMultithreadingAlgorithm {
 public:
  // The population is not owned and must outlive the algorithm. std::invalid_argument
  // for a null population or fewer than one worker.
  GaIncrementalAlgorithm(GaPopulation* population, const GaMultithreadingAlgorithmParams& parameters);
  // Stops a run in progress and joins its workers.
  ~GaIncrementalAlgorithm() override;

  const GaPopulation& GetPopulation() const override { return *population_; }

  // Hooks run after every generation, in the order added (not owned; they outlive the
  // algorithm). std::logic_error while a run is going on.
  void AddGenerationHook(GaGenerationHook& hook);

 protected:
  // On: every run that does not continue the last one starts from a new random
  // population (GaPopulation::Initialize), made by the run's first worker on its own
  // thread before the run's first notification, so that the members' memory is that
  // thread's. Should making it fail, the run fails. Off by default. std::logic_error
  // while a run is going on. For the islands, each of them a run's single worker.
  void SetRenewEachRun(bool renew);
  // Whether a run started with continueSolving makes its population anew.
  bool RenewsRun(bool continueSolving) const { return renewEachRun_ && !continueSolving; }
  void PrepareRun(bool continueSolving) override;
  void RunWorker(int32_t index) override;
  void FinishRun() override;

 private:
  struct Worker;

  // A worker's step: its start under the lock (false once the run has ended), its
  // offspring outside it, its end under the lock again (false once the run has ended).
  bool BeginStepLocked(Worker& worker);
  void MakeOffspring(Worker& worker);
  bool EndStepLocked(Worker& worker);
  void DeliverStartLocked();
  void RenewLocked();
  // The population's best fitness as it stands (0 without members).
  float PopulationBest() const;
  void AfterGenerationLocked();
  void CheckStopLocked();
  void EndRunLocked(int32_t state);
  void DropLateDuplicatesLocked(Worker& worker);
  void RouteRetiredLocked(Worker& worker);

  // Read by the workers outside the lock; written only before and after a run.
  GaPopulation* population_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<GaGenerationHook*> hooks_;
  // The lock on a cache line of its own: a worker waiting for it reads its line over
  // and over, which would otherwise take away from the holder the lines it works on.
  alignas(64) GaSpinMutex lock_;  // the population and everything below
  alignas(64) bool startDelivered_ = false;
  bool ended_ = true;
  bool everRun_ = false;
  bool renewEachRun_ = false;  // set only between runs
  bool renewPending_ = false;  // this run's population is still to be made anew
  float bestFitness_ = 0.0f;
};
