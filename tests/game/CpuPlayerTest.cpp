// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CpuPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "chromosome/NodePool.h"
#include "engine/GaInitialization.h"
#include "engine/GaRandom.h"
#include "engine/GaSyncPoint.h"
#include "game/LevelSearch.h"
#include "game/SteadyClock.h"
#include "parsing/Evaluator.h"
#include "support/RealTimeLimit.h"
#include "support/RecordingPorts.h"
#include "support/TestClock.h"

namespace {

using Game::CpuPlayer;
using Game::DrawnNumbers;
using TestSupport::ShownRow;
using ListRow = TestSupport::ShownRow;

using TestSupport::RecordingLabel;
using TestSupport::RecordingList;

int32_t EvaluateText(const std::string& text, const DrawnNumbers& drawn) {
  return Parsing::Evaluate(text, Game::NumbersOf(drawn));
}

// A puzzle the search solves in a few thousand generations, and one it cannot solve.
constexpr DrawnNumbers kSolvable = {3, 7, 2, 8, 15, 75, 617};
constexpr DrawnNumbers kUnsolvable = {1, 1, 1, 1, 10, 15, 999};  // 600 is the best

constexpr uint32_t kStartMs = 5000;

// The status texts of one search: "Solving!", the generations from 0 on, one text per
// thousandth generation in order, and "Ready!".
void ExpectStatusTexts(const std::vector<std::string>& texts, int32_t generations) {
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts.front(), "CPU status: Solving!");
  EXPECT_EQ(texts[1], "CPU status: 0 generation(s)");
  EXPECT_EQ(texts.back(), "CPU status: Ready!");
  for (std::size_t i = 2; i + 1 < texts.size(); ++i)
    EXPECT_EQ(texts[i], "CPU status: " + std::to_string(1000 * (i - 1)) + " generation(s)");
  EXPECT_EQ(texts.size() - 3, std::size_t(generations / 1000));
}

// Long enough for a thread just joined to leave the process's list, short enough that
// a thread left over fails the test at once.
constexpr std::chrono::seconds kJoinedThreadGoes{2};

class CpuPlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    GaInitialize();
    GaGlobalRandomGenerator.Seed(1234);
  }
  void TearDown() override { GaGlobalRandomGenerator.SeedFromDevice(); }

  std::unique_ptr<CpuPlayer> MakePlayer(int32_t workers = 1) {
    Game::CpuPlayerSettings settings;
    settings.workers = workers;
    return std::make_unique<CpuPlayer>(label, list, clock, settings);
  }

  // Solve on its own thread, so that a search that never ends fails the test instead
  // of hanging it.
  void SolveToEnd(CpuPlayer& player, const DrawnNumbers& numbers,
                  Game::StrengthLevel level = Game::StrengthLevel::Standard) {
    TestSupport::RunOnThread([&] { player.Solve(numbers, level); }, "the search to end");
  }

  // A Standard search of kUnsolvable up to the time limit on the test's clock: it still
  // runs at 57.999 s, 2000 generations on, and ends at 58 s. whileRunning is called
  // once the search has made its first 1000 generations.
  void SolveToTheTimeLimit(CpuPlayer& player, const std::function<void()>& whileRunning = [] {}) {
    TestSupport::BoundedThread cpu([&] { player.Solve(kUnsolvable, Game::StrengthLevel::Standard); });
    TestSupport::WaitUntil([&] { return label.Saw("CPU status: 1000 generation(s)"); }, "generation 1000");
    whileRunning();
    clock.AdvanceTo(kStartMs + 57'999);
    TestSupport::WaitUntil([&] { return label.Saw("CPU status: 3000 generation(s)"); }, "generation 3000");
    EXPECT_FALSE(label.Saw("CPU status: Ready!"));
    clock.AdvanceTo(kStartMs + 58'000);
    cpu.Join("the search to end at 58 s");
    EXPECT_EQ(label.Texts().back(), "CPU status: Ready!");
  }

  RecordingLabel label;
  RecordingList list;
  TestSupport::TestClock clock{kStartMs};
};

TEST_F(CpuPlayerTest, NothingBeforeTheFirstSearch) {
  auto player = MakePlayer();
  EXPECT_EQ(player->Best().value, 0);
  EXPECT_EQ(player->Best().expression, "");
  EXPECT_EQ(player->LastGenerations(), 0);
  EXPECT_TRUE(label.Texts().empty());
  EXPECT_EQ(list.Deletions(), 0);
}

// The clock never moves, so the search can only have ended by hitting the target.
TEST_F(CpuPlayerTest, ExactHitEndsTheSearchWithItsExpression) {
  auto player = MakePlayer();
  SolveToEnd(*player, kSolvable);
  const Game::SolveOutcome best = player->Best();
  EXPECT_EQ(best.value, kSolvable[Game::kTargetIndex]);
  EXPECT_EQ(EvaluateText(best.expression, kSolvable), best.value) << best.expression;
  EXPECT_GT(player->LastGenerations(), 0);
  EXPECT_EQ(clock.NowMs(), kStartMs);
}

TEST_F(CpuPlayerTest, StatusTextsInOrder) {
  auto player = MakePlayer();
  SolveToEnd(*player, kSolvable);
  ExpectStatusTexts(label.Texts(), player->LastGenerations());
}

TEST_F(CpuPlayerTest, ListBlocksNewestFirst) {
  auto player = MakePlayer();
  SolveToEnd(*player, kSolvable);
  const std::vector<std::vector<ListRow>> blocks = list.Blocks();
  // At least one better chromosome on the way, and the block of the end of the run.
  ASSERT_GE(blocks.size(), 2u);
  int previousGeneration = -1;
  for (const std::vector<ListRow>& block : blocks) {
    ASSERT_EQ(block.size(), 33u);
    int generation = -1;
    ASSERT_EQ(std::sscanf(block[0].chromosome.c_str(), "---- Generation %d ----", &generation), 1)
        << block[0].chromosome;
    EXPECT_EQ(block[0].chromosome, "---- Generation " + std::to_string(generation) + " ----");
    EXPECT_EQ(block[0].fitness, "");
    EXPECT_GE(generation, previousGeneration);
    previousGeneration = generation;
    double previousFitness = 2.0;
    for (std::size_t i = 1; i < block.size(); ++i) {
      const ListRow& row = block[i];
      // "%5.2f" of 1 / (d + 1), and the best member first.
      ASSERT_EQ(row.fitness.size(), 5u) << row.fitness;
      EXPECT_EQ(row.fitness[0], ' ');
      EXPECT_EQ(row.fitness[2], '.');
      const double fitness = std::atof(row.fitness.c_str());
      EXPECT_LE(fitness, previousFitness);
      previousFitness = fitness;
      const int32_t value = EvaluateText(row.chromosome, kSolvable);
      const int32_t distance = std::abs(kSolvable[Game::kTargetIndex] - value);
      char expected[16];
      std::snprintf(expected, sizeof expected, "%5.2f", 1.0 / (distance + 1));
      EXPECT_EQ(row.fitness, expected) << row.chromosome;
    }
  }
  EXPECT_EQ(previousGeneration, player->LastGenerations());
  // The list shows the blocks with the newest at the top.
  const std::vector<ListRow> rows = list.Rows();
  ASSERT_EQ(rows.size(), 33 * blocks.size());
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const std::vector<ListRow>& block = blocks[blocks.size() - 1 - b];
    EXPECT_TRUE(std::equal(block.begin(), block.end(), rows.begin() + std::ptrdiff_t(33 * b)));
  }
  // The last block is the end of the run: the hit on top.
  EXPECT_EQ(rows[1].fitness, " 1.00");
  EXPECT_EQ(rows[1].chromosome, player->Best().expression);
}

TEST_F(CpuPlayerTest, TimeLimitEndsTheSearch) {
  auto player = MakePlayer();
  SolveToTheTimeLimit(*player);
  EXPECT_EQ(player->Best().value, 600);
}

// The game's clock reads 1 when it is made, so a search set up at once still gets its
// 58 whole seconds. A clock at 0, which the stop criterion does not take as a start,
// gives one millisecond less, never none.
TEST_F(CpuPlayerTest, ClockJustMadeStillGivesTheFullTime) {
  struct Case {
    uint32_t startMs, lastRunningMs;
  };
  const uint32_t steadyStart = Game::SteadyClock().NowMs();
  ASSERT_GE(steadyStart, 1u);
  for (const Case c : {Case{steadyStart, 57'999}, Case{0, 57'998}}) {
    SCOPED_TRACE(c.startMs);
    TestSupport::TestClock fresh(c.startMs);
    RecordingLabel texts;
    Game::CpuPlayerSettings settings;
    settings.workers = 1;
    CpuPlayer player(texts, list, fresh, settings);
    TestSupport::BoundedThread cpu([&] { player.Solve(kUnsolvable, Game::StrengthLevel::Standard); });
    TestSupport::WaitUntil([&] { return texts.Saw("CPU status: 1000 generation(s)"); }, "generation 1000");
    fresh.AdvanceTo(c.startMs + c.lastRunningMs);
    TestSupport::WaitUntil([&] { return texts.Saw("CPU status: 3000 generation(s)"); }, "generation 3000");
    EXPECT_FALSE(texts.Saw("CPU status: Ready!"));
    fresh.AdvanceTo(c.startMs + c.lastRunningMs + 1);
    cpu.Join("the search to end");
    EXPECT_EQ(texts.Texts().back(), "CPU status: Ready!");
  }
}

