#include "WindowTestSupport.h"

#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/ControlIds.h"
#include "app/GameResultsDialog.h"

namespace App {

void InstantSolver::Solve(const Game::DrawnNumbers& numbers) {
  std::lock_guard<std::mutex> guard(lock_);
  best_ = {numbers[Game::kTargetIndex], expression_};
  levels_.push_back(level_);
}

void InstantSolver::SetLevel(Game::StrengthLevel level) {
  std::lock_guard<std::mutex> guard(lock_);
  level_ = level;
}

std::vector<Game::StrengthLevel> InstantSolver::Levels() const {
  std::lock_guard<std::mutex> guard(lock_);
  return levels_;
}

Game::SolveOutcome InstantSolver::Best() const {
  std::lock_guard<std::mutex> guard(lock_);
  return best_;
}

ResultsWatcher::ResultsWatcher(bool answerYes, const QProgressBar* timeBar)
    : answerYes_(answerYes), timeBar_(timeBar) {
  QCoreApplication::instance()->installEventFilter(this);
}

ResultsWatcher::~ResultsWatcher() { QCoreApplication::instance()->removeEventFilter(this); }

bool ResultsWatcher::eventFilter(QObject* watched, QEvent* event) {
  auto* dialog = qobject_cast<GameResultsDialog*>(watched);
  if (dialog == nullptr || event->type() != QEvent::Show) {
    return false;
  }
  Seen seen;
  const std::array<int, 8> ids = {kIdResultTarget,   kIdResultReported,   kIdResultEvaluated, kIdResultCpuExpression,
                                  kIdResultCpuResult, kIdResultPlayerMiss, kIdResultCpuMiss,   kIdResultWinner};
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto* edit = dialog->findChild<QLineEdit*>(ControlName(ids[i]));
    seen.values[i] = edit == nullptr ? QStringLiteral("<missing>") : edit->text();
  }
  for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
    seen.byId[edit->objectName().mid(QStringLiteral("control").size()).toInt()] = edit->text();
  }
  seen.timeLeft = timeBar_ == nullptr ? -1 : timeBar_->value();
  seen_.push_back(seen);
  const int answer = answerYes_ ? kIdYes : kIdNo;
  QTimer::singleShot(0, dialog, [this, dialog, answer] {
    dialog->EndKeyGuard();
    if (beforeAnswer) {
      beforeAnswer();
    }
    dialog->findChild<QPushButton*>(ControlName(answer))->click();
  });
  return false;
}

}  // namespace App
