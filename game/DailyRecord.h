// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's record of daily puzzles, kept in the settings apart from the
// statistics per strength: days played, the current and best streak of consecutive
// local dates, and the points.
//
// Only the first finished attempt of a date counts; later ones change nothing. A
// watched attempt (the computer's solutions shown) uses the date's attempt without
// counting it: the figures stay, and no later attempt of that date counts. The
// record keeps the date of the last counted attempt. When that date lies after the
// date played (the machine's clock went back), the record is simply not that day's:
// the attempt counts and starts a new streak of 1.
//
// Values that cannot be read, or read as negative, start from 0; a date that cannot
// be read is none. The streaks are kept within the days played, and the best streak
// at least the current one.

#include "game/DailyOutcome.h"
#include "game/SettingsStore.h"
#include "game/Verdict.h"

namespace Game {

class DailyRecord {
 public:
  // Reads the record from the store, which must outlive this object.
  explicit DailyRecord(SettingsStorePort& store);
  DailyRecord(const DailyRecord&) = delete;
  DailyRecord& operator=(const DailyRecord&) = delete;

  const DailyFigures& Figures() const { return figures_; }
  // An attempt at the puzzle of this date has already counted, or was used watched.
  bool Counted(const Date& date) const { return figures_.lastDate == date || usedDate_ == date; }
  // The current streak as it stands on `today`: 0 unless the last counted date is
  // today or yesterday.
  int64_t StreakOn(const Date& today) const;

  // A finished attempt at the puzzle of `date`: counted when it is the first of that
  // date. The outcome has no share line (the match adds it).
  DailyOutcome Record(const Date& date, const Verdict& verdict);
  // A watched attempt at the puzzle of `date`: it uses the date's attempt, if none has
  // counted, and counts nothing.
  DailyOutcome RecordWatched(const Date& date);

 private:
  bool Save();

  SettingsStorePort& store_;
  DailyFigures figures_;
  std::optional<Date> usedDate_;  // of the last attempt used without counting
};

}  // namespace Game
