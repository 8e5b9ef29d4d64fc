// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DailyRecord.h"

#include <algorithm>
#include <string>

namespace Game {
namespace {

// Reads the figures and dates from the store once, brings them into line with each other, and
// afterwards answers from memory. Both ways of recording ask Counted first, so a second attempt on
// the last counted or last used date changes and writes nothing.
constexpr const char* kLastDateKey = "daily/lastDate";
constexpr const char* kUsedDateKey = "daily/usedDate";

struct Field {
  const char* key;
  int64_t DailyFigures::*member;
};

constexpr Field kFields[] = {
    {"daily/daysPlayed", &DailyFigures::daysPlayed},
    {"daily/currentStreak", &DailyFigures::currentStreak},
    {"daily/bestStreak", &DailyFigures::bestStreak},
    {"daily/points", &DailyFigures::points},
};

}  // namespace

DailyRecord::DailyRecord(SettingsStorePort& store) : store_(store) {
  for (const Field& field : kFields) {
    figures_.*field.member = ReadCount(store_, field.key);
  }
  if (const std::optional<std::string> date = store_.ReadText(kLastDateKey)) figures_.lastDate = ParseIsoDate(*date);
  if (const std::optional<std::string> date = store_.ReadText(kUsedDateKey)) usedDate_ = ParseIsoDate(*date);
  // A streak longer than the days played, or a best below the current, is no record.
  figures_.currentStreak = std::min(figures_.currentStreak, figures_.daysPlayed);
  // std::clamp needs a low bound no higher than the high one, which the line above ensures: 5
  // played, current 9 and best 2 become 5, 5 and 5.
  figures_.bestStreak = std::clamp(figures_.bestStreak, figures_.currentStreak, figures_.daysPlayed);
}

int64_t DailyRecord::StreakOn(const Date& today) const {
  if (!figures_.lastDate) return 0;
  // A missed day does not reset the stored streak; it only reads as 0 here until the next counted
  // attempt sets it to 1.
  if (*figures_.lastDate == today || IsNextDay(*figures_.lastDate, today)) return figures_.currentStreak;
  return 0;
}

DailyOutcome DailyRecord::Record(const Date& date, const Verdict& verdict) {
  DailyOutcome outcome;
  outcome.date = date;
  if (Counted(date)) {
    outcome.record = figures_;
    return outcome;
  }
  // Must be worked out before lastDate is overwritten below.
  const bool continues = figures_.lastDate && IsNextDay(*figures_.lastDate, date);
  figures_.currentStreak = continues ? figures_.currentStreak + 1 : 1;
  figures_.bestStreak = std::max(figures_.bestStreak, figures_.currentStreak);
  ++figures_.daysPlayed;
  figures_.points += verdict.points.player;
  figures_.lastDate = date;
  outcome.counted = true;
  outcome.saved = Save();
  outcome.record = figures_;
  return outcome;
}

DailyOutcome DailyRecord::RecordWatched(const Date& date) {
  DailyOutcome outcome;
  outcome.date = date;
  outcome.watched = true;
  outcome.record = figures_;
  if (Counted(date)) return outcome;
  // lastDate stays as it was, so a watched day interrupts the streak: counted on the 3rd and
  // watched on the 4th, an attempt on the 5th starts again at 1.
  usedDate_ = date;
  store_.WriteText(kUsedDateKey, IsoDate(date));
  outcome.saved = store_.Commit();
  return outcome;
}

bool DailyRecord::Save() {
  for (const Field& field : kFields) store_.WriteNumber(field.key, figures_.*field.member);
  if (figures_.lastDate) store_.WriteText(kLastDateKey, IsoDate(*figures_.lastDate));
  return store_.Commit();
}

}  // namespace Game
