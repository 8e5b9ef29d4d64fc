#pragma once
// What the window tests run a game on, beside the core's test clock and scripted
// solver: a solver that hits every target at once, and a watcher that answers the
// results dialog when it appears.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/Solver.h"

class QProgressBar;

namespace App {

// Serves the window thread's events until done() holds; false after timeoutMs.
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

// Answers every search at once with the target itself, as the expression given.
class InstantSolver final : public Game::Solver {
 public:
  explicit InstantSolver(std::string expression) : expression_(std::move(expression)) {}
  void Solve(const Game::DrawnNumbers& numbers) override;
  void StopSolving() override {}
  void ClearStopRequest() override {}
  void SetLevel(Game::StrengthLevel level) override;
  Game::SolveOutcome Best() const override;
  // The level of each search so far.
  std::vector<Game::StrengthLevel> Levels() const;

 private:
  mutable std::mutex lock_;
  std::string expression_;
  Game::SolveOutcome best_;
  Game::StrengthLevel level_ = Game::StrengthLevel::Standard;
  std::vector<Game::StrengthLevel> levels_;
};

// Hands the game a solver that the test keeps (and can inspect after the dialog).
class ForwardingSolver final : public Game::Solver {
 public:
  explicit ForwardingSolver(Game::Solver& target) : target_(target) {}
  void Solve(const Game::DrawnNumbers& numbers) override { target_.Solve(numbers); }
  void StopSolving() override { target_.StopSolving(); }
  void ClearStopRequest() override { target_.ClearStopRequest(); }
  void SetLevel(Game::StrengthLevel level) override { target_.SetLevel(level); }
  Game::SolveOutcome Best() const override { return target_.Best(); }

 private:
  Game::Solver& target_;
};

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

}  // namespace App
