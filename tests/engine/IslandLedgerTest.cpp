// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The islands' ledger on its own: which notifications of the islands reach the run's
// observers, the state the run ends with, the merged statistics and the run's best.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/GaIslandLedger.h"

namespace EngineTest {
namespace {

class IslandLedgerTest : public EngineFixture {
 protected:
  // One island per list of values; the ledger's run has begun and every island has
  // started and reported its generation 0.
  GaIslandLedger& Begin(const std::vector<std::vector<int32_t>>& islands) {
    std::vector<GaPopulation*> raw;
    for (const std::vector<int32_t>& values : islands) {
      populations.push_back(PopulationOf(values));
      raw.push_back(populations.back().get());
    }
    ledger = std::make_unique<GaIslandLedger>(raw);
    ledger->BeginRun(false);
    for (int32_t i = 0; i < int32_t(islands.size()); ++i) {
      EXPECT_EQ(ledger->IslandStarted(i), i == 0) << "the run's start once, for the first island";
      EXPECT_EQ(ledger->IslandStatistics(i), i == 0) << "the run's generation 0 once";
    }
    return *ledger;
  }
  // The island's best member becomes one of this value (in place of its worst).
  void Improve(int32_t island, int32_t value) {
    GaPopulation& population = *populations[std::size_t(island)];
    population.Replace(population.GetCount() - 1, Make(value));
    population.Sort();
  }
  const GaChromosome& BestOf(int32_t island) { return *populations[std::size_t(island)]->GetAt(0).GetChromosome(); }

  std::vector<std::unique_ptr<GaPopulation>> populations;
  std::unique_ptr<GaIslandLedger> ledger;
};

// The island that first reached the run's best leads; its renewed best (equal) is heard,
// the same fitness reached by another island is not, a better one is and leads.
TEST_F(IslandLedgerTest, OnlyABetterBestOrTheLeadersOwnReachesTheObservers) {
  GaIslandLedger& run = Begin({{50, 10}, {30, 10}});
  EXPECT_EQ(run.Leader(), 0);
  Improve(1, 50);
  EXPECT_FALSE(run.IslandBest(1, BestOf(1))) << "an equal best of an island that does not lead";
  EXPECT_EQ(run.Leader(), 0);
  EXPECT_TRUE(run.IslandBest(0, BestOf(0))) << "the leader's population renewed around its best";
  Improve(1, 60);
  EXPECT_TRUE(run.IslandBest(1, BestOf(1)));
  EXPECT_EQ(run.Leader(), 1);
  EXPECT_EQ(run.Statistics().bestFitness, 61.0f);
  EXPECT_FALSE(run.IslandBest(0, BestOf(0))) << "a worse best";
}

// The first island to end gives the run its state, unless a later one fails; the run
// has ended once every island has.
TEST_F(IslandLedgerTest, TheFirstEndGivesTheStateUnlessALaterIslandFails) {
  struct Case {
    std::vector<int32_t> ends;  // the islands' end states, in the order they come
    int32_t expected;
  };
  const Case cases[] = {
      {{GAS_CRITERIA_STOPPED, GAS_USER_STOPPED, GAS_USER_STOPPED}, GAS_CRITERIA_STOPPED},
      {{GAS_USER_STOPPED, GAS_CRITERIA_STOPPED, GAS_USER_STOPPED}, GAS_USER_STOPPED},
      {{GAS_CRITERIA_STOPPED, GAS_USER_STOPPED, GAS_FAILED}, GAS_FAILED},
      {{GAS_CRITERIA_STOPPED, GAS_FAILED, GAS_USER_STOPPED}, GAS_FAILED},
      {{GAS_FAILED, GAS_USER_STOPPED, GAS_USER_STOPPED}, GAS_FAILED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    populations.clear();
    GaIslandLedger& run = Begin({{5, 1}, {5, 1}, {5, 1}});
    for (std::size_t i = 0; i < c.ends.size(); ++i) {
      EXPECT_EQ(run.IslandEnded(int32_t(i), c.ends[i]), i + 1 == c.ends.size()) << "the last end ends the run";
      EXPECT_FALSE(run.IslandEnded(int32_t(i), GAS_FAILED)) << "an island ends once";
    }
    EXPECT_EQ(run.RunState(), c.expected);
  }
}

// Every island's statistics after its generation 0 count one generation of the run.
TEST_F(IslandLedgerTest, StatisticsCountEveryIslandsGenerations) {
  GaIslandLedger& run = Begin({{5, 1}, {7, 1}});
  for (int32_t i = 0; i < 5; ++i) EXPECT_TRUE(run.IslandStatistics(i % 2));
  EXPECT_EQ(run.Statistics().currentGeneration, 5);
  EXPECT_EQ(run.Statistics().bestFitness, 8.0f);
  run.BeginRun(true);
  EXPECT_EQ(run.Statistics().currentGeneration, 5) << "a continued run counts on";
  run.BeginRun(false);
  EXPECT_EQ(run.Statistics().currentGeneration, 0);
}

// A best the islands let go comes back at the end in place of the worst member; one
// still held does not come twice.
TEST_F(IslandLedgerTest, TheRunsBestComesBackOnlyWhenNoIslandHoldsIt) {
  for (const bool lost : {true, false}) {
    SCOPED_TRACE(lost);
    populations.clear();
    GaIslandLedger& run = Begin({{90, 10, 10}, {20, 10, 10}});
    if (lost) {
      // A restart that kept nothing.
      for (int32_t i = 0; i < populations[0]->GetCount(); ++i) populations[0]->Replace(i, Make(1));
      populations[0]->Sort();
    }
    run.KeepRunBest(*populations[1]);
    EXPECT_EQ(ValueAt(*populations[1], 0), lost ? 90 : 20);
    EXPECT_EQ(ValueAt(*populations[0], 0), lost ? 1 : 90);
    EXPECT_EQ(run.BestIsland(), lost ? 1 : 0);
  }
}

}  // namespace
}  // namespace EngineTest
