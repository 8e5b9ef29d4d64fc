// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaIncrementalAlgorithm.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/GaSyncPoint.h"

namespace {
constexpr int64_t notReading = std::numeric_limits<int64_t>::max();
}

// What one worker keeps from step to step; on its own cache lines. The fields that
// other workers read or write under the lock come first, and the scratch that the
// worker writes outside the lock starts on a line of its own, so that neither side's
// writes take the other's cache lines away.
struct alignas(64) GaIncrementalAlgorithm::Worker {
  // Insertion count of the population when this worker copied member pointers in the
  // step in progress; notReading between steps. Under the lock.
  int64_t readingSince = notReading;
  // Chromosomes this worker made that left the population, for it to release. Under the lock.
  std::vector<GaRetiredChromosome> inbox;

  // The worker's own: its number and its scratch, reused.
  alignas(64) int32_t index = 0;
  GaSelectionResultSet selection;
  std::vector<float> fitness;                      // the members' fitness, copied under the lock
  std::vector<const GaScaledChromosome*> members;  // the members, copied under the lock
  int32_t stayingCount = 0;                        // how many of them stay whatever the step puts in
  std::vector<const GaScaledChromosome*> parents;
  std::vector<GaChromosomeKey> staying;
  std::vector<int32_t> late;  // positions of members that stay and came in after the copies
  GaOffspringSet offspring;
  std::vector<GaRetiredChromosome> retired;
  std::vector<GaRetiredChromosome> release;
  std::vector<GaChromosomePtr> dropped;
  // Entries from this worker's pool prepared for the step's offspring; those that did
  // not go in are spare, to be recycled.
  std::vector<GaScaledChromosome*> prepared;
  std::vector<GaScaledChromosome*> spare;

  // Releases, outside the lock, what the step let go of, and gives the entries back
  // to this worker's pool.
  void ReleaseAll(GaPopulation& population) {
    for (GaRetiredChromosome& retired : release) {
      retired.chromosome.Reset();
      if (retired.entry) population.RecycleEntry(retired.entry);  // releases its chromosome
    }
    release.clear();
    dropped.clear();
    for (GaScaledChromosome* entry : spare) population.RecycleEntry(entry);
    spare.clear();
  }
  // Under the lock, once the replacement is done: which prepared entries stayed out.
  void CollectSpare() {
    for (GaScaledChromosome* entry : prepared)
      if (entry->GetInsertionNumber() == 0) spare.push_back(entry);
    prepared.clear();
    offspring.entries.clear();
  }
};

GaIncrementalAlgorithm::GaIncrementalAlgorithm(GaPopulation* population,
                                               const GaMultithreadingAlgorithmParams& parameters)
    : GaMultithreadingAlgorithm(parameters), population_(population) {
  if (!population) throw std::invalid_argument("algorithm without a population");
  for (int32_t i = 0; i < GetNumberOfWorkers(); ++i) {
    workers_.push_back(std::make_unique<Worker>());
    workers_.back()->index = i;
    workers_.back()->offspring.producer = i;
  }
  bestFitness_ = PopulationBest();
  SetStatistics({population_->GetCurrentGeneration(), bestFitness_});
}

GaIncrementalAlgorithm::~GaIncrementalAlgorithm() { StopAndJoin(); }

void GaIncrementalAlgorithm::AddGenerationHook(GaGenerationHook& hook) {
  if (GetState() == GAS_RUNNING) throw std::logic_error("hooks cannot change while the algorithm runs");
  hooks_.push_back(&hook);
}

void GaIncrementalAlgorithm::SetRenewEachRun(bool renew) {
  if (GetState() == GAS_RUNNING) throw std::logic_error("renewal cannot change while the algorithm runs");
  renewEachRun_ = renew;
}

float GaIncrementalAlgorithm::PopulationBest() const {
  return population_->GetCount() > 0 ? population_->GetFitnessAt(0) : 0.0f;
}

