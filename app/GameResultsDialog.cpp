// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameResultsDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/ControlIds.h"
#include "app/CoreTexts.h"
#include "app/DailyResultRows.h"
#include "app/DialogUnits.h"
#include "app/SolutionDialog.h"
#include "app/WidgetFitting.h"

namespace App {
namespace {

constexpr int kWidthDlu = 316;
constexpr int kHeightDlu = 170;

// The rows of the player's expression and the best possible answer go in under the
// computer's row; the misses, the winner, the question and the buttons move down by
// their height.
constexpr int kAddedRowsDlu = 32;
constexpr int kLowerBlockDlu = 70;  // template rows from here down move
constexpr int Down(int y) { return y >= kLowerBlockDlu ? y + kAddedRowsDlu : y; }

// The line that explains the result goes in under the winner, across the dialog.
constexpr int kExplanationTopDlu = 126;
constexpr int kExplanationLeftDlu = 19;
constexpr int kExplanationGapDlu = 4;
constexpr int kMarginDlu = 7;

// Where a control goes when the column of values widens to fit its longest text:
// the column widens to the right, a control right of it moves right, and the
// reported value, just left of it, widens to the left with its label moving left.
enum class Fit { Stay, Column, RightOfColumn, LeftOfColumn, LeftOfLeft };

struct ValueEdit {
  int id;
  DluRect rect;
  bool rightAligned;
  Fit fit;
  const char* accessibleName;
};

constexpr ValueEdit kValueEdits[] = {
    // Template order.
    {kIdResultTarget, {195, 23, 30, 14}, false, Fit::Column, QT_TRANSLATE_NOOP("App::GameResultsDialog", "Target")},
    {kIdResultReported, {163, 38, 30, 14}, true, Fit::LeftOfColumn,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "Reported")},
    {kIdResultEvaluated, {195, 38, 30, 14}, false, Fit::Column,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "Evaluated expression")},
    {kIdResultCpuExpression, {76, 54, 117, 14}, true, Fit::Stay,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "CPU's expression")},
    {kIdResultCpuResult, {195, 54, 30, 14}, false, Fit::Column,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "CPU's result")},
    {kIdResultPlayerMiss, {195, Down(76), 30, 14}, false, Fit::Column,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "You missed by")},
    {kIdResultCpuMiss, {195, Down(92), 30, 14}, false, Fit::Column,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "CPU missed by")},
    {kIdResultWinner, {195, Down(108), 30, 14}, false, Fit::Column,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "Winner is")},
    // Beyond the template.
    {kIdResultPlayerExpression, {76, 70, 117, 14}, true, Fit::Stay,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "Your expression")},
    {kIdResultBestExpression, {76, 86, 117, 14}, true, Fit::Stay,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "Best possible answer")},
    {kIdResultBestValue, {195, 86, 30, 14}, false, Fit::Column,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "Best possible value")},
    {kIdResultPlayerPoints, {259, Down(76), 20, 14}, false, Fit::RightOfColumn,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "Your points")},
    {kIdResultCpuPoints, {259, Down(92), 20, 14}, false, Fit::RightOfColumn,
     QT_TRANSLATE_NOOP("App::GameResultsDialog", "CPU's points")},
    // What the answers were for, on the target's row: the dialog may cover the numbers.
    {kIdResultNumbers, {76, 23, 117, 14}, true, Fit::Stay, QT_TRANSLATE_NOOP("App::GameResultsDialog", "Drawn numbers")},
};

struct Label {
  const char* text;
  DluRect rect;
  Grow grow;  // where a text wider than the template's place may spread
  Fit fit;
  int buddy;  // the value the label names (its accessible name), 0 for none
};

// A label that ends at its value grows to the left, one that follows its value to
// the right; the question stays centred over the buttons.
constexpr Label kLabels[] = {
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Do you want to play another game?"), {100, Down(136), 116, 8},
     Grow::Both, Fit::Stay, 0},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Evaluated expression"), {227, 41, 70, 8}, Grow::Right,
     Fit::RightOfColumn, kIdResultEvaluated},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Target"), {227, 26, 22, 8}, Grow::Right, Fit::RightOfColumn,
     kIdResultTarget},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Reported"), {131, 41, 31, 8}, Grow::Left, Fit::LeftOfLeft,
     kIdResultReported},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "CPU's result"), {227, 57, 39, 8}, Grow::Right, Fit::RightOfColumn,
     kIdResultCpuResult},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "CPU's expression"), {19, 57, 56, 8}, Grow::Left, Fit::Stay,
     kIdResultCpuExpression},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "You missed by"), {147, Down(79), 46, 8}, Grow::Left, Fit::Stay,
     kIdResultPlayerMiss},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "CPU missed by"), {145, Down(95), 48, 8}, Grow::Left, Fit::Stay,
     kIdResultCpuMiss},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Winner is"), {163, Down(111), 30, 8}, Grow::Left, Fit::Stay,
     kIdResultWinner},
    // Beyond the template.
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Your expression"), {19, 73, 56, 8}, Grow::Left, Fit::Stay,
     kIdResultPlayerExpression},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Numbers"), {19, 26, 56, 8}, Grow::Left, Fit::Stay, kIdResultNumbers},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Best possible"), {19, 89, 56, 8}, Grow::Left, Fit::Stay,
     kIdResultBestExpression},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Best result"), {227, 89, 39, 8}, Grow::Right, Fit::RightOfColumn,
     kIdResultBestValue},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Points"), {231, Down(79), 26, 8}, Grow::Left, Fit::RightOfColumn,
     kIdResultPlayerPoints},
    {QT_TRANSLATE_NOOP("App::GameResultsDialog", "Points"), {231, Down(95), 26, 8}, Grow::Left, Fit::RightOfColumn,
     kIdResultCpuPoints},
};

