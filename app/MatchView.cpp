// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MatchView.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>
#include <QWidget>
#include <utility>

#include "app/MainMenu.h"
#include "app/NextGameView.h"
#include "app/StatisticsWindow.h"

namespace App {

MatchView::MatchView(QWidget& window, MainMenu& menu, QStatusBar& statusLine, Game::Scoreboard& match,
                     QString settingsFile)
    : QObject(&window),
      window_(window),
      menu_(menu),
      status_(statusLine),
      match_(match),
      settingsFile_(std::move(settingsFile)) {
  connect(&menu, &MainMenu::statisticsRequested, this, [this] { ShowStatistics(); });
  connect(&menu, &MainMenu::strengthChosen, this, &MatchView::ChooseStrength);
  score_ = new QLabel(&status_);
  score_->setObjectName(QStringLiteral("matchScore"));
  status_.addPermanentWidget(score_);
  ShowScore(match_.ChosenLevel());
}

MatchView::~MatchView() = default;

void MatchView::GameRecorded(const Game::RecordedGame& recorded) {
  // The score line is drawn again with the session's next change (the results).
  ReportSaved(recorded.saved, tr("This game's statistics"));
  if (statistics_) statistics_->Refresh();
}

StatisticsWindow& MatchView::ShowStatistics() {
  if (!statistics_) {
    statistics_ = new StatisticsWindow(match_.Stats(), [this] {
      ReportSaved(match_.Stats().Reset(), tr("The reset statistics"));
    }, &window_);
    statistics_->setAttribute(Qt::WA_DeleteOnClose);
    statistics_->PlotLevel(match_.ChosenLevel());  // the level the games are played at
  }
  statistics_->show();
  statistics_->raise();
  statistics_->activateWindow();
  emit statisticsShown(statistics_);
  return *statistics_;
}

void MatchView::Draw(const Game::SessionState& state) {
  ShowScore(state.game.level);
  menu_.StrengthAction(state.next.level).setChecked(true);
}

void MatchView::ChooseStrength(Game::StrengthLevel level) {
  Game::GameDriver::LevelChoice choice;
  if (chooser_) {
    choice = chooser_(level);
  } else {
    choice.saved = match_.ChooseLevel(level);
  }
  ReportSaved(choice.saved, tr("The computer's strength"));
  // For a while: the status line's own text (what the game waits for) comes back.
  if (choice.saved) NextGameView::Show(status_, choice.notice);
}

void MatchView::ShowScore(Game::StrengthLevel level) {
  const Game::MatchScore& score = match_.Match();
  // The strength of the game under way, beside the score: a strength chosen for the
  // next game is told in a notice, and shows here once that game begins.
  score_->setText(tr("%1 \u00b7 You %2 \u00b7 CPU %3").arg(StrengthTitle(level)).arg(score.player).arg(score.cpu));
  score_->setAccessibleName(
      tr("Match score at %1: You %2, CPU %3").arg(StrengthTitle(level)).arg(score.player).arg(score.cpu));
  QAccessibleEvent changed(score_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

void MatchView::ReportSaved(bool saved, const QString& what) {
  if (saved) {
    status_.clearMessage();
    status_.setToolTip(QString());
    return;
  }
  // Kept in memory all the same: a later save that works writes it too.
  status_.showMessage(tr("%1 could not be saved").arg(what));
  status_.setToolTip(tr("Could not write %1. The figures are kept while Reckora runs.").arg(settingsFile_));
}

}  // namespace App