void GaIncrementalAlgorithm::PrepareRun(bool continueSolving) {
  std::lock_guard<GaSpinMutex> lock(lock_);
  renewPending_ = RenewsRun(continueSolving);
  if (!continueSolving || !everRun_) {
    population_->SetCurrentGeneration(0);
    bestFitness_ = PopulationBest();
  }
  everRun_ = true;
  population_->ReserveProducers(GetNumberOfWorkers());
  startDelivered_ = false;
  ended_ = false;
  population_->SetDeferredRelease(true);
  SetStatistics({population_->GetCurrentGeneration(), bestFitness_});
}

void GaIncrementalAlgorithm::FinishRun() {
  std::lock_guard<GaSpinMutex> lock(lock_);
  population_->SetDeferredRelease(false);
  for (auto& worker : workers_) {
    for (GaRetiredChromosome& retired : worker->inbox) worker->release.push_back(std::move(retired));
    worker->inbox.clear();
    worker->CollectSpare();
    worker->offspring.Clear();
    worker->members.clear();
    worker->parents.clear();
    worker->staying.clear();
    worker->readingSince = notReading;
    worker->ReleaseAll(*population_);
  }
}

void GaIncrementalAlgorithm::RunWorker(int32_t index) {
  Worker& worker = *workers_[std::size_t(index)];
  try {
    // One lock per step: the end of a step (replacement, notifications, stop check)
    // and the start of the next (the copies it works from) go together.
    // Tests can hold a worker until another has put its offspring in: the point
    // "Step:Replaced" comes after each replacement, once the lock is free again.
    std::unique_lock<GaSpinMutex> lock(lock_);
    if (renewPending_) RenewLocked();
    bool replaced = false;
    for (;;) {
      // A pause holds the worker here, between steps, with no member copied.
      if (!ended_ && IsPauseRequested()) {
        lock.unlock();
        const bool waited = WaitWhilePaused();
        lock.lock();
        // A stop request or the time limit that came during the pause ends the run
        // now, before another step.
        if (waited && !ended_ && startDelivered_) CheckStopLocked();
      }
      if (!BeginStepLocked(worker)) break;
      lock.unlock();
      if (replaced) GA_SYNC_POINT("GaIncrementalAlgorithm::Step:Replaced");
      worker.ReleaseAll(*population_);
      MakeOffspring(worker);
      lock.lock();
      const int32_t generation = population_->GetCurrentGeneration();
      const bool goOn = EndStepLocked(worker);
      replaced = population_->GetCurrentGeneration() != generation;
      if (!goOn) break;
    }
    worker.readingSince = notReading;
    lock.unlock();
    if (replaced) GA_SYNC_POINT("GaIncrementalAlgorithm::Step:Replaced");
    worker.ReleaseAll(*population_);
  } catch (...) {
    // End the run for the other workers too; the exception goes to WaitForThreads.
    std::lock_guard<GaSpinMutex> lock(lock_);
    worker.readingSince = notReading;
    if (!ended_) {
      try {
        EndRunLocked(GAS_FAILED);
      } catch (...) {
      }
    }
    throw;
  }
}

bool GaIncrementalAlgorithm::BeginStepLocked(Worker& worker) {
  const GaPopulationConfiguration& configuration = population_->GetConfiguration();
  for (GaRetiredChromosome& retired : worker.inbox) worker.release.push_back(std::move(retired));
  worker.inbox.clear();
  if (!startDelivered_) DeliverStartLocked();
  if (ended_) return false;

  // Copies of the members' fitness and of pointers to them, and how many stay;
  // selection and coupling work on these outside the lock (the entries do not change
  // while they are members, nor while a reader may hold them).
  const std::span<const float> fitness = population_->GetFitnessArray();
  const std::span<const GaScaledChromosome* const> members = population_->GetEntryArray();
  worker.fitness.assign(fitness.begin(), fitness.end());
  worker.members.assign(members.begin(), members.end());
  worker.stayingCount = configuration.GetCouplingParams().GetCheckForDuplicates()
                            ? configuration.GetReplacement().CountStaying(configuration.GetReplacementParams(), *population_)
                            : 0;
  worker.readingSince = population_->GetInsertionCount();
  return true;
}

