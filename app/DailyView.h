// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's puzzle as the window shows it: the Daily puzzle item (told to the match,
// for the next game), and the mark of a daily game in the window's title and in the
// status line ("Daily puzzle 2026-12-25"). The match decides which game is the day's
// puzzle; the view only shows it.
//
// Window thread only.

#include <QObject>
#include <QString>

#include "game/Scoreboard.h"

class QAction;
class QLabel;
class QStatusBar;
class QWidget;

namespace App {

class DailyView : public QObject {
  Q_OBJECT

 public:
  // The window's title as it is now is its title outside daily games.
  DailyView(QWidget& window, QAction& dailyItem, QStatusBar& statusLine, Game::Scoreboard& match);

  // A game has begun (the driver has taken the match's choice): the item and the mark
  // follow the match.
  void GameBegun();

  // "Daily puzzle 2026-12-25".
  static QString DailyTitle(const Game::Date& date);

 private:
  void Choose(bool daily);

  QWidget& window_;
  QAction& item_;
  QStatusBar& status_;
  Game::Scoreboard& match_;
  QString title_;
  QLabel* mark_ = nullptr;
};

}  // namespace App
