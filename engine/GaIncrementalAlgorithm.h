#pragma once
// The incremental algorithm: each step selects parents, couples them into offspring
// and puts the offspring in place of members; every completed step is one generation.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/GaMultithreadingAlgorithm.h"
#include "engine/GaPopulation.h"

// The workers each run whole steps at the same time on the one population. Selection
// and replacement happen under the population's lock; offspring are made outside it,
// from the parents and members a worker noted under the lock (members that leave the
// population meanwhile stay alive until no worker can be reading them, and are then
// released on the worker that made them, so that memory stays with its thread).
// After each replacement, still under the lock: the statistics, OnStatisticsChanged,
// OnBestChromosomeChanged if the best fitness improved, then the stop check. So the
// notifications come one at a time and the population does not change while one runs.
// Then, if the run goes on, the stagnation operation (which may refill the population).
class GaIncrementalAlgorithm : public GaMultithreadingAlgorithm {
 public:
  // The population is not owned and must outlive the algorithm. std::invalid_argument
  // for a null population or fewer than one worker.
  GaIncrementalAlgorithm(GaPopulation* population, const GaMultithreadingAlgorithmParams& parameters);
  // Stops a run in progress and joins its workers.
  ~GaIncrementalAlgorithm() override;

  const GaPopulation& GetPopulation() const override { return *population_; }

 protected:
  void PrepareRun(bool continueSolving) override;
  void RunWorker(int32_t index) override;
  void FinishRun() override;

 private:
  struct Worker;

  // One step of a worker; false once the run has ended.
  bool Step(Worker& worker);
  void DeliverStartLocked();
  void AfterGenerationLocked();
  void CheckStopLocked();
  void EndRunLocked(int32_t state);
  void DropLateDuplicatesLocked(Worker& worker);
  void RouteRetiredLocked(Worker& worker);

  GaPopulation* population_;
  std::mutex lock_;  // the population and everything below
  std::vector<std::unique_ptr<Worker>> workers_;
  bool startDelivered_ = false;
  bool ended_ = true;
  bool everRun_ = false;
  float bestFitness_ = 0.0f;
};
