#pragma once
// The results dialog: the judgement of one game and the offer of another.
// exec() returns Accepted for "Yes" (Enter) and Rejected for "No" (Escape).

#include <QDialog>

#include "game/GameResult.h"

namespace App {

class GameResultsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GameResultsDialog(const Game::GameResult& result, QWidget* parent = nullptr);

  const Game::ResultsItems& Items() const { return items_; }

 private:
  void BuildControls();
  void ShowItems();

  Game::GameResult result_;
  Game::ResultsItems items_;
};

}  // namespace App
