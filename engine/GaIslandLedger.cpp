// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GaIslandLedger.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/GaPopulation.h"

// Merges what the islands report into one run. BeginRun resets the tallies; each later report
// updates them and returns a flag, by which the caller knows whether the observers of the whole
// run hear it or whether the last island has ended. During a run best_, leader_ and bestEver_
// change together, so the fitness, its island and the copied member stay in step. Position 0 is
// read as a population's best, and a positive CompareFitness means better. KeepRunBest uses up the
// copy, so it belongs after the last island's end.
GaIslandLedger::GaIslandLedger(const std::vector<GaPopulation*>& populations)
    : populations_(populations), islands_(populations.size()) {
  leader_ = BestIsland();
  const GaPopulation& best = *populations_[std::size_t(leader_)];
  best_ = best.GetCount() > 0 ? best.GetFitnessAt(0) : 0.0f;
}

// A candidate must compare strictly better, so a tie keeps the lower index, and empty populations
// are passed over. When all are empty the answer is still 0, so a caller checks the count before
// it reads a member.
int32_t GaIslandLedger::BestIsland() const {
  int32_t best = 0;
  for (int32_t i = 1; i < int32_t(populations_.size()); ++i) {
    const GaPopulation& candidate = *populations_[std::size_t(i)];
    const GaPopulation& holder = *populations_[std::size_t(best)];
    if (candidate.GetCount() == 0) continue;
    if (holder.GetCount() == 0 || candidate.CompareFitness(candidate.GetFitnessAt(0), holder.GetFitnessAt(0)) > 0) best = i;
  }
  return best;
}

void GaIslandLedger::BeginRun(bool continueSolving, bool renewing) {
  if (!continueSolving) generations_ = 0;
  leader_ = renewing ? 0 : BestIsland();
  const GaPopulation& best = *populations_[std::size_t(leader_)];
  const bool known = !renewing && best.GetCount() > 0;
  best_ = known ? best.GetFitnessAt(0) : 0.0f;
  bestEver_ = known ? best.GetAt(0).GetChromosome()->Duplicate(false) : GaChromosomePtr();
  runState_ = GAS_NOT_STARTED;
  std::fill(islands_.begin(), islands_.end(), Island{});
}

bool GaIslandLedger::IslandStarted(int32_t island) {
  islands_[std::size_t(island)].started = true;
  if (runState_ != GAS_NOT_STARTED) return false;
  runState_ = GAS_RUNNING;
  return true;
}

bool GaIslandLedger::IslandStatistics(int32_t island) {
  Island& sender = islands_[std::size_t(island)];
  // Only reports after an island's first add one: three islands that each report generations 0 to
  // 10 make 30, not 33.
  if (sender.reported) {
    ++generations_;
    return true;
  }
  sender.reported = true;
  // Comes before the hearing test, so that an island whose generation 0 is not heard can still
  // raise the run's best.
  NoteBest(island);
  for (std::size_t i = 0; i < islands_.size(); ++i)
    if (int32_t(i) != island && islands_[i].reported) return false;
  return true;
}

void GaIslandLedger::NoteBest(int32_t island) {
  const GaPopulation& population = *populations_[std::size_t(island)];
  if (population.GetCount() == 0) return;
  const float best = population.GetFitnessAt(0);
  // Until a copy exists best_ is only a placeholder of 0, so the first member is taken without
  // comparing.
  if (!bestEver_ || population.CompareFitness(best, best_) > 0) {
    best_ = best;
    leader_ = island;
    bestEver_ = population.GetAt(0).GetChromosome()->Duplicate(false);
  }
}

bool GaIslandLedger::IslandBest(int32_t island, const GaChromosome& best) {
  const GaPopulation& population = *populations_[std::size_t(island)];
  if (population.GetCount() == 0) return false;
  const int32_t order = population.CompareFitness(population.GetFitnessAt(0), best_);
  if (order > 0) {
    best_ = population.GetFitnessAt(0);
    leader_ = island;
    bestEver_ = best.Duplicate(false);
    return true;
  }
  return order == 0 && island == leader_;
}

bool GaIslandLedger::IslandEnded(int32_t island, int32_t state) {
  Island& sender = islands_[std::size_t(island)];
  // A repeated report is ignored, so the last island's true comes once.
  if (sender.ended) return false;
  const bool first = std::none_of(islands_.begin(), islands_.end(), [](const Island& i) { return i.ended; });
  sender.ended = true;
  if (first || state == GAS_FAILED) runState_ = state;
  return std::all_of(islands_.begin(), islands_.end(), [](const Island& i) { return i.ended; });
}

void GaIslandLedger::KeepRunBest(GaPopulation& population) {
  const GaPopulation& holder = *populations_[std::size_t(BestIsland())];
  // Compared by fitness, not identity: an equally good member still held makes the copy
  // unnecessary.
  if (bestEver_ && population.GetCount() > 0 && holder.CompareFitness(holder.GetFitnessAt(0), best_) < 0) {
    population.Replace(population.GetCount() - 1, std::move(bestEver_), 0);
    population.Sort();
  }
  bestEver_.Reset();
}

GaStatistics GaIslandLedger::Statistics() const {
  // The 64-bit count is capped at 2147483647 before the cast, which could not hold more.
  const int64_t most = std::numeric_limits<int32_t>::max();
  return {int32_t(std::min(generations_, most)), best_};
}
