// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaIslandAlgorithm.h"

#include <stdexcept>
#include <utility>

#include "engine/GaSyncPoint.h"

// One island: an incremental algorithm with one worker, run as a part of the islands'
// runs (their run control is its own), with its store of migrants and the scratch of
// its thread.
class GaIslandAlgorithm::Island : public GaIncrementalAlgorithm {
 public:
  // The single worker ties an island to one thread: the outer worker with the island's number runs
  // it as worker 0.
  Island(GaPopulation* population, GaIslandAlgorithm& owner)
      : GaIncrementalAlgorithm(population, GaMultithreadingAlgorithmParams(1)) {
    UseRunControlOf(owner);
  }
  using GaIncrementalAlgorithm::FinishRun;
  using GaIncrementalAlgorithm::RunWorker;
  using GaMultithreadingAlgorithm::BeginDrivenRun;
  using GaMultithreadingAlgorithm::SetState;
  using GaIncrementalAlgorithm::RenewsRun;
  using GaIncrementalAlgorithm::SetRenewEachRun;

  // Other islands put migrants here from their own threads without taking this island's lock; this
  // island takes them after a generation.
  GaMigrantStore store;
  // On the island's own thread only.
  std::vector<GaChromosomePtr> arrivals;
  std::vector<GaChromosomePtr> outgoing;
  std::vector<int32_t> destinations;
  float searchedBest = 0.0f;  // the best the local search last started from
  bool searched = false;      // whether it has started from one in this run
};

// Carries an island's notifications to the owner together with the island's number. The calls come
// on the island's thread with the island's lock held, so the order of locks is the island's first,
// then deliver_. Taking them the other way round could deadlock.
class GaIslandAlgorithm::Relay : public GaObserver {
 public:
  Relay(GaIslandAlgorithm& owner, int32_t island) : owner_(owner), island_(island) {}
  void OnStatisticsChanged(const GaStatistics&, const GaAlgorithm&) override { owner_.RelayStatistics(island_); }
  void OnBestChromosomeChanged(const GaChromosome& best, const GaAlgorithm&) override { owner_.RelayBest(island_, best); }
  void OnAlgorithmStateChanged(int32_t state, const GaAlgorithm&) override { owner_.RelayState(island_, state); }

 private:
  GaIslandAlgorithm& owner_;
  int32_t island_;
};

class GaIslandAlgorithm::IslandStopParams : public GaCloneableParameters<IslandStopParams, GaStopCriteriaParams> {
 public:
  // One IslandStop object serves all islands, so the owner to ask travels in the parameters.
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
    // The cast relies on the type that AcceptsParams demands. The island passed in is ignored, so
    // an island stops by the criterion set on the owner and not by one of its own.
    return static_cast<const IslandStopParams&>(parameters).owner->CheckStopCriteria();
  }
};

// Each island's hooks after a generation: the local search, then the migration.
class GaIslandAlgorithm::Hooks : public GaGenerationHook {
 public:
  Hooks(GaIslandAlgorithm& owner, int32_t island) : owner_(owner), island_(island) {}
  bool AfterGeneration(GaPopulation& population, int32_t producer) override {
    // The search comes first so that migrants chosen in the same generation can include its
    // result. Migration runs whether or not the search changed anything; a true result makes the
    // island announce its best again.
    bool changed = owner_.LocalSearchLocked(island_, population, producer);
    if (owner_.MigrateLocked(island_, population, producer)) changed = true;
    return changed;
  }

 private:
  GaIslandAlgorithm& owner_;
  int32_t island_;
};

