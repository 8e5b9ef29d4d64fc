// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog that opens at the end of a game and asks a question. Keys pressed out of
// habit as a game ends (Enter every moment or so, a held key) must not answer it: the
// dialog takes a key only once the keyboard has rested for kKeyRest since it
// appeared. Every key pressed before then starts the rest again and is dropped; its
// answer buttons stay disabled until the rest is over. Auto-repeat never answers,
// then or later. Escape is never held back: it answers at once, as it ends the game.
// EndKeyGuard() is what the rest's end calls.

#include <QDialog>
#include <chrono>
#include <memory>
#include <vector>

#include "app/KeyRestTimer.h"

class QPushButton;

namespace App {

class KeyGuardedDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kKeyRest{700};

  // restTimer: the rest's timer; none, a QTimer of kKeyRest.
  KeyGuardedDialog(QWidget* parent, std::unique_ptr<KeyRestTimer> restTimer);
  ~KeyGuardedDialog() override;

  bool KeyGuarded() const { return guarded_; }

 public slots:
  // The rest is over: the buttons are enabled, the first has the focus, and the keys
  // answer.
  void EndKeyGuard();

 protected:
  // The answer buttons, the default one first; disabled until the rest is over.
  void GuardButtons(std::vector<QPushButton*> buttons);
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<KeyRestTimer> rest_;
  std::vector<QPushButton*> buttons_;
  bool guarded_ = true;
};

}  // namespace App
