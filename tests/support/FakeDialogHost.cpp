// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeDialogHost.h"

#include "support/RealTimeLimit.h"

namespace TestSupport {

// Plays the window's part when a game ends, sharing its records between the game, window and test
// threads. Counters, results and the script are guarded by one mutex, and changes that a test can
// wait for are announced on one condition variable. A held dialog instead watches atomics from a
// nested loop on the window thread, which Answer and StopDelivery wake. Once stopped, the host
// ignores further deliveries and closes, and answers No to new results.
FakeDialogHost::FakeDialogHost(FakeWindowThread& window, const Game::Clock* clock) : window_(window), clock_(clock) {}

void FakeDialogHost::SetGameEndedHandler(std::function<void()> handler) {
  std::lock_guard<std::mutex> lock(lock_);
  handler_ = std::move(handler);
}

void FakeDialogHost::ScriptAnswers(std::initializer_list<ScriptedAnswer> answers) {
  std::lock_guard<std::mutex> lock(lock_);
  // Appends to what is left of the script: Yes, then No in a second call, are used in that order.
  script_.insert(script_.end(), answers.begin(), answers.end());
}

void FakeDialogHost::Answer(Game::ResultsAnswer answer) {
  // The choice is stored before the flag that ends the nested loop, so the loop cannot end on a
  // stale choice.
  answerYes_.store(answer == Game::ResultsAnswer::Yes);
  answered_.store(true);
  window_.Wake();
}

void FakeDialogHost::DeliverGameEnded() {
  std::function<void()> handler;
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (stopped_) return;
    ++deliveries_;
    // Copied so that the handler runs without the lock, which ShowResults and CloseWindow need to
    // take.
    handler = handler_;
  }
  changed_.notify_all();
  if (!handler) return;
  window_.Call([this, handler] {
    ++deliveryDepth_;
    handler();
    // Deliveries can nest, since a held dialog keeps serving tasks. Only the outermost one,
    // bringing the depth from 1 to 0, releases the waiting work.
    if (--deliveryDepth_ > 0) return;
    // Posted, so that it runs after this call has returned to the game thread.
    for (auto& fn : afterDelivery_) window_.Post(std::move(fn));
    afterDelivery_.clear();
  });
}

void FakeDialogHost::RunOutsideDelivery(std::function<void()> fn) {
  if (Delivering()) {
    afterDelivery_.push_back(std::move(fn));
  } else {
    fn();
  }
}

Game::ResultsAnswer FakeDialogHost::ShowResults(const Game::Verdict& verdict) {
  ScriptedAnswer answer = ScriptedAnswer::No;
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (stopped_) return Game::ResultsAnswer::No;
    results_.push_back({verdict, clock_ ? clock_->NowMs() : 0});
    if (script_.empty()) {
      ++unscripted_;
    } else {
      answer = script_.front();
      script_.pop_front();
    }
  }
  changed_.notify_all();
  if (answer != ScriptedAnswer::Hold) {
    return answer == ScriptedAnswer::Yes ? Game::ResultsAnswer::Yes : Game::ResultsAnswer::No;
  }
  // Cleared before the hold is announced, so an answer given after WaitForHold returns is kept;
  // one given before the dialog opened is dropped.
  answered_.store(false);
  {
    std::lock_guard<std::mutex> lock(lock_);
    // Set under the lock although it is atomic: otherwise a waiter could check it, miss the
    // notification and sleep on.
    holding_.store(true);
  }
  changed_.notify_all();
  window_.RunNestedUntil([this] { return answered_.load() || stoppedFlag_.load(); });
  {
    std::lock_guard<std::mutex> lock(lock_);
    holding_.store(false);
  }
  changed_.notify_all();
  // An answer that arrived before the loop ended wins over a stop.
  if (stoppedFlag_.load() && !answered_.load()) return Game::ResultsAnswer::No;
  return answerYes_.load() ? Game::ResultsAnswer::Yes : Game::ResultsAnswer::No;
}

void FakeDialogHost::CloseWindow() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (stopped_) return;
    ++closes_;
    // Only the first close sets the time. Without a clock it is 0, which still counts as set.
    if (!closeTimeMs_) closeTimeMs_ = clock_ ? clock_->NowMs() : 0;
  }
  changed_.notify_all();
}

void FakeDialogHost::StopDelivery() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    stopped_ = true;
  }
  // Set before the wake-up, so that a nested loop rechecking its condition finds it true and lets
  // ShowResults return.
  stoppedFlag_.store(true);
  window_.StopDelivery();
  window_.Wake();
  changed_.notify_all();
}

std::vector<ShownResults> FakeDialogHost::Results() const {
  std::lock_guard<std::mutex> lock(lock_);
  return results_;
}
std::size_t FakeDialogHost::Deliveries() const {
  std::lock_guard<std::mutex> lock(lock_);
  return deliveries_;
}
std::size_t FakeDialogHost::Closes() const {
  std::lock_guard<std::mutex> lock(lock_);
  return closes_;
}
std::optional<uint32_t> FakeDialogHost::CloseTimeMs() const {
  std::lock_guard<std::mutex> lock(lock_);
  return closeTimeMs_;
}
std::size_t FakeDialogHost::UnscriptedAnswers() const {
  std::lock_guard<std::mutex> lock(lock_);
  return unscripted_;
}
bool FakeDialogHost::DeliveryStopped() const {
  std::lock_guard<std::mutex> lock(lock_);
  return stopped_;
}

namespace {
template <typename Condition>
void WaitOn(std::mutex& lock, std::condition_variable& changed, Condition condition, const char* what) {
  std::unique_lock<std::mutex> guard(lock);
  // The condition is checked under the lock before any waiting, so a count already reached returns
  // at once: waiting for 2 results when 3 are recorded does not block.
  if (!changed.wait_for(guard, kRealTimeLimit, condition)) FailHard(std::string("FakeDialogHost: waited for ") + what);
}
}  // namespace

void FakeDialogHost::WaitForResults(std::size_t n) const {
  WaitOn(lock_, changed_, [&] { return results_.size() >= n; }, "results to be shown");
}
void FakeDialogHost::WaitForDeliveries(std::size_t n) const {
  WaitOn(lock_, changed_, [&] { return deliveries_ >= n; }, "end-of-game deliveries");
}
void FakeDialogHost::WaitForClose() const {
  WaitOn(lock_, changed_, [&] { return closes_ > 0; }, "the window to close");
}
void FakeDialogHost::WaitForHold() const {
  WaitOn(lock_, changed_, [&] { return holding_.load(); }, "a held results dialog");
}

}  // namespace TestSupport
