// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/ControlIds.h"
#include "app/GameResultsDialog.h"
#include "app/KeyGuardedDialog.h"
#include "app/PracticeResultsDialog.h"
#include "app/QtSettingsStore.h"
#include "game/Countdown.h"

namespace App {
namespace {

// Once the dialog's own event loop runs: ends its key guard, runs the test's hook (as
// it is then) and clicks the answer.
void AnswerInItsLoop(KeyGuardedDialog* dialog, const std::function<void()>* beforeAnswer, QPushButton* answer) {
  // The dialog is the timer's context object, so the call is dropped if the dialog is destroyed
  // first. The hook is reached through a pointer into the watcher, which must therefore still
  // exist when the timer fires.
  QTimer::singleShot(0, dialog, [dialog, beforeAnswer, answer] {
    dialog->EndKeyGuard();
    // Calling an empty std::function would throw, so a test that sets no hook goes straight to the
    // click.
    if (*beforeAnswer) {
      (*beforeAnswer)();
    }
    answer->click();
  });
}

}  // namespace

void RemoveApplicationSettings() {
  // QFile::remove returns false for a file that does not exist. The result is ignored, so this
  // also works when no settings were ever written.
  QFile::remove(QtSettingsStore::DefaultFileName());
  QFile::remove(QtSettingsStore::FormerFileName());
}

bool CountdownSleepsOnItsFirstSecond(const TestSupport::TestClock& clock) {
  // The equality holds only at the very start of a step. With a step of 1000 ms begun at 5000 the
  // deadline is 6000; at 5001 that same deadline is 999 ms away and the answer is false.
  return clock.NextDeadline() == clock.NowMs() + Game::Countdown::kStepMs;
}

void AnswerAtOnce(TestSupport::ScriptedSolver& solver, const std::string& expression) {
  TestSupport::SearchScript search;
  search.finishAfterMs = 0;
  search.outcome.expression = expression;
  // The hit is declared, not worked out: the expression is not evaluated here, so the caller must
  // pass one that suits its target.
  search.hitsTarget = true;
  solver.Otherwise(search);
}

std::vector<Game::StrengthLevel> Levels(const TestSupport::ScriptedSolver& solver) {
  std::vector<Game::StrengthLevel> levels;
  // Keeps the order of the searches and any repeated levels, so a test can compare the whole
  // sequence.
  for (const TestSupport::SearchRecord& search : solver.Searches()) levels.push_back(search.level);
  return levels;
}

ResultsWatcher::ResultsWatcher(bool answerYes, const QProgressBar* timeBar)
    : answerYes_(answerYes), timeBar_(timeBar) {
  // A filter on the application object sees the events of other objects too, so the dialog need
  // not exist yet. The application itself must exist before the watcher is made and until it is
  // destroyed.
  QCoreApplication::instance()->installEventFilter(this);
}

ResultsWatcher::~ResultsWatcher() { QCoreApplication::instance()->removeEventFilter(this); }

bool ResultsWatcher::eventFilter(QObject* watched, QEvent* event) {
  auto* dialog = qobject_cast<GameResultsDialog*>(watched);
  if (dialog == nullptr || event->type() != QEvent::Show) {
    return false;
  }
  Seen seen;
  // The order here fixes the indexes of Seen::values: 0 is the target, 7 the winner.
  const std::array<int, 8> ids = {kIdResultTarget,   kIdResultReported,   kIdResultEvaluated, kIdResultCpuExpression,
                                  kIdResultCpuResult, kIdResultPlayerMiss, kIdResultCpuMiss,   kIdResultWinner};
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto* edit = dialog->findChild<QLineEdit*>(ControlName(ids[i]));
    seen.values[i] = edit == nullptr ? QStringLiteral("<missing>") : edit->text();
  }
  for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
    // The key is what follows the "control" prefix: "control105" gives 105.
    seen.byId[edit->objectName().mid(QStringLiteral("control").size()).toInt()] = edit->text();
  }
  seen.timeLeft = timeBar_ == nullptr ? -1 : timeBar_->value();
  // Stored before the answer is scheduled, so the hook already finds this dialog as the last entry
  // of Dialogs().
  seen_.push_back(seen);
  AnswerInItsLoop(dialog, &beforeAnswer, dialog->findChild<QPushButton*>(ControlName(answerYes_ ? kIdYes : kIdNo)));
  // False lets the Show event go on to the dialog; the watcher only looks on.
  return false;
}

PracticeResultsWatcher::PracticeResultsWatcher(bool anotherDraw) : anotherDraw_(anotherDraw) {
  QCoreApplication::instance()->installEventFilter(this);
}

PracticeResultsWatcher::~PracticeResultsWatcher() { QCoreApplication::instance()->removeEventFilter(this); }

bool PracticeResultsWatcher::eventFilter(QObject* watched, QEvent* event) {
  auto* dialog = qobject_cast<PracticeResultsDialog*>(watched);
  if (dialog == nullptr || event->type() != QEvent::Show) {
    return false;
  }
  const auto* headline = dialog->findChild<QLabel*>(QStringLiteral("practiceHeadline"));
  const auto* best = dialog->findChild<QLabel*>(QStringLiteral("practiceBestLine"));
  // A missing headline leaves a visible marker, while a missing best line is recorded as an empty
  // string.
  seen_.emplace_back(headline == nullptr ? QStringLiteral("<missing>") : headline->text(),
                     best == nullptr ? QString() : best->text());
  AnswerInItsLoop(dialog, &beforeAnswer, &(anotherDraw_ ? dialog->AnotherDraw() : dialog->LeavePractice()));
  return false;
}

}  // namespace App
