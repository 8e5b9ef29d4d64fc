/*
 * Draws a whole puzzle, one NumberDrawer value per index, in ascending index order.
 */
#include "cli/PuzzleDraw.h"

#include "game/NumberDrawer.h"

namespace Cli {

Game::DrawnNumbers DrawPuzzle() {
  Game::DrawnNumbers drawn{};
  for (int32_t i = 0; i < Game::kButtonCount; ++i) drawn[i] = Game::NumberDrawer::DrawValue(i);
  return drawn;
}

}  // namespace Cli
