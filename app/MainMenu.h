// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu bar, as desktop games have it: Game (Daily puzzle, Puzzle
// archive..., Your own numbers..., Pause, Practice, Statistics..., Quit), Settings (the computer's strength, one of four radio
// items) and Help (How to play, About Reckora). It only reports what was chosen.

#include <QObject>
#include <QString>
#include <array>

#include "game/StrengthLevel.h"

class QAction;
class QMenuBar;
class QWidget;

namespace App {

// The level's name in the window: "Easy", "Medium", "Standard", "Expert".
QString StrengthTitle(Game::StrengthLevel level);

class MainMenu : public QObject {
  Q_OBJECT

 public:
  // Builds the menu bar as a child of the window (not yet placed) with `level` checked.
  MainMenu(QWidget& window, Game::StrengthLevel level);

  QMenuBar& Bar() const { return *bar_; }
  QAction& StrengthAction(Game::StrengthLevel level) const;
  // Checkable, P or the Pause key; disabled until the window offers a pause.
  QAction& PauseAction() const { return *pause_; }
  // Checkable: practice draws, without the clock and the computer, from the next game.
  QAction& PracticeAction() const { return *practice_; }
  // Checkable, Ctrl+D: the next game is the day's puzzle.
  QAction& DailyAction() const { return *daily_; }

 signals:
  void pauseRequested();
  // Game > Puzzle archive... and Game > Your own numbers...: the dialogs are to open.
  void archiveRequested();
  void ownNumbersRequested();
  // The player checked (true) or unchecked the Daily puzzle item.
  void dailyPuzzleChosen(bool daily);
  void statisticsRequested();
  void quitRequested();
  void strengthChosen(Game::StrengthLevel level);
  void howToPlayRequested();
  void aboutRequested();

 private:
  QMenuBar* bar_;
  QAction* pause_ = nullptr;
  QAction* practice_ = nullptr;
  QAction* daily_ = nullptr;
  std::array<QAction*, Game::kStrengthLevels.size()> strength_{};
};

}  // namespace App
