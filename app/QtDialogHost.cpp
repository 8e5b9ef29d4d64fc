// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtDialogHost.h"

#include <QDialog>
#include <QWidget>

#include "app/GameResultsDialog.h"

namespace App {

// Links the game's end to the window. DeliverGameEnded() counts its depth around the handler, so
// Delivering() stays true while a results dialog runs its event loop inside, and an inner delivery
// that returns does not end the outer one.
void QtDialogHost::DeliverGameEnded() {
  invoker_.Run([this] {
    if (!gameEnded_) {
      return;
    }
    ++deliveryDepth_;
    gameEnded_();
    --deliveryDepth_;
  });
}

Game::ResultsAnswer QtDialogHost::ShowResults(const Game::Verdict& verdict) {
  if (invoker_.Stopped()) {
    return Game::ResultsAnswer::No;
  }
  GameResultsDialog dialog(verdict, &parent_, restTimers_ ? restTimers_() : nullptr);
  return dialog.exec() == QDialog::Accepted ? Game::ResultsAnswer::Yes : Game::ResultsAnswer::No;
}

void QtDialogHost::CloseWindow() {
  if (close_) {
    close_();
  }
}

void QtDialogHost::StopDelivery() { invoker_.Stop(); }

}  // namespace App
