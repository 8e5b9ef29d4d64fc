// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

#include "BoundedWait.h"
#include "EngineFixture.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaObserver.h"
#include "engine/GaRandom.h"
#include "engine/GaReplaceWorst.h"
#include "engine/GaSelectRouletteWheel.h"
#include "engine/GaSimpleCoupling.h"

namespace EngineTest {
namespace {

// Drives GaIncrementalAlgorithm on its own worker threads and checks how runs start, stop, fail,
// continue and report, and what they leave in the population. An observer turns the notifications
// of a run into a list of events; a test starts the algorithm, joins it, and then reads that list
// together with the population. Where a test must act in the middle of a run, a hook in the
// observer opens a gate on which the test thread waits. The event list has no lock, so it may be
// read only after the run has been joined or the algorithm destroyed.
struct Event {
  enum Kind { Statistics, Best, State } kind;
  int32_t generation = 0;  // statistics; for best: the generation of the statistics delivered last
  float fitness = 0.0f;
  int32_t state = 0;
};

// Records every notification and checks that none overlaps another; hooks let a test
// act from inside a notification. The events are read once the run has been joined.
class RecordingObserver : public GaObserver {
 public:
  // The hook runs between Enter and Leave, so time spent in it widens the window in which an
  // overlapping notification would be caught. Both the algorithm's statistics and the population
  // must already stand at the reported generation when the observer is called.
  void OnStatisticsChanged(const GaStatistics& statistics, const GaAlgorithm& algorithm) override {
    Enter();
    events.push_back({Event::Statistics, statistics.currentGeneration, statistics.bestFitness, 0});
    // Best and state notifications carry no generation of their own; they are filed under this
    // one. Clearing the events does not reset it.
    lastGeneration = statistics.currentGeneration;
    EXPECT_EQ(algorithm.CurrentStatistics().currentGeneration, statistics.currentGeneration);
    EXPECT_EQ(algorithm.GetPopulation().GetCurrentGeneration(), statistics.currentGeneration);
    if (onStatistics) onStatistics(statistics, algorithm);
    Leave();
  }
  void OnBestChromosomeChanged(const GaChromosome& best, const GaAlgorithm& algorithm) override {
    Enter();
    events.push_back({Event::Best, lastGeneration, best.GetFitness(), 0});
    // The best chromosome is compared by address: it must be the very object at position 0 of the
    // population, not one of equal fitness.
    EXPECT_EQ(&best, algorithm.GetPopulation().GetAt(0).GetChromosome().GetRawPtr());
    Leave();
  }
  void OnAlgorithmStateChanged(int32_t state, const GaAlgorithm& algorithm) override {
    Enter();
    events.push_back({Event::State, lastGeneration, 0.0f, state});
    if (onState) onState(state, algorithm);
    Leave();
  }

  std::vector<Event> events;
  std::function<void(const GaStatistics&, const GaAlgorithm&)> onStatistics;
  std::function<void(int32_t, const GaAlgorithm&)> onState;

 private:
  // fetch_add gives the count before the addition, so 0 means no other notification was running; a
  // second one entering before Leave would see 1 and fail.
  void Enter() { EXPECT_EQ(inside.fetch_add(1), 0) << "notifications overlap"; }
  void Leave() { inside.fetch_sub(1); }

  std::atomic<int32_t> inside{0};
  int32_t lastGeneration = -1;
};

// Lets the test thread wait, without sleeping, until a run has reached a generation.
class GenerationGate {
 public:
  // Called from a notification, hence on a thread of the run. The maximum keeps the mark from
  // falling, so a waiter that comes late still finds the generation reached.
  void Reached(int32_t generation) {
    std::lock_guard<std::mutex> lock(mutex_);
    reached_ = std::max(reached_, generation);
    changed_.notify_all();
  }
  bool WaitFor(int32_t generation) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate is tested under the lock before waiting and after each wake-up, so neither a
    // generation reached earlier nor a spurious wake-up misleads the waiter. The bound keeps a
    // stuck run from hanging the test.
    if (!changed_.wait_for(lock, kWaitBound, [&] { return reached_ >= generation; })) WaitedTooLong("a generation");
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int32_t reached_ = -1;
};

// The parameter is the number of workers. Tests written with TEST_F on this fixture have no
// parameter and must not call GetParam, so they name their worker count themselves.
class AlgorithmTest : public EngineFixture, public ::testing::WithParamInterface<int32_t> {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Seeded before the population is made, so that random numbers drawn while making it follow
    // from the seed too.
    GaGlobalRandomGenerator.Seed(21);
    population = std::make_unique<GaPopulation>(&prototype, MakeConfiguration());
  }

