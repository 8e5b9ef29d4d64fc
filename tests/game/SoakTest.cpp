// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Long play: hundreds of whole games on the virtual clock, with a random player
// acting at random moments: typing valid and broken expressions, reporting values,
// pressing Done, clicking number buttons when nothing rolls, answering the results
// "Yes" or "No" (at once or after a while), and asking to close once or twice at any
// point. Each run of games is played against the real computer player or a scripted
// one, in both draw modes, and ends the way the window ends: by its quit path, by a
// second close request, or by being torn down at a random moment.
//
// What must hold for every run: no wait ever runs out (a watchdog aborts a
// game or a shutdown that takes longer than the real-time limit), the shutdown
// leaves no sleeper, no waiting window call and no running search, every thread is
// joined (the process's thread count returns to where it was), and the results that
// were shown belong to their own games. Over the whole soak the heap stays flat.

#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/GaInitialization.h"
#include "engine/GaRandom.h"
#include "game/CpuPlayer.h"
#include "game/GameDriver.h"
#include "parsing/Evaluator.h"
#include "support/GameRig.h"
#include "support/RealTimeLimit.h"
#include "support/ScriptedSolver.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RECKORA_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define RECKORA_SANITIZER_HEAP 1
#endif
#endif

#ifdef RECKORA_SANITIZER_HEAP
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using TestSupport::ControlEvent;
using TestSupport::GameRig;
using TestSupport::ScriptedAnswer;
using TestSupport::ScriptedSolver;

constexpr int kGames = 500;
constexpr int kEarlySample = 50;  // the heap is measured here and at the end
constexpr uint64_t kSeed = 20240613;
constexpr int kRealPlayerEvery = 3;  // runs 0, 3, 6, ... play the real computer player
constexpr int kMostGamesPerRun = 6;
constexpr int kScriptedValueBase = 1000;  // the scripted search of game i reports this + i

