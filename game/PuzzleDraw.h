// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/DrawnNumbers.h"

namespace Game {

// Seven values drawn by the game's own rule (the number drawer's), from the engine's
// global generator, in button order.
DrawnNumbers DrawPuzzle();

}  // namespace Game
