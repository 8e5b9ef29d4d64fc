// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points per game in the Statistics window: the player's and the computer's points
// in each of the recent games at one strength level, a dot per game, numbered from 1,
// the oldest shown, on the left; and each side's moving average over its last
// kAverageGames games as a line, which shows the trend through points that jump
// between 0 and 10. Without
// games the axes stay and a short text says that there are none yet.

#include <QChartView>
#include <cstddef>
#include <vector>

#include "game/Points.h"

class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace App {

class PointsPlot : public QChartView {
  Q_OBJECT

 public:
  static constexpr std::size_t kAverageGames = 10;

  explicit PointsPlot(QWidget* parent);

  // Draws these games, oldest first.
  void Show(const std::vector<Game::GamePoints>& games);

  // Room for the axes, the legend and a plot that tells fifty games apart, in the
  // window's font.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceNoGamesText();

  QScatterSeries* player_;
  QScatterSeries* cpu_;
  QLineSeries* playerAverage_;
  QLineSeries* cpuAverage_;
  QValueAxis* games_;
  QLabel* noGames_;
};

}  // namespace App
