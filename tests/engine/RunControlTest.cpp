// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run control every algorithm offers through GaAlgorithm: start, stop, pause and
// resume, the same for one shared population and for islands.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BoundedWait.h"
#include "EngineFixture.h"
#include "GenerationLog.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaIslandAlgorithm.h"
#include "engine/GaObserver.h"
#include "engine/GaRandom.h"
#include "engine/GaSyncPoint.h"

namespace EngineTest {
namespace {

constexpr const char* kWaiting = "GaMultithreadingAlgorithm::Pause:Waiting";

// Which algorithm, and how many threads wait in its pause (a worker each, or an island each).
struct Kind {
  const char* name;
  bool islands;
  int32_t threads;
  bool keepWorkers = false;
};

class RunControlTest : public EngineFixture, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
    EngineFixture::SetUp();
    GaGlobalRandomGenerator.Seed(17);
  }
  void TearDown() override { GaGlobalRandomGenerator.SeedFromDevice(); }

  // The algorithm as its users see it.
  GaAlgorithm& Make(int32_t generations) {
    const Kind kind = GetParam();
    if (kind.islands) {
      std::vector<GaPopulation*> raw;
      for (int32_t i = 0; i < kind.threads; ++i) {
        populations.push_back(std::make_unique<GaPopulation>(&prototype, MakeConfiguration()));
        raw.push_back(populations.back().get());
      }
      algorithm = std::make_unique<GaIslandAlgorithm>(raw, GaMigrationParams(5, 1), kind.keepWorkers);
    } else {
      populations.push_back(std::make_unique<GaPopulation>(&prototype, MakeConfiguration()));
      algorithm = std::make_unique<GaIncrementalAlgorithm>(populations.back().get(),
                                                           GaMultithreadingAlgorithmParams(kind.threads, kind.keepWorkers));
    }
    algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(generations));
    algorithm->GetObservers() += log;
    return *algorithm;
  }

  void Join(GaAlgorithm& run, const char* what) {
    EXPECT_TRUE(Bounded(what, [&] { return run.WaitForThreads(); }));
  }

  int32_t LiveWorkers() const {
    if (auto* islands = dynamic_cast<const GaIslandAlgorithm*>(algorithm.get())) return islands->GetLiveWorkerCount();
    return static_cast<const GaMultithreadingAlgorithm&>(*algorithm).GetLiveWorkerCount();
  }

  GaSyncPoint::Scope scope;
  GaGenerationCriteria byGeneration;
  GenerationLog log;
  std::vector<std::unique_ptr<GaPopulation>> populations;
  std::unique_ptr<GaAlgorithm> algorithm;
};

