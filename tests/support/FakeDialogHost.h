// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's side of a game's end, over a FakeWindowThread.
//
// DeliverGameEnded() runs the end-of-game handler (set with SetGameEndedHandler,
// normally the driver's OnGameEnded) on the window thread and blocks the calling
// thread until it has returned, or until StopDelivery() releases it.
// ShowResults() records the verdict and answers from a script: Yes, No, or Hold,
// which keeps the "dialog" open (the window thread serving other tasks in a nested
// loop, as a modal dialog does) until the test calls Answer() or delivery stops.
// An answer beyond the script is No, and is counted.
// RunOutsideDelivery() runs work on the window thread where the window would: at
// once, or, while the end-of-game handler is under way, as a task of its own once
// that handler has returned (the game thread waits on it until then).

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/Clock.h"
#include "game/Verdict.h"
#include "game/Ports.h"
#include "support/FakeWindowThread.h"

namespace TestSupport {

enum class ScriptedAnswer { Yes, No, Hold };

struct ShownResults {
  Game::Verdict verdict;
  uint32_t timeMs;  // virtual time when the dialog was shown
};

class FakeDialogHost : public Game::DialogHostPort {
 public:
  explicit FakeDialogHost(FakeWindowThread& window, const Game::Clock* clock = nullptr);

  void SetGameEndedHandler(std::function<void()> handler);
  void ScriptAnswers(std::initializer_list<ScriptedAnswer> answers);
  // Answers a held dialog.
  void Answer(Game::ResultsAnswer answer);

  // Game::DialogHostPort
  void DeliverGameEnded() override;
  Game::ResultsAnswer ShowResults(const Game::Verdict& verdict) override;
  void CloseWindow() override;
  void StopDelivery() override;

  // Window thread only.
  bool Delivering() const { return deliveryDepth_ > 0; }
  void RunOutsideDelivery(std::function<void()> fn);

  std::vector<ShownResults> Results() const;
  std::size_t Deliveries() const;  // DeliverGameEnded calls that started
  std::size_t Closes() const;
  std::optional<uint32_t> CloseTimeMs() const;  // of the first close
  std::size_t UnscriptedAnswers() const;
  bool Holding() const { return holding_.load(); }
  bool DeliveryStopped() const;

  // Real-time waits (FailHard on timeout).
  void WaitForResults(std::size_t n) const;
  void WaitForDeliveries(std::size_t n) const;
  void WaitForClose() const;
  void WaitForHold() const;

 private:
  FakeWindowThread& window_;
  const Game::Clock* clock_;
  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  std::function<void()> handler_;
  std::deque<ScriptedAnswer> script_;
  std::vector<ShownResults> results_;
  std::size_t deliveries_ = 0;
  std::size_t closes_ = 0;
  std::optional<uint32_t> closeTimeMs_;
  std::size_t unscripted_ = 0;
  bool stopped_ = false;
  // Window thread only: handlers under way, and the work that waits for them.
  int deliveryDepth_ = 0;
  std::vector<std::function<void()>> afterDelivery_;
  // A held dialog's state, read by the nested loop's condition (atomics only).
  std::atomic<bool> holding_{false};
  std::atomic<bool> answered_{false};
  std::atomic<bool> answerYes_{false};
  std::atomic<bool> stoppedFlag_{false};
};

}  // namespace TestSupport
