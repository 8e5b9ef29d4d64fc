// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "game/Clock.h"
#include "game/CloseRequest.h"
#include "game/FirstGame.h"
#include "game/GameControls.h"
#include "game/GameEnd.h"
#include "game/GameRun.h"
#include "game/GameState.h"
#include "game/NextGameNotice.h"
#include "game/PauseRules.h"
#include "game/PracticePort.h"
#include "game/PracticeSession.h"
#include "game/Scoreboard.h"
#include "game/SearchRace.h"
#include "game/Session.h"
#include "game/Solver.h"

namespace Game {

// The window thread's face of the games. It keeps the session (Session.h: the phase,
// this game's mode and level, the choices for the next game) and hands each of the
// window's events to the part whose job it is:
//   GameRun        a game's thread, from the draw to the end-of-game handler;
//   SearchRace     the search's thread and the Done handshake;
//   PauseRules     pause and resume;
//   PracticeSession the best answer of a practice draw, step by step;
//   CloseRequest   the window's close request and its thread;
//   GameEnd        recording a game and showing its results.
//
// The public operations are the window's: call them on the window thread only.
// Every thread is owned and joined: a game's CPU thread by its game thread before the
// result is read, a finished game thread by the next game's thread, and the latest
// game thread and the close thread by Shutdown().
class GameDriver {
 public:
  // The match outlives the driver.
  GameDriver(const GameControls& controls, Solver& solver, Clock& clock, Scoreboard& match);
  // Shuts down (joins every thread).
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // Starts a game: at the window's start and on "Yes" in the results dialog. Ignored
  // while a game is under way and after Shutdown(). It is the puzzle picked for it
  // (ChooseNextGame) when there is one; a practice draw when practice is chosen; otherwise a game of the match, at the level the match gives,
  // and the day's puzzle when the match says so (its numbers drawn at once, and the
  // alternation of draws left as it was).
  void StartGame();
  // Whether the next game's numbers are stopped by the player (otherwise drawn at
  // once); games alternate from there. Ignored while a game is under way.
  void SetNextDrawByPlayer(bool byPlayer);
  // The Done button.
  void OnDone();
  // The answer is taken (Done, or the time is up) and the results have not shown yet.
  bool AnswerCommitted() const { return session_.CurrentPhase() == Phase::AnswerCommitted; }
  // The end-of-game handler that the dialog host runs for DeliverGameEnded(): records
  // the verdict in the match and shows it (or closes the window when a close request
  // is pending, recording nothing), and starts the next game on "Yes".
  void OnGameEnded();
  // The window's close request. Returns true when the window is to close at once
  // (a second request); otherwise the running game is stopped and the window is
  // closed through the dialog host when it ends.
  bool OnCloseRequest();
  // The window closes at once (Escape, Enter outside the push buttons): a game whose
  // end is on its way to the window shows no results.
  void OnFinishRequested();
  // A click on any number button.
  void OnNumberClicked();
  // Game > Pause: the countdown, the time shown and the search stand still and the
  // input closes. Ignored unless a pause is offered (SessionState::PauseOffered()).
  void Pause();
  // Goes on from where Pause() stopped, with the same time left. Ignored when not paused.
  void Resume();
  bool Paused() const { return Session().Paused(); }
  bool PauseOffered() const { return Session().PauseOffered(); }
  // Game > Practice. Chosen, it makes the games from the next one on practice draws:
  // drawn at once, with no clock, no computer searching and nothing recorded (a game
  // under way is played out: it counts, and cannot be left unrecorded). Left, the
  // games go back to the usual ones, drawn in the alternation where it stood; a
  // practice draw under way ends at once, unjudged, and a game starts.
  NextGameNotice SetPractice(bool on);
  bool PracticeChosen() const { return Session().next.practice; }
  // The game under way, or whose results show, is a practice draw.
  bool Practising() const { return Session().game.Practice(); }
  // Game > Daily puzzle: the next game of the match is the day's puzzle (or not).
  NextGameNotice ChooseDaily(bool daily);
  // Game > Puzzle archive..., Game > Your own numbers... and the command line's first
  // game: the next game is that puzzle (a game under way is played out first), once;
  // then the games go on as chosen. Daily chooses the day's puzzle as ChooseDaily(true)
  // does; an archive date the archive does not offer today, or an own draw that does
  // not pass its check, is not taken (notice.subject None).
  NextGameNotice ChooseNextGame(const FirstGame& game);
  // Settings > Computer strength, for the next game. notice.subject is None when the
  // level is the one of this game; saved says whether the choice could be stored.
  struct LevelChoice {
    bool saved = false;
    NextGameNotice notice;
  };
  LevelChoice ChooseLevel(StrengthLevel level);
  // Hint: shows one more step of the best answer; Reveal: all of it. Only while the
  // player can still answer in a practice draw whose numbers are drawn.
  void OnHint();
  void OnReveal();
  bool HintsOffered() const { return Session().HintsOffered(); }
  PracticeHint Hint() const { return Session().hint; }
  // Every change of the expression text: updates the input status line.
  void OnExpressionChanged();
  // The window is going away: stops a running search, ends the countdown and the
  // rolling, wakes every sleeper, stops all delivery to the window (releasing calls
  // in flight) and joins every thread. Afterwards nothing touches the state and the
  // other operations do nothing. Calling it again does nothing (it touches neither
  // the solver nor the ports). Not from inside OnGameEnded(): the game thread waits
  // for that handler to return, so a window closing there shuts down afterwards.
  void Shutdown();

  // The solutions check box: the window shows the computer's solutions, or hides them.
  // Shown while the countdown runs, before Done, they make the game watched: it is
  // recorded nowhere (SessionState: GameMode::watched).
  void OnSolutionsShown(bool shown) { session_.SetSolutionsShown(shown); }
  // The moment of the answer that a key comes in now (AnswerKeys.h): with the phase,
  // what the key table gives the window's keys.
  KeyMoment KeysMoment() const { return state_.answerKeys.Moment(session_.CurrentPhase()); }

  // The session as it is now; its views are told of every change (SessionPort).
  SessionState Session() const { return session_.Get(); }
  // Pushes the session as it is to its views (one just attached).
  void PublishSession() { session_.Publish(); }
  // For tests to observe; the driver alone changes it.
  const GameState& State() const { return state_; }

 private:
  NextGameNotice Notice(NextGameNotice::Subject subject) const;

  Clock& clock_;
  Scoreboard& match_;
  Game::Session session_;
  GameState state_;
  SearchRace race_;
  PauseRules pause_;
  PracticeSession practice_;
  CloseRequest close_;
  GameRun run_;
  GameEnd end_;
  bool shutDown_ = false;  // Shutdown() has returned: later calls do nothing
};

}  // namespace Game
