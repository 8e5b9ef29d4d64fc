// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notice in the status line when a choice for the next game changes: which game
// comes next, and what waits after it ("Practice begins after this game; then Daily
// puzzle 2026-12-25"). The driver decides what to say; this only words it.

#include <QCoreApplication>
#include <QString>

#include "game/NextGameNotice.h"

class QStatusBar;

namespace App {

class NextGameView {
  Q_DECLARE_TR_FUNCTIONS(App::NextGameView)

 public:
  // The notice's text; empty when there is nothing to say.
  static QString Text(const Game::NextGameNotice& notice);
  // Shows it for a while, or clears the status line's notice when there is none.
  static void Show(QStatusBar& statusLine, const Game::NextGameNotice& notice);

 private:
  // What comes after a picked puzzle (an archive day, the player's own numbers).
  static QString AfterPicked(const Game::NextGameNotice& notice, const QString& daily);
};

}  // namespace App
