// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the real main window, inside the application's own process, to one state of
// a game and then makes one or two close requests through the X server.
//
// A player plays meanwhile: it stops each rolling number button a little after it
// starts rolling, types an expression and presses Done when the state allows it, and
// answers "Yes" to as many results dialogs as the state needs (for practice, after
// choosing Game > Practice in the first game). What happens, with
// its time, goes to a Reporter: the state reached, each request sent and each
// delivered to the window, and every step of the countdown.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <string>
#include <vector>

#include "game/AnswerKeys.h"
#include "window/Reporter.h"
#include "window/XRequests.h"

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace App {
class GameResultsDialog;
}

namespace CloseCheck {

enum class State {
  AutomaticDraw,  // game 1, while its numbers are drawn
  PlayerDraw,     // game 2, three of its seven buttons stopped
  Countdown,      // game 1, the player's time running and the search with it
  Results,        // game 1's results dialog
  Paused,         // game 1's countdown, paused by Game > Pause
  Practice,       // a practice draw chosen during game 1, taking the answer
};

struct Request {
  enum class Kind { CloseButton, Escape, Enter };
  Kind kind = Kind::CloseButton;  // Enter goes to the check box, which takes no Enter of its own
  bool toMainWindow = false;      // to the main window even when a dialog is over it

  // The key closes the main window at once; the close button is a close request
  // that lets a draw under way be played out.
  bool ClosesAtOnce() const { return kind != Kind::CloseButton; }
};

struct Plan {
  State state = State::Countdown;
  std::vector<Request> requests;  // the first when the state is reached, the others 100 ms apart
};

// "automatic-draw", "player-draw", "countdown", "results", "paused", "practice".
bool ParseState(const std::string& text, State& state);
// Requests separated by commas: "close", "escape", "enter", each also with "@main".
bool ParseRequests(const std::string& text, std::vector<Request>& requests);

class CloseScenario : public QObject {
 public:
  static constexpr int kRequestGapMs = 100;
  // A state whose input is open is reached once its first moment, which takes no
  // Enter, is over.
  static constexpr int kPastTheFirstMomentMs = static_cast<int>(Game::AnswerKeys::kOpeningMs) + 100;
  // A state not reached within this time is reported as missed.
  static constexpr int kStateLimitMs = 150'000;

  CloseScenario(const Plan& plan, Reporter& reporter, XRequests& x);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FindWindow();
  void Poll();
  void Play();
  bool StateReached();
  // Game 1's input has been open a moment and its search runs.
  bool SearchingInTheFirstGame() const;
  void StartRequests(const std::string& state);
  void SendRequest();
  App::GameResultsDialog* ShownResults() const;
  std::string Situation() const;

  const Plan plan_;
  Reporter& reporter_;
  XRequests& x_;
  QTimer poll_;
  QElapsedTimer sinceStart_;

  QDialog* main_ = nullptr;
  std::array<QPushButton*, 7> numbers_{};
  QLineEdit* expression_ = nullptr;
  QPushButton* done_ = nullptr;
  QLabel* cpuStatus_ = nullptr;
  QCheckBox* solutionsCheck_ = nullptr;
  QProgressBar* bar_ = nullptr;

  int gamesAnswered_ = 0;  // results dialogs answered "Yes"
  int typedInGame_ = -1;   // the game (by answers so far) whose expression was typed
  int rollingIndex_ = -1;  // the rolling button as last seen, and since when
  QElapsedTimer rollingSince_;
  QElapsedTimer inputOpenSince_;
  bool inputWasOpen_ = false;
  QElapsedTimer resultsSince_;
  QDialog* resultsSeen_ = nullptr;

  bool pauseSent_ = false;
  bool practiceChosen_ = false;
  bool stateReached_ = false;
  // An Enter sent to the main window and not yet delivered: the rolling button is not
  // clicked meanwhile, since a click would take the focus that Enter must not find on
  // a push button.
  bool enterInFlight_ = false;
  std::size_t requestsSent_ = 0;
  QElapsedTimer sinceRequest_;
};

}  // namespace CloseCheck
