// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DailyView.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QWidget>

#include "app/StatusNotice.h"

namespace App {

DailyView::DailyView(QWidget& window, QAction& dailyItem, QStatusBar& statusLine, Game::Scoreboard& match)
    : QObject(&window), window_(window), item_(dailyItem), status_(statusLine), match_(match),
      title_(window.windowTitle()) {
  connect(&item_, &QAction::triggered, this, &DailyView::Choose);
  mark_ = new QLabel(&status_);
  mark_->setObjectName(QStringLiteral("dailyMark"));
  mark_->setAccessibleDescription(tr("This game is the day's puzzle"));
  mark_->hide();
  status_.addPermanentWidget(mark_);
  GameBegun();
}

QString DailyView::DailyTitle(const Game::Date& date) {
  return tr("Daily puzzle %1").arg(QString::fromStdString(Game::IsoDate(date)));
}

void DailyView::GameBegun() {
  item_.setChecked(match_.DailyNext());
  const std::optional<Game::Date> daily = match_.PlayedDaily();
  if (!daily) {
    window_.setWindowTitle(title_);
    mark_->hide();
    return;
  }
  const QString mark = DailyTitle(*daily);
  window_.setWindowTitle(tr("%1 \u2014 %2").arg(title_, mark));
  mark_->setText(mark);
  mark_->setAccessibleName(mark);
  mark_->show();
  QAccessibleEvent changed(mark_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void DailyView::Choose(bool daily) {
  match_.ChooseDailyNext(daily);
  if (!daily) {
    ShowNotice(status_, tr("The next game is an ordinary one"));
    return;
  }
  if (!match_.TodaysPuzzleWouldCount()) {
    ShowNotice(status_, tr("Next game: today's puzzle, not counted"));
  } else {
    ShowNotice(status_, tr("Next game: %1").arg(DailyTitle(match_.Today())));
  }
}

}  // namespace App
