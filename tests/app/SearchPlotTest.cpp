// The search plot: fed through its port from the computer player's threads, drawn
// in batches, cleared for each search.
#include "app/SearchPlot.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <atomic>
#include <thread>

#include "WindowTestSupport.h"
#include "app/QtDisplayPorts.h"
#include "app/WindowInvoker.h"

namespace App {
namespace {

class SearchPlotTest : public testing::Test {
 protected:
  SearchPlotTest() {
    window_.resize(300, 300);
    plot_->setGeometry(0, 0, 200, 250);
  }

  // Runs the calls on a worker, as the engine's notifications do.
  template <typename Calls>
  void FromAWorker(Calls calls) {
    std::atomic<bool> finished{false};
    std::thread worker([&] {
      calls();
      finished = true;
    });
    ASSERT_TRUE(ProcessEventsUntil([&] { return finished.load(); })) << "the worker's plot calls";
    worker.join();
  }

  QWidget window_;
  SearchPlot* plot_ = new SearchPlot(&window_);  // owned by the window
  WindowInvoker invoker_{window_};
  QtPlotPort port_{*plot_, invoker_};
};

TEST_F(SearchPlotTest, PointsReachTheChartInTheirOrder) {
  window_.show();
  FromAWorker([&] {
    port_.Clear();
    port_.AddPoint(0, 0.25, 0.05);
    port_.AddPoint(1000, 0.5, 0.125);
    port_.AddPoint(2000, 0.5, 0.25);
    port_.AddPoint(2345, 1.0, 0.375);  // the last generation
  });
  // Drawn by the next redraw, without anyone asking.
  ASSERT_TRUE(ProcessEventsUntil([&] { return plot_->BestPoints().size() == 4; })) << "the redraw of four points";
  const QList<QPointF> best{{0, 0.25}, {1, 0.5}, {2, 0.5}, {2.345, 1.0}};
  const QList<QPointF> mean{{0, 0.05}, {1, 0.125}, {2, 0.25}, {2.345, 0.375}};
  EXPECT_EQ(plot_->BestPoints(), best);
  EXPECT_EQ(plot_->MeanPoints(), mean);
  EXPECT_DOUBLE_EQ(plot_->GenerationAxisMaximum(), 2.345);  // thousands of generations
}

TEST_F(SearchPlotTest, ClearEmptiesTheChartAndWhatWaitsToBeDrawn) {
  FromAWorker([&] {
    port_.AddPoint(0, 0.1, 0.05);
    port_.AddPoint(1000, 0.2, 0.1);
  });
  plot_->Flush();
  ASSERT_EQ(plot_->BestPoints().size(), 2);
  FromAWorker([&] {
    port_.AddPoint(2000, 0.3, 0.2);  // not drawn yet
    port_.Clear();                   // the next search
    port_.AddPoint(0, 0.5, 0.25);
  });
  plot_->Flush();
  EXPECT_EQ(plot_->BestPoints(), (QList<QPointF>{{0, 0.5}}));
  EXPECT_EQ(plot_->MeanPoints(), (QList<QPointF>{{0, 0.25}}));
  EXPECT_DOUBLE_EQ(plot_->GenerationAxisMaximum(), 1.0);  // a short search keeps a unit axis
}

// A long search: thousands of points, drawn through a few hundred of them, evenly
// spaced, from the first to the last.
TEST_F(SearchPlotTest, ALongSearchIsDrawnThroughFewerPoints) {
  const int count = 6000;
  // On the window thread itself, as the port delivers them (that path is above).
  for (int i = 0; i < count; ++i) plot_->AddPoint(1000 * i, i / double(count), 0.5 * i / count);
  plot_->AddPoint(1000 * count - 123, 1.0, 0.5);  // the last generation
  plot_->Flush();
  EXPECT_EQ(plot_->PointCount(), count + 1);
  const QList<QPointF> best = plot_->BestPoints();
  ASSERT_EQ(best.size(), SearchPlot::kMaxDrawnPoints);
  EXPECT_EQ(best.front(), QPointF(0, 0));
  EXPECT_EQ(best.back(), QPointF(count - 0.123, 1.0));
  EXPECT_EQ(plot_->MeanPoints().back(), QPointF(count - 0.123, 0.5));
  EXPECT_DOUBLE_EQ(plot_->GenerationAxisMaximum(), count - 0.123);
  // Evenly spaced: no gap between drawn points is much wider than the average.
  const double average = best.back().x() / double(best.size() - 1);
  for (qsizetype i = 1; i < best.size(); ++i) {
    EXPECT_LT(best[i].x() - best[i - 1].x(), 1.5 * average) << i;
    EXPECT_GT(best[i].x(), best[i - 1].x()) << i;
  }
}

TEST_F(SearchPlotTest, NothingArrivesOnceDeliveryHasStopped) {
  invoker_.Stop();
  FromAWorker([&] { port_.AddPoint(0, 0.5, 0.25); });
  plot_->Flush();
  EXPECT_TRUE(plot_->BestPoints().isEmpty());
}

}  // namespace
}  // namespace App
