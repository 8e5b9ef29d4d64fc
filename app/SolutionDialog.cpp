// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SolutionDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "app/SolutionStepsView.h"

namespace App {

// Shows a draw and its worked-out answer in one column: the numbers and target as a line of text,
// the steps beneath, then a Close button. The labels are filled during construction, and nothing
// here changes them later. The shorter constructor calls Game::WorkOut and delegates to the longer
// one, so both build the same window.
SolutionDialog::SolutionDialog(const Game::DrawnNumbers& drawn, const Game::WorkedSolution& solution, QWidget* parent)
    : QDialog(parent), draw_(new QLabel(this)), steps_(new SolutionStepsView(this)) {
  setWindowTitle(tr("Solution"));
  QStringList numbers;
  for (const int32_t number : Game::NumbersOf(drawn)) numbers << QString::number(number);
  draw_->setObjectName(QStringLiteral("solutionDraw"));
  draw_->setText(tr("Numbers: %1 · Target: %2").arg(numbers.join(QStringLiteral(", "))).arg(drawn[Game::kTargetIndex]));
  steps_->ShowSolution(solution, drawn[Game::kTargetIndex]);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so a click on it arrives as rejected(), not accepted().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(draw_);
  layout->addWidget(steps_);
  layout->addWidget(buttons);
  // Enter closes the window too.
  buttons->button(QDialogButtonBox::Close)->setDefault(true);
  setMinimumWidth(fontMetrics().averageCharWidth() * 36);
}

SolutionDialog::SolutionDialog(const Game::DrawnNumbers& drawn, QWidget* parent)
    : SolutionDialog(drawn, Game::WorkOut(drawn), parent) {}

QString SolutionDialog::DrawLine() const { return draw_->text(); }

}  // namespace App
