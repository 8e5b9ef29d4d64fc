// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole game without a window: a TestClock, a FakeWindowThread, routed recording
// fakes of every control the game uses, a FakeDialogHost whose end-of-game handler
// is the driver's, and the driver itself over a computer player of the test's
// choosing (a ScriptedSolver, or the real one built on cpuStatus and solutions).
//
//   GameRig rig;
//   ScriptedSolver solver(rig.clock);
//   solver.Script({{58'000, {480, "..."}}});
//   rig.Attach(solver);
//   rig.host.ScriptAnswers({ScriptedAnswer::No});
//   rig.Start();
//   rig.clock.StepTo(60'000, 2);   // ...
//
// The window-thread actions (Start, Done, CloseRequest, Click, TypeExpression...)
// run on the fake window thread and return when done. The rig shuts the driver down
// on the window thread when it is destroyed, if the test has not.

#include <array>
#include <memory>
#include <string>

#include "game/GameControls.h"
#include "game/GameDriver.h"
#include "game/Scoreboard.h"
#include "game/Solver.h"
#include "support/FakeCalendar.h"
#include "support/FakeControls.h"
#include "support/FakeDialogHost.h"
#include "support/FakeMatchView.h"
#include "support/FakePauseView.h"
#include "support/FakePracticeView.h"
#include "support/FakeSessionView.h"
#include "support/FakeUsedNumbers.h"
#include "support/FakeWindowThread.h"
#include "support/MemoryStore.h"
#include "support/TestClock.h"

namespace TestSupport {

class GameRig {
 public:
  GameRig();
  ~GameRig();
  GameRig(const GameRig&) = delete;
  GameRig& operator=(const GameRig&) = delete;

  TestClock clock;
  FakeWindowThread window;
  std::array<std::unique_ptr<FakeButton>, Game::kButtonCount> buttons;
  FakeProgressBar bar;
  FakeEdit expression;
  FakeEdit reported;
  FakeButton done;
  FakeLabel inputStatus;
  FakeLabel cpuStatus;  // for a real computer player, and the practice line
  FakeList solutions;   // for a real computer player
  FakeDialogHost host;
  MemoryStore settings;
  FakeCalendar calendar;  // the day of the daily puzzle
  Game::Scoreboard match{settings, calendar};  // the driver's match, over the settings above
  FakeMatchView matchView{host};
  FakeSessionView sessionView{window};
  FakePauseView pauseView{sessionView};
  FakePracticeView practiceView{sessionView};
  FakeUsedNumbers usedNumbers;  // the marks of the numbers the expression uses

  Game::GameControls Controls();
  // Builds the driver over the solver (once).
  void Attach(Game::Solver& solver);
  Game::GameDriver& Driver() { return *driver_; }
  const Game::GameState& State() const { return driver_->State(); }
  // The next game's numbers are stopped by the player (window thread).
  void PlayerDrawsNext();

  // Window-thread actions.
  void Start();
  void Done();
  bool CloseRequest();
  void Click();
  void Pause();
  void Resume();
  // Game > Puzzle archive..., Your own numbers...: the puzzle of the next game.
  Game::NextGameNotice ChooseNextGame(const Game::FirstGame& game);
  // Game > Practice chosen or left; Hint and Reveal.
  void SetPractice(bool on);
  void Hint();
  void Reveal();
  // The player types (if the edit is enabled) and the window reports the change.
  bool TypeExpression(const std::u16string& text);
  bool TypeReported(const std::u16string& text);
  // The window's teardown: shuts the driver down on the window thread, after the
  // end-of-game handler if one is under way (its results dialog closes with "No").
  // Returns when done.
  void Shutdown();

  // A player-stopped draw: before each of the seven clicks, lets the rolling button
  // roll for rollMs of virtual time (the game thread being the only sleeper); then
  // lets the last pause run out, so the draw is over. Returns the virtual time at
  // which it ended (when the search and the countdown start).
  uint32_t StopAllButtons(uint32_t rollMs = 200);
  // The drawn values as the buttons show them.
  std::array<std::string, Game::kButtonCount> ButtonTexts() const;

 private:
  std::unique_ptr<Game::GameDriver> driver_;
};

}  // namespace TestSupport