  // The algorithm works on the fixture's population, criterion and observer by address. Tests hold
  // it in a local variable, which is destroyed, and its run joined, before those members go.
  std::unique_ptr<GaIncrementalAlgorithm> MakeAlgorithm(int32_t workers, int32_t generations) {
    auto algorithm = std::make_unique<GaIncrementalAlgorithm>(population.get(), GaMultithreadingAlgorithmParams(workers));
    algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(generations));
    algorithm->GetObservers() += observer;
    return algorithm;
  }

  // Keeps just the state changes, in order, so that a test can compare the life of a run with one
  // short list, such as running then stopped by the user.
  std::vector<int32_t> States() const {
    std::vector<int32_t> states;
    for (const Event& event : observer.events)
      if (event.kind == Event::State) states.push_back(event.state);
    return states;
  }

  GaGenerationCriteria byGeneration;
  RecordingObserver observer;
  std::unique_ptr<GaPopulation> population;
};

INSTANTIATE_TEST_SUITE_P(Workers, AlgorithmTest, ::testing::Values(1, 2));

// Expects one statistics event for each generation from 0 to 300, between one opening and one
// closing state change, with a best event directly after the statistics wherever the fitness rose.
TEST_P(AlgorithmTest, ARunStopsByItsCriterionWithNotificationsInOrder) {
  const int32_t generations = 300;
  float initialBest = population->GetFitnessAt(0);
  auto algorithm = MakeAlgorithm(GetParam(), generations);
  algorithm->StartSolving(false);
  EXPECT_TRUE(Joined("the run to end", *algorithm));
  // A join with nothing to wait for returns false, so the first call must have been the one that
  // ended the wait.
  EXPECT_FALSE(Joined("the run to end", *algorithm));  // nothing left to wait for

  const std::vector<Event>& events = observer.events;
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front().kind, Event::State);
  EXPECT_EQ(events.front().state, GAS_RUNNING);
  EXPECT_EQ(events[1].kind, Event::Statistics);
  EXPECT_EQ(events[1].generation, 0);
  EXPECT_EQ(events[1].fitness, initialBest);
  EXPECT_EQ(events.back().kind, Event::State);
  EXPECT_EQ(events.back().state, GAS_CRITERIA_STOPPED);
  EXPECT_EQ(events.back().generation, generations);

  int32_t expectedGeneration = 0;
  float best = initialBest;
  int32_t bestChanges = 0;
  // Skips the first and last events, the state changes checked above. If the best so far is 40 and
  // a statistics event brings 45, the next event must be a best event with 45; if it brings 40
  // again, no best event may follow.
  for (std::size_t i = 1; i + 1 < events.size(); ++i) {
    const Event& event = events[i];
    ASSERT_NE(event.kind, Event::State) << "a state change in the middle of the run";
    if (event.kind == Event::Statistics) {
      ASSERT_EQ(event.generation, expectedGeneration++);
      bool improved = event.fitness > best;
      EXPECT_GE(event.fitness, best) << "the best fitness so far never falls";
      bool reported = i + 1 < events.size() && events[i + 1].kind == Event::Best;
      EXPECT_EQ(improved, reported) << "generation " << event.generation;
      best = event.fitness;
    } else {
      EXPECT_EQ(event.fitness, best);
      ++bestChanges;
    }
  }
  // Generation 0 counts as well, so 300 generations give 301 statistics events.
  EXPECT_EQ(expectedGeneration, generations + 1);
  EXPECT_GT(bestChanges, 0);

  EXPECT_EQ(algorithm->GetState(), GAS_CRITERIA_STOPPED);
  EXPECT_EQ(algorithm->CurrentStatistics().currentGeneration, generations);
  EXPECT_EQ(algorithm->CurrentStatistics().bestFitness, population->GetFitnessAt(0));
  EXPECT_EQ(population->GetCurrentGeneration(), generations);
  EXPECT_EQ(population->GetRetiredCount(), 0);
  // The one above the population's count is the prototype, which is alive but not a member.
  EXPECT_EQ(config.alive.load(), population->GetCount() + 1) << "every chromosome that left is released";
}

