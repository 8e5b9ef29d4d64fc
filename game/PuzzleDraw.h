// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/DrawnNumbers.h"
#include "game/IntegerSource.h"

namespace Game {

// Seven values drawn by the game's own rule (the number drawer's), from the engine's
// global generator, in button order.
DrawnNumbers DrawPuzzle();
// The same with the integers taken from the source, one per value in button order.
DrawnNumbers DrawPuzzle(IntegerSource& source);

}  // namespace Game