void GaIncrementalAlgorithm::MakeOffspring(Worker& worker) {
  const GaPopulationConfiguration& configuration = population_->GetConfiguration();
  configuration.GetSelection().Apply(std::span<const float>(worker.fitness), configuration.GetSelectionParams(),
                                     worker.selection);
  worker.parents.clear();
  for (int32_t position : worker.selection.positions) worker.parents.push_back(worker.members[std::size_t(position)]);
  worker.staying.clear();
  for (int32_t position = 0; position < worker.stayingCount; ++position)
    worker.staying.push_back(worker.members[std::size_t(position)]->GetKey());
  configuration.GetCoupling().Apply(configuration.GetCouplingParams(), worker.parents, worker.staying,
                                    worker.offspring);
  // The offspring's entries, filled here from this worker's own pool, so that the
  // replacement under the lock only puts them in.
  GaOffspringSet& offspring = worker.offspring;
  for (std::size_t i = 0; i < offspring.chromosomes.size(); ++i) {
    GaScaledChromosome* entry = population_->PrepareEntry(worker.index, offspring.chromosomes[i], offspring.HashAt(i));
    offspring.entries.push_back(entry);
    worker.prepared.push_back(entry);
  }
  GA_SYNC_POINT("GaIncrementalAlgorithm::Step:Coupled");
}

bool GaIncrementalAlgorithm::EndStepLocked(Worker& worker) {
  const GaPopulationConfiguration& configuration = population_->GetConfiguration();
  if (ended_) {
    worker.readingSince = notReading;
    std::swap(worker.dropped, worker.offspring.chromosomes);
    worker.offspring.hashes.clear();
    worker.CollectSpare();
    return false;
  }
  if (configuration.GetCouplingParams().GetCheckForDuplicates()) DropLateDuplicatesLocked(worker);
  worker.readingSince = notReading;
  worker.members.clear();
  worker.parents.clear();
  worker.staying.clear();
  configuration.GetReplacement().Apply(configuration.GetReplacementParams(), *population_, worker.offspring);
  worker.CollectSpare();
  population_->NextGeneration();
  RouteRetiredLocked(worker);
  AfterGenerationLocked();
  if (ended_) return false;
  bool changed = ApplyStagnationOperation(*population_, worker.index);
  for (GaGenerationHook* hook : hooks_)
    if (hook->AfterGeneration(*population_, worker.index)) changed = true;
  if (changed && population_->GetCount() > 0)
    Observers().BestChromosomeChanged(*population_->GetAt(0).GetChromosome(), *this);
  return !ended_;
}

