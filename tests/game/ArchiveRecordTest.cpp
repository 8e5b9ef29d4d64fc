// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle archive's record: the dates it offers, the first play of a date counted
// with its outcome and replays not, nothing written outside its own keys, and a
// stored record that cannot be trusted.
#include "game/ArchiveRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "DayVerdicts.h"
#include "PlayedGame.h"
#include "game/DailyRecord.h"
#include "game/Verdict.h"
#include "support/MemoryStore.h"

namespace {

using namespace std::chrono;
using Game::ArchiveDay;
using Game::ArchiveRecord;
using Game::ArchiveTally;
using Game::Date;
using TestSupport::MemoryStore;
using GameTesting::On;
using GameTesting::kExact;
using GameTesting::kNear;
using GameTesting::kLost;

constexpr Date kToday = On(2027, 1, 3);

TEST(ArchiveRecord, OffersEveryDateFromTheFirstUpToToday) {
  const struct {
    Date date;
    bool offered;
  } rows[] = {
      {On(2025, 12, 31), false}, {On(2026, 1, 1), true},  {On(2026, 12, 3), true},
      {On(2027, 1, 2), true},    {kToday, true},          {On(2027, 1, 4), false},
      {On(2030, 6, 1), false},   {On(2026, 2, 30), false},  // no such day
  };
  MemoryStore store;
  const ArchiveRecord record(store);
  for (const auto& row : rows) {
    EXPECT_EQ(ArchiveRecord::Offered(row.date, kToday), row.offered) << Game::IsoDate(row.date);
    EXPECT_EQ(record.StateOf(row.date, kToday), (Game::ArchiveDateState{row.offered, std::nullopt}));
  }
}

TEST(ArchiveRecord, TheFirstPlayOfADateCountsWithItsOutcomeAndAReplayChangesNothing) {
  MemoryStore store;
  ArchiveRecord record(store);
  EXPECT_EQ(record.Tally(), ArchiveTally{});

  const Game::ArchiveOutcome first = record.Record(On(2026, 12, 3), kNear);
  EXPECT_TRUE(first.counted);
  EXPECT_TRUE(first.saved);
  EXPECT_EQ(first.day, (ArchiveDay{7, 2, 3}));
  EXPECT_EQ(first.tally, (ArchiveTally{1, 7}));
  EXPECT_EQ(first.shareLine.rfind("Reckora daily 2026-12-03 (archive) \u00b7 2 away", 0), 0u) << first.shareLine;
  const std::map<std::string, std::string> stored = store.Stored();
  const int commits = store.Commits();

  // A better replay: played, but the date keeps its first outcome and nothing is written.
  const Game::ArchiveOutcome replay = record.Record(On(2026, 12, 3), kExact);
  EXPECT_FALSE(replay.counted);
  EXPECT_EQ(replay.day, (ArchiveDay{7, 2, 3}));
  EXPECT_EQ(replay.tally, (ArchiveTally{1, 7}));
  EXPECT_NE(replay.shareLine.find("not counted"), std::string::npos) << replay.shareLine;
  EXPECT_EQ(store.Stored(), stored);
  EXPECT_EQ(store.Commits(), commits);

  // Another date counts beside it; a lost play scores nothing and has no distance.
  EXPECT_TRUE(record.Record(On(2026, 1, 1), kExact).counted);
  const Game::ArchiveOutcome lost = record.Record(On(2026, 6, 30), kLost);
  EXPECT_EQ(lost.day, (ArchiveDay{0, std::nullopt, 3}));
  EXPECT_EQ(lost.tally, (ArchiveTally{3, 17}));
  EXPECT_EQ(record.StateOf(On(2026, 12, 3), kToday).played, (ArchiveDay{7, 2, 3}));
  EXPECT_EQ(record.StateOf(On(2026, 12, 4), kToday).played, std::nullopt);

  // Read again, the record is the same.
  const ArchiveRecord again(store);
  EXPECT_EQ(again.Days(), record.Days());
  EXPECT_EQ(again.Tally(), (ArchiveTally{3, 17}));
}

// The daily record, its streak and the statistics keep their own keys: the archive
// writes nothing else, and a daily record beside it reads as it was.
TEST(ArchiveRecord, WritesOnlyItsOwnKeys) {
  MemoryStore store;
  store.Stored() = {{"daily/daysPlayed", "4"}, {"daily/currentStreak", "2"}, {"daily/bestStreak", "3"},
                    {"daily/points", "20"},    {"daily/lastDate", "2027-01-02"}};
  const Game::DailyFigures daily = Game::DailyRecord(store).Figures();
  ArchiveRecord record(store);
  record.Record(On(2027, 1, 1), kExact);
  record.Record(On(2027, 1, 2), kExact);
  for (const auto& [key, value] : store.Stored()) {
    EXPECT_TRUE(key.rfind("daily/", 0) == 0 || key.rfind("archive/", 0) == 0) << key;
  }
  EXPECT_EQ(Game::DailyRecord(store).Figures(), daily);
  EXPECT_EQ(Game::DailyRecord(store).StreakOn(kToday), 2);
}

TEST(ArchiveRecord, AFailedWriteIsReportedAndThePlayStillCountsForNow) {
  MemoryStore store;
  ArchiveRecord record(store);
  store.FailCommits(true);
  const Game::ArchiveOutcome outcome = record.Record(On(2026, 3, 3), kExact);
  EXPECT_TRUE(outcome.counted);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.tally, (ArchiveTally{1, 10}));
  EXPECT_EQ(ArchiveRecord(store).Tally(), ArchiveTally{});
}

