// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
  // The mean as the moving average of the points so far (fewer than its window).
  const QList<QPointF> mean{{0, 0.05}, {1, 0.0875}, {2, 0.425 / 3}, {2.345, 0.2}};
  EXPECT_EQ(plot_->BestPoints(), best);
  EXPECT_EQ(plot_->MeanPoints(), mean);
  EXPECT_DOUBLE_EQ(plot_->GenerationAxisMaximum(), 2.345);  // thousands of generations
  EXPECT_EQ(plot_->GenerationAxisTitle(), QStringLiteral("Generations (thousands)"));
  // In words for a screen reader: where the lines end.
  EXPECT_EQ(plot_->accessibleDescription(), QStringLiteral("After 2345 generation(s): best fitness 1.00, mean 0.20"));
}

TEST_F(SearchPlotTest, ClearEmptiesTheChartAndWhatWaitsToBeDrawn) {
  EXPECT_EQ(plot_->accessibleDescription(), QStringLiteral("No search yet"));
  FromAWorker([&] {
    port_.AddPoint(0, 0.1, 0.05);
    port_.AddPoint(1000, 0.2, 0.1);
  });
  plot_->Flush();
  ASSERT_EQ(plot_->BestPoints().size(), 2);
  plot_->Clear();
  EXPECT_EQ(plot_->accessibleDescription(), QStringLiteral("No search yet"));
  FromAWorker([&] {
    port_.AddPoint(2000, 0.3, 0.2);  // not drawn yet
    port_.Clear();                   // the next search
    port_.AddPoint(0, 0.5, 0.25);
  });
  plot_->Flush();
  EXPECT_EQ(plot_->BestPoints(), (QList<QPointF>{{0, 0.5}}));
  EXPECT_EQ(plot_->MeanPoints(), (QList<QPointF>{{0, 0.25}}));
  EXPECT_DOUBLE_EQ(plot_->GenerationAxisMaximum(), 1.0);  // a short search keeps a unit axis
  EXPECT_EQ(plot_->GenerationAxisTitle(), QStringLiteral("Generations"));
}

// A short search counts its axis in plain generations with round ticks; from 2000
// generations on, in thousands.
TEST_F(SearchPlotTest, TheAxisUnitFollowsTheSearchsLength) {
  struct Row {
    int last;
    double maximum;
    double tick;
    const char* title;
  };
  for (const Row& row : {Row{75, 75, 20, "Generations"}, Row{650, 650, 200, "Generations"},
                         Row{1999, 1999, 500, "Generations"}, Row{2000, 2, 1, "Generations (thousands)"},
                         Row{58000, 58, 20, "Generations (thousands)"}}) {
    SCOPED_TRACE(row.last);
    plot_->Clear();
    plot_->AddPoint(0, 0.1, 0.05);
    plot_->AddPoint(row.last, 0.5, 0.25);
    plot_->Flush();
    EXPECT_DOUBLE_EQ(plot_->GenerationAxisMaximum(), row.maximum);
    EXPECT_DOUBLE_EQ(plot_->GenerationTickInterval(), row.tick);
    EXPECT_EQ(plot_->GenerationAxisTitle(), QString::fromUtf8(row.title));
    EXPECT_DOUBLE_EQ(plot_->BestPoints().back().x(), row.maximum);
  }
}

// The mean reads as a trend: each drawn point averages the last five.
TEST_F(SearchPlotTest, TheMeanIsAMovingAverage) {
  const double means[] = {0.1, 0.5, 0.1, 0.5, 0.1, 0.5, 0.1};
  for (int i = 0; i < 7; ++i) plot_->AddPoint(1000 * i, 0.6, means[i]);
  plot_->Flush();
  const QList<QPointF> drawn = plot_->MeanPoints();
  ASSERT_EQ(drawn.size(), 7);
  EXPECT_DOUBLE_EQ(drawn[0].y(), 0.1);
  EXPECT_DOUBLE_EQ(drawn[4].y(), (0.1 + 0.5 + 0.1 + 0.5 + 0.1) / 5);
  EXPECT_DOUBLE_EQ(drawn[5].y(), (0.5 + 0.1 + 0.5 + 0.1 + 0.5) / 5);
  EXPECT_DOUBLE_EQ(drawn[6].y(), (0.1 + 0.5 + 0.1 + 0.5 + 0.1) / 5);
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
  double lastFive = 0.5;
  for (int i = count - 4; i < count; ++i) lastFive += 0.5 * i / count;
  EXPECT_EQ(plot_->MeanPoints().back(), QPointF(count - 0.123, lastFive / 5));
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
