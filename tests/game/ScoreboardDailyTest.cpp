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
  EXPECT_EQ(board.BeginGame().Daily(), kDay);
  EXPECT_FALSE(board.DailyNext());
  EXPECT_EQ(board.BeginGame().Daily(), std::nullopt);

  board.ChooseDailyNext(true);
  board.ChooseDailyNext(false);  // taken back
  EXPECT_EQ(board.BeginGame().kind, Game::GameKind::Ordinary);
}

TEST_F(ScoreboardDaily, TodaysPuzzleWouldCountUntilItIsUnderWayOrCounted) {
  EXPECT_TRUE(board.TodaysPuzzleWouldCount(board.BeginGame()));
  board.ChooseDailyNext(true);
  const Game::GameMode daily = board.BeginGame();  // today's puzzle under way: a second one would not count
  EXPECT_FALSE(board.TodaysPuzzleWouldCount(daily));
  board.RecordGame(kExact, daily);
  const Game::GameMode ordinary = board.BeginGame();  // today's puzzle is counted now
  EXPECT_FALSE(board.TodaysPuzzleWouldCount(ordinary));
  calendar.SetToday(kNextDay);
  EXPECT_TRUE(board.TodaysPuzzleWouldCount(ordinary));
  EXPECT_TRUE(board.TodaysPuzzleWouldCount(daily)) << "yesterday's puzzle under way";
}

TEST_F(ScoreboardDaily, ADailyGameGoesToTheDailyRecordAndTheMatchNotToTheStatistics) {
  board.ChooseDailyNext(true);
  const Game::RecordedGame recorded = board.RecordGame(kExact, board.BeginGame());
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
  board.RecordGame(kExact, board.BeginGame());
  board.ChooseDailyNext(true);
  const Game::RecordedGame repeat = board.RecordGame(kExact, board.BeginGame());
  ASSERT_TRUE(repeat.daily.has_value());
  EXPECT_FALSE(repeat.daily->counted);
  EXPECT_EQ(repeat.points, (Game::GamePoints{}));
  EXPECT_EQ(board.Match().player, 10);
  EXPECT_EQ(board.Daily().Figures().daysPlayed, 1);
  EXPECT_NE(repeat.daily->shareLine.find("not counted"), std::string::npos);

  // An ordinary game after it is recorded as ever.
  const Game::GameMode game = board.BeginGame();
  const Game::RecordedGame ordinary = board.RecordGame(kExact, game);
  EXPECT_FALSE(ordinary.daily.has_value());
  EXPECT_EQ(board.Stats().Of(game.level).played, 1);
  EXPECT_EQ(board.Match().player, 20);
}

TEST_F(ScoreboardDaily, AGameBegunBeforeMidnightIsTheDayItBeganOn) {
  board.ChooseDailyNext(true);
  const Game::GameMode daily = board.BeginGame();
  calendar.NextDay();  // midnight during the game
  const Game::RecordedGame late = board.RecordGame(kExact, daily);
  EXPECT_EQ(late.daily->date, kDay);
  EXPECT_TRUE(late.daily->counted);

  // The next day's puzzle is a new day, and the streak goes on.
  board.ChooseDailyNext(true);
  const Game::GameMode nextDay = board.BeginGame();
  EXPECT_EQ(nextDay.Daily(), kNextDay);
  const Game::RecordedGame next = board.RecordGame(kExact, nextDay);
  EXPECT_TRUE(next.daily->counted);
  EXPECT_EQ(next.daily->record.currentStreak, 2);
  EXPECT_EQ(board.Daily().StreakOn(board.Today()), 2);
}

// A watched game counts nowhere, whatever its mode: an archive day is left unplayed,
// today's puzzle spends the day's attempt without counting it.
TEST_F(ScoreboardDaily, AWatchedGameOfAnyModeCountsNowhere) {
  Game::GameMode archive;
  archive.kind = Game::GameKind::Daily;
  archive.day = kDay;
  archive.archive = true;
  Game::GameMode today = archive;
  today.archive = false;
  Game::GameMode ordinary;
  for (Game::GameMode mode : {archive, today, ordinary}) {
    SCOPED_TRACE(mode.archive ? "archive" : mode.Daily() ? "daily" : "ordinary");
    mode.watched = true;
    const Game::RecordedGame recorded = board.RecordGame(kExact, mode);
    EXPECT_TRUE(recorded.saved);
    EXPECT_EQ(recorded.points, Game::GamePoints{});
    EXPECT_FALSE(recorded.archive.has_value());
    EXPECT_EQ(recorded.daily.has_value(), mode.Daily() && !mode.archive);
  }
  EXPECT_TRUE(board.Archive().Days().empty());
  EXPECT_EQ(board.Archive().Tally().daysPlayed, 0);
  EXPECT_EQ(board.Daily().Figures().daysPlayed, 0);
  EXPECT_EQ(board.Match().player + board.Match().cpu, 0);
  EXPECT_EQ(board.Stats().Of(Game::StrengthLevel::Standard).played, 0);
}

}  // namespace
