// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A best possible answer worked out (Game::WorkOut) as the player would work it:
// one row per step ("5 + 7 = 12", "12 × 15 = 180"), written as the practice hints
// write them, and under them how near it comes to the target. Each row is an item
// that a screen reader reads on its own ("Step 2 of 3: 12 × 15 = 180").

#include <QStringList>
#include <QWidget>
#include <cstdint>

#include "game/SolutionSteps.h"

class QLabel;
class QListWidget;

namespace App {

class SolutionStepsView final : public QWidget {
  Q_OBJECT

 public:
  explicit SolutionStepsView(QWidget* parent = nullptr);

  // Shows the solution to a draw of the target.
  void ShowSolution(const Game::WorkedSolution& solution, int32_t target);

  // The rows shown, first step first, and the line under them.
  QStringList Rows() const;
  QString Summary() const;

 private:
  QListWidget* steps_;
  QLabel* summary_;
};

}  // namespace App
