// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Islands: populations evolved on threads of their own, exchanging their best members,
// seen by the observers as one search; and the hill-climbing local search.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "BoundedWait.h"
#include "EngineFixture.h"
#include "engine/GaCatalogue.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIslandAlgorithm.h"
#include "engine/GaLocalSearch.h"
#include "engine/GaObserver.h"
#include "engine/GaRandom.h"
#include "engine/GaRandomRestart.h"
#include "engine/GaSyncPoint.h"

namespace EngineTest {
namespace {

constexpr const char* kWaiting = "GaMultithreadingAlgorithm::Pause:Waiting";

// Records what the observers hear, checks that no two notifications overlap, and lets a
// hook act from inside the statistics notification, where the population of the island
// that sent it stands still.
class IslandObserver : public GaObserver {
 public:
  void OnStatisticsChanged(const GaStatistics& statistics, const GaAlgorithm& algorithm) override {
    Enter();
    generations.push_back(statistics.currentGeneration);
    EXPECT_EQ(algorithm.CurrentStatistics().currentGeneration, statistics.currentGeneration);
    if (onStatistics) onStatistics(algorithm.GetPopulation());
    Leave();
  }
  void OnBestChromosomeChanged(const GaChromosome& best, const GaAlgorithm& algorithm) override {
    Enter();
    EXPECT_EQ(&best, algorithm.GetPopulation().GetAt(0).GetChromosome().GetRawPtr());
    bests.push_back(best.GetFitness());
    Leave();
  }
  void OnAlgorithmStateChanged(int32_t state, const GaAlgorithm& algorithm) override {
    Enter();
    states.push_back(state);
    if (state & GAS_ENDED_MASK) endBest = algorithm.GetPopulation().GetFitnessAt(0);
    Leave();
  }

  void Clear() {
    generations.clear();
    bests.clear();
    states.clear();
    onStatistics = nullptr;
  }

  std::vector<int32_t> generations;
  std::vector<float> bests;
  std::vector<int32_t> states;
  float endBest = 0.0f;
  std::function<void(const GaPopulation&)> onStatistics;

 private:
  void Enter() { EXPECT_EQ(inside.fetch_add(1), 0) << "notifications overlap"; }
  void Leave() { inside.fetch_sub(1); }
  std::atomic<int32_t> inside{0};
};

bool Holds(const GaPopulation& population, int32_t value) {
  for (int32_t i = 0; i < population.GetCount(); ++i)
    if (static_cast<const ToyChromosome&>(*population.GetAt(i).GetChromosome()).value == value) return true;
  return false;
}

// Populations of 8 in which a step replaces the worst half.
constexpr Sizes kSmall{8, 4, 4, 4, true};

class IslandAlgorithmTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GaGlobalRandomGenerator.Seed(31);
  }
  void TearDown() override { GaGlobalRandomGenerator.SeedFromDevice(); }

  // One island per list of values.
  std::unique_ptr<GaIslandAlgorithm> MakeIslands(const std::vector<std::vector<int32_t>>& values,
                                                 const GaMigrationParams& migration, const Sizes& sizes = kSmall) {
    std::vector<GaPopulation*> raw;
    for (const std::vector<int32_t>& island : values) {
      populations.push_back(PopulationOf(island, sizes));
      raw.push_back(populations.back().get());
    }
    auto algorithm = std::make_unique<GaIslandAlgorithm>(raw, migration);
    algorithm->GetObservers() += observer;
    return algorithm;
  }

  static void JoinBounded(GaIslandAlgorithm& algorithm, const char* what) {
    auto joined = std::async(std::launch::async, [&] { return algorithm.WaitForThreads(); });
    if (joined.wait_for(kWaitBound) != std::future_status::ready) WaitedTooLong(what);
    EXPECT_TRUE(joined.get());
  }

  GaGenerationCriteria byGeneration;
  IslandObserver observer;
  std::vector<std::unique_ptr<GaPopulation>> populations;
};

std::vector<int32_t> Filled(int32_t best, int32_t rest, int32_t count = 8) {
  std::vector<int32_t> values(std::size_t(count), rest);
  values[0] = best;
  return values;
}

