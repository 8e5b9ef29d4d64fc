// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's puzzle as the window shows it: the Daily puzzle item (checked when it is
// chosen for the next game), and the mark of a daily game in the window's title and in
// the status line ("Daily puzzle 2026-12-25", "Daily puzzle 2026-12-03 (archive)", or
// "Your numbers" for the player's own draw), drawn from the session's state. The
// item's choice goes to the driver, which says what comes next.
//
// Window thread only.

#include <QObject>
#include <QString>

#include "game/DailyPuzzle.h"
#include "game/SessionState.h"

class QAction;
class QLabel;
class QStatusBar;
class QWidget;

namespace Game {
class GameDriver;
}

namespace App {

class DailyView : public QObject {
  Q_OBJECT

 public:
  // The window's title as it is now is its title outside daily games.
  DailyView(QWidget& window, QAction& dailyItem, QStatusBar& statusLine);

  // The driver to tell of the choice; null (at shutdown) makes the item inert.
  void Attach(Game::GameDriver* driver) { driver_ = driver; }
  void Draw(const Game::SessionState& state);

  // "Daily puzzle 2026-12-25".
  static QString DailyTitle(const Game::Date& date);
  // "Daily puzzle 2026-12-03 (archive)".
  static QString ArchiveTitle(const Game::Date& date);
  // The mark of a game in the title and the status line: the day's puzzle, an archive
  // day, "Your numbers"; empty for the others.
  static QString MarkOf(const Game::GameMode& game);

 private:
  void Choose(bool daily);

  QWidget& window_;
  QAction& item_;
  QStatusBar& status_;
  Game::GameDriver* driver_ = nullptr;
  QString title_;
  QLabel* mark_ = nullptr;
};

}  // namespace App
