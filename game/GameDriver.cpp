// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameDriver.h"

#include <cstddef>
#include <limits>
#include <optional>

#include "game/OwnDraw.h"

namespace Game {

GameDriver::GameDriver(const GameControls& controls, Solver& solver, Clock& clock, Scoreboard& match)
    : clock_(clock),
      match_(match),
      session_(controls.sessionView,
               [&match](NextGame& next) {
                 next.level = match.ChosenLevel();
                 next.daily = match.DailyNext();
               }),
      state_(controls, solver, clock, session_),
      race_(state_),
      pause_(session_, state_.countdown, solver, state_.input),
      practice_(session_),
      close_(session_, race_),
      run_(state_, session_, race_, practice_),
      end_(state_, session_, match_, practice_, pause_) {}

GameDriver::~GameDriver() { Shutdown(); }

void GameDriver::StartGame() {
  if (state_.shuttingDown.load()) return;
  const SessionState now = session_.Get();
  if (now.GameUnderWay()) return;
  const std::optional<GameMode> picked = now.next.Picked();
  const bool practice = now.next.Kind() == GameKind::Practice;
  // The computer's line still says it is not playing: it says nothing until it plays.
  if (now.game.Practice() && !practice && state_.cpuStatus) state_.cpuStatus->Show({MessageKind::NoMessage, 0});
  state_.playerDone.store(false);
  state_.cpuFinished.store(false);
  state_.stopGame.store(false);
  state_.leftAtDone.store(-1);
  race_.NewGame(practice);
  practice_.Reset();
  // A practice draw is no game of the match: it begins none, and a daily puzzle chosen
  // waits for the first game after practice.
  GameMode game;
  if (picked) {
    // Picked by itself, the puzzle is no game of the match: the daily puzzle chosen
    // waits for the game after it.
    game = *picked;
  } else if (practice) {
    game.kind = GameKind::Practice;
    game.level = now.next.level;
  } else {
    game = match_.BeginGame();
  }
  state_.answerKeys.GameStarted();
  session_.Change([&](SessionState& s) {
    s.phase = Phase::Drawing;
    s.game = game;
    s.waitLeft = -1;
    s.next.picked.reset();
  });
  state_.input.SetEnabled(false);
  state_.input.ClearUsed();
  run_.Start(game);
}

void GameDriver::SetNextDrawByPlayer(bool byPlayer) {
  const Phase phase = session_.CurrentPhase();
  if (phase != Phase::BetweenGames) return;
  state_.playerDraws.store(byPlayer);
}

void GameDriver::OnDone() {
  if (state_.shuttingDown.load()) return;
  const SessionState now = session_.Get();
  // While paused the input is closed: a Done that still comes is not the player's.
  if (now.Paused()) return;
  GameState& s = state_;
  // The time the player took is what the countdown has counted at the first Done. A
  // Done outside the countdown (the moment before it begins, or after it has ended)
  // takes the time of the whole game, as the countdown has it at the end.
  if (!s.playerDone.load() && now.phase == Phase::CountingDown) s.leftAtDone.store(s.countdown.Remaining());
  const bool ended = race_.Done();
  session_.Change([&](SessionState& st) {
    if (st.phase == Phase::Drawing || st.phase == Phase::CountingDown) st.phase = Phase::AnswerCommitted;
    if (!ended && now.GameUnderWay()) s.bar.BeginWait(st, s.countdown.Remaining());
  });
}

void GameDriver::Pause() {
  if (state_.shuttingDown.load()) return;
  pause_.Pause();
}

void GameDriver::Resume() {
  if (state_.shuttingDown.load()) return;
  pause_.Resume();
}

void GameDriver::OnGameEnded() {
  if (state_.shuttingDown.load()) return;
  if (!end_.Conclude()) return;
  session_.SetPhase(Phase::BetweenGames);
  StartGame();
}

NextGameNotice GameDriver::SetPractice(bool on) {
  if (state_.shuttingDown.load()) return {};
  const SessionState now = session_.Get();
  if (on == now.next.practice) return {};
  session_.Change([on](SessionState& s) { s.next.practice = on; });
  if (!on && now.game.Practice() && now.phase != Phase::ResultsShowing && now.GameUnderWay() && practice_.Leave()) {
    // Nothing is at stake in a practice draw: it ends at once, and a game follows.
    state_.stopGame.store(true);
    state_.countdown.Stop();
  }
  return Notice(NextGameNotice::Subject::Practice);
}

NextGameNotice GameDriver::ChooseDaily(bool daily) {
  if (state_.shuttingDown.load()) return {};
  match_.ChooseDailyNext(daily);
  session_.Publish();
  return Notice(NextGameNotice::Subject::Daily);
}

NextGameNotice GameDriver::ChooseNextGame(const FirstGame& game) {
  if (state_.shuttingDown.load()) return {};
  switch (game.kind) {
    case FirstGame::Kind::Ordinary:
      return {};
    case FirstGame::Kind::Daily:
      return ChooseDaily(true);
    case FirstGame::Kind::Archive:
      if (!ArchiveRecord::Offered(game.date, match_.Today())) return {};
      break;
    case FirstGame::Kind::OwnNumbers:
      if (OwnDrawProblemOf(NumbersOf(game.numbers), game.numbers[kTargetIndex])) return {};
      break;
  }
  session_.Change([&game](SessionState& s) { s.next.picked = game; });
  return Notice(NextGameNotice::Subject::Picked);
}

GameDriver::LevelChoice GameDriver::ChooseLevel(StrengthLevel level) {
  LevelChoice choice;
  choice.saved = match_.ChooseLevel(level);
  session_.Publish();
  const SessionState now = session_.Get();
  // A practice draw plays no level: the level is for the next game all the same.
  if (level != now.game.level || now.game.Practice()) choice.notice = Notice(NextGameNotice::Subject::Level);
  return choice;
}

NextGameNotice GameDriver::Notice(NextGameNotice::Subject subject) const {
  const SessionState now = session_.Get();
  NextGameNotice notice;
  notice.subject = subject;
  notice.next = now.next.Kind();
  notice.dailyAfterPractice = now.next.practice && now.next.daily;
  notice.today = match_.Today();
  notice.dailyCounts = match_.TodaysPuzzleWouldCount(now.game);
  notice.level = now.next.level;
  if (now.next.picked && now.next.picked->kind == FirstGame::Kind::Archive) notice.archiveDay = now.next.picked->date;
  // A choice of practice or the daily puzzle waits for the game after a picked puzzle.
  if (now.next.picked && subject != NextGameNotice::Subject::Picked) {
    NextGame after = now.next;
    after.picked.reset();
    notice.next = after.Kind();
    notice.afterPicked = true;
  }
  // Practice chosen during a practice draw (after "No" left it) goes on at once.
  if (subject == NextGameNotice::Subject::Practice && now.next.practice && now.game.Practice() &&
      now.phase != Phase::ResultsShowing) {
    notice.subject = NextGameNotice::Subject::None;
  }
  return notice;
}

void GameDriver::OnHint() {
  if (state_.shuttingDown.load() || state_.stopGame.load() || state_.playerDone.load()) return;
  practice_.ShowSteps(1);
}

void GameDriver::OnReveal() {
  if (state_.shuttingDown.load() || state_.stopGame.load() || state_.playerDone.load()) return;
  practice_.ShowSteps(std::numeric_limits<std::size_t>::max());
}

bool GameDriver::OnCloseRequest() {
  if (state_.shuttingDown.load()) return true;
  return close_.Request();
}

void GameDriver::OnFinishRequested() {
  if (state_.shuttingDown.load()) return;
  close_.Finish();
}

void GameDriver::OnNumberClicked() {
  if (state_.shuttingDown.load()) return;
  state_.drawer.StopCurrent();
}

void GameDriver::OnExpressionChanged() {
  if (state_.shuttingDown.load()) return;
  state_.input.CheckExpression(NumbersOf(state_.drawer.Numbers()));
}

void GameDriver::Shutdown() {
  if (shutDown_) return;
  race_.ShutDown();
  state_.stopGame.store(true);
  state_.countdown.Stop();
  state_.drawer.StopRolling();
  clock_.Interrupt();
  state_.dialog.StopDelivery();
  close_.Join();
  run_.Join();
  shutDown_ = true;
}

}  // namespace Game
