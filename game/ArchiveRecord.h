// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle archive's record: every day's puzzle from 2026-01-01 up to today may be
// played again, drawn by the day's rule, and the first finished play of each date is
// kept with its outcome. The archive's tally (days played from it, points) follows
// from those plays. A play from the archive never counts in the daily record and
// its streak, in the statistics per strength or in the match's score: this record
// is its only trace, under keys of its own ("archive/...").
//
// A replay of a date already played is played as any other, but changes nothing:
// the date keeps its first outcome. The plays are kept in one text, entries
// "YYYY-MM-DD:points:away:cpuAway" separated by blanks ("-" for no away: the
// player's answer did not count). An entry that cannot be read, or a date played
// twice, is dropped when the record is read; the rest stands.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/ArchiveOutcome.h"
#include "game/Date.h"
#include "game/SettingsStore.h"
#include "game/Verdict.h"

namespace Game {

// The first date the archive offers.
inline constexpr Date kFirstArchiveDate{std::chrono::year(2026), std::chrono::January, std::chrono::day(1)};

// What the archive has to say of one date.
struct ArchiveDateState {
  bool offered = false;              // from 2026-01-01 up to today
  std::optional<ArchiveDay> played;  // its first play, when there was one

  bool operator==(const ArchiveDateState&) const = default;
};

class ArchiveRecord {
 public:
  // Reads the record from the store, which must outlive this object.
  explicit ArchiveRecord(SettingsStorePort& store);
  ArchiveRecord(const ArchiveRecord&) = delete;
  ArchiveRecord& operator=(const ArchiveRecord&) = delete;

  // Whether the archive offers the date: from 2026-01-01 up to `today`, no later.
  static bool Offered(const Date& date, const Date& today);

  ArchiveTally Tally() const;
  // The date's state, for a calendar of the archive's days.
  ArchiveDateState StateOf(const Date& date, const Date& today) const;
  // Every date played, with its outcome.
  const std::map<Date, ArchiveDay>& Days() const { return days_; }

  // A finished play of the puzzle of `date` from the archive: counted when it is the
  // first of that date.
  ArchiveOutcome Record(const Date& date, const Verdict& verdict);

 private:
  bool Save();

  SettingsStorePort& store_;
  std::map<Date, ArchiveDay> days_;
};

}  // namespace Game
