// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PracticeResultsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <utility>

#include "app/PracticeTexts.h"

namespace App {
namespace {

// A value beside its label: a screen reader hears both ("Target: 497"), the lines of
// a value of several one after the other.
QLabel* Value(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Line breaks become separators in the spoken text only: a value of "a" and "b" on two lines,
  // named "Step by step", is heard as "Step by step: a; b", while the label still shows two lines.
  const QString lines = QString(text).replace(QLatin1Char('\n'), QStringLiteral("; "));
  // A free function has no tr() of its own, so the dialog's is borrowed, which keeps the text in
  // its translation context. Both arguments go into one arg() call: chained calls would also
  // replace a "%2" that came in with the name.
  label->setAccessibleName(PracticeResultsDialog::tr("%1: %2").arg(name, lines));
  return label;
}

}  // namespace

// Lays out the verdict from top to bottom (headline, best line, form, question, buttons) and hands
// the buttons to the base class's guard at the end. The timer is moved into the base class, so
// restTimer is empty in the body.
PracticeResultsDialog::PracticeResultsDialog(const Game::PracticeVerdict& verdict, QWidget* parent,
                                             std::unique_ptr<KeyRestTimer> restTimer)
    : KeyGuardedDialog(parent, std::move(restTimer)) {
  setWindowTitle(tr("Practice Result"));
  auto* layout = new QVBoxLayout(this);

  auto* headline = new QLabel(PracticeHeadline(verdict), this);
  headline->setObjectName(QStringLiteral("practiceHeadline"));
  QFont bold = headline->font();
  bold.setBold(true);
  headline->setFont(bold);
  headline->setWordWrap(true);
  layout->addWidget(headline);
  const QString bestLine = PracticeBestLine(verdict);
  // With nothing to say the label is not made at all, so no blank row is left, and a lookup of
  // "practiceBestLine" finds nothing.
  if (!bestLine.isEmpty()) {
    auto* best = new QLabel(bestLine, this);
    best->setObjectName(QStringLiteral("practiceBestLine"));
    layout->addWidget(best);
  }

  auto* form = new QFormLayout;
  QStringList numbers;
  for (const int32_t number : verdict.game.numbers) numbers << QString::number(number);
  form->addRow(tr("Numbers"), Value(numbers.join(QLatin1Char(' ')), tr("Numbers"), this));
  form->addRow(tr("Target"), Value(QString::number(verdict.game.target), tr("Target"), this));
  const QString typed = QString::fromStdU16String(verdict.game.playerText);
  // An empty entry is shown as an en dash, so that the row is not blank and its accessible name
  // has something after the colon.
  form->addRow(tr("Your expression"),
               Value(typed.isEmpty() ? QString(QChar(0x2013)) : typed, tr("Your expression"), this));
  // Expression and value are joined into one text: a bestText of "5*5" with a bestValue of 25
  // reads "5*5 = 25".
  form->addRow(
      tr("Best possible answer"),
      Value(QStringLiteral("%1 = %2").arg(QString::fromStdString(verdict.game.bestText)).arg(verdict.game.bestValue),
            tr("Best possible answer"), this));
  // One label holds all the steps, so they can be selected together; Value() turns the line breaks
  // into separators for the accessible name.
  auto* steps = Value(BestAnswerLines(verdict).join(QLatin1Char('\n')), tr("Step by step"), this);
  steps->setObjectName(QStringLiteral("practiceSteps"));
  form->addRow(tr("Step by step"), steps);
  layout->addLayout(form);

  auto* question = new QLabel(tr("Do you want to practise another draw?"), this);
  // The question is also the dialog's own description, since the focus goes to a button and not to
  // this label.
  setAccessibleDescription(question->text());
  layout->addWidget(question);
  auto* buttons = new QDialogButtonBox(this);
  // The roles decide the outcome: "Another draw" ends in accept() and "Leave practice" in
  // reject(), so the dialog's result code tells the two apart. Swapping the roles would swap the
  // player's answers.
  another_ = buttons->addButton(tr("&Another draw"), QDialogButtonBox::AcceptRole);
  another_->setObjectName(QStringLiteral("anotherDraw"));
  another_->setDefault(true);
  another_->setAccessibleDescription(tr("Draws new numbers to practise on"));
  leave_ = buttons->addButton(tr("&Leave practice"), QDialogButtonBox::RejectRole);
  leave_->setObjectName(QStringLiteral("leavePractice"));
  leave_->setAccessibleDescription(tr("Goes back to games against the computer"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Ties the dialog to its layout's size hint: it fits the steps, however many lines they take,
  // and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Has to come after both addButton() calls, which set these pointers.
  GuardButtons({another_, leave_});
}

}  // namespace App
