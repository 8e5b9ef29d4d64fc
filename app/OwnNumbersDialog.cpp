// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OwnNumbersDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace App {
namespace {

// Room for a value with blanks around it; longer texts are not numbers of the range.
constexpr int kFieldLength = 12;

}  // namespace

// Builds the fields, the problem line, the choice of mode and the buttons, then runs Recheck()
// once. The order counts: Recheck() reads all the fields and uses play_, which is null until the
// button box is built, so nothing may trigger it sooner.
OwnNumbersDialog::OwnNumbersDialog(QWidget* parent, const std::optional<Game::DrawnNumbers>& start, bool practice)
    : QDialog(parent),
      problem_(new QLabel(this)),
      practice_(new QRadioButton(tr("P&ractice: no clock, with hints"), this)),
      timed_(new QRadioButton(tr("Ti&med against the computer"), this)) {
  setWindowTitle(tr("Your own numbers"));
  auto* intro = new QLabel(tr("Six numbers, each from %1 to %2, and a target from %3 to %4.")
                               .arg(Game::kOwnNumberMin)
                               .arg(Game::kOwnNumberMax)
                               .arg(Game::kOwnTargetMin)
                               .arg(Game::kOwnTargetMax),
                           this);
  intro->setWordWrap(true);

  auto* numbersRow = new QHBoxLayout;
  for (int i = 0; i < Game::kButtonCount; ++i) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("ownNumber%1").arg(i + 1));
    field->setMaxLength(kFieldLength);
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    // The target is the last field, at kTargetIndex; Check() and FocusProblem() rely on this same
    // order.
    const bool target = i == Game::kTargetIndex;
    // Wide enough for five digits in the field's own font, plus 16 pixels for the frame and
    // margins.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    // The ampersand stands before the placeholder, so the digit becomes the shortcut: "Number &3"
    // answers to Alt+3 and, through the buddy, moves the keyboard to the third field. The
    // accessible name is set separately, without the ampersand.
    auto* label = new QLabel(target ? tr("&Target") : tr("Number &%1").arg(i + 1), this);
    label->setBuddy(field);
    field->setAccessibleName(target ? tr("Target") : tr("Number %1").arg(i + 1));
    // Filled before textChanged is connected below; the other way round, Recheck() would run while
    // later fields and play_ are still null.
    if (start) field->setText(QString::number((*start)[static_cast<std::size_t>(i)]));
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(field);
    if (target) numbersRow->addSpacing(field->fontMetrics().averageCharWidth() * 2);
    numbersRow->addLayout(column);
    fields_[static_cast<std::size_t>(i)] = field;
    connect(field, &QLineEdit::textChanged, this, &OwnNumbersDialog::Recheck);
    // For a good entry FocusProblem() does nothing, and Enter goes on to the default button, Play.
    // For a bad one Play is disabled and ignores Enter, so this connection is what moves the
    // keyboard.
    connect(field, &QLineEdit::returnPressed, this, &OwnNumbersDialog::FocusProblem);
  }

  problem_->setObjectName(QStringLiteral("ownDrawProblem"));
  problem_->setWordWrap(true);

  auto* mode = new QGroupBox(tr("Play them"), this);
  auto* modeLayout = new QVBoxLayout(mode);
  modeLayout->addWidget(timed_);
  modeLayout->addWidget(practice_);
  auto* modeGroup = new QButtonGroup(this);
  modeGroup->addButton(timed_);
  modeGroup->addButton(practice_);
  (practice ? practice_ : timed_)->setChecked(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  play_ = buttons->addButton(tr("&Play"), QDialogButtonBox::AcceptRole);
  play_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &OwnNumbersDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(numbersRow);
  layout->addWidget(problem_);
  layout->addWidget(mode);
  layout->addWidget(buttons);
  // The first check: no signal has run it yet, and without it Play would be enabled over empty
  // fields.
  Recheck();
}

// Reads the fields afresh on each call, so no stored result can fall behind the text. The
// string_views in numbers point into texts, which therefore has to stay alive and unchanged until
// CheckOwnDraw() returns.
Game::OwnDrawCheck OwnNumbersDialog::Check() const {
  std::array<std::string, 7> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = fields_[i]->text().toStdString();
  const std::vector<std::string_view> numbers(texts.begin(), texts.begin() + Game::kTargetIndex);
  return Game::CheckOwnDraw(numbers, texts[Game::kTargetIndex]);
}

std::optional<Game::OwnDrawProblem> OwnNumbersDialog::Problem() const { return Check().problem; }

QString OwnNumbersDialog::ProblemText() const { return problem_->text(); }

// Checks again instead of relying on accept() having run, so it can be asked at any time while the
// dialog exists.
std::optional<Game::FirstGame> OwnNumbersDialog::Request() const {
  const Game::OwnDrawCheck check = Check();
  if (!check.Good()) return std::nullopt;
  Game::FirstGame request;
  request.kind = Game::FirstGame::Kind::OwnNumbers;
  request.numbers = check.drawn;
  request.practice = practice_->isChecked();
  return request;
}

// Runs on each change of text in a field. The label is left alone while the wording stays the
// same, so typing on within one problem does not announce it again.
void OwnNumbersDialog::Recheck() {
  const std::optional<Game::OwnDrawProblem> problem = Problem();
  const QString text = problem ? OwnDrawProblemText(*problem) : QString();
  if (problem_->text() != text) {
    problem_->setText(text);  // its name: QLabel announces the change to a screen reader
  }
  play_->setEnabled(!problem);
}

bool OwnNumbersDialog::FocusProblem() {
  const std::optional<Game::OwnDrawProblem> problem = Problem();
  if (!problem) return false;
  const bool ofTarget = problem->kind == Game::OwnDrawProblemKind::TargetNotWhole ||
                        problem->kind == Game::OwnDrawProblemKind::TargetOutOfRange;
  // Problems count the numbers from 1, the fields from 0: number 3 is field 2. The clamp keeps the
  // index among the number fields, so a 0 gives field 0 and a value past the last number gives the
  // last number field, not the target.
  const int field = ofTarget ? Game::kTargetIndex : std::clamp(problem->number - 1, 0, Game::kTargetIndex - 1);
  fields_[static_cast<std::size_t>(field)]->setFocus();
  return true;
}

// Overrides the dialog's own slot, so a call from code is held to the same check as the Play
// button.
void OwnNumbersDialog::accept() {
  // A bad entry is never played: the line under the fields says what is wrong, and
  // the keyboard goes to the field it is in.
  if (FocusProblem()) return;
  QDialog::accept();
}

}  // namespace App