// Without mutation an offspring is the mean of its parents, so an island never goes past
// its own best: the first island's 900 and 800 can reach the second (best 100) only by
// migration, both together, and then they stay there as its best members.
TEST_F(IslandAlgorithmTest, MigrationBringsCopiesOfTheBestMembersToTheNextIsland) {
  config.params.mutationProbability = 0.0f;
  struct Case {
    int32_t every, migrants;
    bool arrives;
  };
  for (const Case c : {Case{10, 2, true}, Case{0, 2, false}}) {
    SCOPED_TRACE(c.every);
    populations.clear();
    observer.Clear();
    std::vector<int32_t> first = Filled(900, 50);
    first[1] = 800;
    auto algorithm = MakeIslands({first, Filled(100, 20)}, GaMigrationParams(c.every, c.migrants));
    const GaPopulation* second = populations[1].get();
    std::atomic<bool> arrived{false};
    int32_t secondGenerations = 0;
    observer.onStatistics = [&](const GaPopulation& population) {
      if (&population != second) return;
      // Without migration: once the second island has made 200 generations of its own.
      if (++secondGenerations == 200 && !c.arrives) algorithm->StopSolving();
      if (arrived || !(Holds(population, 900) || Holds(population, 800))) return;
      arrived = true;
      // Both migrants came at once: the best and the first island's second best by then.
      EXPECT_EQ(ValueAt(population, 0), 900);
      EXPECT_GE(ValueAt(population, 1), 800);
      algorithm->StopSolving();
    };
    algorithm->StartSolving(false);
    JoinBounded(*algorithm, "the islands to end");
    EXPECT_EQ(arrived.load(), c.arrives);
    EXPECT_EQ(algorithm->GetState(), GAS_USER_STOPPED);
    // The first island keeps its own: copies went, not the members.
    EXPECT_EQ(ValueAt(*populations[0], 0), 900);
    if (c.arrives) {
      EXPECT_EQ(ValueAt(*second, 0), 900);
      EXPECT_NE(second->GetAt(0).GetChromosome().GetRawPtr(), populations[0]->GetAt(0).GetChromosome().GetRawPtr());
    } else {
      EXPECT_LE(ValueAt(*second, 0), 100);
    }
  }
}

// The statistics count every island's generations once, in order, as one search; the
// best of all islands is what the run reports at its end, and its population is the
// one GetPopulation gives then.
TEST_F(IslandAlgorithmTest, StatisticsAddUpTheIslandsAndTheEndShowsTheBestIsland) {
  config.params.mutationProbability = 0.0f;
  auto algorithm = MakeIslands({Filled(300, 10), Filled(700, 10), Filled(500, 10)}, GaMigrationParams(0, 1));
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(3000));
  algorithm->StartSolving(false);
  JoinBounded(*algorithm, "the islands to end");

  // The first island to reach the budget ends the others after their step under way.
  const int32_t total = algorithm->CurrentStatistics().currentGeneration;
  EXPECT_GE(total, 3000);
  EXPECT_LE(total, 3002);
  ASSERT_EQ(observer.generations.size(), std::size_t(total) + 1);
  for (std::size_t g = 0; g < observer.generations.size(); ++g) ASSERT_EQ(observer.generations[g], int32_t(g));
  int32_t sum = 0;
  for (int32_t i = 0; i < algorithm->GetIslandCount(); ++i) sum += algorithm->GetIsland(i).CurrentStatistics().currentGeneration;
  EXPECT_EQ(sum, total);
  EXPECT_EQ(observer.states, (std::vector<int32_t>{GAS_RUNNING, GAS_CRITERIA_STOPPED}));
  for (int32_t i = 0; i < algorithm->GetIslandCount(); ++i) EXPECT_NE(algorithm->GetIsland(i).GetState(), GAS_RUNNING);
  EXPECT_EQ(algorithm->CurrentStatistics().bestFitness, 701.0f);
  EXPECT_EQ(&algorithm->GetPopulation(), populations[1].get());
  EXPECT_EQ(observer.endBest, 701.0f);
  EXPECT_TRUE(observer.bests.empty()) << "no island beat the best it started with";
}