namespace {
// Called while the base class is being constructed, so bad arguments throw before any island,
// relay or hook exists. The result becomes the number of workers, one for each population.
int32_t CheckedCount(const std::vector<GaPopulation*>& populations, const GaMigrationParams& migration) {
  if (populations.empty()) throw std::invalid_argument("an island algorithm needs at least one population");
  for (const GaPopulation* population : populations)
    if (!population) throw std::invalid_argument("island without a population");
  if (migration.GetEvery() < 0) throw std::invalid_argument("a migration interval cannot be negative");
  // An interval of 0 turns migration off and leaves the number of migrants unchecked: 50 migrants
  // for a population of 10 pass with interval 0 but throw with interval 5.
  if (migration.GetEvery() > 0) {
    for (const GaPopulation* population : populations)
      if (migration.GetMigrants() < 1 || migration.GetMigrants() > population->GetCount())
        throw std::invalid_argument("migrants must be from 1 to the population's size");
  }
  return int32_t(populations.size());
}
}  // namespace

GaIslandAlgorithm::GaIslandAlgorithm(const std::vector<GaPopulation*>& populations, const GaMigrationParams& migration,
                                     bool keepWorkers)
    : GaMultithreadingAlgorithm(GaMultithreadingAlgorithmParams(CheckedCount(populations, migration), keepWorkers)),
      populations_(populations),
      migration_(std::make_unique<GaMigrationParams>(migration)),
      islandStop_(std::make_unique<IslandStop>()),
      ledger_(populations) {
  const int32_t count = int32_t(populations.size());
  for (int32_t i = 0; i < count; ++i) {
    // Hooks and relay are made before their island, which keeps only references to them.
    hooks_.push_back(std::make_unique<Hooks>(*this, i));
    relays_.push_back(std::make_unique<Relay>(*this, i));
    islands_.push_back(std::make_unique<Island>(populations[std::size_t(i)], *this));
    Island& island = *islands_.back();
    island.GetObservers() += *relays_.back();
    island.AddGenerationHook(*hooks_.back());
    island.SetStopCriteria(islandStop_.get(), IslandStopParams(this));
  }
  bestIsland_.store(ledger_.BestIsland(), std::memory_order_relaxed);
  SetStatistics(ledger_.Statistics());
}

GaIslandAlgorithm::~GaIslandAlgorithm() {
  // The workers must be joined before the islands are destroyed, since they run inside them.
  StopAndJoin();
  // The islands go first, while the relays and hooks they call still exist.
  islands_.clear();
}

void GaIslandAlgorithm::SetLocalSearch(const GaLocalSearchOperation* operation) {
  if (GetState() == GAS_RUNNING) throw std::logic_error("the local search cannot change while the algorithm runs");
  // The operation is not owned and must stay alive while runs use it; null turns the local search
  // off.
  localSearch_ = operation;
}

void GaIslandAlgorithm::SetRenewEachRun(bool renew) {
  if (GetState() == GAS_RUNNING) throw std::logic_error("renewal cannot change while the algorithm runs");
  // All islands get the same value, which lets PrepareRun ask only the first one.
  for (auto& island : islands_) island->SetRenewEachRun(renew);
}

void GaIslandAlgorithm::SetMigrationPolicies(const GaMigrationTopology* topology, const GaMigrantSelection* selection,
                                             const GaMigrantReplacement* replacement) {
  if (GetState() == GAS_RUNNING) throw std::logic_error("the migration cannot change while the algorithm runs");
  // Null for a policy brings back the built-in one; others are kept as pointers and not owned.
  topology_ = topology ? topology : &ring_;
  selection_ = selection ? selection : &selectBest_;
  replacement_ = replacement ? replacement : &replaceWorst_;
}

const GaPopulation& GaIslandAlgorithm::GetIslandPopulation(int32_t island) const {
  // An index out of range throws std::out_of_range, a negative one too, since it becomes a huge
  // unsigned number.
  return *populations_.at(std::size_t(island));
}

const GaIncrementalAlgorithm& GaIslandAlgorithm::GetIsland(int32_t island) const { return *islands_.at(std::size_t(island)); }