// From the close handling's thread, while the two workers run.
TEST_F(CpuPlayerTest, StopFromAnotherThreadStoresTheBestSoFar) {
  auto player = MakePlayer(2);
  TestSupport::BoundedThread cpu([&] { player->Solve(kUnsolvable, Game::StrengthLevel::Standard); });
  TestSupport::WaitUntil([&] { return label.Saw("CPU status: 1000 generation(s)"); }, "generation 1000");
  std::thread([&] { player->StopSolving(); }).join();
  cpu.Join("the search to end");
  EXPECT_EQ(label.Texts().back(), "CPU status: Ready!");
  const Game::SolveOutcome best = player->Best();
  EXPECT_EQ(EvaluateText(best.expression, kUnsolvable), best.value);
  const std::vector<ListRow> rows = list.Rows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].chromosome, "---- Generation " + std::to_string(player->LastGenerations()) + " ----");
  EXPECT_EQ(rows[1].chromosome, best.expression);
  EXPECT_GE(player->LastGenerations(), 1000);
}

// A stop request reaches the running algorithm while nothing else can touch the
// search's state: the search cannot unpublish (and then destroy) its algorithm, nor
// publish one past the request, until the request is through.
TEST_F(CpuPlayerTest, AStopRequestReachesTheAlgorithmUnderThePlayersLock) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  auto player = MakePlayer(2);
  GaSyncPoint::Scope scope;
  std::atomic<int> probes{0};
  std::atomic<int> lockedOut{0};
  GaSyncPoint::SetCallback("SearchRequests::Stop:Reaching", [&](void* arg) {
    auto* searchLock = static_cast<std::mutex*>(arg);
    // From another thread: the owner's own try_lock would be undefined.
    std::thread([&] {
      const bool taken = searchLock->try_lock();
      if (taken) searchLock->unlock();
      ++probes;
      if (!taken) ++lockedOut;
    }).join();
  });
  TestSupport::BoundedThread cpu([&] { player->Solve(kUnsolvable, Game::StrengthLevel::Standard); });
  TestSupport::WaitUntil([&] { return label.Saw("CPU status: Solving!"); }, "the search to start");
  std::thread([&] { player->StopSolving(); }).join();
  cpu.Join("the search to end");
  EXPECT_EQ(label.Texts().back(), "CPU status: Ready!");
  EXPECT_EQ(probes.load(), 1);
  EXPECT_EQ(lockedOut.load(), 1);
}

TEST_F(CpuPlayerTest, StopBeforeTheAlgorithmExistsEndsAtOnce) {
  auto player = MakePlayer();
  // The request comes from another thread while Solve is setting up, before it has
  // built the population and the algorithm.
  list.onDeleteAll = [&] { std::thread([&] { player->StopSolving(); }).join(); };
  SolveToEnd(*player, kUnsolvable);
  EXPECT_EQ(player->LastGenerations(), 0);
  EXPECT_EQ(label.Texts(), (std::vector<std::string>{"CPU status: Solving!", "CPU status: 0 generation(s)",
                                                     "CPU status: Ready!"}));
  ASSERT_EQ(list.Blocks().size(), 1u);
  EXPECT_EQ(list.Rows()[0].chromosome, "---- Generation 0 ----");
  EXPECT_EQ(EvaluateText(player->Best().expression, kUnsolvable), player->Best().value);

  // Sticky: the next search also ends at once, until the request is cleared.
  list.onDeleteAll = nullptr;
  SolveToEnd(*player, kUnsolvable);
  EXPECT_EQ(player->LastGenerations(), 0);
  player->ClearStopRequest();
  SolveToEnd(*player, kSolvable);
  EXPECT_EQ(player->Best().value, kSolvable[Game::kTargetIndex]);
  EXPECT_GT(player->LastGenerations(), 0);
}

