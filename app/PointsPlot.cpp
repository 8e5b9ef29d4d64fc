// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PointsPlot.h"

#include <QChart>
#include <QFontMetrics>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "app/ChartLook.h"
#include "game/MovingAverage.h"

namespace App {
namespace {

// Blue for the player, orange for the computer: told apart in colour blindness too.
const QColor kPlayerColour(0x1a, 0x5f, 0xb4);
const QColor kCpuColour(0xc6, 0x46, 0x00);

// A game's own points, in the legend's colours at full strength: the player's a filled
// dot, the computer's a ring around it, wide enough for the dot to show inside where
// both sides have the same points; nothing blends into a colour of its own.
void DrawAsPlayersGames(QScatterSeries& series, const QColor& colour, qreal size) {
  series.setColor(colour);
  series.setBorderColor(colour);
  series.setMarkerShape(QScatterSeries::MarkerShapeCircle);
  series.setMarkerSize(size);
}

void DrawAsCpusGames(QScatterSeries& series, const QColor& colour, qreal dot) {
  const qreal ring = std::max(2.0, dot / 4);
  QPen pen(colour);
  pen.setWidthF(ring);
  series.setPen(pen);
  series.setBrush(Qt::NoBrush);
  series.setMarkerShape(QScatterSeries::MarkerShapeCircle);
  // The ring's inside, a pixel clear of the dot all round.
  series.setMarkerSize(dot + 2 * ring + 2);
}

void DrawAsAverage(QLineSeries& series, const QColor& colour) {
  QPen pen(colour);
  pen.setWidthF(3);
  series.setPen(pen);
}

QList<QPointF> Numbered(const std::vector<double>& values) {
  QList<QPointF> points;
  points.reserve(qsizetype(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) points.append(QPointF(double(i + 1), values[i]));
  return points;
}

}  // namespace

PointsPlot::PointsPlot(QWidget* parent)
    // Built with its chart: a view made without one makes a default chart of its own,
    // which setChart() would give up without deleting.
    : QChartView(new QChart, parent),
      player_(new QScatterSeries),
      cpu_(new QScatterSeries),
      playerAverage_(new QLineSeries),
      cpuAverage_(new QLineSeries),
      games_(new QValueAxis),
      noGames_(new QLabel(tr("No games yet at this strength"), viewport())) {
  setObjectName(QStringLiteral("pointsPlot"));
  setAccessibleName(tr("Points per game"));
  setFocusPolicy(Qt::NoFocus);
  setRenderHint(QPainter::Antialiasing, true);

  QChart* chart = this->chart();
  const QPalette colours = palette();
  ApplyWindowLook(*chart, colours, font());
  const int average = int(kAverageGames);
  player_->setObjectName(QStringLiteral("playerPoints"));
  player_->setName(tr("Your points"));
  cpu_->setObjectName(QStringLiteral("cpuPoints"));
  cpu_->setName(tr("CPU's points"));
  playerAverage_->setObjectName(QStringLiteral("playerAverage"));
  playerAverage_->setName(tr("Your average of %1 games").arg(average));
  cpuAverage_->setObjectName(QStringLiteral("cpuAverage"));
  cpuAverage_->setName(tr("CPU's average of %1 games").arg(average));
  // The averages last, drawn over the games' dots.
  const std::array<QXYSeries*, 4> all = {player_, cpu_, playerAverage_, cpuAverage_};
  for (QXYSeries* series : all) chart->addSeries(series);
  const qreal dot = std::max(4.0, QFontMetricsF(font()).height() * 0.6);
  DrawAsPlayersGames(*player_, kPlayerColour, dot);
  DrawAsCpusGames(*cpu_, kCpuColour, dot);
  DrawAsAverage(*playerAverage_, kPlayerColour);
  DrawAsAverage(*cpuAverage_, kCpuColour);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The legend draws each series as the plot does: a dot, a ring, a line. A scatter
  // series gives its legend marker its brush only, so the ring's pen is given too.
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  chart->legend()->setShowToolTips(true);  // a label the legend has to shorten, whole
  for (QLegendMarker* marker : chart->legend()->markers(cpu_)) {
    marker->setPen(cpu_->pen());
    marker->setBrush(Qt::NoBrush);
  }

  games_->setTitleText(tr("Recent games, oldest first"));
  games_->setLabelFormat(QStringLiteral("%.0f"));
  games_->setTickType(QValueAxis::TicksDynamic);
  games_->setTickAnchor(0);
  auto* points = new QValueAxis;
  points->setTitleText(tr("Points"));
  points->setLabelFormat(QStringLiteral("%.0f"));
  points->setTickType(QValueAxis::TicksDynamic);
  points->setTickAnchor(0);
  points->setTickInterval(5);
  // Half a point beyond both ends, so that the dots at 0 and 10 are drawn whole.
  points->setRange(-0.5, Game::kMostPoints + 0.5);
  chart->addAxis(games_, Qt::AlignBottom);
  chart->addAxis(points, Qt::AlignLeft);
  for (QXYSeries* series : all) {
    series->attachAxis(games_);
    series->attachAxis(points);
  }
  for (QValueAxis* axis : {games_, points}) ApplyWindowLook(*axis, colours, font());

  noGames_->setObjectName(QStringLiteral("noGamesText"));
  noGames_->setAlignment(Qt::AlignCenter);
  noGames_->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(chart, &QChart::plotAreaChanged, this, [this] { PlaceNoGamesText(); });

  Show({});
}

void PointsPlot::Show(const std::vector<Game::GamePoints>& games) {
  std::vector<double> player;
  std::vector<double> cpu;
  for (const Game::GamePoints& game : games) {
    player.push_back(game.player);
    cpu.push_back(game.cpu);
  }
  player_->replace(Numbered(player));
  cpu_->replace(Numbered(cpu));
  playerAverage_->replace(Numbered(Game::MovingAverage(player, kAverageGames)));
  cpuAverage_->replace(Numbered(Game::MovingAverage(cpu, kAverageGames)));

  // Room for the first kAverageGames games from the start, then as many as there are;
  // half a game beyond both ends, so that the first and the last dot are drawn whole.
  const double last = double(std::max(games.size(), kAverageGames));
  games_->setTickInterval(last <= 10 ? 1 : last <= 20 ? 2 : 5);
  games_->setRange(0.5, last + 0.5);

  noGames_->setVisible(games.empty());
  // What the plot shows in words: the games and the averages where the lines end.
  // Changed only when it changes: a screen reader announces each change.
  QString description = noGames_->text();
  if (!games.empty()) {
    const QLocale locale;
    description = tr("%n game(s) shown; average of the last %1: you %2, the CPU %3 points", nullptr, int(games.size()))
                      .arg(std::min(games.size(), kAverageGames))
                      .arg(locale.toString(Game::MovingAverage(player, kAverageGames).back(), 'f', 1),
                           locale.toString(Game::MovingAverage(cpu, kAverageGames).back(), 'f', 1));
  }
  if (accessibleDescription() != description) setAccessibleDescription(description);
}

QSize PointsPlot::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.averageCharWidth() * 80, metrics.height() * 16};
}

QSize PointsPlot::minimumSizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.averageCharWidth() * 50, metrics.height() * 12};
}

void PointsPlot::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  PlaceNoGamesText();
}

void PointsPlot::PlaceNoGamesText() {
  // Over the plot area, in the viewport's coordinates.
  noGames_->setGeometry(mapFromScene(chart()->plotArea()).boundingRect());
}

}  // namespace App
