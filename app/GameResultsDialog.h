// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results dialog: shows the verdict of one game (the judgement, the player's
// expression, the best possible answer, each side's points) and offers another game.
// Under the winner a line says why, where the figures do not: the reason of an
// "Error!", or the rule that names the winner of a tie.
// For the day's puzzle it also says whether the attempt counted, shows the daily
// record and offers Copy result. After any game, Show the solution opens the best
// possible answer worked out step by step (SolutionDialog).
// exec() returns Accepted for "Yes" (Enter) and Rejected for "No" (Escape).
//
// It takes a key only once the keyboard has rested (KeyGuardedDialog); the rest's timer
// may be given.

#include <memory>

#include "app/KeyGuardedDialog.h"
#include "game/Verdict.h"

class QLabel;
class QPushButton;

namespace App {

class GameResultsDialog : public KeyGuardedDialog {
  Q_OBJECT

 public:
  explicit GameResultsDialog(const Game::Verdict& verdict, QWidget* parent = nullptr,
                             std::unique_ptr<KeyRestTimer> restTimer = nullptr);

 private:
  void BuildControls();
  void ShowItems();
  // A line that says why the result is what it is, under the winner.
  void AddExplanation(const QString& text, const QString& name);
  // Show the solution, left of the question.
  void AddSolutionButton();

  const Game::Verdict verdict_;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
  QPushButton* copy_ = nullptr;  // the day's puzzle's Copy result
  QPushButton* solution_ = nullptr;  // Show the solution
  QLabel* question_ = nullptr;  // "Do you want to play another game?"
};

}  // namespace App