TEST_P(AlgorithmTest, StopSolvingFromAnotherThreadEndsTheRun) {
  // Declared before the algorithm so that it outlives it: if an assertion returns early, the
  // algorithm's destructor still joins a run whose notifications use the gate.
  GenerationGate gate;
  observer.onStatistics = [&](const GaStatistics& statistics, const GaAlgorithm&) {
    gate.Reached(statistics.currentGeneration);
  };
  auto algorithm = MakeAlgorithm(GetParam(), 50000000);  // the criterion is only a backstop
  algorithm->StartSolving(false);
  ASSERT_TRUE(gate.WaitFor(20));
  std::thread stopper([&] { algorithm->StopSolving(); });
  stopper.join();
  EXPECT_TRUE(Joined("the run to end", *algorithm));

  EXPECT_EQ(States(), (std::vector<int32_t>{GAS_RUNNING, GAS_USER_STOPPED}));
  EXPECT_EQ(observer.events.back().state, GAS_USER_STOPPED);
  // At least 20, not exactly: the run goes on between the opening of the gate and the moment the
  // stop is noticed.
  EXPECT_GE(observer.events.back().generation, 20);
  EXPECT_EQ(algorithm->GetState(), GAS_USER_STOPPED);
}

// A stop requested before the start must not be forgotten by StartSolving, and a limit of 0 is
// already met by the initial population. Either way the run still reports itself in full: running,
// the statistics of generation 0, the end state.
TEST_P(AlgorithmTest, AStopBeforeTheStartOrACriterionMetAtOnceEndsAfterGenerationZero) {
  struct Case {
    bool stopFirst;
    int32_t generations;
    int32_t endState;
  };
  for (Case c : {Case{true, 1000, GAS_USER_STOPPED}, Case{false, 0, GAS_CRITERIA_STOPPED}}) {
    observer.events.clear();
    // A new algorithm for each case, so the stop requested in the first does not carry over to the
    // second; the population is shared, and stays at generation 0.
    auto algorithm = MakeAlgorithm(GetParam(), c.generations);
    if (c.stopFirst) algorithm->StopSolving();
    algorithm->StartSolving(false);
    EXPECT_TRUE(Joined("the run to end", *algorithm));
    ASSERT_EQ(observer.events.size(), 3u);
    EXPECT_EQ(observer.events[0].state, GAS_RUNNING);
    EXPECT_EQ(observer.events[1].kind, Event::Statistics);
    EXPECT_EQ(observer.events[1].generation, 0);
    EXPECT_EQ(observer.events[2].state, c.endState);
    EXPECT_EQ(population->GetCurrentGeneration(), 0);
  }
}

TEST_P(AlgorithmTest, DestroyingARunningAlgorithmStopsAndJoinsIt) {
  GenerationGate gate;
  observer.onStatistics = [&](const GaStatistics& statistics, const GaAlgorithm&) {
    gate.Reached(statistics.currentGeneration);
  };
  auto algorithm = MakeAlgorithm(GetParam(), 50000000);
  algorithm->StartSolving(false);
  ASSERT_TRUE(gate.WaitFor(10));
  // The destructor must ask for the stop and join the workers itself. The events are read right
  // after it without another wait, which holds only if no worker is left.
  algorithm.reset();

  std::size_t count = observer.events.size();
  EXPECT_EQ(observer.events.back().state, GAS_USER_STOPPED);
  EXPECT_EQ(config.alive.load(), population->GetCount() + 1);
  EXPECT_EQ(observer.events.size(), count);
}

TEST_P(AlgorithmTest, ANotificationMayStopTheRunButNotWaitForIt) {
  // Starts as true so that the test also fails if the hook never gets to generation 5.
  bool waited = true;
  observer.onStatistics = [&](const GaStatistics& statistics, const GaAlgorithm& algorithm) {
    if (statistics.currentGeneration != 5) return;
    auto& running = const_cast<GaAlgorithm&>(algorithm);
    running.StopSolving();
    running.StartSolving(false);  // ignored: the run is going on
    // The notification runs on a thread of the run, so waiting here would be waiting for itself;
    // the call must return false at once instead of blocking.
    waited = running.WaitForThreads();
  };
  auto algorithm = MakeAlgorithm(GetParam(), 1000);
  algorithm->StartSolving(false);
  EXPECT_TRUE(Joined("the run to end", *algorithm));
  EXPECT_FALSE(waited);
  // A single running state shows that the nested StartSolving began nothing, and the last event at
  // generation 5 that the stop took effect before another generation was reported.
  EXPECT_EQ(States(), (std::vector<int32_t>{GAS_RUNNING, GAS_USER_STOPPED}));
  EXPECT_EQ(observer.events.back().generation, 5);
}

