// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game as its thread plays it: the draw, the search started beside the countdown,
// the countdown, both results collected into the verdict, and the end handed to the
// window thread; or a practice draw, without a clock or a search. Each game has a
// thread of its own, which joins the one before it (that one may still be waiting for
// the end-of-game handler that started this game); the last is joined by Join().
//
// The phase moves on as the game does: Drawing until the countdown begins (unless a
// Done came first), then CountingDown, and AnswerCommitted once the time is over.

#include <thread>

#include "game/GameState.h"
#include "game/PracticeSession.h"
#include "game/SearchRace.h"
#include "game/Session.h"
#include "solver/ExhaustiveSearch.h"

namespace Game {

class GameRun {
 public:
  GameRun(GameState& state, Session& session, SearchRace& race, PracticeSession& practice)
      : state_(state), session_(session), race_(race), practice_(practice) {}
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Window thread: starts the thread of the game that the session says is under way.
  void Start(const GameMode& game);
  // Joins the latest game's thread (at shutdown, once everything it waits on is told
  // to stop).
  void Join();

 private:
  void RunGame(const GameMode& game);
  void RunPractice(const GameMode& game);
  // The best possible answer of the draw (whose target the result holds), noted in
  // the result for the results dialog.
  Exhaustive::BestAnswer NoteBestPossible(const DrawnNumbers& numbers);
  // The input opens empty with the focus on the expression: the answer's first moment.
  void OpenInput();
  // The countdown has ended: the answer is taken.
  void CountdownEnded();

  GameState& state_;
  Session& session_;
  SearchRace& race_;
  PracticeSession& practice_;
  std::thread thread_;  // the latest game's thread; it joins the one before
};

}  // namespace Game
