// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main dialog on the test clock, with a solver that the test keeps: one that hits
// every target at once, or one whose search runs until it is stopped. Each test starts
// from no settings (the test run's own, AppTestMain) and so from no statistics.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <memory>
#include <optional>

#include "WindowTestSupport.h"
#include "app/CReckoraDlg.h"
#include "app/ControlIds.h"
#include "engine/GaSyncPoint.h"
#include "game/AnswerKeys.h"
#include "support/ScriptedSolver.h"
#include "support/TestClock.h"

namespace App {

class MainDialogFixture : public testing::Test {
 protected:
  static constexpr const char* kCpuExpression = "(100 + 6) * 2";

  void SetUp() override {
    AnswerAtOnce(instant_, kCpuExpression);
    RemoveApplicationSettings();
  }

  // A new dialog over a copy of the solver (sharing its script and records), on the
  // settings as they are.
  void Open(const TestSupport::ScriptedSolver& solver) {
    dialog_ = std::make_unique<CReckoraDlg>(clock_, [&solver](Game::LabelPort&, Game::ListPort&, Game::PlotPort&) {
      return std::make_unique<TestSupport::ScriptedSolver>(solver);
    });
    finished_ = false;
    QObject::connect(dialog_.get(), &QDialog::finished, [this] { finished_ = true; });
  }

  // Shows the dialog and waits until its first game's input is open and the countdown
  // sleeps on its first second. Call it under ASSERT_NO_FATAL_FAILURE.
  void OpenAndWaitForInput(const TestSupport::ScriptedSolver& solver) {
    Open(solver);
    dialog_->show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Find<QLineEdit>(kIdExpressionEdit)->isEnabled(); }))
        << "the first game's input to open";
    ASSERT_TRUE(ProcessEventsUntil([&] { return CountdownSleepsOnItsFirstSecond(clock_); }))
        << "the countdown to sleep on its first second";
    PassTheInputsFirstMoment();
  }

  // The input's first moment takes no Enter (the keys of the game before): time runs
  // past it, short of the countdown's first second.
  void PassTheInputsFirstMoment() { clock_.AdvanceBy(Game::AnswerKeys::kOpeningMs); }

  // The same with the search that only a stop request ends, once that search runs.
  void OpenAndWaitForTheSearch() {
    OpenAndWaitForInput(searchUntilStopped_);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ProcessEventsUntil([&] { return searchUntilStopped_.Searching(); })) << "the search to start";
  }

  // Lets the game's time run from deadline to deadline while the window thread
  // serves its events, until done() holds. The step that ends a game may be taken by
  // another thread a moment after the event that asks for it, so time goes on as
  // long as someone sleeps.
  template <typename Done>
  bool RunTimeUntil(Done done) {
    return ProcessEventsUntil([&] {
      // Not once more when done: the events just served may have begun the next
      // game, whose time must not move on.
      if (done()) return true;
      if (const std::optional<uint32_t> next = clock_.NextDeadline()) {
        clock_.AdvanceTo(*next);
      }
      return done();
    });
  }

  // From the first game (on the solver that answers at once): Game > Practice, Done,
  // and "Yes" in the results; returns once the practice draw takes the answer and
  // offers hints. Call it under ASSERT_NO_FATAL_FAILURE.
  void OpenAndReachPractice() {
    OpenAndWaitForInput(instant_);
    if (HasFatalFailure()) return;
    dialog_->findChild<QAction*>(QStringLiteral("practiceAction"))->trigger();
    ResultsWatcher watcher(/*answerYes=*/true, nullptr);
    QTest::mouseClick(Find<QPushButton>(kIdDoneButton), Qt::LeftButton);
    ASSERT_TRUE(RunTimeUntil([&] { return watcher.Dialogs().size() == 1; })) << "the first game's results";
    ASSERT_TRUE(ProcessEventsUntil([&] {
      auto* hint = dialog_->findChild<QPushButton*>(QStringLiteral("hintButton"));
      return hint->isVisible() && hint->isEnabled() && Find<QLineEdit>(kIdExpressionEdit)->isEnabled();
    })) << "the practice draw to take the answer";
    PassTheInputsFirstMoment();
  }

  // Waits, serving the window thread, until the game has passed the sync point.
  bool PassedInGame(const char* point) {
    return ProcessEventsUntil([point] { return GaSyncPoint::Passes(point) > 0; });
  }

  template <typename Widget>
  Widget* Find(int id) const {
    auto* widget = dialog_->findChild<Widget*>(ControlName(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
  }

  int Number(int index) const { return Find<QPushButton>(kIdNumber0 + index)->text().toInt(); }

  QString Score() const { return dialog_->findChild<QLabel*>(QStringLiteral("matchScore"))->text(); }

  // The clock, the solvers and the sync points outlive the dialog and its threads.
  GaSyncPoint::Scope syncPoints_;
  TestSupport::TestClock clock_;
  TestSupport::ScriptedSolver instant_{clock_};  // answers at once (SetUp)
  TestSupport::ScriptedSolver searchUntilStopped_{clock_};
  std::unique_ptr<CReckoraDlg> dialog_;
  bool finished_ = false;
};

}  // namespace App
