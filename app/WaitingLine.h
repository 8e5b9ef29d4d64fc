// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The waiting line: the game's status line after Done, while the computer still
// searches, says how long the game may still wait ("Waiting for the computer… N s");
// it is empty otherwise. Drawn from the session's state on the window thread.

#include "game/SessionState.h"

class QLabel;

namespace App {

void DrawWaitingLine(QLabel& line, const Game::SessionState& state);

}  // namespace App
