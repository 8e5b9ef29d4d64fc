// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameRun.h"

#include <utility>

#include "engine/GaSyncPoint.h"
#include "game/DailyPuzzle.h"
#include "solver/ExhaustiveSearch.h"

namespace Game {
namespace {

// The draw that a game is given rather than drawn: the player's own numbers, or the
// day's puzzle of its date (an archive day's by the same rule).
std::optional<DrawnNumbers> GivenDraw(const GameMode& game) {
  if (game.own) return game.own;
  if (const std::optional<Date> daily = game.Daily()) return DailyDraw(*daily);
  return std::nullopt;
}

}  // namespace

void GameRun::Start(const GameMode& game) {
  // The previous game's thread may still be waiting for the end-of-game handler
  // that called us; the new thread joins it once it has returned.
  std::thread previous = std::move(thread_);
  thread_ = std::thread([this, game, previous = std::move(previous)]() mutable {
    if (previous.joinable()) previous.join();
    if (game.Practice()) {
      RunPractice(game);
    } else {
      RunGame(game);
    }
  });
}

void GameRun::Join() {
  if (thread_.joinable()) thread_.join();
}

void GameRun::RunGame(const GameMode& game) {
  GameState& s = state_;
  // A given draw (the day's puzzle, the player's own numbers) is shown at once, and
  // leaves the alternation of draws as it was.
  const std::optional<DrawnNumbers> given = GivenDraw(game);
  const bool playerDraws = !given && s.playerDraws.load();
  // A draw that the player stops takes a while: meanwhile the time shows in full,
  // not as the last game left it.
  if (playerDraws) s.countdown.Reset();
  if (given) {
    s.drawer.DrawGiven(*given);
  } else {
    s.drawer.Draw(playerDraws);
  }
  const DrawnNumbers numbers = s.drawer.Numbers();
  s.result.target = numbers[kTargetIndex];
  s.result.numbers = NumbersOf(numbers);

  // The best possible answer, for the results and for the search, which ends once it
  // is as close (well under a millisecond). The draw is complete here: only a shutdown
  // cuts it short.
  const Exhaustive::BestAnswer possible = NoteBestPossible(numbers);
  std::thread cpu;
  if (!race_.Start(cpu, numbers, game.level, possible.distance)) return;  // shutting down

  OpenInput();
  GA_SYNC_POINT("GameDriver::RunGame:InputOpened");
  s.countdown.Reset();
  s.countdown.Begin();
  // A close request that came after the search started, or shutdown, must not be
  // undone by the line above; nor a Done that, with the search over, already ended
  // the game while the input was opening.
  if (s.stopGame.load() || (s.playerDone.load() && s.cpuFinished.load())) s.countdown.Stop();
  // A Done while the input was opening has committed the answer already.
  session_.MovePhase(Phase::Drawing, Phase::CountingDown);
  s.countdown.Run();
  GA_SYNC_POINT("GameDriver::RunGame:CountdownEnded");
  CountdownEnded();
  GA_SYNC_POINT("GameDriver::RunGame:AnswerTaken");

  s.bar.EndWait();
  s.input.CollectResult(s.result, NumbersOf(numbers));
  const int32_t leftAtDone = s.leftAtDone.load();
  s.result.secondsTaken = s.countdown.Limit() - (leftAtDone >= 0 ? leftAtDone : s.countdown.Remaining());
  race_.Finish(cpu);
  const SolveOutcome best = s.cpuPlayer.Best();
  s.result.cpuValue = best.value;
  s.result.cpuText = best.expression;
  s.result.playerDrew = playerDraws;
  if (!given) s.playerDraws.store(!playerDraws);
  s.verdict = Judge(s.result);

  s.dialog.DeliverGameEnded();
}

Exhaustive::BestAnswer GameRun::NoteBestPossible(const DrawnNumbers& numbers) {
  const Exhaustive::BestAnswer possible = Exhaustive::FindBestAnswer(NumbersOf(numbers), state_.result.target);
  state_.result.bestText = possible.expression;
  state_.result.bestValue = possible.value;
  return possible;
}

void GameRun::OpenInput() {
  GameState& s = state_;
  s.answerKeys.InputOpened();
  s.input.SetEnabled(true);
  s.input.FocusExpression();
  s.input.Clear();
}

void GameRun::CountdownEnded() {
  // The time is over: the answer is taken as it stands, and the keys that would end
  // the program or the game by habit are held until the results show. A pause that
  // the end overtook ends with the game.
  session_.Change([](SessionState& s) {
    if (s.phase == Phase::Drawing || s.phase == Phase::CountingDown || s.phase == Phase::Paused) {
      s.phase = Phase::AnswerCommitted;
    }
  });
}

void GameRun::RunPractice(const GameMode& game) {
  GameState& s = state_;
  s.countdown.ShowNoLimit();
  if (s.cpuStatus) s.cpuStatus->Show({MessageKind::PracticeNoComputer, 0});
  // The computer plays no part: its last game's solutions and plot go.
  if (s.solutions) s.solutions->DeleteAllRows();
  if (s.plot) s.plot->Clear();
  // Always drawn at once: stopping the numbers oneself is what makes a race fair, and
  // there is no race. The alternation of the usual games stays where it was.
  if (const std::optional<DrawnNumbers> given = GivenDraw(game)) {
    s.drawer.DrawGiven(*given);
  } else {
    s.drawer.Draw(false);
  }
  if (s.shuttingDown.load()) return;
  const DrawnNumbers numbers = s.drawer.Numbers();
  s.result = GameResult{};
  s.result.target = numbers[kTargetIndex];
  s.result.numbers = NumbersOf(numbers);
  // Nothing searches: Done ends the turn at once.
  s.cpuFinished.store(true);
  const Exhaustive::BestAnswer possible = NoteBestPossible(numbers);
  practice_.Prepare(possible.expression, possible.value, s.result.target);

  OpenInput();
  GA_SYNC_POINT("GameDriver::RunPractice:InputOpened");
  s.countdown.Begin();
  // As in a game: a stop or a Done that came while the input was opening stands.
  if (s.stopGame.load() || s.playerDone.load()) s.countdown.Stop();
  session_.MovePhase(Phase::Drawing, Phase::CountingDown);
  s.countdown.WaitForStop();
  CountdownEnded();

  s.input.CollectResult(s.result, NumbersOf(numbers));
  practice_.SetVerdict(JudgePractice(s.result));
  s.dialog.DeliverGameEnded();
}

}  // namespace Game