TEST_P(AlgorithmTest, AFailingOperationEndsTheRunAndWaitForThreadsRethrows) {
  // Making the population has already used up evaluations, so the limit is set from the present
  // count; the failure then falls inside the run and not before it.
  config.failAfterEvaluations = config.evaluations.load() + 200;
  auto algorithm = MakeAlgorithm(GetParam(), 50000000);
  algorithm->StartSolving(false);
  // The exception arises on a worker and is handed to the thread that joins. It is delivered once:
  // the later join returns false and throws nothing.
  EXPECT_THROW(Joined("the run to end", *algorithm), std::runtime_error);
  EXPECT_EQ(States(), (std::vector<int32_t>{GAS_RUNNING, GAS_FAILED}));
  EXPECT_EQ(algorithm->GetState(), GAS_FAILED);
  EXPECT_FALSE(Joined("the run to end", *algorithm));
  EXPECT_EQ(config.alive.load(), population->GetCount() + 1);
}

// With true, StartSolving resumes at generation 10 and the limit of 20 leaves ten more to go; with
// false it counts from 0 again and runs twenty under the same limit. The events are cleared
// between runs so that index 1 is the first statistics of the latest one.
TEST_P(AlgorithmTest, ContinuingGoesOnCountingAndAFreshStartCountsAnew) {
  auto algorithm = MakeAlgorithm(GetParam(), 10);
  algorithm->StartSolving(false);
  Joined("the run to end", *algorithm);
  float bestAfterFirst = algorithm->CurrentStatistics().bestFitness;

  observer.events.clear();
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(20));
  algorithm->StartSolving(true);
  Joined("the run to end", *algorithm);
  ASSERT_GE(observer.events.size(), 3u);
  EXPECT_EQ(observer.events[1].generation, 10);
  EXPECT_GE(observer.events[1].fitness, bestAfterFirst);
  EXPECT_EQ(algorithm->CurrentStatistics().currentGeneration, 20);

  observer.events.clear();
  algorithm->StartSolving(false);
  Joined("the run to end", *algorithm);
  EXPECT_EQ(observer.events[1].generation, 0);
  EXPECT_EQ(algorithm->CurrentStatistics().currentGeneration, 20);
}

// Notes the address of each member's chromosome, then reads them all again 20 times within the
// same notification. With two workers, an insertion by the other one during that time would show
// up as a changed address.
TEST_P(AlgorithmTest, ThePopulationDoesNotChangeWhileANotificationRuns) {
  int32_t changes = 0;
  observer.onStatistics = [&](const GaStatistics&, const GaAlgorithm& algorithm) {
    const GaPopulation& seen = algorithm.GetPopulation();
    std::vector<const GaChromosome*> before;
    for (int32_t i = 0; i < seen.GetCount(); ++i) before.push_back(seen.GetAt(i).GetChromosome().GetRawPtr());
    std::this_thread::yield();  // give another worker the chance to interfere
    for (int32_t round = 0; round < 20; ++round)
      for (int32_t i = 0; i < seen.GetCount(); ++i)
        if (seen.GetAt(i).GetChromosome().GetRawPtr() != before[std::size_t(i)]) ++changes;
  };
  auto algorithm = MakeAlgorithm(GetParam(), 500);
  algorithm->StartSolving(false);
  Joined("the run to end", *algorithm);
  EXPECT_EQ(changes, 0);
}

