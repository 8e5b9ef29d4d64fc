// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Scoreboard.h"

#include <string>
#include <utility>

#include "game/DailyShareLine.h"
#include "game/SystemCalendar.h"

namespace Game {
namespace {

// Carries the strength choice, the match score and the records from game to game. BeginGame fixes
// a game's level and kind, and RecordGame later uses that mode to pick the one path its verdict
// takes: own draw, watched, archive, daily or ordinary. Only ordinary games and counted daily
// attempts add to the match score.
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
      statistics_(store),
      daily_(store),
      archive_(store) {}

bool Scoreboard::ChooseLevel(StrengthLevel level) {
  chosen_.store(level);
  store_.WriteText(kStrengthKey, std::string(StrengthLevelName(level)));
  return store_.Commit();
}

GameMode Scoreboard::BeginGame() {
  GameMode game;
  game.level = chosen_.load();
  // A game begun before midnight is the puzzle of the day it began on.
  if (dailyNext_.exchange(false)) {
    // The exchange above has already cleared the choice, so it serves one game and the following
    // one is ordinary unless chosen again.
    game.kind = GameKind::Daily;
    game.day = calendar_.Today();
  }
  return game;
}

bool Scoreboard::TodaysPuzzleWouldCount(const GameMode& underWay) const {
  const Date today = Today();
  // An archive game of today's date does not block the attempt, since its result never reaches the
  // daily record.
  const bool todayUnderWay = underWay.Daily() == today && !underWay.archive;
  return !daily_.Counted(today) && !todayUnderWay;
}

RecordedGame Scoreboard::RecordGame(const Verdict& verdict, const GameMode& game) {
  // Nothing is written for the player's own numbers, so saved is true and no failure is reported.
  if (game.OwnDraw()) return RecordedGame{{}, true, std::nullopt, std::nullopt};
  if (game.watched) return RecordWatched(verdict, game);
  // Tested before Daily(), so that an archive day goes to the archive's record and cannot spend a
  // daily attempt.
  if (const std::optional<Date> day = game.Archive()) {
    RecordedGame recorded;
    recorded.archive = archive_.Record(*day, verdict);
    recorded.saved = recorded.archive->saved;
    return recorded;
  }
  if (const std::optional<Date> day = game.Daily()) return RecordDaily(*day, verdict);
  RecordedGame recorded;
  recorded.points = verdict.points;
  match_.Add(recorded.points);
  recorded.saved = statistics_.Record(game.level, verdict);
  return recorded;
}

RecordedGame Scoreboard::RecordWatched(const Verdict& verdict, const GameMode& game) {
  RecordedGame recorded;
  // Stays true unless a daily attempt has to be written below.
  recorded.saved = true;
  // Today's puzzle spends the day's attempt; an archive day is left as it was.
  if (const std::optional<Date> day = game.Archive() ? std::nullopt : game.Daily()) {
    DailyOutcome outcome = daily_.RecordWatched(*day);
    outcome.shareLine = DailyShareLine(verdict, *day, false);
    recorded.saved = outcome.saved;
    recorded.daily = std::move(outcome);
  }
  return recorded;
}

RecordedGame Scoreboard::RecordDaily(const Date& date, const Verdict& verdict) {
  RecordedGame recorded;
  DailyOutcome outcome = daily_.Record(date, verdict);
  // A repeat leaves recorded.points at 0 for both sides and the match score unchanged.
  if (outcome.counted) {
    recorded.points = verdict.points;
    match_.Add(recorded.points);
  }
  outcome.shareLine = DailyShareLine(verdict, date, outcome.counted);
  // Read before the move on the next line hands the outcome over.
  recorded.saved = outcome.saved;
  recorded.daily = std::move(outcome);
  return recorded;
}

}  // namespace Game