// Each island restarts on its own count and keeps nothing here: the 900 of the first
// island goes in its first restart, yet it is back in that island's population at the
// end of the run. Fresh members are at most 100, offspring means: nothing comes closer.
TEST_F(IslandAlgorithmTest, EachIslandRestartsOnItsOwnAndTheRunKeepsItsBest) {
  config.params.mutationProbability = 0.0f;
  config.maxRandomValue = 100;
  GaRandomRestart restart;
  auto algorithm = MakeIslands({Filled(900, 150), Filled(400, 150)}, GaMigrationParams(0, 1));
  algorithm->SetStagnationOperation(&restart, GaStagnationParams(10, 0));
  std::atomic<int32_t> restarted{0};  // islands seen holding fresh members only
  std::vector<bool> seen(2, false);
  observer.onStatistics = [&](const GaPopulation& population) {
    const int32_t island = &population == populations[0].get() ? 0 : 1;
    if (!seen[std::size_t(island)] && population.GetFitnessAt(0) <= 101.0f) {
      seen[std::size_t(island)] = true;
      if (++restarted == 2) algorithm->StopSolving();
    }
  };
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(50'000'000));
  algorithm->StartSolving(false);
  JoinBounded(*algorithm, "the islands to end");
  EXPECT_EQ(restarted.load(), 2);
  EXPECT_EQ(algorithm->CurrentStatistics().bestFitness, 901.0f);
  EXPECT_EQ(ValueAt(algorithm->GetPopulation(), 0), 900);
  EXPECT_EQ(observer.endBest, 901.0f);
  // A restart of the island that holds the best, keeping nothing, is not shown.
  EXPECT_TRUE(observer.bests.empty());
}

// Renewing islands start each run from new members that each island makes on its own
// thread, and the old best is not the run's: the old members are all 5000, new ones at
// most 100, and offspring are means (no mutation), so 5000 can only come back if the run
// took it over from the old populations. A run that continues the last keeps its members.
TEST_F(IslandAlgorithmTest, RenewingIslandsMakeTheirOwnNewMembersForEachNewRun) {
  config.params.mutationProbability = 0.0f;
  config.maxRandomValue = 100;
  auto algorithm = MakeIslands({Filled(5000, 5000), Filled(5000, 5000)}, GaMigrationParams(0, 1));
  algorithm->SetRenewEachRun(true);
  config.recordCreators = true;
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(40));
  algorithm->StartSolving(false);
  JoinBounded(*algorithm, "the renewed islands to end");

  for (const auto& population : populations) EXPECT_FALSE(Holds(*population, 5000));
  EXPECT_LE(algorithm->CurrentStatistics().bestFitness, 101.0f);
  EXPECT_LE(observer.endBest, 101.0f);
  // Eight members each, on two threads of the islands' own, one thread for each island.
  ASSERT_EQ(config.creators.size(), 16u);
  const std::thread::id first = config.creators.front();
  const auto onFirst = std::count(config.creators.begin(), config.creators.end(), first);
  EXPECT_EQ(onFirst, 8);
  for (const std::thread::id creator : config.creators) EXPECT_NE(creator, std::this_thread::get_id());

  populations[0]->Replace(0, Make(5000));
  populations[0]->Sort();
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(80));
  algorithm->StartSolving(true);
  JoinBounded(*algorithm, "the continued islands to end");
  EXPECT_EQ(config.creators.size(), 16u) << "a continued run made new members";
  EXPECT_TRUE(Holds(*populations[0], 5000));
  EXPECT_EQ(algorithm->CurrentStatistics().bestFitness, 5001.0f);
}

// Should an island fail to make its new members, the run fails, every island ends and
// the failure comes back from WaitForThreads.
TEST_F(IslandAlgorithmTest, ARenewalThatFailsFailsTheRun) {
  auto algorithm = MakeIslands({Filled(50, 10), Filled(50, 10)}, GaMigrationParams(0, 1));
  algorithm->SetRenewEachRun(true);
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(50'000'000));
  config.failAfterEvaluations = config.evaluations.load() + 3;
  algorithm->StartSolving(false);
  auto joined = std::async(std::launch::async, [&] { return algorithm->WaitForThreads(); });
  if (joined.wait_for(kWaitBound) != std::future_status::ready) WaitedTooLong("the islands to end after a failed renewal");
  EXPECT_THROW(joined.get(), std::runtime_error);
  EXPECT_EQ(algorithm->GetState(), GAS_FAILED);
  for (int32_t i = 0; i < algorithm->GetIslandCount(); ++i) EXPECT_NE(algorithm->GetIsland(i).GetState(), GAS_RUNNING);
  ASSERT_FALSE(observer.states.empty());
  EXPECT_EQ(observer.states.back(), GAS_FAILED);
}