// A stop request that reaches a search just after its run has ended belongs to that
// search: the next one, after the request is cleared, runs in full on the same player.
TEST_F(CpuPlayerTest, AStopAfterTheRunEndedDoesNotReachTheNextSearch) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  for (const Game::StrengthLevel level : {Game::StrengthLevel::Standard, Game::StrengthLevel::Expert}) {
    SCOPED_TRACE(Game::StrengthLevelName(level));
    auto player = MakePlayer(2);
    GaSyncPoint::Scope scope;
    bool stopped = false;
    GaSyncPoint::SetCallback("CpuPlayer::Run:Ended", [&](void*) {
      if (stopped) return;
      stopped = true;
      std::thread([&] { player->StopSolving(); }).join();
      player->ClearStopRequest();
    });
    SolveToEnd(*player, kSolvable, level);
    ASSERT_TRUE(stopped);
    SolveToEnd(*player, kSolvable, level);
    EXPECT_EQ(player->Best().value, kSolvable[Game::kTargetIndex]);
    EXPECT_GT(player->LastGenerations(), 0);
  }
}

TEST_F(CpuPlayerTest, NothingIsCarriedFromOneSearchToTheNext) {
  auto player = MakePlayer();
  SolveToEnd(*player, kSolvable);
  ASSERT_FALSE(list.Rows().empty());

  // Numbers that share none with the first puzzle: any row left over from the first
  // search would use a number that is not drawn now.
  constexpr DrawnNumbers second = {4, 5, 6, 9, 20, 50, 555};
  std::vector<std::size_t> rowsAtStart;
  list.onDeleteAll = [&] { rowsAtStart.push_back(list.Rows().size()); };
  SolveToEnd(*player, second);
  EXPECT_EQ(rowsAtStart, std::vector<std::size_t>{0});
  for (const ListRow& row : list.Rows()) {
    if (row.fitness.empty()) continue;
    EXPECT_NO_THROW(EvaluateText(row.chromosome, second)) << row.chromosome;
  }
  EXPECT_EQ(player->Best().value, 555);
  const std::vector<std::string> texts = label.Texts();
  // The second search reports from generation 0 again.
  std::size_t secondStart = 0;
  for (std::size_t i = 1; i < texts.size(); ++i)
    if (texts[i] == "CPU status: Solving!") secondStart = i;
  ASSERT_GT(secondStart, 0u);
  EXPECT_EQ(texts[secondStart + 1], "CPU status: 0 generation(s)");
}

TEST_F(CpuPlayerTest, DestroyedDuringASearchStopsItFirst) {
  auto player = MakePlayer(2);
  TestSupport::BoundedThread cpu([&] { player->Solve(kUnsolvable, Game::StrengthLevel::Standard); });
  TestSupport::WaitUntil([&] { return label.Saw("CPU status: 1000 generation(s)"); }, "generation 1000");
  player.reset();  // returns once Solve has finished with the player
  EXPECT_EQ(label.Texts().back(), "CPU status: Ready!");
  cpu.Join("the search to end");
}

// Two workers make and free nodes on their own lists and each other's; once the search
// and its threads are gone, not one node is left.
// Expert's islands also send copies to each other and keep a copy of the best.
TEST_F(CpuPlayerTest, ASearchLeavesNoNodeBehind) {
  for (const Game::StrengthLevel level : {Game::StrengthLevel::Standard, Game::StrengthLevel::Expert}) {
    SCOPED_TRACE(Game::StrengthLevelName(level));
    const int64_t before = RKA::NodePool::LiveCount();
    auto player = MakePlayer(2);
    const std::size_t shown = label.Texts().size();
    TestSupport::BoundedThread cpu([&] { player->Solve(kUnsolvable, level); });
    TestSupport::WaitUntil(
        [&] {
          const std::vector<std::string> texts = label.Texts();
          return std::find(texts.begin() + std::ptrdiff_t(shown), texts.end(), "CPU status: 2000 generation(s)") !=
                 texts.end();
        },
        "generation 2000");
    player->StopSolving();
    cpu.Join("the search to end");
    player.reset();
    EXPECT_EQ(RKA::NodePool::LiveCount(), before);
  }
}

