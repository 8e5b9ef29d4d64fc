// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SearchPlot.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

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

// Each point's y the mean of its own and the window - 1 before it.
QList<QPointF> MovingAverage(const QList<QPointF>& points, qsizetype window) {
  QList<QPointF> averaged;
  averaged.reserve(points.size());
  double sum = 0;
  for (qsizetype i = 0; i < points.size(); ++i) {
    sum += points[i].y();
    if (i >= window) sum -= points[i - window].y();
    averaged.append(QPointF(points[i].x(), sum / double(std::min(i + 1, window))));
  }
  return averaged;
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
  chart->setBackgroundRoundness(0);
  // The axes' numbers in the locale's way ("0,5" in German), as the window's others.
  chart->setLocalizeNumbers(true);
  chart->setMargins(QMargins(0, 0, 0, 0));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  QFont small = font();
  if (small.pointSizeF() > 0) {
    small.setPointSizeF(small.pointSizeF() * 0.85);
  } else {
    small.setPixelSize(std::max(1, small.pixelSize() * 85 / 100));
  }

  best_->setName(tr("Best"));
  mean_->setName(tr("Mean"));
  chart->addSeries(best_);
  chart->addSeries(mean_);
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setFont(small);

  generations_->setTitleText(tr("Generations"));
  generations_->setTitleFont(small);
  generations_->setLabelsFont(small);
  generations_->setLabelFormat(QStringLiteral("%.1f"));
  generations_->setTickType(QValueAxis::TicksDynamic);
  generations_->setTickAnchor(0);
  generations_->setTickInterval(0.5);
  generations_->setRange(0, 1);
  auto* fitness = new QValueAxis;
  fitness->setLabelsFont(small);
  fitness->setLabelFormat(QStringLiteral("%.1f"));
  fitness->setTickCount(3);
  fitness->setRange(0, 1);
  chart->addAxis(generations_, Qt::AlignBottom);
  chart->addAxis(fitness, Qt::AlignLeft);
  for (QLineSeries* series : {best_, mean_}) {
    series->attachAxis(generations_);
    series->attachAxis(fitness);
  }
  // In the window's own colours, as the list beside it.
  const QPalette colours = palette();
  chart->setBackgroundBrush(colours.color(QPalette::Base));
  chart->legend()->setLabelColor(colours.color(QPalette::Text));
  for (QValueAxis* axis : {generations_, fitness}) {
    axis->setLabelsColor(colours.color(QPalette::Text));
    axis->setTitleBrush(colours.color(QPalette::Text));
    axis->setGridLineColor(colours.color(QPalette::Midlight));
    axis->setLinePenColor(colours.color(QPalette::Mid));
  }

  redraw_.setSingleShot(true);
  redraw_.setInterval(kRedrawMs);
  connect(&redraw_, &QTimer::timeout, this, [this] { Flush(); });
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
}

QList<QPointF> SearchPlot::BestPoints() const { return best_->points(); }

QList<QPointF> SearchPlot::MeanPoints() const { return mean_->points(); }

double SearchPlot::GenerationAxisMaximum() const { return generations_->max(); }

double SearchPlot::GenerationTickInterval() const { return generations_->tickInterval(); }

QString SearchPlot::GenerationAxisTitle() const { return generations_->titleText(); }

}  // namespace App