// The workers put their offspring in through entries of their own pools and release
// what leaves on the worker that made it: after runs, each member has an entry and a
// chromosome of its own, the arrays agree with the entries, and nothing else is alive.
TEST_P(AlgorithmTest, AfterARunEachMemberHoldsItsOwnEntryAndChromosomeAndNothingElseLives) {
  auto algorithm = MakeAlgorithm(GetParam(), 400);
  algorithm->StartSolving(false);
  Joined("the run to end", *algorithm);
  algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(800));
  algorithm->StartSolving(true);  // a second run recycles the first one's entries
  Joined("the run to end", *algorithm);
  ASSERT_EQ(population->GetCurrentGeneration(), 800);

  // Sets of addresses: an entry or chromosome held at two positions would be stored once and leave
  // the set smaller than the population.
  std::set<const GaScaledChromosome*> entries;
  std::set<const GaChromosome*> chromosomes;
  bool producedByWorkers = false;
  for (int32_t i = 0; i < population->GetCount(); ++i) {
    const GaScaledChromosome& member = population->GetAt(i);
    entries.insert(&member);
    chromosomes.insert(member.GetChromosome().GetRawPtr());
    EXPECT_EQ(member.GetChromosome().GetReferenceCount(), 1) << i;
    EXPECT_EQ(population->GetFitnessAt(i), member.GetFitnessForComparison()) << i;
    EXPECT_EQ(member.GetFitnessForComparison(), member.GetChromosome()->GetFitness()) << i;
    EXPECT_EQ(population->GetInsertionNumberAt(i), member.GetInsertionNumber()) << i;
    EXPECT_EQ(population->GetKeyAt(i).chromosome, member.GetChromosome().GetRawPtr()) << i;
    // Producers run from 0 to the worker count less one, and -1 marks a member no worker made.
    // With two workers the permitted values are -1, 0 and 1.
    EXPECT_GE(member.GetProducer(), -1) << i;
    EXPECT_LT(member.GetProducer(), GetParam()) << i;
    producedByWorkers = producedByWorkers || member.GetProducer() >= 0;
    if (i > 0) {
      EXPECT_GE(population->GetFitnessAt(i - 1), population->GetFitnessAt(i)) << i;
    }
  }
  EXPECT_TRUE(producedByWorkers);
  EXPECT_EQ(entries.size(), std::size_t(population->GetCount()));
  EXPECT_EQ(chromosomes.size(), std::size_t(population->GetCount()));
  EXPECT_EQ(population->GetRetiredCount(), 0);
  EXPECT_EQ(config.alive.load(), population->GetCount() + 1);  // and the prototype
}

// Records its calls; may act on the population.
class RecordingHook : public GaGenerationHook {
 public:
  // Several hooks write to the same list, given by reference, so the list shows their order
  // relative to each other; the id tells them apart.
  RecordingHook(std::vector<std::pair<int32_t, int32_t>>& calls, int32_t id) : calls_(calls), id_(id) {}
  // The result tells the algorithm whether the hook changed the population; without an action it
  // reports no change.
  bool AfterGeneration(GaPopulation& population, int32_t) override {
    calls_.push_back({id_, population.GetCurrentGeneration()});
    return act ? act(population) : false;
  }
  std::function<bool(GaPopulation&)> act;

 private:
  std::vector<std::pair<int32_t, int32_t>>& calls_;
  int32_t id_;
};

// Hooks run after every generation that does not end the run, in the order added; when
// they change the population the observers hear its best once, however many did.
TEST_P(AlgorithmTest, GenerationHooksRunAfterEveryGenerationInTheOrderAdded) {
  auto algorithm = MakeAlgorithm(GetParam(), 40);
  std::vector<std::pair<int32_t, int32_t>> calls;
  RecordingHook first(calls, 0);
  RecordingHook second(calls, 1);
  // Claims a change at generation 20 without making one, so that two hooks report a change in the
  // same generation and the single notification can be checked.
  first.act = [](GaPopulation& population) { return population.GetCurrentGeneration() == 20; };
  second.act = [this](GaPopulation& population) {
    if (population.GetCurrentGeneration() != 20) return false;
    // The members stand best first, so the last position holds the worst. Sort then brings the
    // newcomer, whose fitness is 5001, to the front, where the observers' best is taken from.
    population.Replace(population.GetCount() - 1, Make(5000));
    population.Sort();
    return true;
  };
  algorithm->AddGenerationHook(first);
  algorithm->AddGenerationHook(second);
  observer.onStatistics = [&](const GaStatistics&, const GaAlgorithm&) {
    // Tried from inside a notification, when the run is certain to be going on; hooks can be added
    // only while it is not.
    EXPECT_THROW(algorithm->AddGenerationHook(first), std::logic_error);
    observer.onStatistics = nullptr;
  };
  algorithm->StartSolving(false);
  EXPECT_TRUE(Joined("the run to end", *algorithm));

  std::vector<std::pair<int32_t, int32_t>> expected;
  // Generation 40 meets the criterion and ends the run, so the hooks see 1 to 39, which makes 78
  // calls: {0, 1}, {1, 1}, {0, 2}, {1, 2} and so on.
  for (int32_t generation = 1; generation < 40; ++generation) expected.insert(expected.end(), {{0, generation}, {1, generation}});
  EXPECT_EQ(calls, expected);
  int32_t heard = 0;
  for (const Event& event : observer.events) heard += event.kind == Event::Best && event.generation == 20 && event.fitness == 5001.0f;
  EXPECT_EQ(heard, 1);
}

