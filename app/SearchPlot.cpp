// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SearchPlot.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ChartLook.h"
#include "game/MovingAverage.h"

namespace App {
namespace {

// The largest round tick interval (1, 2 or 5 times a power of ten) that gives an
// axis from 0 to `maximum` (above 0) at least two intervals.
double TickInterval(double maximum) {
  double power = std::pow(10.0, std::floor(std::log10(maximum)));
  for (;; power /= 10) {
    for (const double factor : {5.0, 2.0, 1.0}) {
      if (maximum >= 2 * factor * power) return factor * power;
    }
  }
}

// At most `most` of the points (at least 2), evenly spaced, the first and the last
// among them.
QList<QPointF> Thinned(const QList<QPointF>& points, qsizetype most) {
  if (points.size() <= most) {
    return points;
  }
  QList<QPointF> kept;
  kept.reserve(most);
  const qsizetype last = points.size() - 1;
  for (qsizetype i = 0; i < most; ++i) {
    kept.append(points[i * last / (most - 1)]);
  }
  return kept;
}

// The points with x in the axis's unit.
QList<QPointF> Scaled(QList<QPointF> points, double unit) {
  for (QPointF& point : points) point.setX(point.x() / unit);
  return points;
}

// The points with each y the moving average of its window.
QList<QPointF> MovingAverage(const QList<QPointF>& points, qsizetype window) {
  std::vector<double> values;
  values.reserve(std::size_t(points.size()));
  for (const QPointF& point : points) values.push_back(point.y());
  const std::vector<double> averaged = Game::MovingAverage(values, std::size_t(window));
  QList<QPointF> drawn;
  drawn.reserve(points.size());
  for (qsizetype i = 0; i < points.size(); ++i) drawn.append(QPointF(points[i].x(), averaged[std::size_t(i)]));
  return drawn;
}

}  // namespace

SearchPlot::SearchPlot(QWidget* parent)
    // Built with its chart: a view made without one makes a default chart of its own,
    // which setChart() would give up without deleting.
    : QChartView(new QChart, parent), best_(new QLineSeries), mean_(new QLineSeries), generations_(new QValueAxis) {
  setAccessibleName(tr("Fitness of the search"));
  setFocusPolicy(Qt::NoFocus);
  setRenderHint(QPainter::Antialiasing, false);

  QChart* chart = this->chart();
  QFont small = font();
  if (small.pointSizeF() > 0) {
    small.setPointSizeF(small.pointSizeF() * 0.85);
  } else {
    small.setPixelSize(std::max(1, small.pixelSize() * 85 / 100));
  }
  const QPalette colours = palette();
  ApplyWindowLook(*chart, colours, small);

  best_->setName(tr("Best"));
  mean_->setName(tr("Mean"));
  chart->addSeries(best_);
  chart->addSeries(mean_);
  chart->legend()->setAlignment(Qt::AlignTop);

  generations_->setTitleText(tr("Generations"));
  generations_->setLabelFormat(QStringLiteral("%.1f"));
  generations_->setTickType(QValueAxis::TicksDynamic);
  generations_->setTickAnchor(0);
  generations_->setTickInterval(0.5);
  generations_->setRange(0, 1);
  auto* fitness = new QValueAxis;
  fitness->setLabelFormat(QStringLiteral("%.1f"));
  fitness->setTickCount(3);
  fitness->setRange(0, 1);
  chart->addAxis(generations_, Qt::AlignBottom);
  chart->addAxis(fitness, Qt::AlignLeft);
  for (QLineSeries* series : {best_, mean_}) {
    series->attachAxis(generations_);
    series->attachAxis(fitness);
  }
  for (QValueAxis* axis : {generations_, fitness}) ApplyWindowLook(*axis, colours, small);

  redraw_.setSingleShot(true);
  redraw_.setInterval(kRedrawMs);
  connect(&redraw_, &QTimer::timeout, this, [this] { Flush(); });
  Describe(tr("No search yet"));
}

void SearchPlot::Clear() {
  redraw_.stop();
  pending_ = false;
  allBest_.clear();
  allMean_.clear();
  best_->clear();
  mean_->clear();
  generations_->setRange(0, 1);
  generations_->setTickInterval(0.5);
  generations_->setTitleText(tr("Generations"));
  Describe(tr("No search yet"));
}

void SearchPlot::AddPoint(int generation, double best, double mean) {
  const double x = generation;
  allBest_.append(QPointF(x, best));
  allMean_.append(QPointF(x, mean));
  pending_ = true;
  if (!redraw_.isActive()) {
    redraw_.start();
  }
}

void SearchPlot::Flush() {
  redraw_.stop();
  if (!pending_) {
    return;
  }
  pending_ = false;
  const double last = allBest_.back().x();
  const bool thousands = last >= kThousandsFrom;
  const double unit = thousands ? 1000.0 : 1.0;
  generations_->setTitleText(thousands ? tr("Generations (thousands)") : tr("Generations"));
  // The search's generations across the axis; one point alone, a unit.
  const double maximum = last > 0 ? last / unit : 1.0;
  // The interval first: the axis lays out its ticks for the range at once.
  const double interval = TickInterval(maximum);
  generations_->setTickInterval(interval);
  generations_->setLabelFormat(interval >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
  generations_->setRange(0, maximum);
  best_->replace(Scaled(Thinned(allBest_, kMaxDrawnPoints), unit));
  mean_->replace(Scaled(Thinned(MovingAverage(allMean_, kMeanWindow), kMaxDrawnPoints), unit));
  // In words, where the lines end.
  const QLocale locale;
  Describe(tr("After %n generation(s): best fitness %1, mean %2", nullptr, int(last))
               .arg(locale.toString(best_->points().back().y(), 'f', 2),
                    locale.toString(mean_->points().back().y(), 'f', 2)));
}

void SearchPlot::Describe(const QString& description) {
  // Changed only when it changes: a screen reader announces each change.
  if (accessibleDescription() != description) setAccessibleDescription(description);
}

QList<QPointF> SearchPlot::BestPoints() const { return best_->points(); }

QList<QPointF> SearchPlot::MeanPoints() const { return mean_->points(); }

double SearchPlot::GenerationAxisMaximum() const { return generations_->max(); }

double SearchPlot::GenerationTickInterval() const { return generations_->tickInterval(); }

QString SearchPlot::GenerationAxisTitle() const { return generations_->titleText(); }

}  // namespace App
