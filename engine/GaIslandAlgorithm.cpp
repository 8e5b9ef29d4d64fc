// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaIslandAlgorithm.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/GaSyncPoint.h"

// One island: an incremental algorithm with one worker, whose stop request the island
// algorithm clears at the start of each of its runs (a request it made to end the
// island's last run may have come after that run had ended by itself). What migrates
// to it waits in its mailbox until its next generation.
class GaIslandAlgorithm::Island : public GaIncrementalAlgorithm {
 public:
  Island(GaPopulation* population, bool keepWorkers)
      : GaIncrementalAlgorithm(population, GaMultithreadingAlgorithmParams(1, keepWorkers)) {}
  using GaMultithreadingAlgorithm::ClearStopRequest;

  std::mutex mailboxLock;
  std::vector<GaChromosomePtr> mailbox;     // under mailboxLock
  std::atomic<bool> mailboxFull{false};     // a look without the lock
  // On the island's own thread only.
  std::vector<GaChromosomePtr> arrivals;
  float searchedBest = 0.0f;                // the best the local search last started from
  bool searched = false;                    // whether it has started from one in this run
  // Under deliver_.
  bool awaitingStart = false;  // its run has started and its first statistics are to come
  bool ended = false;
};

class GaIslandAlgorithm::Relay : public GaObserver {
 public:
  Relay(GaIslandAlgorithm& owner, int32_t island) : owner_(owner), island_(island) {}
  void OnStatisticsChanged(const GaStatistics& statistics, const GaAlgorithm&) override {
    owner_.RelayStatistics(island_, statistics);
  }
  void OnBestChromosomeChanged(const GaChromosome& best, const GaAlgorithm&) override { owner_.RelayBest(island_, best); }
  void OnAlgorithmStateChanged(int32_t state, const GaAlgorithm&) override { owner_.RelayState(island_, state); }

 private:
  GaIslandAlgorithm& owner_;
  int32_t island_;
};

class GaIslandAlgorithm::IslandStopParams : public GaCloneableParameters<IslandStopParams, GaStopCriteriaParams> {
 public:
  explicit IslandStopParams(const GaIslandAlgorithm* owner) : owner(owner) {}
  const GaIslandAlgorithm* owner;
};

// Each island's stop criterion: the island algorithm's own, on its statistics.
class GaIslandAlgorithm::IslandStop : public GaStopCriteria {
 public:
  std::unique_ptr<GaParameters> CreateDefaultParams() const override { return nullptr; }
  bool AcceptsParams(const GaParameters* parameters) const override {
    return dynamic_cast<const IslandStopParams*>(parameters) != nullptr;
  }
  bool Apply(const GaAlgorithm&, const GaStopCriteriaParams& parameters) const override {
    return static_cast<const IslandStopParams&>(parameters).owner->CheckStopCriteria();
  }
};

// Each island's stagnation operation: the island algorithm's own (if any), then the
// local search and the migration.
class GaIslandAlgorithm::AfterGeneration : public GaStagnationOperation {
 public:
  AfterGeneration(GaIslandAlgorithm& owner, int32_t island) : owner_(owner), island_(island) {}
  std::unique_ptr<GaParameters> CreateDefaultParams() const override {
    return std::make_unique<GaStagnationParams>(1, 0);
  }
  bool AcceptsParams(const GaParameters* parameters) const override {
    const GaStagnationOperation* inner = owner_.GetStagnationOperation();
    return inner ? inner->AcceptsParams(parameters) : dynamic_cast<const GaStagnationParams*>(parameters) != nullptr;
  }
  bool Apply(const GaStagnationParams& parameters, GaPopulation& population, GaStagnationState& state,
             int32_t producer) const override {
    const GaStagnationOperation* inner = owner_.GetStagnationOperation();
    bool changed = inner != nullptr && inner->Apply(parameters, population, state, producer);
    if (owner_.LocalSearchLocked(island_, population, producer)) changed = true;
    if (owner_.MigrateLocked(island_, population, producer)) changed = true;
    return changed;
  }

