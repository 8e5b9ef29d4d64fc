// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Statistics window: per strength level the games played, won, drawn and lost,
// the exact answers, the points, the best winning streak, the games with an answer
// and their average distance; below them a plot of the points per game in the recent
// games at one level, which the player chooses; with Reset after a confirmation. It
// shows the figures it is given and refreshes on request. On a screen too narrow for
// its table (a large scale, a long language) its table scrolls sideways.

#include <QDialog>
#include <functional>

#include "game/Statistics.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace App {

class PointsPlot;

class StatisticsWindow : public QDialog {
  Q_OBJECT

 public:
  // Asks the player whether to reset; the window as the question's parent.
  using Confirm = std::function<bool(QWidget& parent)>;

  // reset: resets the figures (after the player has confirmed).
  StatisticsWindow(const Game::Statistics& statistics, std::function<void()> reset, QWidget* parent = nullptr,
                   Confirm confirm = AskToReset);

  // Shows the figures as they are now.
  void Refresh();
  // Plots the points per game at this level (the window opens on Standard).
  void PlotLevel(Game::StrengthLevel level);

  static bool AskToReset(QWidget& parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnReset();
  void ShowPlot();
  // Narrower than the screen it opens on, frame and all: the table scrolls sideways
  // and the plot takes the width there is, when the window would be wider.
  void FitTheScreen();

  const Game::Statistics& statistics_;
  std::function<void()> reset_;
  Confirm confirm_;
  QTableWidget* table_ = nullptr;
  QComboBox* plotted_ = nullptr;
  PointsPlot* plot_ = nullptr;
  QPushButton* resetButton_ = nullptr;
};

}  // namespace App
