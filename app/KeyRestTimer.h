// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rest that a dialog opened at a game's end waits for before it takes a key: a
// one-shot wait that every key press starts again. The window runs it on a QTimer;
// tests give one that runs on virtual time.

#include <QTimer>
#include <chrono>
#include <functional>

namespace App {

class KeyRestTimer {
 public:
  virtual ~KeyRestTimer() = default;

  // What runs, on the window thread, once a rest has passed without a new start.
  void SetRested(std::function<void()> rested) { rested_ = std::move(rested); }

  // Starts the rest from now, whether or not one is running.
  virtual void Restart() = 0;
  virtual void Stop() = 0;
  virtual bool Running() const = 0;

 protected:
  void Rested() const {
    if (rested_) rested_();
  }

 private:
  std::function<void()> rested_;
};

class QtKeyRestTimer final : public KeyRestTimer {
 public:
  explicit QtKeyRestTimer(std::chrono::milliseconds rest);

  void Restart() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  bool Running() const override { return timer_.isActive(); }
  std::chrono::milliseconds Rest() const { return timer_.intervalAsDuration(); }

 private:
  QTimer timer_;
};

}  // namespace App