 private:
  GaIslandAlgorithm& owner_;
  int32_t island_;
};

GaIslandAlgorithm::GaIslandAlgorithm(const std::vector<GaPopulation*>& populations, const GaMigrationParams& migration,
                                     bool keepWorkers)
    : populations_(populations),
      migration_(std::make_unique<GaMigrationParams>(migration)),
      islandStop_(std::make_unique<IslandStop>()) {
  if (populations.empty()) throw std::invalid_argument("an island algorithm needs at least one population");
  for (const GaPopulation* population : populations)
    if (!population) throw std::invalid_argument("island without a population");
  if (migration.GetEvery() < 0) throw std::invalid_argument("a migration interval cannot be negative");
  if (migration.GetEvery() > 0) {
    for (const GaPopulation* population : populations)
      if (migration.GetMigrants() < 1 || migration.GetMigrants() > population->GetCount())
        throw std::invalid_argument("migrants must be from 1 to the population's size");
  }
  const int32_t count = int32_t(populations.size());
  for (int32_t i = 0; i < count; ++i) {
    afterGeneration_.push_back(std::make_unique<AfterGeneration>(*this, i));
    relays_.push_back(std::make_unique<Relay>(*this, i));
    islands_.push_back(std::make_unique<Island>(populations[std::size_t(i)], keepWorkers));
    islands_.back()->GetObservers() += *relays_.back();
  }
  bestIsland_.store(BestIsland(), std::memory_order_relaxed);
  const GaPopulation& best = *populations_[std::size_t(bestIsland_.load(std::memory_order_relaxed))];
  best_ = best.GetCount() > 0 ? best.GetFitnessAt(0) : 0.0f;
  PublishStatisticsLocked();
}

GaIslandAlgorithm::~GaIslandAlgorithm() {
  StopSolving();
  std::lock_guard<std::mutex> lock(control_);
  std::exception_ptr ignored;
  JoinLocked(ignored);
  // The islands go first (each joins its thread), while the relays they call still exist.
  islands_.clear();
}

void GaIslandAlgorithm::SetLocalSearch(const GaLocalSearchOperation* operation) {
  if (GetState() == GAS_RUNNING) throw std::logic_error("the local search cannot change while the algorithm runs");
  localSearch_ = operation;
}

int32_t GaIslandAlgorithm::GetLiveWorkerCount() const {
  int32_t live = 0;
  for (const auto& island : islands_) live += island->GetLiveWorkerCount();
  return live;
}

const GaPopulation& GaIslandAlgorithm::GetIslandPopulation(int32_t island) const {
  return *populations_.at(std::size_t(island));
}

const GaIncrementalAlgorithm& GaIslandAlgorithm::GetIsland(int32_t island) const { return *islands_.at(std::size_t(island)); }

