// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The match and the day's puzzle: chosen for the next game, dated when that game
// begins, recorded in the daily record instead of the statistics per strength.
#include <gtest/gtest.h>

#include <optional>

#include "PlayedGame.h"
#include "game/Scoreboard.h"
#include "game/Verdict.h"
#include "support/FakeCalendar.h"
#include "support/MemoryStore.h"

namespace {

using Game::StrengthLevel;
using TestSupport::FakeCalendar;
using TestSupport::MemoryStore;
using TestSupport::PlayedGame;

constexpr Game::Date kDay = FakeCalendar::kChristmas;
constexpr Game::Date kNextDay = FakeCalendar::kDayAfterChristmas;
// Target 500; the computer at 503.
const Game::Verdict kExact = Game::Judge(PlayedGame{false, true, 500, 500, "x", 503, 500}.Result());

class ScoreboardDaily : public ::testing::Test {
 protected:
  MemoryStore store;
  FakeCalendar calendar;
  Game::Scoreboard board{store, calendar};
};

TEST_F(ScoreboardDaily, TheChoiceIsTakenByTheNextGameAlone) {
  EXPECT_FALSE(board.DailyNext());
  board.ChooseDailyNext(true);
  EXPECT_TRUE(board.DailyNext());
  EXPECT_EQ(board.PlayedDaily(), std::nullopt);  // the game under way stays what it is
  board.BeginGame();
  EXPECT_EQ(board.PlayedDaily(), kDay);
  EXPECT_FALSE(board.DailyNext());
  board.BeginGame();
  EXPECT_EQ(board.PlayedDaily(), std::nullopt);

  board.ChooseDailyNext(true);
  board.ChooseDailyNext(false);  // taken back
  board.BeginGame();
  EXPECT_EQ(board.PlayedDaily(), std::nullopt);
}

TEST_F(ScoreboardDaily, TodaysPuzzleWouldCountUntilItIsUnderWayOrCounted) {
  EXPECT_TRUE(board.TodaysPuzzleWouldCount());
  board.ChooseDailyNext(true);
  board.BeginGame();  // today's puzzle under way: a second one would not count
  EXPECT_FALSE(board.TodaysPuzzleWouldCount());
  board.RecordGame(kExact);
  board.BeginGame();  // an ordinary game; today's puzzle is counted now
  EXPECT_FALSE(board.TodaysPuzzleWouldCount());
  calendar.SetToday(kNextDay);
  EXPECT_TRUE(board.TodaysPuzzleWouldCount());
}

TEST_F(ScoreboardDaily, ADailyGameGoesToTheDailyRecordAndTheMatchNotToTheStatistics) {
  board.ChooseDailyNext(true);
  board.BeginGame();
  const Game::RecordedGame recorded = board.RecordGame(kExact);
  ASSERT_TRUE(recorded.daily.has_value());
  EXPECT_TRUE(recorded.daily->counted);
  EXPECT_TRUE(recorded.saved);
  EXPECT_EQ(recorded.daily->date, kDay);
  EXPECT_EQ(recorded.daily->record.daysPlayed, 1);
  EXPECT_EQ(recorded.daily->shareLine.rfind("Reckora daily 2026-12-25 \u00b7 exact in ", 0), 0u)
      << recorded.daily->shareLine;
  EXPECT_EQ(recorded.points, (Game::GamePoints{10, 0}));
  EXPECT_EQ(board.Match().player, 10);
  for (const StrengthLevel level : Game::kStrengthLevels) EXPECT_EQ(board.Stats().Of(level).played, 0);
  EXPECT_EQ(board.Daily().Figures().points, 10);
}

TEST_F(ScoreboardDaily, ARepeatOfTheDaysPuzzleChangesNothing) {
  board.ChooseDailyNext(true);
  board.BeginGame();
  board.RecordGame(kExact);
  board.ChooseDailyNext(true);
  board.BeginGame();
  const Game::RecordedGame repeat = board.RecordGame(kExact);
  ASSERT_TRUE(repeat.daily.has_value());
  EXPECT_FALSE(repeat.daily->counted);
  EXPECT_EQ(repeat.points, (Game::GamePoints{}));
  EXPECT_EQ(board.Match().player, 10);
  EXPECT_EQ(board.Daily().Figures().daysPlayed, 1);
  EXPECT_NE(repeat.daily->shareLine.find("not counted"), std::string::npos);

  // An ordinary game after it is recorded as ever.
  board.BeginGame();
  const Game::RecordedGame ordinary = board.RecordGame(kExact);
  EXPECT_FALSE(ordinary.daily.has_value());
  EXPECT_EQ(board.Stats().Of(board.PlayedLevel()).played, 1);
  EXPECT_EQ(board.Match().player, 20);
}

TEST_F(ScoreboardDaily, AGameBegunBeforeMidnightIsTheDayItBeganOn) {
  board.ChooseDailyNext(true);
  board.BeginGame();
  calendar.NextDay();  // midnight during the game
  const Game::RecordedGame late = board.RecordGame(kExact);
  EXPECT_EQ(late.daily->date, kDay);
  EXPECT_TRUE(late.daily->counted);

  // The next day's puzzle is a new day, and the streak goes on.
  board.ChooseDailyNext(true);
  board.BeginGame();
  EXPECT_EQ(board.PlayedDaily(), kNextDay);
  const Game::RecordedGame next = board.RecordGame(kExact);
  EXPECT_TRUE(next.daily->counted);
  EXPECT_EQ(next.daily->record.currentStreak, 2);
  EXPECT_EQ(board.Daily().StreakOn(board.Today()), 2);
}

}  // namespace
