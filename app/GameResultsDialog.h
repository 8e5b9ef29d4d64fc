#pragma once
// The results dialog: the judgement of one game, the player's expression, the best
// possible answer, each side's points, and the offer of another game.
// exec() returns Accepted for "Yes" (Enter) and Rejected for "No" (Escape).
//
// A key pressed in the last moment of a game must not answer it: for its first half
// second on the screen the dialog takes no keyboard input and its buttons are
// disabled. The guard's time is given; EndKeyGuard() is what its timer calls.

#include <QDialog>
#include <chrono>

#include "game/GameResult.h"
#include "game/Points.h"

class QPushButton;
class QTimer;

namespace App {

class GameResultsDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kKeyGuard{500};

  explicit GameResultsDialog(const Game::GameResult& result, QWidget* parent = nullptr,
                             std::chrono::milliseconds keyGuard = kKeyGuard);

  const Game::ResultsItems& Items() const { return items_; }
  const Game::GamePoints& Points() const { return points_; }
  bool KeyGuarded() const { return guarded_; }

 public slots:
  // The guard is over: the buttons are enabled and Enter and Escape answer.
  void EndKeyGuard();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void ShowItems();

  Game::GameResult result_;
  Game::ResultsItems items_;
  Game::GamePoints points_;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
  QTimer* keyGuard_ = nullptr;
  bool guarded_ = true;
};

}  // namespace App
