// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Scoreboard.h"

#include <gtest/gtest.h>

#include "PlayedGame.h"
#include "game/Verdict.h"
#include "support/MemoryStore.h"

namespace {

using Game::StrengthLevel;
using TestSupport::MemoryStore;
using TestSupport::PlayedGame;

// Target 500; the computer at 503.
constexpr PlayedGame kExactWin{false, true, 500, 500, "x", 503, 500};
// At 490 the player is 10 off the target and the computer only 3 off, so the computer wins; the
// match below gains 7 points for it.
constexpr PlayedGame kNearLoss{false, true, 490, 490, "x", 503, 500};

TEST(Scoreboard, TheChosenLevelIsReadBackAndAppliesFromTheNextGame) {
  MemoryStore store;
  // Set before the board is built, so the level it reports first can only come from the store.
  store.Stored()[Game::kStrengthKey] = "expert";
  Game::Scoreboard board(store);
  EXPECT_EQ(board.ChosenLevel(), StrengthLevel::Expert);
  const Game::GameMode expert = board.BeginGame();
  EXPECT_EQ(expert.level, StrengthLevel::Expert);

  // Chosen during the game: kept in the settings, this game still counts as expert.
  EXPECT_TRUE(board.ChooseLevel(StrengthLevel::Easy));
  EXPECT_EQ(store.Stored()[Game::kStrengthKey], "easy");
  // The mode taken from BeginGame decides which level's statistics count the game, not the level
  // chosen since.
  const Game::RecordedGame first = board.RecordGame(Game::Judge(kExactWin.Result()), expert);
  EXPECT_TRUE(first.saved);
  EXPECT_EQ(first.points, (Game::GamePoints{10, 0}));
  EXPECT_EQ(board.Stats().Of(StrengthLevel::Expert).played, 1);
  const Game::GameMode easy = board.BeginGame();
  EXPECT_EQ(easy.level, StrengthLevel::Easy);
  board.RecordGame(Game::Judge(kNearLoss.Result()), easy);
  EXPECT_EQ(board.Stats().Of(StrengthLevel::Easy).played, 1);

  // Statistics are split by level, but the match runs on across them: 10 from the expert game, 7
  // from the easy one.
  EXPECT_EQ(board.Match().player, 10);
  EXPECT_EQ(board.Match().cpu, 7);
}

TEST(Scoreboard, AMissingOrUnknownLevelIsStandardAndAFailedWriteIsReported) {
  // "Expert" is unknown because names match by case; the stored form above is "expert".
  for (const char* stored : {"", "hard", "Expert"}) {
    MemoryStore store;
    // A row without text leaves the key unset, which is the missing case.
    if (*stored != '\0') store.Stored()[Game::kStrengthKey] = stored;
    Game::Scoreboard board(store);
    EXPECT_EQ(board.ChosenLevel(), StrengthLevel::Standard) << stored;

    store.FailCommits(true);
    EXPECT_FALSE(board.ChooseLevel(StrengthLevel::Medium));
    EXPECT_EQ(board.ChosenLevel(), StrengthLevel::Medium);  // for this run all the same
    const Game::RecordedGame game = board.RecordGame(Game::Judge(kExactWin.Result()), board.BeginGame());
    EXPECT_FALSE(game.saved);
    // Store and board are new in each pass, so the 10 points never add up across rows.
    EXPECT_EQ(board.Match().player, 10);  // the match keeps it
  }
}

}  // namespace
