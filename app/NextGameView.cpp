// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NextGameView.h"

#include <QStatusBar>

#include "app/DailyView.h"
#include "app/MainMenu.h"
#include "app/StatusNotice.h"

namespace App {
namespace {

using Subject = Game::NextGameNotice::Subject;

}  // namespace

// Text() calls this once a picked puzzle waits, so each wording counts from that puzzle and not
// from the game under way. The daily argument is the title Text() has already made; it is used
// where the daily game counts.
QString NextGameView::AfterPicked(const Game::NextGameNotice& notice, const QString& daily) {
  switch (notice.next) {
    case Game::GameKind::Practice:
      return tr("Practice begins after the puzzle you picked");
    case Game::GameKind::Daily:
      return notice.dailyCounts ? tr("%1 after the puzzle you picked").arg(daily)
                                : tr("Today's puzzle again after the puzzle you picked, not counted");
    // These kinds share the sentence after the switch. With no default label, a compiler that
    // warns about unhandled enumerators can point here when a kind is added.
    case Game::GameKind::Ordinary:
    case Game::GameKind::OwnNumbers:
      break;
  }
  return tr("The game after the puzzle you picked is an ordinary one");
}

// An empty result is a valid answer: Show() takes it as the sign to clear the line.
QString NextGameView::Text(const Game::NextGameNotice& notice) {
  const QString daily = DailyView::DailyTitle(notice.today);
  switch (notice.subject) {
    case Subject::None:
      return {};
    case Subject::Level:
      return tr("%1 from the next game").arg(StrengthTitle(notice.level));
    case Subject::Practice:
      // Tested before notice.next: with a picked puzzle waiting, the wording below would promise
      // practice straight after this game, one game too early.
      if (notice.afterPicked) return AfterPicked(notice, daily);
      if (notice.next == Game::GameKind::Practice) {
        if (!notice.dailyAfterPractice) return tr("Practice begins after this game");
        return notice.dailyCounts ? tr("Practice begins after this game; then %1").arg(daily)
                                  : tr("Practice begins after this game; then today's puzzle again, not counted");
      }
      // Practice left: what comes instead.
      if (notice.next == Game::GameKind::Daily) {
        return notice.dailyCounts ? tr("Next game: %1").arg(daily) : tr("Next game: today's puzzle, not counted");
      }
      return {};
    case Subject::Daily:
      // Practice is held back from AfterPicked(), which would speak of practice alone and leave
      // out the daily game. With next at Practice, and dailyAfterPractice and dailyCounts set, the
      // branch below gives the daily title "after practice".
      if (notice.afterPicked && notice.next != Game::GameKind::Practice) return AfterPicked(notice, daily);
      if (notice.next == Game::GameKind::Practice) {
        if (!notice.dailyAfterPractice) return tr("The game after practice is an ordinary one");
        return notice.dailyCounts ? tr("%1 after practice").arg(daily)
                                  : tr("Today's puzzle again after practice, not counted");
      }
      if (notice.next == Game::GameKind::Daily) {
        return notice.dailyCounts ? tr("Next game: %1").arg(daily) : tr("Next game: today's puzzle, not counted");
      }
      return tr("The next game is an ordinary one");
    case Subject::Picked:
      // The archive day goes first, so its title is shown even when the next game is practice.
      if (notice.archiveDay) return tr("Next game: %1").arg(DailyView::ArchiveTitle(*notice.archiveDay));
      if (notice.next == Game::GameKind::Practice) return tr("Next game: your numbers, as practice");
      return tr("Next game: your numbers");
  }
  return {};
}

void NextGameView::Show(QStatusBar& statusLine, const Game::NextGameNotice& notice) {
  const QString text = Text(notice);
  // Clearing matters: a notice about an earlier choice could otherwise stay on show after it has
  // stopped being true.
  if (text.isEmpty()) {
    statusLine.clearMessage();
  } else {
    ShowNotice(statusLine, text);
  }
}

}  // namespace App
