// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameEnd.h"

namespace Game {

bool GameEnd::Conclude() {
  // A pause taken as the last second ran out, or a close request that ended a paused
  // game: the game is over, and the next one starts unpaused.
  pause_.EndPause();
  const SessionState state = session_.Get();
  if (state.phase == Phase::Closing) {
    state_.dialog.CloseWindow();
    return false;
  }
  if (state.game.Practice()) return ConcludePractice();
  Verdict verdict = state_.verdict;
  const RecordedGame recorded = match_.RecordGame(verdict, state.game);
  verdict.daily = recorded.daily;  // the results say how a daily attempt counted
  verdict.archive = recorded.archive;  // or an archive day's play
  verdict.watched = state.game.watched;
  if (state_.matchView) state_.matchView->GameRecorded(recorded);
  session_.SetPhase(Phase::ResultsShowing);
  const ResultsAnswer answer = state_.dialog.ShowResults(verdict);
  // A close request while the results showed closes the window once they are answered.
  if (answer == ResultsAnswer::Yes && session_.CurrentPhase() != Phase::Closing) return true;
  session_.SetPhase(Phase::Closing);
  state_.dialog.CloseWindow();
  return false;
}

bool GameEnd::ConcludePractice() {
  // A practice draw that was left has nothing to judge; one played to Done shows its
  // verdict, and "No" there leaves practice. Nothing is recorded either way.
  const SessionState state = session_.Get();
  // A practice draw on the player's own numbers was asked for by itself: it shows its
  // verdict whether or not practice is chosen.
  if (practice_.Left() || (!state.next.practice && !state.game.OwnDraw()) || !state_.practiceView) return true;
  session_.SetPhase(Phase::ResultsShowing);
  if (state_.practiceView->ShowPracticeResults(practice_.Verdict()) == ResultsAnswer::No) {
    session_.Change([](SessionState& s) { s.next.practice = false; });
  }
  if (session_.CurrentPhase() == Phase::Closing) {
    state_.dialog.CloseWindow();
    return false;
  }
  return true;
}

}  // namespace Game