// A pause holds every island between steps; a stop request, before the run or during a
// pause, ends every island, and the run once.
TEST_F(IslandAlgorithmTest, PauseAndStopReachEveryIsland) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  auto algorithm = MakeIslands({Filled(300, 10), Filled(300, 10), Filled(300, 10)}, GaMigrationParams(5, 1));
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(50'000'000));
  std::atomic<bool> pausing{false};
  observer.onStatistics = [&](const GaPopulation&) {
    if (!pausing && algorithm->CurrentStatistics().currentGeneration >= 300) {
      pausing = true;
      algorithm->PauseSolving();
    }
  };
  algorithm->StartSolving(false);
  const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
  while (GaSyncPoint::Arrivals(kWaiting) < 3)
    if (std::chrono::steady_clock::now() > deadline) WaitedTooLong("every island to stop in the pause");
  EXPECT_TRUE(algorithm->IsPauseRequested());
  const int32_t paused = algorithm->CurrentStatistics().currentGeneration;
  algorithm->StopSolving();
  JoinBounded(*algorithm, "the paused islands to end on the stop");
  EXPECT_EQ(algorithm->CurrentStatistics().currentGeneration, paused) << "a step after the pause";
  EXPECT_EQ(observer.states, (std::vector<int32_t>{GAS_RUNNING, GAS_USER_STOPPED}));
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(algorithm->GetIsland(i).GetState(), GAS_USER_STOPPED) << i;

  // Stopped before it starts: the next run ends after generation 0, and so does every
  // island, without a step.
  observer.Clear();
  algorithm->ResumeSolving();
  algorithm->StopSolving();
  algorithm->StartSolving(false);
  JoinBounded(*algorithm, "the run stopped before its start");
  EXPECT_EQ(observer.generations, std::vector<int32_t>{0});
  EXPECT_EQ(observer.states, (std::vector<int32_t>{GAS_RUNNING, GAS_USER_STOPPED}));
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(algorithm->GetIsland(i).CurrentStatistics().currentGeneration, 0) << i;

  // The request ended with that run: the next one goes to its criterion.
  observer.Clear();
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(100));
  algorithm->StartSolving(false);
  JoinBounded(*algorithm, "a run after the stopped ones");
  EXPECT_EQ(algorithm->GetState(), GAS_CRITERIA_STOPPED);
  EXPECT_GE(observer.generations.back(), 100);
  EXPECT_EQ(observer.generations.back(), algorithm->CurrentStatistics().currentGeneration);
}

// One island's notification runs while another island's relay has come up to the
// delivery: that one waits until the first has returned (and the observer checks that
// no two notifications ever overlap).
TEST_F(IslandAlgorithmTest, NotificationsComeOneAtATimeAcrossIslands) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  constexpr const char* kRelayWaiting = "GaIslandAlgorithm::Relay:Waiting";
  constexpr const char* kRelayDelivering = "GaIslandAlgorithm::Relay:Delivering";
  auto algorithm = MakeIslands({Filled(300, 10), Filled(300, 10)}, GaMigrationParams(3, 1));
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(4000));
  std::atomic<int32_t> held{0};
  observer.onStatistics = [&](const GaPopulation&) {
    if (algorithm->CurrentStatistics().currentGeneration % 500 != 250) return;
    // Every relay passes both points, the second once it may deliver; so while this
    // notification runs, more arrivals at the first mean another relay waiting.
    const int64_t delivering = GaSyncPoint::Arrivals(kRelayDelivering);
    const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
    while (GaSyncPoint::Arrivals(kRelayWaiting) <= delivering)
      if (std::chrono::steady_clock::now() > deadline) WaitedTooLong("another island to wait for its delivery");
    EXPECT_EQ(GaSyncPoint::Arrivals(kRelayDelivering), delivering) << "a relay delivered while this one runs";
    ++held;
  };
  algorithm->StartSolving(false);
  JoinBounded(*algorithm, "the islands to end");
  EXPECT_EQ(held.load(), 8);
  EXPECT_GE(observer.generations.size(), 4001u);
}

TEST_F(IslandAlgorithmTest, DestroyingRunningIslandsStopsAndJoinsThem) {
  auto algorithm = MakeIslands({Filled(300, 10), Filled(300, 10)}, GaMigrationParams(5, 1));
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(50'000'000));
  std::promise<void> running;
  std::atomic<bool> told{false};
  observer.onStatistics = [&](const GaPopulation&) {
    if (!told.exchange(true)) running.set_value();
  };
  algorithm->StartSolving(false);
  std::future<void> started = running.get_future();
  Await("the islands' first statistics", started);
  auto gone = std::async(std::launch::async, [&] { algorithm.reset(); });
  if (gone.wait_for(kWaitBound) != std::future_status::ready) WaitedTooLong("the islands to go");
  EXPECT_EQ(observer.states, (std::vector<int32_t>{GAS_RUNNING, GAS_USER_STOPPED}));
}

