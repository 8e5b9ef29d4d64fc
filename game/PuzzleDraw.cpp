// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PuzzleDraw.h"

namespace Game {

// Turns integers from a source into a puzzle's seven values, choosing the range by button index.
// Index 4 gives 10, 15 or 20, and index 5 gives 25, 50, 75 or 100.
int32_t DrawValue(int32_t index, IntegerSource& source) {
  switch (index) {
    case 4:
      return 10 + 5 * source.Between(0, 2);
    case 5:
      return 25 * (source.Between(0, 3) + 1);
    case kTargetIndex:
      return source.Between(101, 999);
    default:
      return source.Between(1, 9);
  }
}

int32_t DrawValue(int32_t index) {
  EngineIntegers engine;
  return DrawValue(index, engine);
}

DrawnNumbers DrawPuzzle() {
  EngineIntegers engine;
  return DrawPuzzle(engine);
}

DrawnNumbers DrawPuzzle(IntegerSource& source) {
  DrawnNumbers drawn{};
  // Ascending order matters: it fixes which of the source's integers lands on which button.
  for (int32_t i = 0; i < kButtonCount; ++i) drawn[i] = DrawValue(i, source);
  return drawn;
}

}  // namespace Game
