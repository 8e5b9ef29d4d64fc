// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameDriver.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "engine/GaSyncPoint.h"
#include "game/DailyPuzzle.h"
#include "solver/ExhaustiveSearch.h"

namespace Game {

GameDriver::GameDriver(const GameControls& controls, Solver& solver, Clock& clock, Scoreboard& match)
    : clock_(clock), match_(match), state_(controls, solver, clock) {}

GameDriver::~GameDriver() { Shutdown(); }

void GameDriver::StartGame() {
  if (shuttingDown_.load() || gameUnderWay_) return;
  gameUnderWay_ = true;
  state_.playerDone.store(false);
  state_.cpuFinished.store(false);
  // The computer's line still says it is not playing: it says nothing until it plays.
  if (practiceGame_ && !practiceChosen_ && state_.cpuStatus) state_.cpuStatus->Show({MessageKind::NoMessage, 0});
  practiceGame_ = practiceChosen_;
  practiceLeft_ = false;
  {
    std::lock_guard<std::mutex> lock(searchLock_);
    // A practice draw has nothing to play out: a close request ends it at once.
    searchStarted_ = practiceGame_;
  }
  {
    std::lock_guard<std::mutex> lock(practiceLock_);
    hint_ = PracticeHint{};
    steps_.clear();
  }
  stopGame_.store(false);
  state_.leftAtDone.store(-1);
  // A practice draw is no game of the match: it begins none, and a daily puzzle chosen
  // waits for the first game after practice.
  if (!practiceGame_) {
    state_.level = match_.BeginGame();
    state_.daily = match_.PlayedDaily();
  } else {
    state_.daily.reset();
  }
  state_.input.SetEnabled(false);
  TellPracticeView();
  // The previous game's thread may still be waiting for the end-of-game handler
  // that called us; the new thread joins it once it has returned.
  std::thread previous = std::move(gameThread_);
  gameThread_ = std::thread([this, practice = practiceGame_, previous = std::move(previous)]() mutable {
    if (previous.joinable()) previous.join();
    RunGame(practice);
  });
}

void GameDriver::SetNextDrawByPlayer(bool byPlayer) {
  if (gameUnderWay_) return;
  state_.playerDraws.store(byPlayer);
}

void GameDriver::RunGame(bool practice) {
  if (practice) {
    RunPractice();
    return;
  }
  GameState& s = state_;
  // The day's puzzle is drawn at once, and leaves the alternation of draws as it was.
  const std::optional<Date> daily = s.daily;
  const bool playerDraws = !daily && s.playerDraws.load();
  // A draw that the player stops takes a while: meanwhile the time shows in full,
  // not as the last game left it.
  if (playerDraws) s.countdown.Reset();
  if (daily) {
    s.drawer.DrawGiven(DailyDraw(*daily));
  } else {
    s.drawer.Draw(playerDraws);
  }
  const DrawnNumbers numbers = s.drawer.Numbers();
  s.result.target = numbers[kTargetIndex];
  s.result.numbers = NumbersOf(numbers);

  std::thread cpu;
  if (!StartSearch(cpu, numbers)) return;  // shutting down
  // The best possible answer for the results, while the search starts (a millisecond
  // at most). The draw is complete here: only a shutdown cuts it short.
  const Exhaustive::BestAnswer possible = Exhaustive::FindBestAnswer(NumbersOf(numbers), s.result.target);
  s.result.bestText = possible.expression;
  s.result.bestValue = possible.value;

  s.input.SetEnabled(true);
  s.input.FocusExpression();
  s.input.Clear();
  GA_SYNC_POINT("GameDriver::RunGame:InputOpened");
  s.countdown.Reset();
  s.countdown.Begin();
  // A close request that came after the search started, or shutdown, must not be
  // undone by the line above; nor a Done that, with the search over, already ended
  // the game while the input was opening.
  if (stopGame_.load() || (s.playerDone.load() && s.cpuFinished.load())) s.countdown.Stop();
  countingDown_.store(true);
  TellPauseView();
  RunCountdown();
  GA_SYNC_POINT("GameDriver::RunGame:CountdownEnded");
  countingDown_.store(false);
  TellPauseView();

  s.bar.EndWait();
  s.input.CollectResult(s.result, NumbersOf(numbers));
  const int32_t leftAtDone = s.leftAtDone.load();
  s.result.secondsTaken = s.countdown.Limit() - (leftAtDone >= 0 ? leftAtDone : s.countdown.Remaining());
  FinishSearch(cpu);
  const SolveOutcome best = s.cpuPlayer.Best();
  s.result.cpuValue = best.value;
  s.result.cpuText = best.expression;
  s.result.playerDrew = playerDraws;
  if (!daily) s.playerDraws.store(!playerDraws);
  s.verdict = Judge(s.result);

  s.dialog.DeliverGameEnded();
}

void GameDriver::RunPractice() {
  GameState& s = state_;
  s.countdown.ShowNoLimit();
  if (s.cpuStatus) s.cpuStatus->Show({MessageKind::PracticeNoComputer, 0});
  // Always drawn at once: stopping the numbers oneself is what makes a race fair, and
  // there is no race. The alternation of the usual games stays where it was.
  s.drawer.Draw(false);
  if (shuttingDown_.load()) return;
  const DrawnNumbers numbers = s.drawer.Numbers();
  s.result = GameResult{};
  s.result.target = numbers[kTargetIndex];
  s.result.numbers = NumbersOf(numbers);
  // Nothing searches: Done ends the turn at once.
  s.cpuFinished.store(true);
  const Exhaustive::BestAnswer possible = Exhaustive::FindBestAnswer(NumbersOf(numbers), s.result.target);
  s.result.bestText = possible.expression;
  s.result.bestValue = possible.value;
  {
    std::lock_guard<std::mutex> lock(practiceLock_);
    steps_ = SolutionSteps(possible.expression).value_or(std::vector<SolutionStep>{});
    hint_ = PracticeHint{};
    hint_.ready = true;
    hint_.total = steps_.size();
    hint_.bestValue = possible.value;
    hint_.target = s.result.target;
  }

  s.input.SetEnabled(true);
  s.input.FocusExpression();
  s.input.Clear();
  GA_SYNC_POINT("GameDriver::RunPractice:InputOpened");
  s.countdown.Begin();
  // As in a game: a stop or a Done that came while the input was opening stands.
  if (stopGame_.load() || s.playerDone.load()) s.countdown.Stop();
  TellPracticeView();
  s.countdown.WaitForStop();

  s.input.CollectResult(s.result, NumbersOf(numbers));
  practiceVerdict_ = JudgePractice(s.result);
  TellPracticeView();
  s.dialog.DeliverGameEnded();
}

void GameDriver::RunCountdown() { state_.countdown.Run(); }

bool GameDriver::StartSearch(std::thread& cpu, const DrawnNumbers& numbers) {
  std::lock_guard<std::mutex> lock(searchLock_);
  if (shuttingDown_.load()) return false;
  // A stop request left from an earlier search is dropped here. One from now on
  // reaches this search, even before it has begun.
  state_.cpuPlayer.ClearStopRequest();
  searchStarted_ = true;
  cpu = std::thread([this, numbers, level = state_.level] { CpuThread(numbers, level); });
  return true;
}

void GameDriver::FinishSearch(std::thread& cpu) {
  // The countdown may end before the search has returned; its result is read only
  // once it has, so that it belongs to this game.
  if (!state_.cpuFinished.load()) state_.cpuPlayer.StopSolving();
  cpu.join();
}

void GameDriver::CpuThread(DrawnNumbers numbers, StrengthLevel level) {
  GameState& s = state_;
  // A search that fails (the engine rethrows a worker's exception, or cannot start
  // its threads) must not take the game down with it: the game goes on with the
  // computer's last result, and the handshake below still ends the countdown.
  try {
    s.cpuPlayer.Solve(numbers, level, Exhaustive::FindBestAnswer(NumbersOf(numbers), numbers[kTargetIndex]).distance);
  } catch (...) {
  }
  // Set our flag, then read the other: with OnDone doing the reverse, the second
  // of the two always sees the first.
  s.cpuFinished.store(true);
  GA_SYNC_POINT("GameDriver::CpuThread:Published");
  if (s.playerDone.load()) {
    s.input.SetEnabled(false);
    s.bar.EndWait();
    s.countdown.Stop();
  }
}

void GameDriver::OnDone() {
  // While paused the input is closed: a Done that still comes is not the player's.
  if (shuttingDown_.load() || paused_) return;
  GameState& s = state_;
  // The time the player took is what the countdown has counted at the first Done. A
  // Done outside the countdown (the moment before it begins, or after it has ended)
  // takes the time of the whole game, as the countdown has it at the end.
  if (!s.playerDone.load() && countingDown_.load()) s.leftAtDone.store(s.countdown.Remaining());
  s.playerDone.store(true);
  s.input.SetEnabled(false);
  GA_SYNC_POINT("GameDriver::OnDone:Published");
  if (s.cpuFinished.load()) {
    s.countdown.Stop();
  } else if (gameUnderWay_) {
    s.bar.ShowWait(s.countdown.Remaining());
  }
  TellPauseView();
  TellPracticeView();
}

bool GameDriver::PauseOffered() const {
  if (paused_) return !shuttingDown_.load();
  return countingDown_.load() && !state_.playerDone.load() && !state_.closing.load() && !shuttingDown_.load();
}

void GameDriver::Pause() {
  if (paused_ || !PauseOffered()) return;
  GameState& s = state_;
  paused_ = true;
  s.countdown.Pause();
  s.cpuPlayer.PauseSolving();
  s.input.SetEnabled(false);
  TellPauseView();
}

void GameDriver::Resume() {
  if (!paused_ || shuttingDown_.load()) return;
  GameState& s = state_;
  paused_ = false;
  s.countdown.Resume();
  s.cpuPlayer.ResumeSolving();
  // Only a game still counting down gets its input back: not one that a close
  // request is ending (Done cannot come while paused).
  if (countingDown_.load() && !s.playerDone.load() && !s.closing.load()) {
    s.input.SetEnabled(true);
  }
  TellPauseView();
}

void GameDriver::EndPause() {
  if (!paused_) return;
  paused_ = false;
  state_.countdown.Resume();
  state_.cpuPlayer.ResumeSolving();
  TellPauseView();
}

void GameDriver::TellPauseView() {
  if (state_.pauseView) state_.pauseView->PauseChanged();
}

void GameDriver::OnGameEnded() {
  gameUnderWay_ = false;
  if (shuttingDown_.load()) return;
  // A pause taken as the last second ran out, or a close request that ended a paused
  // game: the game is over, and the next one starts unpaused.
  EndPause();
  GameState& s = state_;
  if (s.closing.load()) {
    s.dialog.CloseWindow();
    return;
  }
  if (practiceGame_) {
    PracticeEnded();
    return;
  }
  Verdict verdict = s.verdict;
  const RecordedGame recorded = match_.RecordGame(verdict);
  verdict.daily = recorded.daily;  // the results say how a daily attempt counted
  if (s.matchView) s.matchView->GameRecorded(recorded);
  if (s.dialog.ShowResults(verdict) == ResultsAnswer::Yes) {
    StartGame();
  } else {
    s.dialog.CloseWindow();
  }
}

void GameDriver::PracticeEnded() {
  GameState& s = state_;
  TellPracticeView();
  // A practice draw that was left has nothing to judge; one played to Done shows its
  // verdict, and "No" there leaves practice. Nothing is recorded either way.
  if (!practiceLeft_ && practiceChosen_ && s.practiceView &&
      s.practiceView->ShowPracticeResults(practiceVerdict_) == ResultsAnswer::No) {
    practiceChosen_ = false;
  }
  StartGame();
}

void GameDriver::SetPractice(bool on) {
  if (shuttingDown_.load() || on == practiceChosen_) return;
  practiceChosen_ = on;
  if (!on && gameUnderWay_ && practiceGame_ && !practiceLeft_) {
    // Nothing is at stake in a practice draw: it ends at once, and a game follows.
    practiceLeft_ = true;
    stopGame_.store(true);
    state_.countdown.Stop();
  }
  TellPracticeView();
}

bool GameDriver::HintsOffered() const {
  if (!practiceGame_ || !gameUnderWay_ || shuttingDown_.load() || stopGame_.load() || state_.playerDone.load() ||
      state_.closing.load()) {
    return false;
  }
  std::lock_guard<std::mutex> lock(practiceLock_);
  return hint_.ready && !hint_.complete;
}

PracticeHint GameDriver::Hint() const {
  std::lock_guard<std::mutex> lock(practiceLock_);
  return hint_;
}

void GameDriver::OnHint() { ShowSteps(1); }

void GameDriver::OnReveal() { ShowSteps(std::numeric_limits<std::size_t>::max()); }

void GameDriver::ShowSteps(std::size_t count) {
  if (!HintsOffered()) return;
  {
    std::lock_guard<std::mutex> lock(practiceLock_);
    const std::size_t shown = hint_.shown.size() + std::min(count, steps_.size() - hint_.shown.size());
    hint_.shown.assign(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(shown));
    hint_.complete = shown == steps_.size();
  }
  TellPracticeView();
}

void GameDriver::TellPracticeView() {
  if (state_.practiceView) state_.practiceView->PracticeChanged();
}

bool GameDriver::OnCloseRequest() {
  if (shuttingDown_.load() || state_.closing.load()) return true;
  state_.closing.store(true);
  // Whether this request ends the game is decided now: one during the draw lets the
  // game be played out, however late the close thread gets to run.
  bool searchStarted = false;
  {
    std::lock_guard<std::mutex> lock(searchLock_);
    searchStarted = searchStarted_;
  }
  // closing stays set, so this runs once and never overwrites a joinable thread.
  closeThread_ = std::thread([this, searchStarted] { CloseThread(searchStarted); });
  TellPauseView();
  return false;
}

void GameDriver::CloseThread(bool searchStarted) {
  GA_SYNC_POINT("GameDriver::CloseThread:Started");
  if (searchStarted) {
    std::lock_guard<std::mutex> lock(searchLock_);
    state_.cpuPlayer.StopSolving();
    stopGame_.store(true);
    state_.countdown.Stop();
  }
  GA_SYNC_POINT("GameDriver::CloseThread:Stopped");
}

void GameDriver::OnNumberClicked() {
  if (shuttingDown_.load()) return;
  state_.drawer.StopCurrent();
}

void GameDriver::OnExpressionChanged() {
  if (shuttingDown_.load()) return;
  state_.input.CheckExpression(NumbersOf(state_.drawer.Numbers()));
}

void GameDriver::Shutdown() {
  if (shutDown_.load()) return;
  {
    std::lock_guard<std::mutex> lock(searchLock_);
    shuttingDown_.store(true);
    state_.cpuPlayer.StopSolving();
  }
  stopGame_.store(true);
  state_.countdown.Stop();
  state_.drawer.StopRolling();
  clock_.Interrupt();
  state_.dialog.StopDelivery();
  if (closeThread_.joinable()) closeThread_.join();
  if (gameThread_.joinable()) gameThread_.join();
  shutDown_.store(true);
}

}  // namespace Game
