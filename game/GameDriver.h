// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "game/Clock.h"
#include "game/GameControls.h"
#include "game/GameState.h"
#include "game/PracticePort.h"
#include "game/PracticeVerdict.h"
#include "game/Scoreboard.h"
#include "game/Solver.h"

namespace Game {

// Runs the games: one game thread per game draws the numbers, starts the search
// on a CPU thread at the level the match gives, counts the player's time down,
// collects both results into the game's verdict and hands it to the window thread,
// where the driver records it in the match and shows it, and may start the next game.
//
// The public operations are the window's: call them on the window thread only.
// Every thread the driver starts is owned and joined: a game's CPU thread by its
// game thread before the result is read, a finished game thread by the next game's
// thread, and the latest game thread and the close thread by Shutdown().
class GameDriver {
 public:
  // The match outlives the driver.
  GameDriver(const GameControls& controls, Solver& solver, Clock& clock, Scoreboard& match);
  // Shuts down (joins every thread).
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // Starts a game at the level the match gives: at the window's start and on "Yes"
  // in the results dialog. Ignored while a game is under way and after Shutdown().
  // When the match says so, the game is the day's puzzle: its numbers drawn at once,
  // and the alternation of draws left as it was.
  void StartGame();
  // Whether the next game's numbers are stopped by the player (otherwise drawn at
  // once); games alternate from there. Ignored while a game is under way.
  void SetNextDrawByPlayer(bool byPlayer);
  // The Done button.
  void OnDone();
  // The player has pressed Done in this game and its results have not shown yet: the
  // answer is committed, and the window holds the keys that would end the program or
  // the game by habit (Enter, Space) until they do.
  bool AnswerCommitted() const { return gameUnderWay_ && state_.playerDone.load(); }
  // The end-of-game handler that the dialog host runs for DeliverGameEnded(): records
  // the verdict in the match and shows it (or closes the window when a close request
  // is pending, recording nothing), and starts the next game on "Yes".
  void OnGameEnded();
  // The window's close request. Returns true when the window is to close at once
  // (a second request); otherwise the running game is stopped and the window is
  // closed through the dialog host when it ends.
  bool OnCloseRequest();
  // A click on any number button.
  void OnNumberClicked();
  // Game > Pause: the countdown, the time shown and the search stand still and the
  // input closes. Ignored unless the countdown runs: during the draw, after Done, once
  // the countdown has ended, once a close request came, and while paused.
  void Pause();
  // Goes on from where Pause() stopped, with the same time left; reopens the input
  // unless the game is ending (a close request). Ignored when not paused.
  void Resume();
  // Whether the game is paused now.
  bool Paused() const { return paused_; }
  // Whether Pause() or Resume() would be taken now: the window's Pause item.
  bool PauseOffered() const;
  // Game > Practice. Chosen, it makes the games from the next one on practice draws:
  // drawn at once, with no clock, no computer searching and nothing recorded (a game
  // under way is played out: it counts, and cannot be left unrecorded). Left, the
  // games go back to the usual ones, drawn in the alternation where it stood; a
  // practice draw under way ends at once, unjudged, and a game starts.
  void SetPractice(bool on);
  bool PracticeChosen() const { return practiceChosen_; }
  // The game under way, or whose results show, is a practice draw.
  bool Practising() const { return practiceGame_; }
  // Hint: shows one more step of the best answer; Reveal: all of it. Only while the
  // player can still answer in a practice draw whose numbers are drawn.
  void OnHint();
  void OnReveal();
  bool HintsOffered() const;
  // The steps of the best answer shown so far (window thread).
  PracticeHint Hint() const;
  // Every change of the expression text: updates the input status line.
  void OnExpressionChanged();
  // The window is going away: stops a running search, ends the countdown and the
  // rolling, wakes every sleeper, stops all delivery to the window (releasing calls
  // in flight) and joins every thread. Afterwards nothing touches the state and the
  // other operations do nothing. Calling it again does nothing (it touches neither
  // the solver nor the ports). Not from inside OnGameEnded(): the game thread waits
  // for that handler to return, so a window closing there shuts down afterwards.
  void Shutdown();

  // For tests to observe; the driver alone changes it.
  const GameState& State() const { return state_; }

 private:
  void RunGame(bool practice);
  // A practice draw, from the draw to the end-of-game handler (game thread).
  void RunPractice();
  void RunCountdown();
  void CpuThread(DrawnNumbers numbers, StrengthLevel level);
  // The work of a close request: ends the game if its search had started when the
  // request came.
  void CloseThread(bool searchStarted);
  // Step 3 of a game: clears the stop request and starts the CPU thread, unless the
  // driver is shutting down. Returns whether the thread was started.
  bool StartSearch(std::thread& cpu, const DrawnNumbers& numbers);
  // Stops the search if it has not returned, and joins its thread.
  void FinishSearch(std::thread& cpu);
  // Ends a pause that the end of the game overtook (window thread).
  void EndPause();
  void TellPauseView();
  void TellPracticeView();
  void ShowSteps(std::size_t count);
  void PracticeEnded();

  Clock& clock_;
  Scoreboard& match_;
  GameState state_;

  // Orders the start of a search against close requests (which look whether it has
  // started) and Shutdown(), so that a request is either before the start (and lets
  // the game be played out, or ends it before it starts) or reaches the search.
  std::mutex searchLock_;
  // Under searchLock_: this game's search has started (a practice draw: from its start).
  bool searchStarted_ = false;

  // A close request after this game's search has started (a practice draw's draw is
  // over), leaving a practice draw, or shutdown: the game ends within a step even if
  // the countdown is only about to begin.
  std::atomic<bool> stopGame_{false};
  std::atomic<bool> shuttingDown_{false};
  std::atomic<bool> shutDown_{false};  // Shutdown() has returned: later calls do nothing
  bool gameUnderWay_ = false;  // window thread only
  // From the countdown's begin to its end (game thread): a pause may be taken.
  std::atomic<bool> countingDown_{false};
  bool paused_ = false;  // window thread only

  // Practice, window thread only: chosen for the games to come; the current game is a
  // practice draw.
  bool practiceChosen_ = false;
  bool practiceGame_ = false;
  bool practiceLeft_ = false;  // the practice draw under way was left: unjudged
  // The best answer of the practice draw under way: written by the game thread once
  // the numbers are drawn, read and shown step by step on the window thread.
  mutable std::mutex practiceLock_;
  PracticeHint hint_;                // under practiceLock_, with its steps shown so far
  std::vector<SolutionStep> steps_;  // under practiceLock_: all of them
  PracticeVerdict practiceVerdict_;  // written before the end-of-game handler runs

  std::thread gameThread_;  // the latest game's thread; it joins the one before
  std::thread closeThread_;
};

}  // namespace Game
