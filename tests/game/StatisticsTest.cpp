#include "game/Statistics.h"

#include <gtest/gtest.h>

#include <string>

#include "PlayedGame.h"
#include "game/Verdict.h"
#include "support/MemoryStore.h"

namespace {

using Game::LevelStatistics;
using Game::StrengthLevel;
using TestSupport::MemoryStore;
using TestSupport::PlayedGame;

// Target 500 throughout; the computer at 503 unless the row says otherwise.
constexpr PlayedGame kExactWin{false, true, 500, 500, "x", 503, 500};
constexpr PlayedGame kNearWin{true, true, 498, 498, "x", 502, 500};  // a tie, the player's draw
constexpr PlayedGame kNearLoss{false, true, 490, 490, "x", 503, 500};
constexpr PlayedGame kMismatch{false, true, 500, 501, "x", 503, 500};
constexpr PlayedGame kInvalid{false, false, 0, 0, "x", 503, 500};

void Record(Game::Statistics& statistics, StrengthLevel level, const PlayedGame& game) {
  statistics.Record(level, Game::Judge(game.Result()));
}

TEST(Statistics, AFreshStoreStartsFromZero) {
  MemoryStore store;
  const Game::Statistics statistics(store);
  for (const StrengthLevel level : Game::kStrengthLevels) {
    EXPECT_EQ(statistics.Of(level), LevelStatistics{});
    EXPECT_FALSE(statistics.Of(level).AverageDistance().has_value());
  }
}

TEST(Statistics, CountsGamesWinsStreaksAndDistancesPerLevel) {
  MemoryStore store;
  Game::Statistics statistics(store);
  for (const PlayedGame& game : {kExactWin, kNearWin, kNearLoss, kExactWin, kMismatch, kNearWin, kNearWin, kExactWin,
                                 kInvalid}) {
    Record(statistics, StrengthLevel::Expert, game);
  }
  Record(statistics, StrengthLevel::Easy, kNearLoss);

  const LevelStatistics& expert = statistics.Of(StrengthLevel::Expert);
  EXPECT_EQ(expert.played, 9);
  EXPECT_EQ(expert.won, 6);
  EXPECT_EQ(expert.lost, 3);
  EXPECT_EQ(expert.exact, 3);
  EXPECT_EQ(expert.points, 3 * 10 + 3 * 7);  // both score on the tie
  EXPECT_EQ(expert.bestStreak, 3);           // the last three wins, after the mismatch
  EXPECT_EQ(expert.currentStreak, 0);        // ended by the invalid expression
  // Seven valid answers: 0, 2, 10, 0, 2, 2, 0; the mismatch and the error do not count.
  ASSERT_TRUE(expert.AverageDistance().has_value());
  EXPECT_DOUBLE_EQ(*expert.AverageDistance(), 16.0 / 7.0);

  const LevelStatistics& easy = statistics.Of(StrengthLevel::Easy);
  EXPECT_EQ(easy.played, 1);
  EXPECT_EQ(easy.lost, 1);
  EXPECT_EQ(easy.points, 0);
  EXPECT_EQ(statistics.Of(StrengthLevel::Standard), LevelStatistics{});
}

TEST(Statistics, SurviveARestart) {
  MemoryStore store;
  {
    Game::Statistics statistics(store);
    Record(statistics, StrengthLevel::Medium, kExactWin);
    Record(statistics, StrengthLevel::Medium, kExactWin);
  }
  const Game::Statistics again(store);
  EXPECT_EQ(again.Of(StrengthLevel::Medium).played, 2);
  EXPECT_EQ(again.Of(StrengthLevel::Medium).currentStreak, 2);
  EXPECT_EQ(again.Of(StrengthLevel::Medium).points, 20);

  // The streak goes on across the restart.
  Game::Statistics third(store);
  Record(third, StrengthLevel::Medium, kNearWin);
  EXPECT_EQ(third.Of(StrengthLevel::Medium).bestStreak, 3);
}

TEST(Statistics, ValuesThatAreNotCountsReadAsZero) {
  MemoryStore store;
  store.Stored() = {{"statistics/easy/played", "12"},      {"statistics/easy/won", "many"},
                    {"statistics/easy/lost", "-4"},        {"statistics/easy/points", "1e3"},
                    {"statistics/easy/exact", ""},         {"statistics/easy/bestStreak", "99999999999999999999"},
                    {"statistics/hard/played", "5"},       {"statistics/expert/answered", "3"}};
  const Game::Statistics statistics(store);
  const LevelStatistics& easy = statistics.Of(StrengthLevel::Easy);
  EXPECT_EQ(easy.played, 12);
  EXPECT_EQ(easy.won, 0);
  EXPECT_EQ(easy.lost, 0);
  EXPECT_EQ(easy.points, 0);
  EXPECT_EQ(easy.exact, 0);
  EXPECT_EQ(easy.bestStreak, 0);
  EXPECT_EQ(statistics.Of(StrengthLevel::Expert).answered, 3);
}

TEST(Statistics, AGameThatCouldNotBeSavedIsKeptAndSavedWithTheNext) {
  MemoryStore store;
  Game::Statistics statistics(store);
  store.FailCommits(true);
  const Game::Verdict win = Game::Judge(kExactWin.Result());
  EXPECT_FALSE(statistics.Record(StrengthLevel::Easy, win));
  EXPECT_EQ(statistics.Of(StrengthLevel::Easy).played, 1);
  EXPECT_TRUE(store.Stored().empty());

  store.FailCommits(false);
  EXPECT_TRUE(statistics.Record(StrengthLevel::Expert, win));
  const Game::Statistics reread(store);
  EXPECT_EQ(reread.Of(StrengthLevel::Easy).played, 1);
  EXPECT_EQ(reread.Of(StrengthLevel::Expert).played, 1);
}

TEST(Statistics, ResetClearsEveryLevelAndSavesIt) {
  MemoryStore store;
  Game::Statistics statistics(store);
  for (const StrengthLevel level : Game::kStrengthLevels) Record(statistics, level, kNearWin);

  EXPECT_TRUE(statistics.Reset());
  const Game::Statistics reread(store);
  for (const StrengthLevel level : Game::kStrengthLevels) {
    EXPECT_EQ(statistics.Of(level), LevelStatistics{});
    EXPECT_EQ(reread.Of(level), LevelStatistics{});
  }
  store.FailCommits(true);
  EXPECT_FALSE(statistics.Reset());
}

}  // namespace