QString Decimal(int64_t value) { return QString::number(value); }

// The widest texts of the column of values and of the reported value: a miss that
// does not count, and a 32-bit value of ten digits with its sign.
QStringList WidestValues() {
  return {MismatchText(), ErrorText(), QStringLiteral("2147483647"), QStringLiteral("-2147483648")};
}

}  // namespace

GameResultsDialog::GameResultsDialog(const Game::Verdict& verdict, QWidget* parent,
                                     std::unique_ptr<KeyRestTimer> restTimer)
    : KeyGuardedDialog(parent, std::move(restTimer)), verdict_(verdict) {
  setWindowTitle(tr("Game Results"));
  BuildControls();
  ShowItems();
  std::vector<QPushButton*> guarded = {yes_, no_};
  // Above the question, which moves down with the buttons.
  if (verdict_.daily) {
    copy_ = AddDailyResultRows(*this, *verdict_.daily, Down(136));
  } else if (verdict_.archive) {
    copy_ = AddArchiveResultRows(*this, *verdict_.archive, Down(136));
  }
  if (copy_) {
    setTabOrder(no_, copy_);
    guarded.push_back(copy_);
  }
  // Under the winner, above the day's rows.
  if (verdict_.explanation) AddExplanation(ExplanationText(*verdict_.explanation), QStringLiteral("resultExplanation"));
  // Above the explanation: the game counts nowhere, whatever its figures say.
  if (verdict_.watched) {
    AddExplanation(MessageText({Game::MessageKind::WatchedResult, 0}), QStringLiteral("resultWatched"));
  }
  AddSolutionButton();
  guarded.push_back(solution_);
  GuardButtons(guarded);
}