TEST_F(CpuPlayerTest, OneSearchAtATime) {
  auto player = MakePlayer();
  TestSupport::BoundedThread cpu([&] { player->Solve(kUnsolvable, Game::StrengthLevel::Standard); });
  TestSupport::WaitUntil([&] { return label.Saw("CPU status: Solving!"); }, "the search to start");
  EXPECT_THROW(player->Solve(kSolvable, Game::StrengthLevel::Standard), std::logic_error);
  player->StopSolving();
  cpu.Join("the search to end");
}

int32_t GenerationOf(const std::string& heading) {
  int32_t generation = -1;
  EXPECT_EQ(std::sscanf(heading.c_str(), "---- Generation %d ----", &generation), 1) << heading;
  return generation;
}

// Easy and Medium end after their budget of generations; the clock never moves, so
// nothing else can end the search on a draw without an exact answer.
TEST_F(CpuPlayerTest, WeakerLevelsEndAfterTheirBudget) {
  for (const Game::StrengthLevel level : {Game::StrengthLevel::Easy, Game::StrengthLevel::Medium}) {
    SCOPED_TRACE(Game::StrengthLevelName(level));
    const int32_t budget = Game::SearchOfLevel(level).generationBudget;
    ASSERT_GT(budget, 0);
    auto player = MakePlayer();
    SolveToEnd(*player, kUnsolvable, level);
    EXPECT_EQ(player->LastGenerations(), budget);
    EXPECT_EQ(label.Texts().back(), "CPU status: Ready!");
    EXPECT_EQ(EvaluateText(player->Best().expression, kUnsolvable), player->Best().value);
    EXPECT_EQ(list.Rows()[0].chromosome, "---- Generation " + std::to_string(budget) + " ----");
  }
}

// The level belongs to the search it is given to: a Standard search after an Easy one
// on the same player runs past the Easy budget.
TEST_F(CpuPlayerTest, EachSearchRunsAtItsOwnLevel) {
  auto player = MakePlayer();
  SolveToEnd(*player, kUnsolvable, Game::StrengthLevel::Easy);
  EXPECT_EQ(player->LastGenerations(), Game::SearchOfLevel(Game::StrengthLevel::Easy).generationBudget);
  TestSupport::BoundedThread cpu([&] { player->Solve(kUnsolvable, Game::StrengthLevel::Standard); });
  TestSupport::WaitUntil([&] { return label.Saw("CPU status: 3000 generation(s)"); }, "generation 3000");
  player->StopSolving();
  cpu.Join("the search to end");
  EXPECT_GE(player->LastGenerations(), 3000);
}

// The population of this draw soon stands still at 600. A search that restarts it around
// its best shows each restart as a new block with a best as close as the block before,
// no more often than restartBlockEvery generations; without restarts a block shows only
// for a closer best.
TEST_F(CpuPlayerTest, RestartsAroundTheBestShowAsNewBlocks) {
  const auto distance = [](const std::vector<ListRow>& block) {
    return std::abs(EvaluateText(block[1].chromosome, kUnsolvable) - kUnsolvable[Game::kTargetIndex]);
  };
  // Positions of the blocks as close as the one before them.
  const auto restarts = [&](const std::vector<std::vector<ListRow>>& blocks) {
    std::vector<std::size_t> found;
    for (std::size_t b = 1; b < blocks.size(); ++b)
      if (distance(blocks[b]) == distance(blocks[b - 1])) found.push_back(b);
    return found;
  };
  const int32_t restartAfter = 100;
  const std::string longEnough = "CPU status: " + std::to_string(1000 * (4 * restartAfter / 1000 + 3)) + " generation(s)";
  Game::CpuPlayerSettings settings;
  settings.workers = 1;
  for (const bool restarting : {false, true}) {
    SCOPED_TRACE(restarting);
    RecordingLabel texts;
    RecordingList rows;
    CpuPlayer player(texts, rows, clock, settings);
    Game::LevelSearch search;
    if (restarting) {
      search.restartAfter = restartAfter;
      search.restartKeeps = 1;
      search.restartBlockEvery = 3 * restartAfter;
    }
    TestSupport::BoundedThread cpu([&] { player.Solve(kUnsolvable, search); });
    if (!restarting)
      TestSupport::WaitUntil([&] { return texts.Saw(longEnough); }, "generations enough for restarts");
    else
      TestSupport::WaitUntil([&] { return restarts(rows.Blocks()).size() >= 2; }, "two restarts shown");
    player.StopSolving();
    cpu.Join("the search to end");
    std::vector<std::vector<ListRow>> blocks = rows.Blocks();
    blocks.pop_back();  // the end of the run
    const std::vector<std::size_t> found = restarts(blocks);
    if (!restarting) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    ASSERT_GE(found.size(), 2u);
    const auto generation = [&](std::size_t b) { return GenerationOf(blocks[b][0].chromosome); };
    for (std::size_t b : found) {
      ASSERT_EQ(blocks[b].size(), 33u);
      EXPECT_EQ(distance(blocks[b]), 399);  // a best is kept
    }
    // Nothing comes closer than 600, so the block before the first restart is where the
    // search reached it: the restart comes restartAfter generations later. Restarts
    // follow every restartAfter generations; the next shown is the third.
    EXPECT_EQ(generation(found[0]) - generation(found[0] - 1), restartAfter);
    EXPECT_EQ(found[1], found[0] + 1);
    EXPECT_EQ(generation(found[1]) - generation(found[0]), 3 * restartAfter);
  }
}

