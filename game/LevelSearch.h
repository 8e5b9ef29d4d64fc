#pragma once
// What each strength level changes in the computer player's search. Standard changes
// nothing; Easy and Medium end after a budget of generations, so that the answer is
// often near but not exact; Expert restarts a population that has stood still.

#include <cstdint>

#include "game/StrengthLevel.h"

namespace Game {

struct LevelSearch {
  int32_t generationBudget = 0;   // the search ends after this many generations; 0: no budget
  int32_t restartAfter = 0;       // generations without a better best before a restart; 0: never
  int32_t restartKeeps = 0;       // best members a restart keeps
};

LevelSearch SearchOfLevel(StrengthLevel level);

}  // namespace Game