TEST(ArchiveRecord, AStoredRecordThatCannotBeReadKeepsWhatCanBe) {
  const struct {
    const char* text;
    std::map<Date, ArchiveDay> days;
  } rows[] = {
      {"", {}},
      {"garbage", {}},
      {"2026-12-03:7:2:3", {{On(2026, 12, 3), {7, 2, 3}}}},
      {"  2026-12-03:7:2:3   2026-01-01:10:0:1 ", {{On(2026, 12, 3), {7, 2, 3}}, {On(2026, 1, 1), {10, 0, 1}}}},
      {"2026-12-03:0:-:3", {{On(2026, 12, 3), {0, std::nullopt, 3}}}},
      // A date twice keeps its first entry, as a replay would.
      {"2026-12-03:7:2:3 2026-12-03:10:0:3", {{On(2026, 12, 3), {7, 2, 3}}}},
      // Bad entries dropped, good ones beside them kept.
      {"2026-02-30:7:2:3 2026-05-05:5:8:1", {{On(2026, 5, 5), {5, 8, 1}}}},
      {"2025-12-31:7:2:3", {}},  // before the archive's first date
      {"2026-12-03:11:2:3", {}},  // more points than a game gives
      {"2026-12-03:-7:2:3", {}},
      {"2026-12-03:+7:2:3", {}},
      {"2026-12-03:7:-2:3", {}},
      {"2026-12-03:7:x:3", {}},
      {"2026-12-03:7:2", {}},
      {"2026-12-03:7:2:3:4", {}},
      {"2026-12-03:7:2:99999999999", {}},
      {"2026-12-03:7:2:3,2026-12-04:7:2:3", {}},
      {"2026-12-03:\xb7:2:3", {}},
  };
  for (const auto& row : rows) {
    MemoryStore store;
    store.Stored()["archive/days"] = row.text;
    const ArchiveRecord record(store);
    EXPECT_EQ(record.Days(), row.days) << '"' << row.text << '"';
  }
  // A record read with bad entries plays on: a new date counts, and the bad entries are
  // gone from what it writes.
  MemoryStore store;
  store.Stored()["archive/days"] = "junk 2026-12-03:7:2:3";
  ArchiveRecord record(store);
  EXPECT_TRUE(record.Record(On(2026, 12, 4), kLost).counted);
  EXPECT_EQ(store.Stored()["archive/days"], "2026-12-03:7:2:3 2026-12-04:0:-:3");
}

}  // namespace
