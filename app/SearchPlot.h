#pragma once
// A small live plot of the current search: the population's best and mean fitness
// over the generations. The computer player's points come one at a time (on the
// window thread, through QtPlotPort) and are drawn in batches at most every
// kRedrawMs, so that a fast search never keeps the window busy.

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

  explicit SearchPlot(QWidget* parent);

  // Window thread.
  void Clear();
  void AddPoint(int generation, double best, double mean);
  // Draws the points that wait for the next redraw now.
  void Flush();

  // What the chart holds (after Flush): x is the generation in thousands.
  QList<QPointF> BestPoints() const;
  QList<QPointF> MeanPoints() const;
  double GenerationAxisMaximum() const;

 private:
  QLineSeries* best_;
  QLineSeries* mean_;
  QValueAxis* generations_;
  QList<QPointF> pendingBest_;
  QList<QPointF> pendingMean_;
  double lastX_ = 0;
  QTimer redraw_;
};

}  // namespace App
