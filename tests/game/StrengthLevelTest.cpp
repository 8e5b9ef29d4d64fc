// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StrengthLevel.h"

#include <gtest/gtest.h>

namespace {

// Checks that each level in kStrengthLevels survives the trip to its name and back, and that
// parsing refuses near misses.
TEST(StrengthLevelTest, NamesReadBackAndNothingElseIsALevel) {
  for (const Game::StrengthLevel level : Game::kStrengthLevels) {
    EXPECT_EQ(Game::ParseStrengthLevel(Game::StrengthLevelName(level)), level);
  }
  EXPECT_EQ(Game::ParseStrengthLevel("expert"), Game::StrengthLevel::Expert);
  // Matching is exact: neither a capital letter nor a trailing space is forgiven.
  for (const char* name : {"", "Expert", "hard", "standard ", "easyx"}) {
    EXPECT_FALSE(Game::ParseStrengthLevel(name).has_value()) << name;
  }
}

}  // namespace