// Bytes of heap in use. The sanitizers' allocators replace malloc, so under them
// their own count is the one that sees every allocation.
std::size_t HeapInUse() {
#ifdef RECKORA_SANITIZER_HEAP
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// Aborts the run when the armed phase has not been disarmed in time: a game or a
// shutdown that hangs must fail the test, not stall it until the runner's timeout.
class Watchdog {
 public:
  Watchdog() : thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(lock_);
      quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Arm(std::string what) {
    {
      std::lock_guard<std::mutex> lock(lock_);
      what_ = std::move(what);
      deadline_ = std::chrono::steady_clock::now() + TestSupport::kRealTimeLimit;
      armed_ = true;
    }
    changed_.notify_all();
  }
  void Disarm() {
    std::lock_guard<std::mutex> lock(lock_);
    armed_ = false;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(lock_);
    while (!quit_) {
      if (!armed_) {
        changed_.wait(lock);
        continue;
      }
      const auto deadline = deadline_;
      if (changed_.wait_until(lock, deadline) == std::cv_status::timeout && armed_ && deadline_ == deadline) {
        TestSupport::FailHard("soak: no progress within the real-time limit: " + what_);
      }
    }
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::string what_;
  std::chrono::steady_clock::time_point deadline_;
  bool armed_ = false;
  bool quit_ = false;
  std::thread thread_;
};

// The soak's own choices come from the engine's generator on the run's thread,
// which the run's seed fixes.
int32_t Pick(int32_t min, int32_t max) { return GaGlobalRandomIntegerGenerator.Generate(min, max); }
// True with the given chance in ten thousand.
bool Chance(int32_t perTenThousand) { return Pick(1, 10'000) <= perTenThousand; }

std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// An expression over distinct drawn numbers, with random operators, parentheses
// and spaces: well formed, though its value may be anything.
std::u16string ValidExpression(const Game::DrawnNumbers& drawn) {
  std::vector<int> indexes = {0, 1, 2, 3, 4, 5};
  for (int i = 5; i > 0; --i) std::swap(indexes[i], indexes[Pick(0, i)]);
  const int count = Pick(1, 6);
  static const char kOperators[] = "+-*/";
  std::string text = std::to_string(drawn[indexes[0]]);
  for (int i = 1; i < count; ++i) {
    text += Pick(0, 1) ? " " : "";
    text += kOperators[Pick(0, 3)];
    text += Pick(0, 1) ? " " : "";
    text += std::to_string(drawn[indexes[i]]);
    if (Pick(0, 2) == 0) text = "(" + text + ")";
  }
  return Widen(text);
}

// Text that a player might type or paste by mistake: characters outside the
// accepted set (non-Latin ones among them), numbers that overflow, a number used
// twice, unbalanced or very deep parentheses, long runs, or nothing at all.
std::u16string BrokenExpression(const Game::DrawnNumbers& drawn) {
  static const char16_t kAlphabet[] = u"0123456789+-*/() .=,xX\t\u00e9\u0131\u0130\u0660\uff11\u202e\u4e00\u0128";
  constexpr int kAlphabetSize = int(sizeof(kAlphabet) / sizeof(kAlphabet[0])) - 1;
  switch (Pick(0, 6)) {
    case 0: {
      std::u16string text;
      for (int i = Pick(1, 40); i > 0; --i) text += kAlphabet[Pick(0, kAlphabetSize - 1)];
      return text;
    }
    case 1:
      return u"99999999999999999999*" + Widen(std::to_string(drawn[0]));
    case 2:
      return Widen(std::to_string(drawn[0]) + "+" + std::to_string(drawn[0]));
    case 3: {
      const int depth = Pick(1, 3000);
      return std::u16string(std::size_t(depth), u'(') + Widen(std::to_string(drawn[1])) +
             std::u16string(std::size_t(depth - Pick(0, 1)), u')');
    }
    case 4: {
      std::u16string text;
      for (int i = Pick(100, 4000); i > 0; --i) text += u"1+";
      return text;
    }
    case 5:
      return std::u16string(1, char16_t(0xD800 + Pick(0, 0x7FF))) + u"1";  // a lone surrogate
    default:
      return u"";
  }
}

std::u16string ReportedValue() {
  if (Pick(0, 9) == 0) return u"";
  std::u16string text;
  for (int i = Pick(1, Pick(0, 4) == 0 ? 25 : 4); i > 0; --i) text += char16_t(u'0' + Pick(0, 9));
  return text;
}

struct SoakTotals {
  int runs = 0;
  int games = 0;
  int realPlayerGames = 0;
  int playerDrawnGames = 0;
  int resultsShown = 0;
  int firstCloseRequests = 0;
  int secondCloseRequests = 0;
  int tornDown = 0;  // runs that ended by the window going away mid-game
};

// One run of the window: games chained by "Yes" until the window closes.
class SoakRun {
 public:
  SoakRun(int index, Watchdog& watchdog, SoakTotals& totals)
      : index_(index), watchdog_(watchdog), totals_(totals), rig_(std::make_unique<GameRig>()) {
    if (index % kRealPlayerEvery == 0) {
      solver_ = std::make_unique<Game::CpuPlayer>(rig_->cpuStatus, rig_->solutions, rig_->clock);
    } else {
      auto scripted = std::make_unique<ScriptedSolver>(rig_->clock);
      scripted_ = scripted.get();
      solver_ = std::move(scripted);
    }
    rig_->Attach(*solver_);
  }

  ~SoakRun() {
    solver_.reset();  // after the driver's shutdown; the rig goes last
    rig_.reset();
  }

  SoakRun(const SoakRun&) = delete;
  SoakRun& operator=(const SoakRun&) = delete;

  void Play() {
    GameRig& rig = *rig_;
    if (scripted_) {
      for (int i = 0; i < kMostGamesPerRun + 2; ++i) scripted_->Script({RandomSearch(i)});
    }
    const int plannedGames = Pick(1, kMostGamesPerRun);
    for (int i = 0; i < plannedGames; ++i) {
      const bool last = i == plannedGames - 1;
      const ScriptedAnswer answer =
          Pick(0, 9) < 4 ? ScriptedAnswer::Hold : (last ? ScriptedAnswer::No : ScriptedAnswer::Yes);
      rig.host.ScriptAnswers({answer});
    }
    // Each game begins with the draw hiding every button, the target's included.
    rig.buttons[Game::kTargetIndex]->SetHook([this](const ControlEvent& event) {
      if (event.kind == ControlEvent::Kind::Visible && event.number == 0) gamesBegun_.fetch_add(1);
    });
    // The numbers each game ended with, read while its game thread waits for the handler.
    rig.host.SetGameEndedHandler([this] {
      endedNumbers_.push_back(rig_->State().drawer.Numbers());
      rig_->Driver().OnGameEnded();
    });

    firstPlayerDraws_ = Pick(0, 1) == 1;
    if (firstPlayerDraws_) rig.PlayerDrawsNext();
    rig.Start();

    int armedFor = -1;
    bool closeAtOnce = false;
    bool tearDown = false;
    while (!closeAtOnce && !tearDown && rig.host.Closes() == 0) {
      if (gamesBegun_.load() != armedFor) {
        armedFor = gamesBegun_.load();
        watchdog_.Arm(Describe("game " + std::to_string(armedFor)));
      }
      closeAtOnce = Act(plannedGames);
      tearDown = Chance(1);
    }
    // Events already queued behind the close still reach the window.
    for (int i = Pick(0, 2); i > 0; --i) Act(plannedGames);

    watchdog_.Arm(Describe("shutdown"));
    rig.Shutdown();
    watchdog_.Disarm();
    if (tearDown) ++totals_.tornDown;
    CheckAfterShutdown();
  }

  int GamesBegun() const { return gamesBegun_.load(); }

 private:
  // The search of game i: it returns by itself before, near or after the end of the
  // countdown, or only when stopped, with an outcome that names the game.
  static TestSupport::SearchScript RandomSearch(int i) {
    std::optional<uint32_t> finish;
    switch (Pick(0, 5)) {
      case 0:
        finish = uint32_t(Pick(0, 2'000));
        break;
      case 1:
      case 2:
        finish = uint32_t(Pick(2'000, 58'000));
        break;
      case 3:
        finish = uint32_t(Pick(58'000, 62'000));
        break;
      case 4:
        finish = uint32_t(Pick(62'000, 200'000));
        break;
      default:
        break;  // until stopped
    }
    // Appended: GCC 12 at -O3 warns (-Wrestrict, falsely) about "S" + a temporary string.
    std::string name = "S";
    name += std::to_string(i);
    return {finish, {kScriptedValueBase + i, name}};
  }

  // One random action of the player or of time. Returns whether the window is to
  // close at once (a second close request).
  bool Act(int plannedGames) {
    GameRig& rig = *rig_;
    const int32_t rolling = rig.State().drawer.RollingIndex();
    const bool rollingNow = rolling >= 0 && rolling < Game::kButtonCount;
    const int32_t roll = Pick(0, 99);
    if (roll < (rollingNow ? 35 : 55)) {
      rig.clock.AdvanceBy(uint32_t(Pick(1, 1'500)));
    } else if (roll < (rollingNow ? 75 : 60)) {
      rig.Click();  // stops the rolling button, or is a stray click
    } else if (roll < 80) {
      const Game::DrawnNumbers drawn = rig.State().drawer.Numbers();
      rig.TypeExpression(Pick(0, 2) == 0 ? BrokenExpression(drawn) : ValidExpression(drawn));
    } else if (roll < 85) {
      rig.TypeReported(ReportedValue());
    } else if (roll < 88) {
      // A click on Done reaches the game only while the button is enabled.
      rig.window.Run([this] {
        if (rig_->done.Enabled()) rig_->Driver().OnDone();
      });
    } else if (roll < 96) {
      if (rig.host.Holding()) {
        const bool more = gamesBegun_.load() < plannedGames && Pick(0, 9) < 7;
        rig.host.Answer(more ? Game::ResultsAnswer::Yes : Game::ResultsAnswer::No);
      }
    } else if (Chance(closeRequests_ == 0 ? 150 : 450)) {
      ++closeRequests_;
      ++(closeRequests_ == 1 ? totals_.firstCloseRequests : totals_.secondCloseRequests);
      bool closeNow = false;
      rig.window.Run([this, &closeNow] {
        // Counted on the window thread, where results are shown: none may follow.
        if (!resultsAtFirstClose_) resultsAtFirstClose_ = rig_->host.Results().size();
        closeNow = rig_->Driver().OnCloseRequest();
      });
      EXPECT_EQ(closeNow, closeRequests_ > 1) << Describe("close request");
      return closeNow;
    }
    return false;
  }

  void CheckAfterShutdown() {
    GameRig& rig = *rig_;
    const std::string where = Describe("after shutdown");
    EXPECT_EQ(rig.clock.Sleepers(), 0u) << where;
    EXPECT_EQ(rig.window.WaitingCalls(), 0u) << where;
    EXPECT_TRUE(rig.host.DeliveryStopped()) << where;
    if (scripted_) {
      EXPECT_FALSE(scripted_->Searching()) << where;
      EXPECT_EQ(scripted_->Overlaps(), 0u) << where;
      EXPECT_LE(scripted_->Searches().size(), std::size_t(GamesBegun())) << where;
    }

    // The results shown are those of the first games, in order, each with its own
    // target and its own search's answer, and none after the first close request.
    const auto shown = rig.host.Results();
    ASSERT_LE(shown.size(), endedNumbers_.size()) << where;
    if (resultsAtFirstClose_) {
      EXPECT_EQ(shown.size(), *resultsAtFirstClose_) << where;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Game::Verdict& result = shown[i].verdict;
      const Game::DrawnNumbers& numbers = endedNumbers_[i];
      EXPECT_EQ(result.game.playerDrew, firstPlayerDraws_ != (i % 2 == 1)) << where << ", game " << i;
      EXPECT_EQ(result.game.target, numbers[Game::kTargetIndex]) << where << ", game " << i;
      EXPECT_GE(result.game.target, 101) << where;
      EXPECT_LE(result.game.target, 999) << where;
      if (scripted_) {
        EXPECT_EQ(result.game.cpuValue, kScriptedValueBase + int(i)) << where << ", game " << i;
      } else {
        int32_t value = -1;
        try {
          value = Parsing::Evaluate(result.game.cpuText, Game::NumbersOf(numbers));
        } catch (...) {
          ADD_FAILURE() << where << ", game " << i << ": the computer's expression does not evaluate: "
                        << result.game.cpuText;
        }
        EXPECT_EQ(value, result.game.cpuValue) << where << ", game " << i << ": " << result.game.cpuText;
      }
    }

    const int games = GamesBegun();
    totals_.games += games;
    totals_.resultsShown += int(shown.size());
    if (!scripted_) totals_.realPlayerGames += games;
    for (int i = 0; i < games; ++i) totals_.playerDrawnGames += firstPlayerDraws_ != (i % 2 == 1);
  }

  std::string Describe(const std::string& phase) const {
    return "run " + std::to_string(index_) + (scripted_ ? " (scripted player)" : " (real player)") + ", " +
           phase + ", virtual time " + std::to_string(rig_->clock.NowMs()) + " ms, rolling index " +
           std::to_string(rig_->State().drawer.RollingIndex()) + ", close requests " +
           std::to_string(closeRequests_) + ", results shown " + std::to_string(rig_->host.Results().size());
  }

  const int index_;
  Watchdog& watchdog_;
  SoakTotals& totals_;
  std::unique_ptr<GameRig> rig_;
  std::unique_ptr<Game::Solver> solver_;
  ScriptedSolver* scripted_ = nullptr;
  std::atomic<int> gamesBegun_{0};
  std::vector<Game::DrawnNumbers> endedNumbers_;  // window thread; read after shutdown
  bool firstPlayerDraws_ = false;
  int closeRequests_ = 0;
  std::optional<std::size_t> resultsAtFirstClose_;
};

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GaInitialize();
    GaGlobalRandomGenerator.Seed(kSeed);
  }
  void TearDown() override { GaGlobalRandomGenerator.SeedFromDevice(); }
};

TEST_F(SoakTest, FiveHundredGamesWithRandomPlayLeaveNothingBehind) {
  Watchdog watchdog;
  const int threadsBefore = TestSupport::SettledThreadCount();
  SoakTotals totals;
  std::optional<std::size_t> heapEarly;
  const auto started = std::chrono::steady_clock::now();

  while (totals.games < kGames && !::testing::Test::HasFailure()) {
    // The run's player runs on a thread of its own (see the heap check below),
    // its choices fixed by the run's seed.
    std::thread([&] {
      GaGlobalRandomGenerator.Seed(kSeed + uint64_t(totals.runs));
      SoakRun run(totals.runs, watchdog, totals);
      run.Play();
    }).join();
    ++totals.runs;
    // Every thread of the run has been joined: the window thread, the game and
    // close threads, the CPU thread and the engine's workers.
    ASSERT_TRUE(TestSupport::Eventually([&] { return TestSupport::ThreadCount() == threadsBefore; }))
        << "run " << totals.runs - 1 << ": " << TestSupport::ThreadCount() << " threads, "
        << threadsBefore << " before";
    if (!heapEarly && totals.games >= kEarlySample) heapEarly = HeapInUse();
  }
  const std::size_t heapLate = HeapInUse();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  ASSERT_GE(totals.games, kGames);
  ASSERT_TRUE(heapEarly.has_value());
  // Between runs nothing of the game is alive, so the heap in use at game 50 and
  // at the end differ only by the allocator's own bookkeeping: exactly nothing under
  // the sanitizers, a few kilobytes of arena headers with glibc (its per-thread caches
  // count as in use, hence each run on a thread of its own, which takes its cache
  // with it). A leak of one small object per game (a tree node, a string, a thread's
  // state) adds more than the margin over 450 games; a leaked population, megabytes.
  constexpr std::size_t kMarginBytes = 32 * 1024;
  EXPECT_LE(heapLate, *heapEarly + kMarginBytes) << "heap in use at game " << kEarlySample << ": " << *heapEarly
                                                 << " bytes, at the end: " << heapLate;
  // Every kind of game happened.
  EXPECT_GT(totals.realPlayerGames, 0);
  EXPECT_GT(totals.playerDrawnGames, 0);
  EXPECT_GT(totals.resultsShown, 0);
  EXPECT_GT(totals.firstCloseRequests, 0);
  EXPECT_GT(totals.secondCloseRequests, 0);
  EXPECT_GT(totals.tornDown, 0);

  std::printf(
      "soak: %d games in %d runs (%d against the real computer player, %d drawn by the player), %d results "
      "shown, %d first and %d second close requests, %d runs torn down mid-game; heap in use %zu bytes at "
      "game %d, %zu at the end; %.1f s\n",
      totals.games, totals.runs, totals.realPlayerGames, totals.playerDrawnGames, totals.resultsShown,
      totals.firstCloseRequests, totals.secondCloseRequests, totals.tornDown, *heapEarly, kEarlySample, heapLate,
      seconds);
}

}  // namespace