void GameResultsDialog::AddSolutionButton() {
  const DialogUnits units(font());
  solution_ = new QPushButton(tr("Show the &solution"), this);
  solution_->setObjectName(QStringLiteral("showSolution"));
  solution_->setAccessibleDescription(tr("Works the best possible answer out step by step"));
  solution_->setAutoDefault(false);  // Enter still answers "Yes"
  // Left of the question, on its line, wherever the rows above have moved it.
  const QRect question = question_->geometry();
  const int height = yes_->height();
  const int left = units.ToPixelsX(kMarginDlu);
  const int width = std::min(solution_->sizeHint().width(), question.left() - units.ToPixelsX(4) - left);
  solution_->setGeometry(left, question.center().y() - height / 2, width, height);
  setTabOrder(copy_ ? copy_ : no_, solution_);
  connect(solution_, &QPushButton::clicked, this, [this] {
    Game::DrawnNumbers drawn{};
    std::copy(verdict_.game.numbers.begin(), verdict_.game.numbers.end(), drawn.begin());
    drawn[Game::kTargetIndex] = verdict_.game.target;
    // The game's result already holds the best answer: only its steps are worked out.
    auto* dialog = new SolutionDialog(
        drawn, Game::WorkOut(verdict_.game.bestText, verdict_.game.bestValue, verdict_.game.target), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
  });
}

void GameResultsDialog::BuildControls() {
  const DialogUnits units(font());

  // Every value edit first at its template place; the column's widest text decides
  // how far the column and its neighbours move.
  int columnExtra = 0;
  std::vector<std::pair<QLineEdit*, Fit>> edits;
  for (const ValueEdit& value : kValueEdits) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(ControlName(value.id));
    edit->setAccessibleName(tr(value.accessibleName));
    edit->setGeometry(units.ToPixels(value.rect));
    edit->setAlignment((value.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // Read-only, not disabled: the values at full contrast, in any palette.
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    if (value.fit == Fit::Column || value.fit == Fit::LeftOfColumn) {
      for (const QString& widest : WidestValues()) {
        columnExtra = std::max(columnExtra, LineEditWidthFor(*edit, widest) - edit->width());
      }
    }
    edits.emplace_back(edit, value.fit);
  }
  const auto fit = [columnExtra](QRect rect, Fit how) {
    switch (how) {
      case Fit::Stay:
        break;
      case Fit::Column:
        rect.setRight(rect.right() + columnExtra);
        break;
      case Fit::RightOfColumn:
        rect.translate(columnExtra, 0);
        break;
      case Fit::LeftOfColumn:
        rect.setLeft(rect.left() - columnExtra);
        break;
      case Fit::LeftOfLeft:
        rect.translate(-columnExtra, 0);
        break;
    }
    return rect;
  };
  for (auto& [edit, how] : edits) edit->setGeometry(fit(edit->geometry(), how));

  yes_ = new QPushButton(tr("Yes"), this);
  yes_->setObjectName(ControlName(kIdYes));
  yes_->setGeometry(units.ToPixels({106, Down(149), 50, 14}));
  yes_->setDefault(true);
  yes_->setAccessibleDescription(tr("Starts the next game"));
  connect(yes_, &QPushButton::clicked, this, &QDialog::accept);

  no_ = new QPushButton(tr("No"), this);
  no_->setObjectName(ControlName(kIdNo));
  no_->setGeometry(units.ToPixels({160, Down(149), 50, 14}));
  no_->setAccessibleDescription(tr("Closes Reckora"));
  connect(no_, &QPushButton::clicked, this, &QDialog::reject);

  int right = units.ToPixelsX(kWidthDlu) + columnExtra;
  for (const Label& label : kLabels) {
    auto* widget = new QLabel(tr(label.text), this);
    widget->setGeometry(fit(WidenTo(units.ToPixels(label.rect), widget->sizeHint().width(), label.grow), label.fit));
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (label.buddy != 0) {
      widget->setBuddy(findChild<QLineEdit*>(ControlName(label.buddy)));
    } else {
      setAccessibleDescription(widget->text());  // the question the dialog asks
      question_ = widget;
    }
    right = std::max(right, widget->geometry().right() + 1 + units.ToPixelsX(7));
  }
  setFixedSize(right, units.ToPixelsY(kHeightDlu + kAddedRowsDlu));

  setTabOrder(yes_, no_);
  yes_->setFocus(Qt::OtherFocusReason);
}

void GameResultsDialog::AddExplanation(const QString& text, const QString& name) {
  const DialogUnits units(font());
  auto* line = new QLabel(text, this);
  line->setObjectName(name);
  line->setWordWrap(true);
  line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int left = units.ToPixelsX(kExplanationLeftDlu);
  const int width = this->width() - left - units.ToPixelsX(kMarginDlu);
  const int height = line->heightForWidth(width);
  const int top = units.ToPixelsY(Down(kExplanationTopDlu));
  // Everything from here down moves down by the line and the space under it.
  const int shift = height + units.ToPixelsY(kExplanationGapDlu);
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child != line && child->geometry().top() >= top) child->move(child->x(), child->y() + shift);
  }
  line->setGeometry(left, top, width, height);
  setFixedSize(this->width(), this->height() + shift);
}

void GameResultsDialog::ShowItems() {
  const auto set = [this](int id, const QString& text) {
    QLineEdit* edit = findChild<QLineEdit*>(ControlName(id));
    edit->setText(text);
    edit->setCursorPosition(0);  // a long expression shows its start
  };
  set(kIdResultTarget, Decimal(verdict_.game.target));
  set(kIdResultReported, Decimal(verdict_.game.reported));
  set(kIdResultEvaluated, EvaluatedText(verdict_.game.Evaluated()));
  set(kIdResultCpuExpression, QString::fromStdString(verdict_.game.cpuText));
  set(kIdResultCpuResult, Decimal(verdict_.game.cpuValue));
  set(kIdResultPlayerMiss, PlayerMissText(verdict_.playerMiss));
  set(kIdResultCpuMiss, Decimal(verdict_.cpuMiss));
  set(kIdResultWinner, WinnerText(verdict_.winner));
  set(kIdResultPlayerExpression, QString::fromStdU16String(verdict_.game.playerText));
  QStringList numbers;
  for (const int32_t number : verdict_.game.numbers) numbers << Decimal(number);
  set(kIdResultNumbers, numbers.join(QLatin1Char(' ')));
  set(kIdResultBestExpression, QString::fromStdString(verdict_.game.bestText));
  set(kIdResultBestValue, Decimal(verdict_.game.bestValue));
  set(kIdResultPlayerPoints, Decimal(verdict_.points.player));
  set(kIdResultCpuPoints, Decimal(verdict_.points.cpu));
}

}  // namespace App
