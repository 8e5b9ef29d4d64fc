// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verdict of a practice draw: how near the player's answer came against the best
// possible one, that answer step by step, and the offer of another draw. exec()
// returns Accepted for "Another draw" (Enter) and Rejected for "Leave practice"
// (Escape). It takes a key only once the keyboard has rested, as the game's results do.

#include <memory>

#include "app/KeyGuardedDialog.h"
#include "game/PracticeVerdict.h"

class QPushButton;

namespace App {

class PracticeResultsDialog : public KeyGuardedDialog {
  Q_OBJECT

 public:
  explicit PracticeResultsDialog(const Game::PracticeVerdict& verdict, QWidget* parent = nullptr,
                                 std::unique_ptr<KeyRestTimer> restTimer = nullptr);

  QPushButton& AnotherDraw() const { return *another_; }
  QPushButton& LeavePractice() const { return *leave_; }

 private:
  QPushButton* another_ = nullptr;
  QPushButton* leave_ = nullptr;
};

}  // namespace App