// Seeds anew and rebuilds the population for each run, since both the initial members and the
// offspring depend on the generator. The number of workers is fixed at 1 because the interleaving
// of several threads does not follow from a seed.
TEST_F(AlgorithmTest, TheSameSeedGivesTheSameRunWithOneWorker) {
  auto run = [&] {
    GaGlobalRandomGenerator.Seed(99);
    population = std::make_unique<GaPopulation>(&prototype, MakeConfiguration());
    auto algorithm = MakeAlgorithm(1, 200);
    algorithm->StartSolving(false);
    Joined("the run to end", *algorithm);
    return Values(*population);
  };
  std::vector<int32_t> first = run();
  EXPECT_EQ(run(), first);
}

TEST_F(AlgorithmTest, RejectsBadSetUp) {
  EXPECT_THROW(GaIncrementalAlgorithm(nullptr, GaMultithreadingAlgorithmParams(2)), std::invalid_argument);
  EXPECT_THROW(GaIncrementalAlgorithm(population.get(), GaMultithreadingAlgorithmParams(0)), std::invalid_argument);

  GenerationGate gate;
  observer.onStatistics = [&](const GaStatistics& statistics, const GaAlgorithm&) {
    gate.Reached(statistics.currentGeneration);
  };
  auto algorithm = MakeAlgorithm(2, 50000000);
  EXPECT_EQ(algorithm->GetState(), GAS_NOT_STARTED);
  EXPECT_FALSE(Joined("the run to end", *algorithm));  // never started
  algorithm->StartSolving(false);
  ASSERT_TRUE(gate.WaitFor(1));
  EXPECT_EQ(algorithm->GetState(), GAS_RUNNING);
  // The criterion is in use by the workers, so it can be replaced only between runs. The huge
  // limit keeps this run going until the stop below.
  EXPECT_THROW(algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(5)), std::logic_error);
  algorithm->StopSolving();
  Joined("the run to end", *algorithm);
}

// Notifies through a list of its own, apart from the algorithm's, on the test thread. The
// algorithm is never started; it is there because the notification needs one and the observers
// compare its generation with the one reported.
TEST_F(AlgorithmTest, ObserversAreAddedOnceAndMayLeaveDuringANotification) {
  GaObserversList list;
  RecordingObserver second, third;
  list += observer;
  list += observer;
  list += second;
  list += third;
  EXPECT_EQ(list.GetCount(), 3);

  auto algorithm = MakeAlgorithm(1, 3);
  // observer removes itself, second removes third, at the first statistics.
  observer.onStatistics = [&](const GaStatistics&, const GaAlgorithm&) { list -= observer; };
  second.onStatistics = [&](const GaStatistics&, const GaAlgorithm&) { list -= third; };
  list.StatisticsChanged(GaStatistics{}, *algorithm);
  // Three were listed and two left. The second observer still got its call although the one before
  // it had gone, and the third, removed before its turn, got none.
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_TRUE(list.Contains(second));
  EXPECT_EQ(observer.events.size(), 1u);
  EXPECT_EQ(second.events.size(), 1u);
  EXPECT_EQ(third.events.size(), 0u);
}

// Looks up each operation by its name; the cast also checks the type, so a name registered with a
// different operation fails as a missing one does.
TEST_F(AlgorithmTest, InitializationRegistersTheBuiltInOperations) {
  EXPECT_NE(dynamic_cast<GaMaxFitnessComparator*>(
                GaCatalogue<GaFitnessComparator>::Instance()->GetEntryData("GaMaxFitnessComparator")),
            nullptr);
  EXPECT_NE(dynamic_cast<GaSelectRouletteWheel*>(
                GaCatalogue<GaSelectionOperation>::Instance()->GetEntryData("GaSelectRouletteWheel")),
            nullptr);
  EXPECT_NE(dynamic_cast<GaSimpleCoupling*>(
                GaCatalogue<GaCouplingOperation>::Instance()->GetEntryData("GaSimpleCoupling")),
            nullptr);
  EXPECT_NE(dynamic_cast<GaReplaceWorst*>(
                GaCatalogue<GaReplacementOperation>::Instance()->GetEntryData("GaReplaceWorst")),
            nullptr);
  // A name that was not registered yields a null pointer rather than an exception.
  EXPECT_EQ(GaCatalogue<GaSelectionOperation>::Instance()->GetEntryData("GaSelectTournament"), nullptr);
}

}  // namespace
}  // namespace EngineTest
