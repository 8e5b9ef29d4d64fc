// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "game/DrawnNumbers.h"
#include "game/IntegerSource.h"

namespace Game {

// The drawing rule: one value for the button at index 0..6, the four small numbers
// from 1 to 9, then 10 + 5 x [0, 2], 25 x ([0, 3] + 1), and the target from 101 to
// 999. One integer of the source per value.
int32_t DrawValue(int32_t index, IntegerSource& source);
// The same from the engine's global generator.
int32_t DrawValue(int32_t index);

// Seven values drawn by the rule, from the engine's global generator, in button order.
DrawnNumbers DrawPuzzle();
// The same with the integers taken from the source, one per value in button order.
DrawnNumbers DrawPuzzle(IntegerSource& source);

}  // namespace Game
