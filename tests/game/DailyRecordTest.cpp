// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The daily record: one counted attempt per date, streaks of consecutive dates, a
// clock that went back, and settings that cannot be trusted.
#include "game/DailyRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "DayVerdicts.h"
#include "PlayedGame.h"
#include "game/Verdict.h"
#include "support/MemoryStore.h"

namespace {

using namespace std::chrono;
using Game::DailyFigures;
using Game::DailyRecord;
using Game::Date;
using TestSupport::MemoryStore;
using GameTesting::On;
using GameTesting::kExact;
using GameTesting::kNear;
using GameTesting::kLost;

constexpr Date kDay = On(2026, 12, 25);

TEST(DailyRecord, AFreshStoreHasPlayedNoDay) {
  MemoryStore store;
  const DailyRecord record(store);
  EXPECT_EQ(record.Figures(), DailyFigures{});
  EXPECT_FALSE(record.Counted(kDay));
  EXPECT_EQ(record.StreakOn(kDay), 0);
}

TEST(DailyRecord, OnlyTheFirstAttemptOfADateCountsAndALaterOneChangesNothing) {
  MemoryStore store;
  DailyRecord record(store);
  const Game::DailyOutcome first = record.Record(kDay, kNear);
  EXPECT_TRUE(first.counted);
  EXPECT_TRUE(first.saved);
  EXPECT_TRUE(record.Counted(kDay));
  const DailyFigures after{1, 1, 1, 7, kDay};
  EXPECT_EQ(first.record, after);
  const std::map<std::string, std::string> stored = store.Stored();
  const int commits = store.Commits();

  // A better answer on a second try: played, but neither counted nor written.
  const Game::DailyOutcome second = record.Record(kDay, kExact);
  EXPECT_FALSE(second.counted);
  EXPECT_EQ(second.date, kDay);
  EXPECT_EQ(second.record, after);
  EXPECT_EQ(record.Figures(), after);
  EXPECT_EQ(store.Commits(), commits);
  EXPECT_EQ(store.Stored(), stored);

  // And the record survives a restart.
  const DailyRecord reread(store);
  EXPECT_EQ(reread.Figures(), after);
  EXPECT_TRUE(reread.Counted(kDay));
}

TEST(DailyRecord, ConsecutiveDatesMakeAStreakAndAGapStartsANewOne) {
  MemoryStore store;
  DailyRecord record(store);
  // Over a year's end and a leap day; whatever the answers (a lost game is a day
  // played too).
  for (const Date date : {On(2027, 12, 30), On(2027, 12, 31), On(2028, 1, 1), On(2028, 1, 2)}) {
    EXPECT_TRUE(record.Record(date, kLost).counted);
  }
  EXPECT_EQ(record.Figures().currentStreak, 4);
  EXPECT_TRUE(record.Record(On(2028, 2, 28), kExact).counted);  // a gap
  EXPECT_EQ(record.Figures().currentStreak, 1);
  EXPECT_TRUE(record.Record(On(2028, 2, 29), kNear).counted);
  EXPECT_TRUE(record.Record(On(2028, 3, 1), kNear).counted);

  const DailyFigures expected{7, 3, 4, 10 + 7 + 7, On(2028, 3, 1)};
  EXPECT_EQ(record.Figures(), expected);
  EXPECT_EQ(DailyRecord(store).Figures(), expected);
}

TEST(DailyRecord, TheStreakStandsTodayOnlyWhileTheLastDateIsTodayOrYesterday) {
  MemoryStore store;
  DailyRecord record(store);
  record.Record(On(2026, 12, 24), kExact);
  record.Record(kDay, kExact);
  EXPECT_EQ(record.StreakOn(kDay), 2);
  EXPECT_EQ(record.StreakOn(On(2026, 12, 26)), 2);  // not played yet today: it can go on
  EXPECT_EQ(record.StreakOn(On(2026, 12, 27)), 0);  // a day missed: it has ended
  EXPECT_EQ(record.Figures().bestStreak, 2);
}

TEST(DailyRecord, ALastDateAfterTodayIsNotTodaysAndTheAttemptStartsAStreakOfOne) {
  // The machine's clock went back: the record says it was last played on a later date.
  MemoryStore store;
  store.Stored() = {{"daily/daysPlayed", "9"},
                    {"daily/currentStreak", "5"},
                    {"daily/bestStreak", "6"},
                    {"daily/points", "70"},
                    {"daily/lastDate", "2027-01-10"}};
  DailyRecord record(store);
  EXPECT_FALSE(record.Counted(kDay));
  EXPECT_EQ(record.StreakOn(kDay), 0);

  const Game::DailyOutcome outcome = record.Record(kDay, kExact);
  EXPECT_TRUE(outcome.counted);
  const DailyFigures expected{10, 1, 6, 80, kDay};
  EXPECT_EQ(outcome.record, expected);
  EXPECT_EQ(store.Stored().at("daily/lastDate"), "2026-12-25");
  EXPECT_EQ(store.Stored().at("daily/currentStreak"), "1");
  // Once the clock is right again, the later date is a new day too.
  EXPECT_TRUE(record.Record(On(2027, 1, 10), kNear).counted);
  EXPECT_EQ(record.Figures().currentStreak, 1);
  EXPECT_EQ(record.Figures().daysPlayed, 11);
}

TEST(DailyRecord, ValuesThatCannotBeTrustedReadAsDefaults) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> stored;
    DailyFigures read;
  };
  const std::vector<Case> cases = {
      {"NotNumbers",
       {{"daily/daysPlayed", "many"}, {"daily/currentStreak", "3x"}, {"daily/bestStreak", ""}, {"daily/points", "1e3"}},
       {}},
      {"Negative",
       {{"daily/daysPlayed", "-4"}, {"daily/currentStreak", "-1"}, {"daily/bestStreak", "-2"}, {"daily/points", "-70"}},
       {}},
      {"TooLarge", {{"daily/daysPlayed", "99999999999999999999"}, {"daily/points", "12"}}, {0, 0, 0, 12, {}}},
      {"StreaksBeyondTheDaysPlayed",
       {{"daily/daysPlayed", "3"}, {"daily/currentStreak", "40"}, {"daily/bestStreak", "50"}},
       {3, 3, 3, 0, {}}},
      {"BestBelowCurrent",
       {{"daily/daysPlayed", "8"}, {"daily/currentStreak", "5"}, {"daily/bestStreak", "2"}},
       {8, 5, 5, 0, {}}},
      {"BadDates", {{"daily/daysPlayed", "2"}, {"daily/lastDate", "2026-02-30"}}, {2, 0, 0, 0, {}}},
      {"DateInAnotherForm", {{"daily/lastDate", "25.12.2026"}}, {}},
      {"DateAsANumber", {{"daily/lastDate", "20261225"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStore store;
    store.Stored() = c.stored;
    DailyRecord record(store);
    EXPECT_EQ(record.Figures(), c.read);
    // And the record goes on from there, soundly.
    const Game::DailyOutcome outcome = record.Record(kDay, kNear);
    EXPECT_TRUE(outcome.counted);
    EXPECT_EQ(outcome.record.daysPlayed, c.read.daysPlayed + 1);
    EXPECT_EQ(outcome.record.currentStreak, 1);
    EXPECT_GE(outcome.record.bestStreak, 1);
    EXPECT_LE(outcome.record.bestStreak, outcome.record.daysPlayed);
  }
}

TEST(DailyRecord, AnAttemptThatCouldNotBeSavedCountsAllTheSame) {
  MemoryStore store;
  DailyRecord record(store);
  store.FailCommits(true);
  const Game::DailyOutcome outcome = record.Record(kDay, kExact);
  EXPECT_TRUE(outcome.counted);
  EXPECT_FALSE(outcome.saved);
  EXPECT_TRUE(record.Counted(kDay));  // for the rest of the run
  EXPECT_FALSE(record.Record(kDay, kExact).counted);
  store.FailCommits(false);
  EXPECT_TRUE(record.Record(On(2026, 12, 26), kExact).saved);  // written with the next one
  EXPECT_EQ(DailyRecord(store).Figures(), (DailyFigures{2, 2, 2, 20, On(2026, 12, 26)}));
}

}  // namespace