bool GaIslandAlgorithm::OnDeliveringThread() const {
  return deliveringThread_.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

const GaPopulation& GaIslandAlgorithm::GetPopulation() const {
  if (OnDeliveringThread() && deliveringPopulation_) return *deliveringPopulation_;
  return *populations_[std::size_t(bestIsland_.load(std::memory_order_acquire))];
}

int32_t GaIslandAlgorithm::BestIsland() const {
  int32_t best = 0;
  for (int32_t i = 1; i < int32_t(populations_.size()); ++i) {
    const GaPopulation& candidate = *populations_[std::size_t(i)];
    const GaPopulation& holder = *populations_[std::size_t(best)];
    if (candidate.GetCount() == 0) continue;
    if (holder.GetCount() == 0 || candidate.CompareFitness(candidate.GetFitnessAt(0), holder.GetFitnessAt(0)) > 0) best = i;
  }
  return best;
}

void GaIslandAlgorithm::PublishStatisticsLocked() {
  const int64_t most = std::numeric_limits<int32_t>::max();
  SetStatistics({int32_t(std::min(generations_, most)), best_});
}

void GaIslandAlgorithm::StartSolving(bool continueSolving) {
  if (OnDeliveringThread()) return;
  std::lock_guard<std::mutex> lock(control_);
  if (GetState() == GAS_RUNNING) return;
  std::exception_ptr ignored;
  JoinLocked(ignored);

  const GaStagnationParams* stagnation = GetStagnationParams();
  const GaStagnationParams noStagnation(1, 0);
  for (std::size_t i = 0; i < islands_.size(); ++i) {
    Island& island = *islands_[i];
    island.SetStopCriteria(islandStop_.get(), IslandStopParams(this));
    island.SetStagnationOperation(afterGeneration_[i].get(), stagnation ? *stagnation : noStagnation);
    island.arrivals.clear();
    island.searched = false;
    std::lock_guard<std::mutex> mailbox(island.mailboxLock);
    island.mailbox.clear();
    island.mailboxFull.store(false, std::memory_order_relaxed);
  }
  {
    std::lock_guard<std::mutex> delivery(deliver_);
    if (!continueSolving) generations_ = 0;
    const int32_t bestIsland = BestIsland();
    bestIsland_.store(bestIsland, std::memory_order_release);
    leader_ = bestIsland;
    const GaPopulation& best = *populations_[std::size_t(bestIsland)];
    best_ = best.GetCount() > 0 ? best.GetFitnessAt(0) : 0.0f;
    ended_ = 0;
    bestEver_ = best.GetCount() > 0 ? best.GetAt(0).GetChromosome()->Duplicate(false) : GaChromosomePtr();
    runState_ = GAS_NOT_STARTED;
    startDelivered_ = false;
    for (auto& island : islands_) {
      island->awaitingStart = false;
      island->ended = false;
    }
    PublishStatisticsLocked();
  }
  {
    // A stop request this algorithm made to end an island's last run may have come
    // after that run had ended by itself: only a request made to this algorithm counts.
    std::lock_guard<std::mutex> requests(requests_);
    for (auto& island : islands_) {
      island->ClearStopRequest();
      if (stopRequested_) island->StopSolving();
    }
  }
  state_.store(GAS_RUNNING, std::memory_order_release);
  runStarted_ = true;
  std::size_t started = 0;
  try {
    for (; started < islands_.size(); ++started) islands_[started]->StartSolving(continueSolving);
  } catch (...) {
    // Could not start every island: end those that did start and report the failure.
    for (auto& island : islands_) island->StopSolving();
    for (std::size_t i = 0; i < started; ++i) {
      try {
        islands_[i]->WaitForThreads();
      } catch (...) {
      }
    }
    runStarted_ = false;
    if (started == 0) state_.store(GAS_FAILED, std::memory_order_release);
    throw;
  }
}

void GaIslandAlgorithm::StopSolving() {
  std::lock_guard<std::mutex> lock(requests_);
  stopRequested_ = true;
  for (auto& island : islands_) island->StopSolving();
}

void GaIslandAlgorithm::PauseSolving() {
  std::lock_guard<std::mutex> lock(requests_);
  paused_.store(true, std::memory_order_release);
  for (auto& island : islands_) island->PauseSolving();
}

void GaIslandAlgorithm::ResumeSolving() {
  std::lock_guard<std::mutex> lock(requests_);
  paused_.store(false, std::memory_order_release);
  for (auto& island : islands_) island->ResumeSolving();
}

bool GaIslandAlgorithm::WaitForThreads() {
  if (OnDeliveringThread()) return false;
  std::lock_guard<std::mutex> lock(control_);
  if (!runStarted_) return false;
  std::exception_ptr error;
  JoinLocked(error);
  if (error) std::rethrow_exception(error);
  return true;
}

void GaIslandAlgorithm::JoinLocked(std::exception_ptr& error) {
  if (!runStarted_) return;
  for (auto& island : islands_) {
    try {
      island->WaitForThreads();
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  }
  runStarted_ = false;
}

void GaIslandAlgorithm::NoteBestLocked(int32_t island) {
  const GaPopulation& population = *populations_[std::size_t(island)];
  if (population.GetCount() == 0) return;
  const float best = population.GetFitnessAt(0);
  if (!bestEver_ || population.CompareFitness(best, best_) > 0) {
    best_ = best;
    leader_ = island;
    bestEver_ = population.GetAt(0).GetChromosome()->Duplicate(false);
  }
}

// Sets who delivers for the time of one notification.
namespace {
class Delivering {
 public:
  Delivering(std::atomic<std::thread::id>& thread, const GaPopulation*& population, const GaPopulation* current)
      : thread_(thread), population_(population) {
    population_ = current;
    thread_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  }
  ~Delivering() {
    thread_.store(std::thread::id(), std::memory_order_relaxed);
    population_ = nullptr;
  }
  Delivering(const Delivering&) = delete;
  Delivering& operator=(const Delivering&) = delete;

 private:
  std::atomic<std::thread::id>& thread_;
  const GaPopulation*& population_;
};
}  // namespace

void GaIslandAlgorithm::RelayStatistics(int32_t island, const GaStatistics&) {
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Waiting");
  std::lock_guard<std::mutex> lock(deliver_);
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Delivering");
  Island& sender = *islands_[std::size_t(island)];
  if (sender.awaitingStart) {
    // The island's first statistics of the run: the run's own first come only once.
    sender.awaitingStart = false;
    NoteBestLocked(island);
    PublishStatisticsLocked();
    if (startDelivered_) return;
    startDelivered_ = true;
  } else {
    ++generations_;
    PublishStatisticsLocked();
  }
  Delivering delivering(deliveringThread_, deliveringPopulation_, populations_[std::size_t(island)]);
  Observers().StatisticsChanged(CurrentStatistics(), *this);
}

void GaIslandAlgorithm::RelayBest(int32_t island, const GaChromosome& best) {
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Waiting");
  std::lock_guard<std::mutex> lock(deliver_);
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Delivering");
  const GaPopulation& population = *populations_[std::size_t(island)];
  if (population.GetCount() == 0) return;
  const int32_t order = population.CompareFitness(population.GetFitnessAt(0), best_);
  if (order > 0) {
    best_ = population.GetFitnessAt(0);
    leader_ = island;
    bestEver_ = best.Duplicate(false);
    PublishStatisticsLocked();
  } else if (order < 0 || island != leader_) {
    return;  // not the best of all islands, nor where it is
  }
  Delivering delivering(deliveringThread_, deliveringPopulation_, &population);
  Observers().BestChromosomeChanged(best, *this);
}

void GaIslandAlgorithm::RelayState(int32_t island, int32_t state) {
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Waiting");
  std::lock_guard<std::mutex> lock(deliver_);
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Delivering");
  Island& sender = *islands_[std::size_t(island)];
  if (state == GAS_RUNNING) {
    sender.awaitingStart = true;
    if (startDelivered_ || runState_ == GAS_RUNNING) return;
    runState_ = GAS_RUNNING;
    Delivering delivering(deliveringThread_, deliveringPopulation_, populations_[std::size_t(island)]);
    Observers().AlgorithmStateChanged(GAS_RUNNING, *this);
    return;
  }
  if ((state & GAS_ENDED_MASK) == 0 || sender.ended) return;
  sender.ended = true;
  // The first island to end gives the run its state, unless another one fails.
  if (ended_ == 0 || state == GAS_FAILED) runState_ = state;
  ++ended_;
  if (ended_ < int32_t(islands_.size())) {
    for (auto& other : islands_)
      if (!other->ended) other->StopSolving();
    return;
  }
  // The last island has ended: every population stands still from now on. A restart
  // that kept nothing may have let the best member of the run go: it comes back in
  // place of the worst member of this island (whose thread this is).
  const GaPopulation& holder = *populations_[std::size_t(BestIsland())];
  GaPopulation& own = *populations_[std::size_t(island)];
  if (bestEver_ && own.GetCount() > 0 && holder.CompareFitness(holder.GetFitnessAt(0), best_) < 0) {
    own.Replace(own.GetCount() - 1, std::move(bestEver_), 0);
    own.Sort();
  }
  bestEver_.Reset();
  bestIsland_.store(BestIsland(), std::memory_order_release);
  {
    std::lock_guard<std::mutex> requests(requests_);
    stopRequested_ = false;  // a request made during the run ends with it
  }
  PublishStatisticsLocked();
  state_.store(runState_, std::memory_order_release);
  Delivering delivering(deliveringThread_, deliveringPopulation_, nullptr);
  Observers().AlgorithmStateChanged(runState_, *this);
}

bool GaIslandAlgorithm::LocalSearchLocked(int32_t island, GaPopulation& population, int32_t producer) {
  if (!localSearch_ || population.GetCount() == 0) return false;
  Island& self = *islands_[std::size_t(island)];
  const float best = population.GetFitnessAt(0);
  if (self.searched && population.CompareFitness(best, self.searchedBest) <= 0) return false;
  self.searched = true;
  self.searchedBest = best;
  GaChromosomePtr better = localSearch_->Apply(*population.GetAt(0).GetChromosome());
  if (!better) return false;
  population.Replace(population.GetCount() - 1, std::move(better), producer);
  population.Sort();
  self.searchedBest = population.GetFitnessAt(0);
  return true;
}

bool GaIslandAlgorithm::MigrateLocked(int32_t island, GaPopulation& population, int32_t producer) {
  const int32_t every = migration_->GetEvery();
  if (every == 0 || islands_.size() < 2) return false;
  Island& self = *islands_[std::size_t(island)];
  bool changed = false;

  // Those sent here take the place of the worst members, unless the island already
  // holds them.
  if (self.mailboxFull.load(std::memory_order_acquire)) {
    {
      std::lock_guard<std::mutex> lock(self.mailboxLock);
      self.arrivals.swap(self.mailbox);
      self.mailboxFull.store(false, std::memory_order_relaxed);
    }
    int32_t position = population.GetCount();
    for (GaChromosomePtr& arrival : self.arrivals) {
      const GaChromosomeKey key{arrival.GetRawPtr(), arrival->GetFitness(), arrival->GetGenesHash()};
      bool held = false;
      for (int32_t i = 0; i < population.GetCount() && !held; ++i) held = GaSameChromosome(key, population.GetKeyAt(i));
      if (held || position == 0) continue;
      population.Replace(--position, std::move(arrival), producer, key.hash);
      changed = true;
    }
    self.arrivals.clear();
    if (changed) population.Sort();
  }

  // Copies of this island's best go to the next island of the ring.
  const int32_t generation = population.GetCurrentGeneration();
  if (generation > 0 && generation % every == 0) {
    Island& next = *islands_[(std::size_t(island) + 1) % islands_.size()];
    std::vector<GaChromosomePtr> outgoing;
    const int32_t migrants = std::min(migration_->GetMigrants(), population.GetCount());
    outgoing.reserve(std::size_t(migrants));
    for (int32_t i = 0; i < migrants; ++i) outgoing.push_back(population.GetAt(i).GetChromosome()->Duplicate(false));
    {
      // What the next island has not taken yet gives way to the newer migrants; it is
      // released below, outside the lock.
      std::lock_guard<std::mutex> lock(next.mailboxLock);
      next.mailbox.swap(outgoing);
      next.mailboxFull.store(true, std::memory_order_release);
    }
  }
  return changed;
}