bool GaIslandAlgorithm::OnDeliveringThread() const {
  // Relaxed order is enough: a thread can find its own id here only if it stored it itself, and it
  // sees its own writes in order.
  return deliveringThread_.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

const GaPopulation& GaIslandAlgorithm::GetPopulation() const {
  // Inside a notification the observer gets the population of the island that caused it, which
  // stands still because this thread holds that island's lock. The plain pointer is read only
  // after the thread check, so no other thread touches it during a delivery.
  if (OnDeliveringThread() && deliveringPopulation_) return *deliveringPopulation_;
  return *populations_[std::size_t(bestIsland_.load(std::memory_order_acquire))];
}

void GaIslandAlgorithm::PrepareRun(bool continueSolving) {
  const GaStagnationParams* stagnation = GetStagnationParams();
  const GaStagnationParams noStagnation(1, 0);
  for (auto& island : islands_) {
    island->SetStagnationOperation(GetStagnationOperation(), stagnation ? *stagnation : noStagnation);
    // Migrants sent late in the last run may never have been taken; without the clearing they
    // would enter the new one. Resetting searched lets the local search start again whatever best
    // the last run reached.
    island->arrivals.clear();
    island->searched = false;
    island->store.Clear();
  }
  {
    std::lock_guard<GaSpinMutex> delivery(deliver_);
    // The islands renew together or not at all: the first one speaks for them.
    ledger_.BeginRun(continueSolving, islands_.front()->RenewsRun(continueSolving));
    bestIsland_.store(ledger_.BestIsland(), std::memory_order_release);
    SetStatistics(ledger_.Statistics());
  }
  // This comes after the ledger is set up for the run, because the islands' relays report into it.
  for (auto& island : islands_) island->BeginDrivenRun(continueSolving);
}

void GaIslandAlgorithm::RunWorker(int32_t index) { islands_[std::size_t(index)]->RunWorker(0); }

void GaIslandAlgorithm::FinishRun() {
  for (auto& island : islands_) island->FinishRun();
  // Only when not every worker could start: an island that never ran has not ended.
  if (GetState() != GAS_RUNNING) return;
  for (auto& island : islands_)
    if (island->GetState() == GAS_RUNNING) island->SetState(GAS_FAILED);
  SetState(GAS_FAILED);
}

// Sets who delivers for the time of one notification.
namespace {
class Delivering {
 public:
  // To be made only with deliver_ held, as the population pointer is not atomic. The destructor
  // undoes both settings even when an observer throws, and the default thread id it stores matches
  // no running thread.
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

void GaIslandAlgorithm::RelayStatistics(int32_t island) {
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Waiting");
  std::lock_guard<GaSpinMutex> lock(deliver_);
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Delivering");
  const bool heard = ledger_.IslandStatistics(island);
  // The statistics are stored even when the ledger decides that the observers are not to hear of
  // this change.
  SetStatistics(ledger_.Statistics());
  if (!heard) return;
  Delivering delivering(deliveringThread_, deliveringPopulation_, populations_[std::size_t(island)]);
  Observers().StatisticsChanged(CurrentStatistics(), *this);
}

void GaIslandAlgorithm::RelayBest(int32_t island, const GaChromosome& best) {
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Waiting");
  std::lock_guard<GaSpinMutex> lock(deliver_);
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Delivering");
  if (!ledger_.IslandBest(island, best)) return;
  SetStatistics(ledger_.Statistics());
  Delivering delivering(deliveringThread_, deliveringPopulation_, populations_[std::size_t(island)]);
  Observers().BestChromosomeChanged(best, *this);
}

void GaIslandAlgorithm::RelayState(int32_t island, int32_t state) {
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Waiting");
  std::lock_guard<GaSpinMutex> lock(deliver_);
  GA_SYNC_POINT("GaIslandAlgorithm::Relay:Delivering");
  if (state == GAS_RUNNING) {
    if (!ledger_.IslandStarted(island)) return;
    Delivering delivering(deliveringThread_, deliveringPopulation_, populations_[std::size_t(island)]);
    Observers().AlgorithmStateChanged(GAS_RUNNING, *this);
    return;
  }
  // The mask is tested first, so the ledger counts only real ends. It returns true for the last
  // island alone, and the others leave here.
  if ((state & GAS_ENDED_MASK) == 0 || !ledger_.IslandEnded(island, state)) return;
  // The last island has ended: every population stands still from now on. The run's
  // best comes back into this island (whose thread this is) if no island holds it.
  ledger_.KeepRunBest(*populations_[std::size_t(island)]);
  // Read again after KeepRunBest, which may have changed which island holds the best. The release
  // store pairs with the acquire load in GetPopulation.
  bestIsland_.store(ledger_.BestIsland(), std::memory_order_release);
  SetStatistics(ledger_.Statistics());
  ClearStopRequest();  // a request made during the run ends with it
  // Set before the notification, so that an observer asking for the state already finds the run
  // ended.
  SetState(ledger_.RunState());
  // With a null population GetPopulation falls through to the best island, not the one that
  // happened to end last.
  Delivering delivering(deliveringThread_, deliveringPopulation_, nullptr);
  Observers().AlgorithmStateChanged(ledger_.RunState(), *this);
}

bool GaIslandAlgorithm::LocalSearchLocked(int32_t island, GaPopulation& population, int32_t producer) {
  if (!localSearch_ || population.GetCount() == 0) return false;
  Island& self = *islands_[std::size_t(island)];
  const float best = population.GetFitnessAt(0);
  // Searches only from a best that beats the last starting point. With larger fitness better and
  // searchedBest 12, a best of 12 is skipped and one of 13 is searched.
  if (self.searched && population.CompareFitness(best, self.searchedBest) <= 0) return false;
  self.searched = true;
  // Recorded before the search, so that a search that finds nothing is not repeated from the same
  // best in every generation.
  self.searchedBest = best;
  GaChromosomePtr better = localSearch_->Apply(*population.GetAt(0).GetChromosome());
  if (!better) return false;
  // Position 0 holds the best and the last position the worst, so the worst makes room. With a
  // single member that is the best itself.
  population.Replace(population.GetCount() - 1, std::move(better), producer);
  // Replace can leave the new member out of order; the best is read from position 0 next, so the
  // sort must come first.
  population.Sort();
  // A search from 12 that yields 15 leaves 15 here, so its own result does not start another
  // search.
  self.searchedBest = population.GetFitnessAt(0);
  return true;
}

bool GaIslandAlgorithm::MigrateLocked(int32_t island, GaPopulation& population, int32_t producer) {
  const int32_t every = migration_->GetEvery();
  // Leaving at interval 0 also keeps the remainder below from dividing by zero.
  if (every == 0 || islands_.size() < 2) return false;
  Island& self = *islands_[std::size_t(island)];
  bool changed = false;
  // Arrivals are looked for after every generation, not only at the interval, and before sending,
  // so a newcomer may be passed on at once.
  if (self.store.Take(self.arrivals)) {
    changed = replacement_->Apply(population, self.arrivals, producer);
    self.arrivals.clear();
  }
  const int32_t generation = population.GetCurrentGeneration();
  // With an interval of 5 migrants leave after generations 5, 10, 15; generation 0 would also
  // divide evenly and is excluded.
  if (generation > 0 && generation % every == 0) {
    topology_->Destinations(island, GetIslandCount(), self.destinations);
    for (int32_t destination : self.destinations) {
      // Chosen anew for each destination, because Put takes the batch away and may leave an older,
      // untaken one in its place.
      selection_->Select(population, migration_->GetMigrants(), self.outgoing);
      islands_[std::size_t(destination)]->store.Put(self.outgoing);
      self.outgoing.clear();  // what the destination had not taken yet, released here
    }
  }
  // Sending leaves this population as it was, so only arrivals count as a change.
  return changed;
}