// Members that another worker put in while this one made its offspring were not among
// those it checked: drop offspring equal to one of them that stays.
void GaIncrementalAlgorithm::DropLateDuplicatesLocked(Worker& worker) {
  const GaPopulationConfiguration& configuration = population_->GetConfiguration();
  int32_t staying = configuration.GetReplacement().CountStaying(configuration.GetReplacementParams(), *population_);
  worker.late.clear();
  for (int32_t position = 0; position < staying; ++position)
    if (population_->GetInsertionNumberAt(position) > worker.readingSince) worker.late.push_back(position);
  if (worker.late.empty()) return;
  std::vector<GaChromosomePtr>& offspring = worker.offspring.chromosomes;
  std::vector<uint64_t>& hashes = worker.offspring.hashes;
  std::vector<GaScaledChromosome*>& entries = worker.offspring.entries;
  const bool prepared = entries.size() == offspring.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < offspring.size(); ++i) {
    GaChromosomeKey key{offspring[i].GetRawPtr(), offspring[i]->GetFitness(), worker.offspring.HashAt(i)};
    bool duplicate = false;
    for (std::size_t j = 0; j < worker.late.size() && !duplicate; ++j) {
      // The fitness from the population's array first: the member's entry, on a line
      // that another worker wrote, is read only when the fitness is the same.
      if (!GaSameFitness(population_->GetFitnessAt(worker.late[j]), key.fitness)) continue;
      duplicate = GaSameChromosome(key, population_->GetKeyAt(worker.late[j]));
    }
    if (duplicate) {
      worker.dropped.push_back(std::move(offspring[i]));
    } else {
      hashes.resize(std::max(hashes.size(), kept + 1));
      hashes[kept] = key.hash;
      if (prepared) entries[kept] = entries[i];
      offspring[kept++] = std::move(offspring[i]);
    }
  }
  offspring.resize(kept);
  hashes.resize(kept);
  if (prepared) entries.resize(kept);
}

// Hands every member that no worker can still be reading to the worker that made it.
void GaIncrementalAlgorithm::RouteRetiredLocked(Worker& worker) {
  int64_t oldestReader = notReading;
  for (const auto& other : workers_) oldestReader = std::min(oldestReader, other->readingSince);
  worker.retired.clear();
  population_->TakeRetired(oldestReader, worker.retired);
  int32_t workers = int32_t(workers_.size());
  for (GaRetiredChromosome& retired : worker.retired) {
    int32_t producer = retired.producer;
    if (producer >= 0 && producer < workers && producer != worker.index)
      workers_[std::size_t(producer)]->inbox.push_back(std::move(retired));
    else
      worker.release.push_back(std::move(retired));
  }
  worker.retired.clear();
}

void GaIncrementalAlgorithm::RenewLocked() {
  renewPending_ = false;
  population_->Initialize();
  bestFitness_ = PopulationBest();
  SetStatistics({population_->GetCurrentGeneration(), bestFitness_});
}

void GaIncrementalAlgorithm::DeliverStartLocked() {
  startDelivered_ = true;
  Observers().AlgorithmStateChanged(GAS_RUNNING, *this);
  Observers().StatisticsChanged(CurrentStatistics(), *this);
  CheckStopLocked();
}

void GaIncrementalAlgorithm::AfterGenerationLocked() {
  bool improved = false;
  if (population_->GetCount() > 0) {
    float best = population_->GetFitnessAt(0);
    if (population_->CompareFitness(best, bestFitness_) > 0) {
      bestFitness_ = best;
      improved = true;
    }
  }
  GaStatistics statistics{population_->GetCurrentGeneration(), bestFitness_};
  SetStatistics(statistics);
  Observers().StatisticsChanged(statistics, *this);
  if (improved) Observers().BestChromosomeChanged(*population_->GetAt(0).GetChromosome(), *this);
  CheckStopLocked();
}

void GaIncrementalAlgorithm::CheckStopLocked() {
  // The whole run may have ended elsewhere when this algorithm runs as a part of another.
  if (IsStopRequested() || IsRunReleased())
    EndRunLocked(GAS_USER_STOPPED);
  else if (CheckStopCriteria())
    EndRunLocked(GAS_CRITERIA_STOPPED);
}

void GaIncrementalAlgorithm::EndRunLocked(int32_t state) {
  ended_ = true;
  if (!IsDriven()) ClearStopRequest();  // a request made during the run ends with it
  SetState(state);
  // The workers waiting in a pause are released after the notification, even should it
  // throw: when this algorithm is a part of another one's run, the release ends the
  // other parts, and their ends must come after this one's.
  struct Release {
    GaIncrementalAlgorithm& algorithm;
    ~Release() { algorithm.ReleasePausedWorkers(); }
  } release{*this};
  Observers().AlgorithmStateChanged(state, *this);
}
