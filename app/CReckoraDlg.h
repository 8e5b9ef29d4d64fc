// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main dialog: the number buttons, the expression and reported-value edits, Done,
// the status lines, the vertical time bar and the solutions list that the check box
// shows and hides. It owns the game and forwards the window's events to it.
//
// The close button is a close request to the game (a draw under way is played out);
// a second one closes at once, as do Escape and Enter outside the edits and push
// buttons. What each key does follows the session's phase (game/KeyTable.h). The
// dialog keeps no copy of the session: its views draw each value they are given.
// Before any widget goes away the game is shut down, so no worker thread outlives the
// dialog's controls.

#include <QDialog>
#include <functional>
#include <memory>

#include "app/KeyRestTimer.h"
#include "app/MainDialogLayout.h"
#include "app/QtSettingsStore.h"
#include "app/WindowInvoker.h"
#include "game/Calendar.h"
#include "game/Clock.h"
#include "game/FirstGame.h"
#include "game/Ports.h"
#include "game/Scoreboard.h"
#include "game/SessionState.h"
#include "game/Solver.h"

namespace Game {
class GameDriver;
}

namespace App {

class DailyView;
class MainDialogGeometry;
class MainDialogPorts;
class MatchView;
class PauseView;
class PracticeView;
class SessionView;
class WindowChrome;

class CReckoraDlg : public QDialog {
  Q_OBJECT

 public:
  // Builds the computer player on the dialog's CPU status line, solutions list and
  // search plot.
  using SolverFactory = std::function<std::unique_ptr<Game::Solver>(
      Game::LabelPort& statusText, Game::ListPort& solutionsList, Game::PlotPort& plot)>;

  // The clock outlives the dialog. The first game starts at once (its worker waits
  // for the event loop to run). The day's puzzle takes today's date from the system.
  CReckoraDlg(Game::Clock& clock, const SolverFactory& makeSolver, QWidget* parent = nullptr);
  // The same with the day's date from the calendar given, which outlives the dialog.
  CReckoraDlg(Game::Clock& clock, const Game::CalendarPort& calendar, const SolverFactory& makeSolver,
              QWidget* parent = nullptr);
  // The same with the first game as the command line asked for it (an ordinary one
  // when the driver does not take it).
  CReckoraDlg(Game::Clock& clock, const Game::CalendarPort& calendar, const SolverFactory& makeSolver,
              const Game::FirstGame& firstGame, QWidget* parent = nullptr);
  ~CReckoraDlg() override;

  // Shows the list if it is hidden, hides it otherwise; the dialog's geometry follows
  // (MainDialogGeometry). The search plot comes and goes with the list, in a column of
  // its own on the right. A dialog that grows moves up (and left) as far as it must
  // to stay on the screen.
  void ToggleSolutionsPanel();
  bool SolutionsShown() const { return solutionsShown_; }

  // The timer of each results dialog's key rest (tests run it on virtual time); none,
  // the dialog's own.
  void SetKeyRestTimers(std::function<std::unique_ptr<KeyRestTimer>()> make);

  // Stops delivery to the window and ends the game's threads. Idempotent.
  void ShutdownGame();

  // Game > Puzzle archive...: the day chosen in the archive is the next game's puzzle.
  // Game > Your own numbers...: so is the draw typed in. The game under way pauses
  // while the dialog is open (when a pause is offered) and is played out.
  void ChooseArchiveDay();
  void ChooseOwnNumbers();

 public slots:
  void reject() override;  // Escape: closes at once

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Does with the window's keys what the key table says for the session's phase.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectControls();
  void RequestClose();
  void RequestFinish();
  void FinishIfRequested();
  void OnGameEnded();
  void Draw(const Game::SessionState& state);
  void DrawWatched(const Game::SessionState& state);
  void Arrange();

  MainDialogLayout ui_;  // the controls, owned by the dialog as their parent
  bool solutionsShown_ = true;  // as the template has it; the constructor hides it
  bool finishRequested_ = false;
  bool finished_ = false;
  bool shutDown_ = false;

  // Destroyed in reverse: the game first, then the match, the ports, the invoker last.
  WindowInvoker invoker_;
  std::unique_ptr<MainDialogPorts> ports_;
  std::unique_ptr<SessionView> sessionView_;
  std::unique_ptr<MainDialogGeometry> geometry_;
  QtSettingsStore store_;
  Game::Scoreboard match_;
  std::unique_ptr<Game::Solver> solver_;
  std::unique_ptr<Game::GameDriver> driver_;
  WindowChrome* chrome_ = nullptr;   // a child: the menu bar, the status line, help
  MatchView* matchView_ = nullptr;   // a child: the score, statistics, save failures
  PauseView* pauseView_ = nullptr;   // a child: the Pause item and panel
  PracticeView* practiceView_ = nullptr;  // a child: the Practice item, hints and results
  DailyView* dailyView_ = nullptr;   // a child: the Daily puzzle item and mark
};

}  // namespace App