// A pause holds the engine's workers and the time limit's clock: 40 s of virtual time
// paused do not count, and the search goes on afterwards to its limit 40 s later.
TEST_F(CpuPlayerTest, APauseHoldsTheSearchAndItsTimeLimit) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  auto player = MakePlayer(2);
  TestSupport::BoundedThread cpu([&] { player->Solve(kUnsolvable, Game::StrengthLevel::Standard); });
  TestSupport::WaitUntil([&] { return label.Saw("CPU status: 1000 generation(s)"); }, "generation 1000");
  clock.AdvanceTo(kStartMs + 10'000);
  player->PauseSolving();
  TestSupport::WaitUntil([] { return GaSyncPoint::Arrivals("GaMultithreadingAlgorithm::Pause:Waiting") == 2; },
                         "both workers to stop in the pause");
  const std::size_t shownWhilePaused = label.Texts().size();
  clock.AdvanceTo(kStartMs + 50'000);  // past the 58 s limit had the pause counted
  EXPECT_EQ(label.Texts().size(), shownWhilePaused);
  player->ResumeSolving();
  TestSupport::WaitUntil([&] { return label.Texts().size() >= shownWhilePaused + 2; }, "the search to go on");
  clock.AdvanceTo(kStartMs + 97'999);
  const std::size_t shownBeforeTheLimit = label.Texts().size();
  TestSupport::WaitUntil([&] { return label.Texts().size() >= shownBeforeTheLimit + 2; },
                         "the search to run up to its limit");
  EXPECT_FALSE(label.Saw("CPU status: Ready!"));
  clock.AdvanceTo(kStartMs + 98'000);
  cpu.Join("the search to end at its limit");
  EXPECT_EQ(label.Texts().back(), "CPU status: Ready!");
}

// Sticky, like a stop request: a search that starts while paused waits before its
// first step; a stop request ends it at once.
TEST_F(CpuPlayerTest, ASearchStartedWhilePausedWaitsUntilAStopEndsIt) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  auto player = MakePlayer();
  player->PauseSolving();
  TestSupport::BoundedThread cpu([&] { player->Solve(kSolvable, Game::StrengthLevel::Standard); });
  GaSyncPoint::AwaitArrival("GaMultithreadingAlgorithm::Pause:Waiting");
  EXPECT_TRUE(label.Texts().empty());
  player->StopSolving();
  cpu.Join("the paused search to end on the stop");
  EXPECT_EQ(player->LastGenerations(), 0);
  EXPECT_EQ(label.Texts().back(), "CPU status: Ready!");
}

// Expert searches on islands of its own. The player still sees one search: the status
// texts in order, every 1000th generation of all islands together, blocks of 33 rows
// with the generations so far, the best of all islands at the end. Its workers serve
// search after search, and none is left once the player is gone.
TEST_F(CpuPlayerTest, ExpertIslandsReportAsOneSearch) {
  // A sanitizer's runtime may start a thread of its own with the process's second
  // thread: count from after one has come and gone.
  std::thread([] {}).join();
  const int threadsBefore = TestSupport::SettledThreadCount();
  auto player = MakePlayer(2);
  const Game::LevelSearch expert = Game::SearchOfLevel(Game::StrengthLevel::Expert);
  ASSERT_EQ(expert.islands, 2);
  for (const DrawnNumbers& numbers : {kSolvable, DrawnNumbers{4, 5, 6, 9, 20, 50, 555}}) {
    SCOPED_TRACE(numbers[Game::kTargetIndex]);
    const std::size_t shownBefore = label.Texts().size();
    const std::size_t blocksBefore = list.Blocks().size();
    SolveToEnd(*player, numbers, Game::StrengthLevel::Expert);
    // No thread is started per search: the same ones wait for the next, after every
    // search. The thread that calls Solve runs the first island itself.
    EXPECT_TRUE(TestSupport::Eventually(
        [&] { return TestSupport::ThreadCount() == threadsBefore + expert.islands - 1; }, kJoinedThreadGoes))
        << TestSupport::ThreadCount() << " threads";
    const Game::SolveOutcome best = player->Best();
    EXPECT_EQ(best.value, numbers[Game::kTargetIndex]);
    EXPECT_EQ(EvaluateText(best.expression, numbers), best.value) << best.expression;

    const std::vector<std::string> all = label.Texts();
    ExpectStatusTexts(std::vector<std::string>(all.begin() + std::ptrdiff_t(shownBefore), all.end()),
                      player->LastGenerations());

    const std::vector<std::vector<ListRow>> allBlocks = list.Blocks();
    const std::vector<std::vector<ListRow>> blocks(allBlocks.begin() + std::ptrdiff_t(blocksBefore), allBlocks.end());
    ASSERT_GE(blocks.size(), 1u);
    int32_t previous = -1;
    std::string previousFitness;
    for (const std::vector<ListRow>& block : blocks) {
      ASSERT_EQ(block.size(), 33u);
      const int32_t generation = GenerationOf(block[0].chromosome);
      EXPECT_GE(generation, previous);
      previous = generation;
      // Each block holds the best so far: better than the one before it.
      EXPECT_GE(block[1].fitness, previousFitness);
      previousFitness = block[1].fitness;
      for (std::size_t i = 1; i < block.size(); ++i) EXPECT_NO_THROW(EvaluateText(block[i].chromosome, numbers));
    }
    EXPECT_EQ(previous, player->LastGenerations());
    EXPECT_EQ(blocks.back()[1].chromosome, best.expression);
    EXPECT_EQ(blocks.back()[1].fitness, " 1.00");
  }
  player.reset();
  EXPECT_TRUE(TestSupport::Eventually([&] { return TestSupport::ThreadCount() == threadsBefore; }))
      << "a thread of the search is left";
}

// A pause holds every island and the time limit; a stop request ends every island.
// The number of islands is the level's.
TEST_F(CpuPlayerTest, ExpertPauseAndStopReachEveryIsland) {
  if (!GaSyncPoint::kCompiledIn) GTEST_SKIP() << "built without sync points";
  GaSyncPoint::Scope scope;
  auto player = MakePlayer(3);
  Game::LevelSearch islands = Game::SearchOfLevel(Game::StrengthLevel::Expert);
  islands.islands = 3;
  TestSupport::BoundedThread cpu([&] { player->Solve(kUnsolvable, islands); });
  TestSupport::WaitUntil([&] { return label.Saw("CPU status: 3000 generation(s)"); }, "generation 3000");
  player->PauseSolving();
  TestSupport::WaitUntil([] { return GaSyncPoint::Arrivals("GaMultithreadingAlgorithm::Pause:Waiting") == 3; },
                         "all three islands to stop in the pause");
  const std::size_t shownWhilePaused = label.Texts().size();
  clock.AdvanceTo(kStartMs + 100'000);  // past the time limit had the pause counted
  EXPECT_EQ(label.Texts().size(), shownWhilePaused);
  player->ResumeSolving();
  TestSupport::WaitUntil([&] { return label.Texts().size() >= shownWhilePaused + 2; }, "the islands to go on");
  EXPECT_FALSE(label.Saw("CPU status: Ready!"));
  player->StopSolving();
  cpu.Join("the islands to end on the stop");
  EXPECT_EQ(label.Texts().back(), "CPU status: Ready!");
  const Game::SolveOutcome best = player->Best();
  EXPECT_EQ(best.value, 600);
  EXPECT_EQ(EvaluateText(best.expression, kUnsolvable), best.value);
  EXPECT_EQ(list.Rows()[0].chromosome, "---- Generation " + std::to_string(player->LastGenerations()) + " ----");
}

// The game's player: two workers, a population of 32 (blocks of a heading and 32
// rows), and a search that ends 58 s after it was set up.
TEST_F(CpuPlayerTest, TheGamesPlayerHasTwoWorkersAPopulationOf32And58Seconds) {
  std::thread([] {}).join();
  const int threadsBefore = TestSupport::SettledThreadCount();
  CpuPlayer player(label, list, clock);
  SolveToTheTimeLimit(player, [&] {
    // The thread that runs the search, which is the first of the two workers, and the second.
    EXPECT_EQ(TestSupport::ThreadCount(), threadsBefore + 2);
  });
  const std::vector<std::vector<ListRow>> blocks = list.Blocks();
  ASSERT_FALSE(blocks.empty());
  for (const std::vector<ListRow>& block : blocks) {
    ASSERT_EQ(block.size(), 33u);
    EXPECT_EQ(block[0].fitness, "");
    EXPECT_EQ(block[0].chromosome.rfind("---- Generation ", 0), 0u) << block[0].chromosome;
  }
}

// Standard never restarts, also on a player whose last search was Expert's: on a draw
// where the search soon stands still, each block but the last shows a closer best.
TEST_F(CpuPlayerTest, StandardNeverRestarts) {
  const auto distance = [](const std::vector<ListRow>& block) {
    return std::abs(EvaluateText(block[1].chromosome, kUnsolvable) - kUnsolvable[Game::kTargetIndex]);
  };
  auto player = MakePlayer(2);
  SolveToEnd(*player, kSolvable, Game::StrengthLevel::Expert);
  ASSERT_EQ(Game::SearchOfLevel(Game::StrengthLevel::Standard).restartAfter, 0);
  const int32_t expertRestartAfter = Game::SearchOfLevel(Game::StrengthLevel::Expert).restartAfter;
  ASSERT_GT(expertRestartAfter, 0);
  const std::size_t shown = label.Texts().size();
  const std::size_t blocksBefore = list.Blocks().size();
  TestSupport::BoundedThread cpu([&] { player->Solve(kUnsolvable, Game::StrengthLevel::Standard); });
  // Long enough for dozens of restarts had Expert's settings stayed.
  const std::string longEnough = "CPU status: " + std::to_string(1000 * (40 * expertRestartAfter / 1000 + 1)) +
                                 " generation(s)";
  TestSupport::WaitUntil(
      [&] {
        const std::vector<std::string> texts = label.Texts();
        return std::find(texts.begin() + std::ptrdiff_t(shown), texts.end(), longEnough) != texts.end();
      },
      "generations enough for restarts");
  player->StopSolving();
  cpu.Join("the search to end");
  const std::vector<std::vector<ListRow>> all = list.Blocks();
  std::vector<std::vector<ListRow>> blocks(all.begin() + std::ptrdiff_t(blocksBefore), all.end());
  ASSERT_GE(blocks.size(), 2u);
  blocks.pop_back();  // the end of the run
  for (std::size_t b = 1; b < blocks.size(); ++b) EXPECT_LT(distance(blocks[b]), distance(blocks[b - 1])) << b;
  EXPECT_EQ(player->Best().value, 600);
}

// The workers are started once and serve search after search, whatever the level; a
// change between the shared population and the islands replaces them, never adds to
// them. The thread that calls Solve is the first worker, so one thread is kept for two
// workers. None is left once the player is gone.
TEST_F(CpuPlayerTest, TheWorkersServeSearchAfterSearch) {
  std::thread([] {}).join();
  const int threadsBefore = TestSupport::SettledThreadCount();
  auto player = MakePlayer(2);
  EXPECT_EQ(TestSupport::ThreadCount(), threadsBefore);
  for (const Game::StrengthLevel level : {Game::StrengthLevel::Standard, Game::StrengthLevel::Easy,
                                          Game::StrengthLevel::Standard, Game::StrengthLevel::Expert,
                                          Game::StrengthLevel::Expert, Game::StrengthLevel::Medium}) {
    SCOPED_TRACE(Game::StrengthLevelName(level));
    SolveToEnd(*player, kSolvable, level);
    EXPECT_TRUE(
        TestSupport::Eventually([&] { return TestSupport::ThreadCount() == threadsBefore + 1; }, kJoinedThreadGoes))
        << TestSupport::ThreadCount() << " threads";
  }
  player.reset();
  EXPECT_TRUE(TestSupport::Eventually([&] { return TestSupport::ThreadCount() == threadsBefore; }))
      << "a thread of the search is left";
}

}  // namespace
