// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small live plot of the current search: the population's best and mean fitness
// over the generations. The computer player's points come one at a time (on the
// window thread, through QtPlotPort) and are drawn at most every kRedrawMs, so that
// a fast search never keeps the window busy. A long search gives thousands of
// points for a plot a couple of hundred pixels wide: the lines are drawn through at
// most kMaxDrawnPoints of them, evenly spaced, always with the first and the last.
// A short search (Easy's few dozen generations) has its axis in plain generations, a
// long one in thousands. The mean wanders from point to point: it is drawn as the
// moving average of its last kMeanWindow points, so that it reads as a trend. Its
// accessible description says in words where the lines stand.

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QTimer>

class QLineSeries;
class QValueAxis;

namespace App {

class SearchPlot : public QChartView {
  Q_OBJECT

 public:
  static constexpr int kRedrawMs = 100;
  static constexpr qsizetype kMaxDrawnPoints = 400;
  static constexpr int kThousandsFrom = 2000;  // generations from which the axis counts thousands
  static constexpr qsizetype kMeanWindow = 5;

  explicit SearchPlot(QWidget* parent);

  // Window thread.
  void Clear();
  void AddPoint(int generation, double best, double mean);
  // Draws the points that wait for the next redraw now.
  void Flush();

  // What the chart draws (after Flush): x is the generation in the axis's unit.
  QList<QPointF> BestPoints() const;
  QList<QPointF> MeanPoints() const;
  double GenerationAxisMaximum() const;
  double GenerationTickInterval() const;
  QString GenerationAxisTitle() const;
  // Every point of the current search, drawn or not.
  qsizetype PointCount() const { return allBest_.size(); }

 private:
  void Describe(const QString& description);

  QLineSeries* best_;
  QLineSeries* mean_;
  QValueAxis* generations_;
  // Every point of the search (x in generations), and whether some are not drawn yet.
  QList<QPointF> allBest_;
  QList<QPointF> allMean_;
  bool pending_ = false;
  QTimer redraw_;
};

}  // namespace App
