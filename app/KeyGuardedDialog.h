// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog that opens at the end of a game and asks a question: a key pressed in the
// last moment of the game must not answer it. For its first moment on the screen the
// dialog takes no keyboard input and its answer buttons are disabled; EndKeyGuard()
// is what the guard's timer calls.

#include <QDialog>
#include <chrono>
#include <vector>

class QPushButton;
class QTimer;

namespace App {

class KeyGuardedDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kKeyGuard{500};

  KeyGuardedDialog(QWidget* parent, std::chrono::milliseconds keyGuard);

  bool KeyGuarded() const { return guarded_; }

 public slots:
  // The guard is over: the buttons are enabled, the first has the focus, and Enter
  // and Escape answer.
  void EndKeyGuard();

 protected:
  // The answer buttons, the default one first; disabled until the guard is over.
  void GuardButtons(std::vector<QPushButton*> buttons);
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTimer* keyGuard_ = nullptr;
  std::vector<QPushButton*> buttons_;
  bool guarded_ = true;
};

}  // namespace App
