// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Scoreboard.h"

#include <string>
#include <utility>

#include "game/DailyShareLine.h"
#include "game/SystemCalendar.h"

namespace Game {
namespace {

// Carries state from one game to the next. BeginGame fixes the level and, for a daily game, the
// date; RecordGame later files the verdict by those two, so a game has to be begun before it is
// recorded. Choices made in between touch only the next game.
StrengthLevel StoredLevel(const SettingsStorePort& store) {
  const std::optional<std::string> name = store.ReadText(kStrengthKey);
  if (!name) return StrengthLevel::Standard;
  return ParseStrengthLevel(*name).value_or(StrengthLevel::Standard);
}

}  // namespace

Scoreboard::Scoreboard(SettingsStorePort& store) : Scoreboard(store, SystemCalendar()) {}

Scoreboard::Scoreboard(SettingsStorePort& store, const CalendarPort& calendar)
    : store_(store),
      calendar_(calendar),
      chosen_(StoredLevel(store)),
      played_(chosen_),
      statistics_(store),
      daily_(store) {}

bool Scoreboard::ChooseLevel(StrengthLevel level) {
  chosen_ = level;
  store_.WriteText(kStrengthKey, std::string(StrengthLevelName(level)));
  return store_.Commit();
}

StrengthLevel Scoreboard::BeginGame() {
  played_ = chosen_;
  // A game begun before midnight is the puzzle of the day it began on.
  playedDaily_ = dailyNext_ ? std::optional<Date>(calendar_.Today()) : std::nullopt;
  // The daily choice is used up here, so the game after this one is ordinary unless it is chosen
  // again.
  dailyNext_ = false;
  return played_;
}

bool Scoreboard::TodaysPuzzleWouldCount() const {
  const Date today = Today();
  // An empty playedDaily_ differs from every date, so after an ordinary game the daily record
  // alone decides.
  return !daily_.Counted(today) && playedDaily_ != today;
}

RecordedGame Scoreboard::RecordGame(const Verdict& verdict) {
  if (playedDaily_) return RecordDaily(*playedDaily_, verdict);
  RecordedGame recorded;
  recorded.points = verdict.points;
  match_.Add(recorded.points);
  recorded.saved = statistics_.Record(played_, verdict);
  return recorded;
}

RecordedGame Scoreboard::RecordDaily(const Date& date, const Verdict& verdict) {
  RecordedGame recorded;
  DailyOutcome outcome = daily_.Record(date, verdict);
  // A repeat leaves the points at 0 to 0 and the match score as it was.
  if (outcome.counted) {
    recorded.points = verdict.points;
    match_.Add(recorded.points);
  }
  outcome.shareLine = DailyShareLine(verdict, date, outcome.counted);
  recorded.saved = outcome.saved;
  // Moved last, because the lines above still read and fill the outcome.
  recorded.daily = std::move(outcome);
  return recorded;
}

}  // namespace Game
