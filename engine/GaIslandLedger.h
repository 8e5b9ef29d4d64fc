// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The islands' run as one search: the merged statistics, the run's best (its fitness,
// the island that leads with it and a copy of the member), what each island's run has
// reported, and the state the run ends with. It decides which of the islands'
// notifications the observers of the whole run hear. Not synchronised: its user calls
// it under the one lock that delivers the notifications.

#include <cstdint>
#include <vector>

#include "engine/GaAlgorithm.h"
#include "engine/GaChromosome.h"

class GaPopulation;

class GaIslandLedger {
 public:
  // One island per population (not owned; they outlive the ledger).
  explicit GaIslandLedger(const std::vector<GaPopulation*>& populations);

  // A run starts: the best is the best member of all islands as they are (its island
  // leads); no island has started. continueSolving false counts generations from 0.
  // renewing: the islands make their populations anew as they start, so the run has no
  // best until the first island's statistics.
  void BeginRun(bool continueSolving, bool renewing = false);
  // An island's run has started. True for the first one only: the run's own start.
  bool IslandStarted(int32_t island);
  // An island's statistics. Its first (its generation 0) count no generation and are
  // heard only when no other island's came before; every later one is a generation of
  // the run and is heard. Returns whether the observers hear them.
  bool IslandStatistics(int32_t island);
  // An island's notification of its best member. Heard when it beats the run's best
  // (the island then leads), and when it equals the best and comes from the island that
  // leads (its population renewed around it); an equal best elsewhere is not heard.
  bool IslandBest(int32_t island, const GaChromosome& best);
  // An island's run has ended with the state. The first island to end gives the run its
  // state, unless a later one fails: the run then has failed. True when it was the last.
  bool IslandEnded(int32_t island, int32_t state);
  // After the last island ended: when no island holds the run's best any more (a
  // restart that kept nothing let it go), it comes back in place of the worst member of
  // that population. The ledger then holds no copy.
  void KeepRunBest(GaPopulation& population);

  GaStatistics Statistics() const;
  int32_t RunState() const { return runState_; }
  // The island whose population holds the best member of all.
  int32_t BestIsland() const;
  int32_t Leader() const { return leader_; }
  bool HasEnded(int32_t island) const { return islands_[std::size_t(island)].ended; }

 private:
  struct Island {
    bool started = false;   // its run has started
    bool reported = false;  // its first statistics came
    bool ended = false;
  };
  void NoteBest(int32_t island);

  // Written after every generation of every island: first, so that it shares the line
  // of the lock its user holds meanwhile, and the islands pass one line fewer between them.
  int64_t generations_ = 0;  // all islands' generations in this run
  float best_ = 0.0f;
  int32_t leader_ = 0;  // the island that first reached best_
  int32_t runState_ = GAS_NOT_STARTED;
  std::vector<GaPopulation*> populations_;
  std::vector<Island> islands_;
  GaChromosomePtr bestEver_;  // a copy of the member that reached best_
};
