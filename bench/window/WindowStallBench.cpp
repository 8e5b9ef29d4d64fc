// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The longest stall of the window thread's event loop during whole games with the
// solutions list shown: the real computer player fills the list (and, with the
// second argument 1, the search plot beside it) while a repeating 5 ms timer
// measures the gaps between its ticks. Offscreen platform.
//
// The game runs on a clock that goes `speed` times faster than real time (the
// argument; 1 is real time), so the 58-second search and the 60-second countdown
// take 5.8 and 6 seconds at speed 10. The search does as much work per real second
// either way. The player types an expression and presses Done at once; the game
// ends when the search has returned, and the results dialog is answered "No".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/CReckoraDlg.h"
#include "app/ControlIds.h"
#include "app/GameResultsDialog.h"
#include "app/QtControlPorts.h"
#include "app/QtDisplayPorts.h"
#include "app/SearchPlot.h"
#include "app/WindowInvoker.h"
#include "engine/GaInitialization.h"
#include "engine/GaRandom.h"
#include "game/Clock.h"
#include "game/CpuPlayer.h"

namespace {

using App::ControlName;

class ScaledClock final : public Game::Clock {
 public:
  explicit ScaledClock(int64_t speed) : speed_(speed), origin_(std::chrono::steady_clock::now()) {}

  uint32_t NowMs() const override {
    const auto elapsed = std::chrono::steady_clock::now() - origin_;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() * speed_);
  }

  void SleepMs(uint32_t ms) override {
    std::unique_lock<std::mutex> lock(lock_);
    wake_.wait_for(lock, std::chrono::microseconds(int64_t{ms} * 1000 / speed_), [&] { return interrupted_; });
  }

  void Interrupt() override {
    {
      std::lock_guard<std::mutex> guard(lock_);
      interrupted_ = true;
    }
    wake_.notify_all();
  }

 private:
  const int64_t speed_;
  const std::chrono::steady_clock::time_point origin_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool interrupted_ = false;
};

// Answers every results dialog "No" as soon as it is shown.
class AnswerNo final : public QObject {
 public:
  AnswerNo() { QCoreApplication::instance()->installEventFilter(this); }
  ~AnswerNo() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<App::GameResultsDialog*>(watched);
    if (dialog != nullptr && event->type() == QEvent::Show) {
      QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    }
    return false;
  }
};

struct GameFigures {
  double longestGapMs = 0;
  int rows = 0;
  int plotPoints = 0;
  bool ended = false;  // the game ended and its window closed within the limit
};

// How long one game may take in real time before the run is called broken: three
// times a whole game's minute at the clock's speed, and some seconds for the rest.
int64_t GameLimitMs(int64_t speed) { return 3 * 60'000 / speed + 10'000; }

GameFigures PlayOneGame(int64_t speed, bool withPlot) {
  ScaledClock clock(speed);
  App::CReckoraDlg dialog(clock, [&clock, withPlot](Game::LabelPort& statusText, Game::ListPort& solutionsList,
                                                          Game::PlotPort& plot) {
    return std::make_unique<Game::CpuPlayer>(statusText, solutionsList, clock, Game::CpuPlayerSettings{},
                                             withPlot ? &plot : nullptr);
  });
  AnswerNo answer;
  bool finished = false;
  QObject::connect(&dialog, &QDialog::finished, [&] { finished = true; });
  dialog.show();
  QTest::mouseClick(dialog.findChild<QCheckBox*>(ControlName(App::kIdSolutionsCheck)), Qt::LeftButton);

  auto* edit = dialog.findChild<QLineEdit*>(ControlName(App::kIdExpressionEdit));
  auto* done = dialog.findChild<QPushButton*>(ControlName(App::kIdDoneButton));
  bool played = false;
  GameFigures figures;
  QElapsedTimer sinceTick;
  QTimer ticks;
  ticks.setTimerType(Qt::PreciseTimer);
  ticks.setInterval(5);
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    figures.longestGapMs = std::max(figures.longestGapMs, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
    sinceTick.restart();
    if (!played && edit->isEnabled() && done->isEnabled()) {  // the input opens control by control
      played = true;
      QTest::keyClicks(edit, QStringLiteral("(1 + 2) * 3"));
      done->click();
    }
  });
  sinceTick.start();
  ticks.start();
  QElapsedTimer sinceStart;
  sinceStart.start();
  // The ticks wake the loop every 5 ms, so the limit is looked at that often.
  while (!finished && sinceStart.elapsed() < GameLimitMs(speed)) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  ticks.stop();
  figures.ended = finished;
  figures.rows = dialog.findChild<QTreeWidget*>(ControlName(App::kIdSolutionsList))->topLevelItemCount();
  figures.plotPoints = int(dialog.findChild<App::SearchPlot*>()->PointCount());
  return figures;
}

