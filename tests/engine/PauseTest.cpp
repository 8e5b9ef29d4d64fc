// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's pause: workers that wait between steps until resumed or stopped, a run
// that ends by itself while some of them wait, and a clock that stands still while
// paused for the time-based criteria.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "BoundedWait.h"
#include "EngineFixture.h"
#include "GenerationLog.h"
#include "engine/GaGenerationCriteria.h"
#include "engine/GaIncrementalAlgorithm.h"
#include "engine/GaObserver.h"
#include "engine/GaPausableClock.h"
#include "engine/GaRandom.h"
#include "engine/GaSyncPoint.h"

namespace EngineTest {
namespace {

constexpr const char* kWaiting = "GaMultithreadingAlgorithm::Pause:Waiting";
constexpr const char* kCoupled = "GaIncrementalAlgorithm::Step:Coupled";

// A clock whose reading the test sets.
class SetClock : public GaClock {
 public:
  uint32_t NowMs() const override { return now.load(); }
  std::atomic<uint32_t> now{0};
};

TEST(PausableClockTest, StandsStillWhilePausedAndCountsOnlyTheRunningTime) {
  struct Step {
    uint32_t underlying;  // the underlying reading, then
    enum { Read, Pause, Resume } action;
    uint32_t expected;  // the pausable reading after the action
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"one pause",
       {{1'000, Step::Read, 1'000}, {2'500, Step::Pause, 2'500}, {9'000, Step::Read, 2'500},
        {9'000, Step::Resume, 2'500}, {9'700, Step::Read, 3'200}}},
      {"two pauses add up",
       {{100, Step::Pause, 100}, {600, Step::Resume, 100}, {700, Step::Pause, 200}, {1'700, Step::Resume, 200},
        {1'800, Step::Read, 300}}},
      {"a second pause and a resume while running change nothing",
       {{100, Step::Resume, 100}, {200, Step::Pause, 200}, {300, Step::Pause, 200}, {400, Step::Resume, 200},
        {500, Step::Read, 300}}},
      {"across the wrap of the readings",
       {{UINT32_MAX - 99, Step::Pause, UINT32_MAX - 99}, {400, Step::Resume, UINT32_MAX - 99},
        {1'400, Step::Read, 900}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetClock underlying;
    GaPausableClock clock(underlying);
    underlying.now = c.steps.front().underlying;
    bool paused = false;
    for (const Step& step : c.steps) {
      underlying.now = step.underlying;
      if (step.action == Step::Pause) clock.Pause(), paused = true;
      if (step.action == Step::Resume) clock.Resume(), paused = false;
      EXPECT_EQ(clock.NowMs(), step.expected) << "at " << step.underlying;
      EXPECT_EQ(clock.Paused(), paused) << "at " << step.underlying;
    }
  }
}

class PauseTest : public EngineFixture, public ::testing::WithParamInterface<int32_t> {
 protected:
  void SetUp() override {
    if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
    EngineFixture::SetUp();
    GaGlobalRandomGenerator.Seed(5);
    population = std::make_unique<GaPopulation>(&prototype, MakeConfiguration());
  }

  std::unique_ptr<GaIncrementalAlgorithm> MakeAlgorithm(int32_t workers, int32_t generations) {
    auto algorithm = std::make_unique<GaIncrementalAlgorithm>(population.get(), GaMultithreadingAlgorithmParams(workers));
    algorithm->SetStopCriteria(&byGeneration, GaGenerationCriteriaParams(generations));
    algorithm->GetObservers() += log;
    return algorithm;
  }

  // Pauses the run from inside the notification of that generation.
  void PauseAt(GaIncrementalAlgorithm& algorithm, int32_t generation) {
    log.onGeneration = [&algorithm, generation](int32_t reached) {
      if (reached == generation) algorithm.PauseSolving();
    };
  }

  static void JoinBounded(GaIncrementalAlgorithm& algorithm, const char* what) {
    auto joined = std::async(std::launch::async, [&] { return algorithm.WaitForThreads(); });
    if (joined.wait_for(kWaitBound) != std::future_status::ready) WaitedTooLong(what);
    EXPECT_TRUE(joined.get());
  }

  // Until the pause has been reached `arrivals` times since the scope opened: each
  // worker reaches it once when it stops for a pause.
  static void AwaitPaused(int64_t arrivals) {
    const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
    while (GaSyncPoint::Arrivals(kWaiting) < arrivals) {
      if (std::chrono::steady_clock::now() > deadline) WaitedTooLong("every worker to stop in the pause");
      std::this_thread::yield();
    }
  }

  GaSyncPoint::Scope scope;
  GaGenerationCriteria byGeneration;
  GenerationLog log;
  std::unique_ptr<GaPopulation> population;
};

std::vector<int32_t> Upto(int32_t last) {
  std::vector<int32_t> all;
  for (int32_t g = 0; g <= last; ++g) all.push_back(g);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Workers, PauseTest, ::testing::Values(1, 2));

// Paused at generation 10: no generation comes until the resume, and then the run goes
// on from where it stopped to its criterion.
TEST_P(PauseTest, APausedRunMakesNoStepUntilResumedAndThenGoesOn) {
  const int32_t workers = GetParam();
  auto algorithm = MakeAlgorithm(workers, 200);
  PauseAt(*algorithm, 10);
  algorithm->StartSolving(false);
  AwaitPaused(workers);
  const int32_t pausedAt = algorithm->CurrentStatistics().currentGeneration;
  // A step under way on another worker when the pause came still counts.
  EXPECT_GE(pausedAt, 10);
  EXPECT_LE(pausedAt, 10 + workers - 1);
  EXPECT_EQ(algorithm->GetState(), GAS_RUNNING);
  EXPECT_TRUE(algorithm->IsPauseRequested());

  algorithm->ResumeSolving();
  JoinBounded(*algorithm, "the run to end after the resume");
  EXPECT_EQ(algorithm->GetState(), GAS_CRITERIA_STOPPED);
  EXPECT_EQ(population->GetCurrentGeneration(), 200);
  EXPECT_EQ(log.generations, Upto(200)) << "every generation once, in order, across the pause";
  EXPECT_EQ(log.states, (std::vector<int32_t>{GAS_RUNNING, GAS_CRITERIA_STOPPED}));
  EXPECT_EQ(GaSyncPoint::Arrivals(kWaiting), workers) << "a worker stopped again after the resume";
}

// A stop request, or the algorithm going away, while every worker waits in the pause
// ends the run at once, without another step.
TEST_P(PauseTest, AStopOrDestroyingTheAlgorithmWhilePausedEndsTheRunWithoutAnotherStep) {
  const int32_t workers = GetParam();
  int64_t pauses = 0;
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "stopped");
    log = GenerationLog{};
    auto algorithm = MakeAlgorithm(workers, 50'000'000);
    PauseAt(*algorithm, 10);
    algorithm->StartSolving(false);
    AwaitPaused(pauses += workers);
    const int32_t pausedAt = algorithm->CurrentStatistics().currentGeneration;
    if (destroy) {
      auto gone = std::async(std::launch::async, [&] { algorithm.reset(); });
      if (gone.wait_for(kWaitBound) != std::future_status::ready) WaitedTooLong("the paused algorithm to go");
    } else {
      algorithm->StopSolving();
      JoinBounded(*algorithm, "the stopped run to end");
      EXPECT_EQ(algorithm->GetState(), GAS_USER_STOPPED);
    }
    EXPECT_EQ(log.generations, Upto(pausedAt));
    EXPECT_EQ(log.states, (std::vector<int32_t>{GAS_RUNNING, GAS_USER_STOPPED}));
    EXPECT_EQ(population->GetCurrentGeneration(), pausedAt);
  }
}

// A pause before the start holds the run before its first step (nothing is delivered);
// the resume starts it, a stop ends it after generation 0 as a stop before the start does.
TEST_P(PauseTest, APauseBeforeTheStartHoldsTheRunBeforeItsFirstStep) {
  const int32_t workers = GetParam();
  int64_t pauses = 0;
  for (const bool resume : {true, false}) {
    SCOPED_TRACE(resume ? "resumed" : "stopped");
    log = GenerationLog{};
    auto algorithm = MakeAlgorithm(workers, 50);
    algorithm->PauseSolving();
    algorithm->StartSolving(false);
    AwaitPaused(pauses += workers);
    EXPECT_TRUE(log.states.empty());
    EXPECT_TRUE(log.generations.empty());
    if (resume) {
      algorithm->ResumeSolving();
    } else {
      algorithm->StopSolving();
    }
    JoinBounded(*algorithm, "the run held at its start to end");
    EXPECT_EQ(log.generations, Upto(resume ? 50 : 0));
    EXPECT_EQ(log.states.back(), resume ? GAS_CRITERIA_STOPPED : GAS_USER_STOPPED);
  }
}

// The run meets its criterion on a step that was under way when the pause came, while
// the other worker already waits in the pause: that worker is let go, and the run ends
// without a resume. The first worker to couple is held until the other has paused.
TEST_F(PauseTest, TheRunEndingOnAStepUnderWayReleasesAWorkerWaitingInThePause) {
  auto algorithm = MakeAlgorithm(2, 10);
  GaSyncPoint::Hold(kCoupled, "Test:OtherPaused");
  PauseAt(*algorithm, 9);  // the free worker makes generations 1 to 9 alone
  algorithm->StartSolving(false);
  AwaitPaused(1);
  EXPECT_EQ(algorithm->CurrentStatistics().currentGeneration, 9);
  GaSyncPoint::Reach("Test:OtherPaused");
  JoinBounded(*algorithm, "the run to end while paused");
  EXPECT_EQ(algorithm->GetState(), GAS_CRITERIA_STOPPED);
  EXPECT_EQ(log.generations, Upto(10));
  EXPECT_TRUE(algorithm->IsPauseRequested()) << "the pause itself stays until resumed";
}

}  // namespace
}  // namespace EngineTest
