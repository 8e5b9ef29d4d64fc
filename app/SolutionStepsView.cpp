// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SolutionStepsView.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/PracticeTexts.h"
#include "game/PracticePort.h"

namespace App {
namespace {

// The solution as the hints show it once all of it is revealed: their last line says
// how near it comes, or names a lone number as the answer on its own.
Game::PracticeHint RevealedHint(const Game::WorkedSolution& solution, int32_t target) {
  Game::PracticeHint hint;
  hint.ready = true;
  hint.complete = true;
  hint.shown = solution.steps;
  hint.total = solution.steps.size();
  hint.bestValue = solution.value;
  hint.target = target;
  return hint;
}

}  // namespace

SolutionStepsView::SolutionStepsView(QWidget* parent)
    : QWidget(parent), steps_(new QListWidget(this)), summary_(new QLabel(this)) {
  steps_->setObjectName(QStringLiteral("solutionSteps"));
  steps_->setSelectionMode(QAbstractItemView::NoSelection);
  steps_->setAccessibleName(tr("Steps of the solution"));
  summary_->setObjectName(QStringLiteral("solutionSummary"));
  summary_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(steps_);
  layout->addWidget(summary_);
}

void SolutionStepsView::ShowSolution(const Game::WorkedSolution& solution, int32_t target) {
  steps_->clear();
  const int total = static_cast<int>(solution.steps.size());
  for (int i = 0; i < total; ++i) {
    const QString text = StepText(solution.steps[static_cast<std::size_t>(i)]);
    auto* item = new QListWidgetItem(text, steps_);
    item->setData(Qt::AccessibleTextRole, tr("Step %1 of %2: %3").arg(i + 1).arg(total).arg(text));
  }
  steps_->setHidden(total == 0);
  // As tall as its rows: a solution has at most five steps.
  const int rowHeight = steps_->sizeHintForRow(0) > 0 ? steps_->sizeHintForRow(0) : fontMetrics().height();
  steps_->setFixedHeight(rowHeight * std::max(total, 1) + 2 * steps_->frameWidth() + 4);
  const QStringList lines = HintLines(RevealedHint(solution, target));
  summary_->setText(lines.isEmpty() ? QString() : lines.back());
}

QStringList SolutionStepsView::Rows() const {
  QStringList rows;
  for (int i = 0; i < steps_->count(); ++i) rows << steps_->item(i)->text();
  return rows;
}

QString SolutionStepsView::Summary() const { return summary_->text(); }

}  // namespace App
