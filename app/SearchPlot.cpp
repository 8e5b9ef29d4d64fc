#include "app/SearchPlot.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace App {
namespace {

constexpr double kGenerationsPerUnit = 1000.0;

}  // namespace

SearchPlot::SearchPlot(QWidget* parent)
    : QChartView(parent), best_(new QLineSeries), mean_(new QLineSeries), generations_(new QValueAxis) {
  setAccessibleName(tr("Fitness of the search"));
  setFocusPolicy(Qt::NoFocus);
  setRenderHint(QPainter::Antialiasing, false);

  auto* chart = new QChart;
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(0, 0, 0, 0));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.85);

  best_->setName(tr("Best"));
  mean_->setName(tr("Mean"));
  chart->addSeries(best_);
  chart->addSeries(mean_);
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setFont(small);

  generations_->setTitleText(tr("Generations (thousands)"));
  generations_->setTitleFont(small);
  generations_->setLabelsFont(small);
  generations_->setLabelFormat(QStringLiteral("%g"));
  generations_->setTickCount(3);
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
  setChart(chart);

  redraw_.setSingleShot(true);
  redraw_.setInterval(kRedrawMs);
  connect(&redraw_, &QTimer::timeout, this, [this] { Flush(); });
}

void SearchPlot::Clear() {
  redraw_.stop();
  pendingBest_.clear();
  pendingMean_.clear();
  best_->clear();
  mean_->clear();
  lastX_ = 0;
  generations_->setRange(0, 1);
}

void SearchPlot::AddPoint(int generation, double best, double mean) {
  const double x = generation / kGenerationsPerUnit;
  pendingBest_.append(QPointF(x, best));
  pendingMean_.append(QPointF(x, mean));
  lastX_ = std::max(lastX_, x);
  if (!redraw_.isActive()) {
    redraw_.start();
  }
}

void SearchPlot::Flush() {
  redraw_.stop();
  if (pendingBest_.isEmpty()) {
    return;
  }
  generations_->setRange(0, std::max(lastX_, 1.0));
  best_->append(pendingBest_);
  mean_->append(pendingMean_);
  pendingBest_.clear();
  pendingMean_.clear();
}

QList<QPointF> SearchPlot::BestPoints() const { return best_->points(); }

QList<QPointF> SearchPlot::MeanPoints() const { return mean_->points(); }

double SearchPlot::GenerationAxisMaximum() const { return generations_->max(); }

}  // namespace App
