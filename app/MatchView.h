// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match as the window shows it: the score in the status line, the Statistics
// window, the strength chosen in the menu (told to the match, for the next game), and
// any failure to save the settings. The game driver records each game in the match
// and tells this view (Game::MatchViewPort); the view never records or scores.
//
// Window thread only.

#include <QObject>
#include <QPointer>

#include "game/Ports.h"
#include "game/Scoreboard.h"

class QLabel;
class QStatusBar;
class QWidget;

namespace App {

class MainMenu;
class StatisticsWindow;

class MatchView : public QObject, public Game::MatchViewPort {
  Q_OBJECT

 public:
  // settingsFile: where the match is saved, named when saving fails.
  MatchView(QWidget& window, MainMenu& menu, QStatusBar& statusLine, Game::Scoreboard& match,
            QString settingsFile);
  ~MatchView() override;

  void GameRecorded(const Game::RecordedGame& recorded) override;

  // The Statistics window, opened (or raised) on the window.
  StatisticsWindow& ShowStatistics();

 signals:
  void statisticsShown(QWidget* window);

 private:
  void ChooseStrength(Game::StrengthLevel level);
  void ShowScore();
  void ReportSaved(bool saved, const QString& what);

  QWidget& window_;
  QStatusBar& status_;
  Game::Scoreboard& match_;
  QString settingsFile_;
  QLabel* score_ = nullptr;
  QPointer<StatisticsWindow> statistics_;
};

}  // namespace App
