// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window thread is busy when a player pastes a long text into the
// expression edit of the real main dialog: the paste itself (Ctrl+V through the
// clipboard), with the check of the new text and the status line it writes, and then
// the layout and repaint that follow. Offscreen platform.
//
// The dialog runs a game held in its countdown, input open: its clock stands still
// and its computer player waits to be stopped, so that nothing else keeps the window
// thread busy. The pasted text is one expression over the drawn numbers inside deep
// parentheses, so that the check has to read every character.
//
// The edit keeps at most maxLength characters of a paste (32767, Qt's default, which
// the dialog keeps, as the platform edit it stands for does), so texts of 64 KiB,
// 256 KiB and 1 MiB all leave the same 32767 characters behind. Qt 6.4 copies the
// kept part once per kept character when it cuts a paste short, so such a paste costs
// the same some tens of milliseconds whatever its length. The "WholeText" runs lift
// the limit in the benchmark alone, to show what the window thread does with all of
// a text: its time grows linearly with the length.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "app/CReckoraDlg.h"
#include "app/ControlIds.h"
#include "game/Clock.h"
#include "game/Solver.h"
#include "support/ScriptedSolver.h"

namespace {

using App::ControlName;

// Time that stands still: every sleep lasts until the interrupt of the shutdown.
class FrozenClock final : public Game::Clock {
 public:
  uint32_t NowMs() const override { return 0; }
  void SleepMs(uint32_t) override {
    std::unique_lock<std::mutex> lock(lock_);
    wake_.wait(lock, [&] { return interrupted_; });
  }
  void Interrupt() override {
    {
      std::lock_guard<std::mutex> guard(lock_);
      interrupted_ = true;
    }
    wake_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable wake_;
  bool interrupted_ = false;
};

// The main dialog with its game in the countdown and the expression edit open.
struct OpenDialog {
  OpenDialog()
      // A computer player whose searches only wait to be stopped.
      : dialog(clock, [](Game::LabelPort&, Game::ListPort&, Game::PlotPort&) {
          return std::make_unique<TestSupport::ScriptedSolver>();
        }) {
    dialog.show();
    edit = dialog.findChild<QLineEdit*>(ControlName(App::kIdExpressionEdit));
    status = dialog.findChild<QLabel*>(ControlName(App::kIdInputStatus));
    auto* bar = dialog.findChild<QProgressBar*>(ControlName(App::kIdProgressBar));
    // Open once the game thread has emptied the input and started the countdown.
    QElapsedTimer waited;
    waited.start();
    while (!(edit->isEnabled() && bar->maximum() == 60 && bar->value() == 60) && waited.elapsed() < 10'000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    edit->setFocus();
  }

  // "(((...(a+b)...)))" over the first two drawn numbers, `characters` long.
  QString PastedText(int characters) const {
    const QString core = dialog.findChild<QPushButton*>(ControlName(App::kIdNumber0))->text() +
                         QStringLiteral("+") +
                         dialog.findChild<QPushButton*>(ControlName(App::kIdNumber0 + 1))->text();
    const int depth = (characters - int(core.size())) / 2;
    QString text = QString(depth, QLatin1Char('(')) + core + QString(depth, QLatin1Char(')'));
    while (text.size() < characters) text += QLatin1Char(' ');
    return text;
  }

  FrozenClock clock;
  App::CReckoraDlg dialog;
  QLineEdit* edit = nullptr;
  QLabel* status = nullptr;
};

void Paste(benchmark::State& state, bool wholeText) {
  OpenDialog open;
  if (!open.edit->isEnabled()) {
    state.SkipWithError("the expression edit never opened");
    return;
  }
  const int limit = open.edit->maxLength();
  if (wholeText) open.edit->setMaxLength(INT_MAX);
  const QString text = open.PastedText(int(state.range(0)));
  QApplication::clipboard()->setText(text);

  double pasteSeconds = 0;
  double repaintSeconds = 0;
  qsizetype kept = 0;
  for (auto _ : state) {
    // An empty edit with no undo history, as before a player's first paste (clear()
    // would keep the history, and each paste adds a step per character to it).
    open.edit->setText(QString());
    QCoreApplication::processEvents();

    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(open.edit, Qt::Key_V, Qt::ControlModifier);  // paste, check, status line
    const auto pasted = std::chrono::steady_clock::now();
    QCoreApplication::processEvents();  // layout and repaint
    const auto repainted = std::chrono::steady_clock::now();

    pasteSeconds += std::chrono::duration<double>(pasted - start).count();
    repaintSeconds += std::chrono::duration<double>(repainted - pasted).count();
    state.SetIterationTime(std::chrono::duration<double>(repainted - start).count());
    kept = open.edit->text().size();
  }
  const double n = double(state.iterations());
  state.counters["pasted_chars"] = double(text.size());
  state.counters["kept_chars"] = double(kept);
  state.counters["max_length"] = double(wholeText ? open.edit->maxLength() : limit);
  state.counters["paste_ms"] = pasteSeconds / n * 1e3;
  state.counters["repaint_ms"] = repaintSeconds / n * 1e3;
  state.SetLabel(open.status->text().toStdString());
  state.SetComplexityN(state.range(0));
}

void BM_PasteIntoExpressionEdit(benchmark::State& state) { Paste(state, false); }
void BM_PasteIntoExpressionEditWholeText(benchmark::State& state) { Paste(state, true); }

BENCHMARK(BM_PasteIntoExpressionEdit)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteIntoExpressionEditWholeText)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
