// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match as the window shows it: the score in the status line beside the strength
// of the game under way, the Statistics window, the strength chosen in the menu (told
// to the driver, for the next game), and any failure to save the settings. The game
// driver records each game in the match and tells this view (Game::MatchViewPort); the
// view never records or scores. The strengths shown are drawn from the session.
//
// Window thread only.

#include <QObject>
#include <QPointer>
#include <functional>

#include "game/GameDriver.h"
#include "game/Ports.h"
#include "game/Scoreboard.h"
#include "game/SessionState.h"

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
  // The strength of this game beside the score, and the one chosen in the menu.
  void Draw(const Game::SessionState& state);

  // Takes a strength chosen in the menu: stores it for the next game and says whether
  // it could be saved and what to tell the player (the driver's ChooseLevel()).
  using LevelChooser = std::function<Game::GameDriver::LevelChoice(Game::StrengthLevel)>;
  void SetLevelChooser(LevelChooser chooser) { chooser_ = std::move(chooser); }

  // The Statistics window, opened (or raised) on the window.
  StatisticsWindow& ShowStatistics();

 signals:
  void statisticsShown(QWidget* window);

 private:
  void ChooseStrength(Game::StrengthLevel level);
  void ShowScore(Game::StrengthLevel level);
  void ReportSaved(bool saved, const QString& what);

  QWidget& window_;
  MainMenu& menu_;
  QStatusBar& status_;
  LevelChooser chooser_;
  Game::Scoreboard& match_;
  QString settingsFile_;
  QLabel* score_ = nullptr;
  QPointer<StatisticsWindow> statistics_;
};

}  // namespace App
