// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests run a game on, beside the core's test clock and scripted
// solver: a script that hits every target at once, the solver handed to the window,
// and a watcher that answers the results dialog when it appears.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/Solver.h"
#include "support/ScriptedSolver.h"
#include "support/TestClock.h"

class QProgressBar;

namespace App {

// Removes the application's settings (the test run's own, AppTestMain): the file that
// the window keeps them in and the one of earlier versions that it would move there.
void RemoveApplicationSettings();

// Serves the window thread's events until done() holds; false after timeoutMs. Use it
// as ASSERT_TRUE(ProcessEventsUntil(...)) << "what it waited for".
template <typename Done>
bool ProcessEventsUntil(Done done, int timeoutMs = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// The game's countdown sleeps on the first second of its step, the input open: the
// test clock's earliest deadline is a second from now (a search of the scripted
// solver that only a stop request ends sleeps without one).
bool CountdownSleepsOnItsFirstSecond(const TestSupport::TestClock& clock);

// Has the scripted solver answer every search beyond its script at once with the
// target itself, as the expression given.
void AnswerAtOnce(TestSupport::ScriptedSolver& solver, const std::string& expression);
// The level that each of the solver's searches so far was given.
std::vector<Game::StrengthLevel> Levels(const TestSupport::ScriptedSolver& solver);

// Watches the whole application for results dialogs. Each one that appears has its
// values and the time bar's position recorded, its key guard ended, and is answered.
class ResultsWatcher final : public QObject {
 public:
  struct Seen {
    std::array<QString, 8> values;  // target, reported, evaluated, CPU's expression, CPU's result,
                                    // player's miss, CPU's miss, winner
    std::map<int, QString> byId;    // every value, by control number
    int timeLeft = -1;
  };

  ResultsWatcher(bool answerYes, const QProgressBar* timeBar);
  ~ResultsWatcher() override;

  const std::vector<Seen>& Dialogs() const { return seen_; }

  // Runs inside the results dialog's event loop, just before the answer.
  std::function<void()> beforeAnswer;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool answerYes_;
  const QProgressBar* timeBar_;
  std::vector<Seen> seen_;
};

// Watches the whole application for practice results dialogs. Each one that appears
// has its headline recorded, its key guard ended, and is answered: "Another draw" or
// "Leave practice".
class PracticeResultsWatcher final : public QObject {
 public:
  explicit PracticeResultsWatcher(bool anotherDraw);
  ~PracticeResultsWatcher() override;

  // The headline and the line on the best possible answer of each dialog.
  const std::vector<std::pair<QString, QString>>& Dialogs() const { return seen_; }

  // Runs inside the dialog's event loop, just before the answer.
  std::function<void()> beforeAnswer;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool anotherDraw_;
  std::vector<std::pair<QString, QString>> seen_;
};

}  // namespace App
