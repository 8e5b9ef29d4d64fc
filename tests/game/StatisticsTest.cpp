// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Statistics.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PlayedGame.h"
#include "game/Verdict.h"
#include "support/MemoryStore.h"

namespace Game {

// A failed comparison of histories names the points.
void PrintTo(const GamePoints& points, std::ostream* out) { *out << points.player << ":" << points.cpu; }

}  // namespace Game

namespace {

using Game::GamePoints;
using Game::LevelStatistics;
using Game::StrengthLevel;
using TestSupport::MemoryStore;
using TestSupport::PlayedGame;

// Target 500 throughout; the computer at 503 unless the row says otherwise.
constexpr PlayedGame kExactWin{false, true, 500, 500, "x", 503, 500};
constexpr PlayedGame kNearWin{true, true, 498, 498, "x", 502, 500};  // a tie, the player's draw: "YOU"
constexpr PlayedGame kTieCpuNamed{false, true, 498, 498, "x", 502, 500};  // a tie, an automatic draw: "CPU"
constexpr PlayedGame kBothExact{false, true, 500, 500, "x", 500, 500};
constexpr PlayedGame kNearLoss{false, true, 490, 490, "x", 503, 500};
constexpr PlayedGame kMismatch{false, true, 500, 501, "x", 503, 500};
constexpr PlayedGame kInvalid{false, false, 0, 0, "x", 503, 500};
// Nothing typed: the empty expression evaluates to 0, 500 from the target.
constexpr PlayedGame kIdle{false, true, 0, 0, "x", 503, 500, u""};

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

TEST(Statistics, CountsGamesWinsDrawsStreaksAndDistancesPerLevel) {
  MemoryStore store;
  Game::Statistics statistics(store);
  for (const PlayedGame& game : {kExactWin,   // won: streak 1
                                 kTieCpuNamed, kNearWin, kBothExact,  // drawn, whoever is named: still 1
                                 kExactWin,   // won: 2
                                 kNearLoss, kMismatch, kIdle, kInvalid,  // lost: 0
                                 kExactWin}) {  // won: 1
    Record(statistics, StrengthLevel::Expert, game);
  }
  Record(statistics, StrengthLevel::Easy, kNearLoss);

  const LevelStatistics& expert = statistics.Of(StrengthLevel::Expert);
  EXPECT_EQ(expert.played, 10);
  EXPECT_EQ(expert.won, 3);
  EXPECT_EQ(expert.drawn, 3);
  EXPECT_EQ(expert.lost, 4);
  EXPECT_EQ(expert.exact, 4);
  EXPECT_EQ(expert.points, 3 * 10 + 7 + 7 + 10);  // the player scores on each draw too
  EXPECT_EQ(expert.bestStreak, 2);                // the draws between two wins break nothing
  EXPECT_EQ(expert.currentStreak, 1);
  // Seven answers with a distance: 0, 2, 2, 0, 0, 10, 0; the mismatch, the empty
  // expression and the error have none.
  EXPECT_EQ(expert.answered, 7);
  ASSERT_TRUE(expert.AverageDistance().has_value());
  EXPECT_DOUBLE_EQ(*expert.AverageDistance(), 14.0 / 7.0);

  const LevelStatistics& easy = statistics.Of(StrengthLevel::Easy);
  EXPECT_EQ(easy.played, 1);
  EXPECT_EQ(easy.lost, 1);
  EXPECT_EQ(easy.points, 0);
  EXPECT_EQ(statistics.Of(StrengthLevel::Standard), LevelStatistics{});
}

// A draw leaves the streak as it was, be it running or broken.
TEST(Statistics, ADrawNeitherExtendsNorBreaksTheStreak) {
  MemoryStore store;
  Game::Statistics statistics(store);
  for (const PlayedGame& game : {kNearWin, kExactWin, kNearWin, kTieCpuNamed, kExactWin, kNearLoss, kNearWin}) {
    Record(statistics, StrengthLevel::Easy, game);
  }
  const LevelStatistics& easy = statistics.Of(StrengthLevel::Easy);
  EXPECT_EQ(easy.bestStreak, 2);
  EXPECT_EQ(easy.currentStreak, 0);
  EXPECT_EQ(easy.played, easy.won + easy.drawn + easy.lost);
}

// Figures written before the drawn games and the empty answers were told apart: no
// drawn count, and a sum and count of distances that took in games with nothing typed
// at the target's distance. They read as they were, the average with them, and new
// games add by the new rule.
TEST(Statistics, FiguresOfTheEarlierVersionKeepTheirAverage) {
  MemoryStore store;
  store.Stored() = {{"statistics/medium/played", "10"},     {"statistics/medium/won", "6"},
                    {"statistics/medium/lost", "4"},        {"statistics/medium/exact", "2"},
                    {"statistics/medium/points", "60"},     {"statistics/medium/bestStreak", "3"},
                    {"statistics/medium/currentStreak", "1"}, {"statistics/medium/distanceSum", "1500"},
                    {"statistics/medium/answered", "5"}};
  {
    Game::Statistics statistics(store);
    const LevelStatistics& medium = statistics.Of(StrengthLevel::Medium);
    EXPECT_EQ(medium.drawn, 0);
    EXPECT_EQ(medium.won, 6);
    ASSERT_TRUE(medium.AverageDistance().has_value());
    EXPECT_DOUBLE_EQ(*medium.AverageDistance(), 300.0);
    EXPECT_TRUE(medium.history.empty());  // kept only from this version on

    Record(statistics, StrengthLevel::Medium, kIdle);  // no distance now
    EXPECT_EQ(medium.answered, 5);
    EXPECT_DOUBLE_EQ(*medium.AverageDistance(), 300.0);
    Record(statistics, StrengthLevel::Medium, kExactWin);
  }
  const Game::Statistics reread(store);
  const LevelStatistics& medium = reread.Of(StrengthLevel::Medium);
  EXPECT_EQ(medium.played, 12);
  EXPECT_EQ(medium.lost, 5);
  EXPECT_EQ(medium.won, 7);
  EXPECT_EQ(medium.answered, 6);
  EXPECT_EQ(medium.distanceSum, 1500);
  ASSERT_TRUE(medium.AverageDistance().has_value());
  EXPECT_DOUBLE_EQ(*medium.AverageDistance(), 250.0);
  EXPECT_EQ(store.Stored()["statistics/medium/drawn"], "0");
  EXPECT_EQ(medium.history, (std::vector<GamePoints>{{0, 7}, {10, 0}}));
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
  Record(third, StrengthLevel::Medium, kExactWin);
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

// Both sides' points of each game, per level, oldest first; the game after the last
// one kept pushes the oldest out.
TEST(Statistics, TheHistoryKeepsTheNewestGamesOfEachLevel) {
  MemoryStore store;
  Game::Statistics statistics(store);
  Record(statistics, StrengthLevel::Medium, kNearLoss);  // 0 : 7, the oldest
  Record(statistics, StrengthLevel::Medium, kBothExact);  // 10 : 10
  Record(statistics, StrengthLevel::Easy, kNearWin);   // 7 : 7
  EXPECT_EQ(store.Stored()["statistics/medium/history"], "0:7 10:10");
  EXPECT_EQ(store.Stored()["statistics/easy/history"], "7:7");
  EXPECT_EQ(store.Stored()["statistics/expert/history"], "");

  while (statistics.Of(StrengthLevel::Medium).history.size() < Game::kHistoryGames) {
    Record(statistics, StrengthLevel::Medium, kExactWin);  // 10 : 0
  }
  const std::vector<GamePoints>& medium = statistics.Of(StrengthLevel::Medium).history;
  EXPECT_EQ(medium.front(), (GamePoints{0, 7}));
  Record(statistics, StrengthLevel::Medium, kIdle);  // 0 : 7, the newest
  ASSERT_EQ(medium.size(), Game::kHistoryGames);
  EXPECT_EQ(medium.front(), (GamePoints{10, 10}));
  EXPECT_EQ(medium.back(), (GamePoints{0, 7}));
  EXPECT_EQ(statistics.Of(StrengthLevel::Medium).played, 51);
  EXPECT_EQ(statistics.Of(StrengthLevel::Easy).history, (std::vector<GamePoints>{{7, 7}}));

  const Game::Statistics reread(store);
  for (const StrengthLevel level : Game::kStrengthLevels) {
    EXPECT_EQ(reread.Of(level), statistics.Of(level)) << Game::StrengthLevelName(level);
  }
}

// Whatever stands in the file, the history reads as the well-formed games in it, the
// newest kHistoryGames of them; the figures beside it are untouched.
TEST(Statistics, AHistoryThatIsNotWellFormedKeepsItsGoodEntries) {
  std::string sixty;
  std::vector<GamePoints> newestFifty;
  for (int game = 0; game < 60; ++game) {
    const GamePoints points = game % 3 == 0 ? GamePoints{10, 0} : game % 3 == 1 ? GamePoints{5, 0} : GamePoints{0, 7};
    // Appended: GCC 12 at -O3 warns (-Wrestrict, falsely) about " " + a temporary string.
    if (game > 0) sixty += ' ';
    sixty += std::to_string(points.player) + ":" + std::to_string(points.cpu);
    if (game >= 10) newestFifty.push_back(points);
  }
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    std::vector<GamePoints> read;
  };
  const Case cases[] = {
      {"no history at all", std::nullopt, {}},
      {"an empty one", "", {}},
      {"spaces around and between", "  10:0   7:7 0:5 ", {{10, 0}, {7, 7}, {0, 5}}},
      {"negative points", "-5:0 10:-7 7:7", {{7, 7}}},
      {"points no game gives", "11:0 0:11 6:5 1:0 20:0 10:0", {{10, 0}}},
      {"numbers beyond any integer", "2147483648:0 99999999999999999999:0 0:4294967306", {}},
      {"not pairs", "10 10: :10 : 10:0:0 10::0 10:0", {{10, 0}}},
      {"not plain digits", "+5:0 0x5:0 5.0:0 5e0:0 ten:0 5:0", {{5, 0}}},
      {"commas, which a settings file would split", "10:0,7:7 5:5", {{5, 5}}},
      {"bytes beyond ASCII", "ÿ" "10:0 7:7Ã¤ ï¼ï¼:0 0:10", {{0, 10}}},
      {"more games than are kept", sixty, newestFifty},
  };
  for (const Case& row : cases) {
    MemoryStore store;
    store.Stored()["statistics/standard/played"] = "70";
    if (row.stored) store.Stored()["statistics/standard/history"] = *row.stored;
    const Game::Statistics statistics(store);
    EXPECT_EQ(statistics.Of(StrengthLevel::Standard).history, row.read) << row.what;
    EXPECT_EQ(statistics.Of(StrengthLevel::Standard).played, 70) << row.what;
  }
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
  EXPECT_EQ(reread.Of(StrengthLevel::Easy).history, (std::vector<GamePoints>{{10, 0}}));
  EXPECT_EQ(reread.Of(StrengthLevel::Expert).history, (std::vector<GamePoints>{{10, 0}}));
}

TEST(Statistics, ResetClearsEveryLevelAndSavesIt) {
  MemoryStore store;
  Game::Statistics statistics(store);
  for (const StrengthLevel level : Game::kStrengthLevels) Record(statistics, level, kNearWin);

  ASSERT_FALSE(statistics.Of(StrengthLevel::Easy).history.empty());
  EXPECT_TRUE(statistics.Reset());
  EXPECT_EQ(store.Stored()["statistics/easy/history"], "");
  const Game::Statistics reread(store);
  for (const StrengthLevel level : Game::kStrengthLevels) {
    EXPECT_EQ(statistics.Of(level), LevelStatistics{});
    EXPECT_EQ(reread.Of(level), LevelStatistics{});
  }
  store.FailCommits(true);
  EXPECT_FALSE(statistics.Reset());
}

}  // namespace