TEST_F(IslandAlgorithmTest, RejectsBadSetUp) {
  auto population = PopulationOf({1, 2, 3});
  using Populations = std::vector<GaPopulation*>;
  EXPECT_THROW((void)GaIslandAlgorithm(Populations{}, GaMigrationParams(0, 1)), std::invalid_argument);
  EXPECT_THROW((void)GaIslandAlgorithm(Populations{population.get(), nullptr}, GaMigrationParams(0, 1)),
               std::invalid_argument);
  EXPECT_THROW((void)GaIslandAlgorithm(Populations{population.get()}, GaMigrationParams(-1, 1)), std::invalid_argument);
  EXPECT_THROW((void)GaIslandAlgorithm(Populations{population.get()}, GaMigrationParams(5, 0)), std::invalid_argument);
  EXPECT_THROW((void)GaIslandAlgorithm(Populations{population.get()}, GaMigrationParams(5, 4)), std::invalid_argument);
  EXPECT_NO_THROW((void)GaIslandAlgorithm(Populations{population.get()}, GaMigrationParams(0, 0)));
  GaIslandAlgorithm islands(Populations{population.get()}, GaMigrationParams(5, 3));
  EXPECT_EQ(islands.GetIslandCount(), 1);
  EXPECT_EQ(&islands.GetPopulation(), population.get());
  EXPECT_FALSE(islands.WaitForThreads()) << "no run to wait for";
}

// The local search on each new best of an island: with neighbours value - 1 and
// value + 1 and a fitness of value % 50 + 1, the best climbs to 49 at once.
TEST_F(IslandAlgorithmTest, TheLocalSearchImprovesEachNewBest) {
  config.params.mutationProbability = 0.0f;
  config.offerNeighbours = true;
  config.fitnessModulo = 50;
  const GaLocalSearchOperation* search = GaCatalogue<GaLocalSearchOperation>::Instance()->GetEntryData("GaHillClimbing");
  ASSERT_NE(search, nullptr);
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    populations.clear();
    observer.Clear();
    auto algorithm = MakeIslands({Filled(10, 5), Filled(20, 5)}, GaMigrationParams(0, 1));
    algorithm->SetLocalSearch(on ? search : nullptr);
    // With the search: until both islands are there; without: a while.
    std::vector<bool> there(2, false);  // only the population of the notification stands still
    observer.onStatistics = [&](const GaPopulation& population) {
      const std::size_t island = &population == populations[0].get() ? 0 : 1;
      there[island] = there[island] || ValueAt(population, 0) == 49;
      if (on && there[0] && there[1]) algorithm->StopSolving();
    };
    algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(on ? 50'000'000 : 2000));
    algorithm->StartSolving(false);
    JoinBounded(*algorithm, "the islands to end");
    EXPECT_EQ(ValueAt(*populations[0], 0), on ? 49 : 10);
    EXPECT_EQ(ValueAt(*populations[1], 0), on ? 49 : 20);
    EXPECT_EQ(algorithm->CurrentStatistics().bestFitness, on ? 50.0f : 21.0f);
    EXPECT_EQ(observer.bests.empty(), !on) << "a better best shows";
  }
}

TEST_F(IslandAlgorithmTest, HillClimbingMovesToTheBestNeighbourUntilNoneIsBetter) {
  config.offerNeighbours = true;
  struct Case {
    int32_t modulo, start;
    int32_t expected;  // -1: nothing better
  };
  const Case cases[] = {
      {50, 10, 49},                             // up to the local best
      {50, 49, -1},                             // already there
      {1, 10, -1},                              // a plateau: equally fit neighbours are not better
      {0, 0, GaHillClimbing::kMostSteps},       // no end: as far as the steps go
  };
  GaHillClimbing climbing;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    config.fitnessModulo = c.modulo;
    GaChromosomePtr start = Make(c.start);
    GaChromosomePtr found = climbing.Apply(*start);
    EXPECT_EQ(ValueOf(*start), c.start);
    if (c.expected < 0) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(ValueOf(*found), c.expected);
    EXPECT_EQ(found->GetFitness(), float((c.modulo ? c.expected % c.modulo : c.expected) + 1));
  }
  config.offerNeighbours = false;
  EXPECT_FALSE(climbing.Apply(*Make(10))) << "a chromosome without neighbours";
  EXPECT_TRUE(GaCatalogue<GaLocalSearchOperation>::Instance()->IsRegistered("GaHillClimbing"));
}

}  // namespace
}  // namespace EngineTest
