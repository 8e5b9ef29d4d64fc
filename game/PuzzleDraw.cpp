// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PuzzleDraw.h"

#include "game/NumberDrawer.h"

namespace Game {

// Draws a full set of values without touching any button, through the number drawer's static rule;
// one overload supplies the engine's generator to the other.
DrawnNumbers DrawPuzzle() {
  EngineIntegers engine;
  return DrawPuzzle(engine);
}

DrawnNumbers DrawPuzzle(IntegerSource& source) {
  DrawnNumbers drawn{};
  for (int32_t i = 0; i < kButtonCount; ++i) drawn[i] = NumberDrawer::DrawValue(i, source);
  return drawn;
}

}  // namespace Game
