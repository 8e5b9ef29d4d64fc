// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DailyView.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QWidget>

#include "app/NextGameView.h"
#include "game/GameDriver.h"

namespace App {

// Turns each session state into the item's check mark, the window title and a permanent status
// label, and passes the user's choice back to the driver. The title read at construction is the
// base of every later one, so it must be in place by then. MarkOf() picks the text, and an empty
// one restores that base title and hides the label.
DailyView::DailyView(QWidget& window, QAction& dailyItem, QStatusBar& statusLine)
    : QObject(&window), window_(window), item_(dailyItem), status_(statusLine), title_(window.windowTitle()) {
  connect(&item_, &QAction::triggered, this, &DailyView::Choose);
  mark_ = new QLabel(&status_);
  mark_->setObjectName(QStringLiteral("dailyMark"));
  mark_->setAccessibleDescription(tr("This game is the day's puzzle"));
  mark_->hide();
  status_.addPermanentWidget(mark_);
}

QString DailyView::DailyTitle(const Game::Date& date) {
  return tr("Daily puzzle %1").arg(QString::fromStdString(Game::IsoDate(date)));
}

QString DailyView::ArchiveTitle(const Game::Date& date) {
  return tr("Daily puzzle %1 (archive)").arg(QString::fromStdString(Game::IsoDate(date)));
}

QString DailyView::MarkOf(const Game::GameMode& game) {
  if (const std::optional<Game::Date> day = game.Archive()) return ArchiveTitle(*day);
  if (const std::optional<Game::Date> day = game.Daily()) return DailyTitle(*day);
  if (game.OwnDraw()) return tr("Your numbers");
  return {};
}

void DailyView::Draw(const Game::SessionState& state) {
  // setChecked() doesn't emit triggered, so drawing never calls Choose().
  item_.setChecked(state.next.daily);
  const QString mark = MarkOf(state.game);
  if (mark.isEmpty()) {
    window_.setWindowTitle(title_);
    mark_->hide();
    return;
  }
  // The two-argument arg() replaces both places in one pass, so a "%2" within the title stays as
  // it is.
  window_.setWindowTitle(tr("%1 \u2014 %2").arg(title_, mark));
  // An unchanged mark stops here, so repeated draws don't announce it again. isHidden() holds even
  // before the window itself is shown.
  if (mark_->text() == mark && !mark_->isHidden()) return;
  mark_->setAccessibleDescription(state.game.OwnDraw() ? tr("This game is played on your own numbers")
                                                       : tr("This game is the day's puzzle"));
  mark_->setText(mark);
  mark_->setAccessibleName(mark);
  mark_->show();
  QAccessibleEvent changed(mark_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void DailyView::Choose(bool daily) {
  // Also null until Attach() is called.
  if (!driver_) return;
  NextGameView::Show(status_, driver_->ChooseDaily(daily));
}

}  // namespace App