void BM_WindowStallDuringGame(benchmark::State& state) {
  double longestGapMs = 0;
  double rows = 0;
  double plotPoints = 0;
  uint64_t seed = uint64_t(state.range(2));
  for (auto _ : state) {
    GaGlobalRandomGenerator.Seed(seed++);
    const GameFigures figures = PlayOneGame(state.range(0), state.range(1) != 0);
    if (!figures.ended) {
      state.SkipWithError("the game did not end within its time limit");
      break;
    }
    longestGapMs = std::max(longestGapMs, figures.longestGapMs);
    rows += figures.rows;
    plotPoints += figures.plotPoints;
  }
  // The timer's own period is not a stall.
  state.counters["longest_stall_ms"] = std::max(0.0, longestGapMs - 5.0);
  state.counters["longest_gap_ms"] = longestGapMs;
  state.counters["list_rows"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
  state.counters["plot_points"] = benchmark::Counter(plotPoints, benchmark::Counter::kAvgIterations);
}

// Arguments: the clock's speed, whether the computer player plots, and the first
// game's seed. Under seed 31 the game draws 6 4 1 1 10 75 and the target 947, which
// no expression reaches: its search runs the whole 58 seconds, the longest plot.
BENCHMARK(BM_WindowStallDuringGame)
    ->Args({10, 0, 1})
    ->Args({10, 1, 1})
    ->Iterations(20)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_WindowStallDuringGame)
    ->Args({1, 0, 1})
    ->Args({1, 1, 1})
    ->Args({1, 1, 31})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// One block of a heading and 32 chromosomes into a shown list that already holds
// `range(0)` rows, called on the window thread (the cost of the window-thread side
// of one population snapshot, including the repaint it causes).
void BM_InsertBlockIntoShownList(benchmark::State& state) {
  QWidget window;
  window.resize(500, 400);
  auto* list = new QTreeWidget(&window);
  list->setGeometry(10, 10, 480, 380);
  list->setColumnCount(2);
  list->setUniformRowHeights(true);
  list->setRootIsDecorated(false);
  window.show();
  QObject context;
  App::WindowInvoker invoker(context);
  App::QtListPort port(*list, invoker);

  Game::ListBlock block;
  block.heading = {Game::MessageKind::GenerationHeading, 1234};
  for (int i = 0; i < 32; ++i) {
    block.members.push_back({"((100 - 7) * (8 + 1)) + (25 / 5) - " + std::to_string(i), 0.83f});
  }
  while (list->topLevelItemCount() < state.range(0)) {
    port.InsertBlockAtTop(block);
  }
  QCoreApplication::processEvents();
  for (auto _ : state) {
    port.InsertBlockAtTop(block);
    QCoreApplication::processEvents();  // layout and paint
    state.PauseTiming();
    if (list->topLevelItemCount() > state.range(0) + 33 * 50) {
      list->clear();
      while (list->topLevelItemCount() < state.range(0)) {
        port.InsertBlockAtTop(block);
      }
      QCoreApplication::processEvents();
    }
    state.ResumeTiming();
  }
}

BENCHMARK(BM_InsertBlockIntoShownList)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One redraw of a shown plot that already holds `range(0)` points per line, with the
// ten points of a redraw period added (the window-thread side of a tenth of a
// second of a search at full speed, including the repaint it causes).
void BM_RedrawShownPlot(benchmark::State& state) {
  QWidget window;
  window.resize(300, 400);
  auto* plot = new App::SearchPlot(&window);
  plot->setGeometry(10, 10, 180, 320);
  window.show();
  QObject context;
  App::WindowInvoker invoker(context);
  App::QtPlotPort port(*plot, invoker);
  int generation = 0;
  const auto addPoint = [&] {
    port.AddPoint(generation, 0.5 + 0.5 * generation / 6e6, 0.1 + 0.2 * (generation % 7000) / 7000.0);
    generation += 1000;
  };
  const auto fill = [&] {
    port.Clear();
    generation = 0;
    while (plot->PointCount() < state.range(0)) {
      addPoint();
      plot->Flush();
    }
    QCoreApplication::processEvents();
  };
  fill();
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) addPoint();
    plot->Flush();
    QCoreApplication::processEvents();  // layout and paint
    state.PauseTiming();
    if (plot->PointCount() > state.range(0) + 500) fill();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_RedrawShownPlot)->Arg(0)->Arg(1000)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication application(argc, argv);
  // The games' statistics go to a folder of the run's own, never to the user's.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  benchmark::Initialize(&argc, argv);
  GaInitialize();
  benchmark::RunSpecifiedBenchmarks();
  GaFinalize();
  benchmark::Shutdown();
  return 0;
}
