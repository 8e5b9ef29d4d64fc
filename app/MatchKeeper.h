#pragma once
// What the main window keeps from one game to the next: the match score since the
// program started and the statistics and strength kept in the settings
// (Game::Scoreboard over the QSettings store), with the menu bar, the status line
// that shows the score and any failure to save, and the Statistics and help windows.
//
// Window thread only. The window calls GameEnded() from its end-of-game handler,
// before the results are shown and before the next game can start.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/QtSettingsStore.h"
#include "game/GameResult.h"
#include "game/Scoreboard.h"
#include "game/Solver.h"

class QLabel;
class QStatusBar;
class QWidget;

namespace App {

class MainMenu;
class StatisticsWindow;
class WindowFrame;

class MatchKeeper : public QObject {
  Q_OBJECT

 public:
  // Puts the menu bar above the window's controls and the status line below them,
  // and sets the computer's strength for the first game. quit: the window's clean
  // way out, for Game > Quit.
  MatchKeeper(QWidget& window, Game::Solver& solver, std::function<void()> quit);
  ~MatchKeeper() override;

  // A game has ended. When its results are shown (not when the window is closing),
  // its points go to the match and its figures to the statistics; and the strength
  // chosen meanwhile applies to the next game.
  void GameEnded(const Game::GameResult& result, bool resultsShown);

  const Game::Scoreboard& Board() const { return board_; }
  MainMenu& Menu() const { return *menu_; }
  // The Statistics window, opened (or raised) on the window.
  StatisticsWindow& ShowStatistics();

 private:
  void ChooseStrength(Game::StrengthLevel level);
  void ShowScore();
  void ReportSaved(bool saved, const QString& what);
  void ShowHowToPlay();
  void ShowAbout();

  QWidget& window_;
  Game::Solver& solver_;
  QtSettingsStore store_;
  Game::Scoreboard board_;
  MainMenu* menu_ = nullptr;
  QStatusBar* status_ = nullptr;
  QLabel* score_ = nullptr;
  WindowFrame* frame_ = nullptr;
  QPointer<StatisticsWindow> statistics_;
  QPointer<QWidget> howToPlay_;
  QPointer<QWidget> about_;
};

}  // namespace App
