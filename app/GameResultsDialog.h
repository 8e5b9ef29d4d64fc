// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results dialog: shows the verdict of one game (the judgement, the player's
// expression, the best possible answer, each side's points) and offers another game.
// For the day's puzzle it also says whether the attempt counted, shows the daily
// record and offers Copy result.
// exec() returns Accepted for "Yes" (Enter) and Rejected for "No" (Escape).
//
// A key pressed in the last moment of a game must not answer it: for its first half
// second on the screen the dialog takes no keyboard input and its buttons are
// disabled. The guard's time is given; EndKeyGuard() is what its timer calls.

#include <QDialog>
#include <chrono>

#include "game/Verdict.h"

class QPushButton;
class QTimer;

namespace App {

class GameResultsDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kKeyGuard{500};

  explicit GameResultsDialog(const Game::Verdict& verdict, QWidget* parent = nullptr,
                             std::chrono::milliseconds keyGuard = kKeyGuard);

  bool KeyGuarded() const { return guarded_; }

 public slots:
  // The guard is over: the buttons are enabled and Enter and Escape answer.
  void EndKeyGuard();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void ShowItems();

  const Game::Verdict verdict_;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
  QPushButton* copy_ = nullptr;  // the day's puzzle's Copy result
  QTimer* keyGuard_ = nullptr;
  bool guarded_ = true;
};

}  // namespace App