INSTANTIATE_TEST_SUITE_P(Algorithms, RunControlTest,
                         ::testing::Values(Kind{"SharedPopulation", false, 2}, Kind{"Islands", true, 3},
                                           Kind{"SharedPopulationKeepingWorkers", false, 2, true},
                                           Kind{"IslandsKeepingWorkers", true, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pause through the interface, before the start: the run is held before its first
// step on every thread; the resume lets it go on to its criterion.
TEST_P(RunControlTest, APauseBeforeTheStartHoldsEveryThreadUntilTheResume) {
  GaAlgorithm& run = Make(200);
  run.PauseSolving();
  EXPECT_TRUE(run.IsPauseRequested());
  run.StartSolving(false);
  WaitUntil("every thread to wait in the pause", [&] { return GaSyncPoint::Arrivals(kWaiting) >= GetParam().threads; });
  EXPECT_EQ(run.GetState(), GAS_RUNNING);
  EXPECT_EQ(run.CurrentStatistics().currentGeneration, 0);
  run.ResumeSolving();
  EXPECT_FALSE(run.IsPauseRequested());
  Join(run, "the resumed run to end");
  EXPECT_EQ(run.GetState(), GAS_CRITERIA_STOPPED);
  EXPECT_GE(run.CurrentStatistics().currentGeneration, 200);
  EXPECT_EQ(log.states, (std::vector<int32_t>{GAS_RUNNING, GAS_CRITERIA_STOPPED}));
}

// A pause during the run through the interface holds it; a stop ends it without a resume.
TEST_P(RunControlTest, AStopEndsAPausedRunWithoutAnotherStep) {
  GaAlgorithm& run = Make(50'000'000);
  log.onGeneration = [&run](int32_t generation) {
    if (generation == 20) run.PauseSolving();
  };
  run.StartSolving(false);
  WaitUntil("every thread to wait in the pause", [&] { return GaSyncPoint::Arrivals(kWaiting) >= GetParam().threads; });
  const int32_t paused = run.CurrentStatistics().currentGeneration;
  run.StopSolving();
  Join(run, "the paused run to end on the stop");
  EXPECT_EQ(run.GetState(), GAS_USER_STOPPED);
  EXPECT_EQ(run.CurrentStatistics().currentGeneration, paused);
  EXPECT_TRUE(run.IsPauseRequested()) << "the pause stays until resumed";
}

// Runs one after another: with kept workers every run goes on the threads of the first,
// which wait between runs and end with the algorithm; without, each run's threads are
// joined by WaitForThreads. Stop and pause requests act the same either way.
TEST_P(RunControlTest, WorkersStayBetweenRunsOnlyWhenKept) {
  const Kind kind = GetParam();
  GaAlgorithm& run = Make(40);
  // Threads that delivered a notification, in all runs together; while kept threads
  // stay alive, no other thread can have the id of one of them.
  std::vector<std::thread::id> seen;
  log.onGeneration = [&](int32_t) {
    if (std::find(seen.begin(), seen.end(), std::this_thread::get_id()) == seen.end())
      seen.push_back(std::this_thread::get_id());
  };
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    if (i == 2) run.StopSolving();  // before the start: ends after generation 0
    run.StartSolving(false);
    Join(run, "a run of 40 generations");
    EXPECT_EQ(run.GetState(), i == 2 ? GAS_USER_STOPPED : GAS_CRITERIA_STOPPED);
    EXPECT_EQ(LiveWorkers(), kind.keepWorkers ? kind.threads : 0);
  }
  if (kind.keepWorkers) {
    EXPECT_LE(seen.size(), std::size_t(kind.threads)) << "runs on threads of their own";
  }
  Bounded("the algorithm to go", [&] { algorithm.reset(); });
}

// RunSolving with kept workers makes the calling thread worker 0 of the run: one thread
// fewer is kept, and still every worker of the run takes part (each waits once in a
// pause made before the start). StartSolving later starts the missing thread, which
// RunSolving then passes by. Without kept workers it is StartSolving and WaitForThreads.
TEST_P(RunControlTest, RunSolvingTakesTheCallingThreadIntoTheRun) {
  const Kind kind = GetParam();
  const int32_t kept = kind.keepWorkers ? kind.threads : 0;
  GaAlgorithm& run = Make(40);
  // keptThreads: the threads kept while the run waits (a run's own threads are counted
  // only once they have started, which the pause does not wait for).
  auto pausedRun = [&](const char* what, int32_t keptThreads) {
    SCOPED_TRACE(what);
    const int64_t before = GaSyncPoint::Arrivals(kWaiting);
    run.PauseSolving();
    std::future<bool> solving = std::async(std::launch::async, [&run] { return run.RunSolving(false); });
    WaitUntil("every worker to wait in the pause",
              [&] { return GaSyncPoint::Arrivals(kWaiting) - before >= kind.threads; });
    if (kind.keepWorkers) {
      EXPECT_EQ(LiveWorkers(), keptThreads);
    }
    run.ResumeSolving();
    EXPECT_TRUE(Await("the resumed run to end", solving));
    EXPECT_EQ(GaSyncPoint::Arrivals(kWaiting) - before, kind.threads) << "each worker once";
    EXPECT_EQ(run.GetState(), GAS_CRITERIA_STOPPED);
    EXPECT_GE(run.CurrentStatistics().currentGeneration, 40);
  };

  pausedRun("the first run", kind.threads - 1);
  EXPECT_EQ(log.states, (std::vector<int32_t>{GAS_RUNNING, GAS_CRITERIA_STOPPED}));
  EXPECT_EQ(LiveWorkers(), kind.keepWorkers ? kind.threads - 1 : 0);

  run.StopSolving();  // before the start: ends after generation 0
  EXPECT_TRUE(Bounded("a run stopped before its start", [&run] { return run.RunSolving(false); }));
  EXPECT_EQ(run.GetState(), GAS_USER_STOPPED);
  EXPECT_EQ(run.CurrentStatistics().currentGeneration, 0);

  run.StartSolving(false);
  Join(run, "a run of StartSolving after RunSolving");
  EXPECT_EQ(run.GetState(), GAS_CRITERIA_STOPPED);
  EXPECT_EQ(LiveWorkers(), kept);
  pausedRun("RunSolving with every thread there", kind.threads);
  EXPECT_EQ(LiveWorkers(), kept);
}

// A run that fails hands its exception to WaitForThreads; the next run goes on as
// usual (on the same threads when they are kept); an algorithm destroyed during a run
// stops it and joins every thread.
TEST_P(RunControlTest, AFailedRunLeavesTheNextOneWhole) {
  GaAlgorithm& run = Make(60);
  config.failAfterEvaluations = config.evaluations.load() + 40;
  run.StartSolving(false);
  EXPECT_THROW(Joined("the failing run to end", run), std::runtime_error);
  EXPECT_EQ(run.GetState(), GAS_FAILED);
  config.failAfterEvaluations = -1;
  run.StartSolving(false);
  EXPECT_TRUE(Joined("the run after the failed one", run));
  EXPECT_EQ(run.GetState(), GAS_CRITERIA_STOPPED);

  run.SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(50'000'000));
  std::promise<void> going;
  bool told = false;
  log.onGeneration = [&](int32_t generation) {
    if (generation <= 5 || told) return;
    told = true;
    going.set_value();
  };
  run.StartSolving(false);
  std::future<void> started = going.get_future();
  Await("the long run to go", started);
  Bounded("the running algorithm to go", [&] { algorithm.reset(); });
  EXPECT_EQ(log.states.back(), GAS_USER_STOPPED);
}

}  // namespace
}  // namespace EngineTest
