// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Show the solution": a small window with a draw's numbers and target and its best
// possible answer worked out step by step (SolutionStepsView), for the results of
// any game and for a day of the puzzle archive. Close (or Escape) closes it.

#include <QDialog>

#include "game/DrawnNumbers.h"
#include "game/SolutionSteps.h"

class QLabel;

namespace App {

class SolutionStepsView;

class SolutionDialog final : public QDialog {
  Q_OBJECT

 public:
  // The draw's solution as already worked out (Game::WorkOut(drawn)).
  SolutionDialog(const Game::DrawnNumbers& drawn, const Game::WorkedSolution& solution, QWidget* parent = nullptr);
  // Works the draw's solution out itself.
  explicit SolutionDialog(const Game::DrawnNumbers& drawn, QWidget* parent = nullptr);

  const SolutionStepsView& Steps() const { return *steps_; }
  // "Numbers: 25, 50, 75, 100, 3, 6 · Target: 952"
  QString DrawLine() const;

 private:
  QLabel* draw_;
  SolutionStepsView* steps_;
};

}  // namespace App
