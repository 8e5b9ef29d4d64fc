// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Statistics.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace Game {
namespace {

// One counter: the last part of its key and where it lives in LevelStatistics. Loading and saving
// both walk the table below.
struct Field {
  const char* name;
  int64_t LevelStatistics::*member;
};

// The names are part of the stored keys, so after a rename the old value is no longer found and
// the counter starts from 0. A counter without a row here is neither loaded nor saved.
constexpr Field kFields[] = {
    {"played", &LevelStatistics::played},
    {"won", &LevelStatistics::won},
    {"drawn", &LevelStatistics::drawn},
    {"lost", &LevelStatistics::lost},
    {"exact", &LevelStatistics::exact},
    {"points", &LevelStatistics::points},
    {"bestStreak", &LevelStatistics::bestStreak},
    {"currentStreak", &LevelStatistics::currentStreak},
    {"distanceSum", &LevelStatistics::distanceSum},
    {"answered", &LevelStatistics::answered},
};

std::string Key(StrengthLevel level, const char* name) {
  return "statistics/" + std::string(StrengthLevelName(level)) + "/" + name;
}

constexpr const char* kHistoryName = "history";

// Relies on the enumerators counting up from 0: Easy is 0 and Expert 3, the last slot of levels_.
std::size_t IndexOf(StrengthLevel level) { return static_cast<std::size_t>(level); }

// One side's points of a game, the whole of `text`.
std::optional<int32_t> ReadPoints(std::string_view text) {
  int32_t points = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, points);
  // from_chars stops at the first character that is no digit, so "10x" converts but leaves last
  // short of end; an empty text is an error.
  if (error != std::errc() || last != end || !IsGamePoints(points)) return std::nullopt;
  return points;
}

// "player:cpu"; nothing for anything else.
std::optional<GamePoints> ReadEntry(std::string_view entry) {
  const std::size_t colon = entry.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<int32_t> player = ReadPoints(entry.substr(0, colon));
  // Everything after the first colon: "1:2:3" gives "2:3" here, which ReadPoints() refuses.
  const std::optional<int32_t> cpu = ReadPoints(entry.substr(colon + 1));
  if (!player || !cpu) return std::nullopt;
  return GamePoints{*player, *cpu};
}

void KeepNewest(std::vector<GamePoints>& history) {
  if (history.size() > kHistoryGames) {
    history.erase(history.begin(), history.end() - std::ptrdiff_t(kHistoryGames));
  }
}

// The entries are separated by spaces (a settings file would read commas as a list).
std::vector<GamePoints> ReadHistory(std::string_view text) {
  std::vector<GamePoints> history;
  while (!text.empty()) {
    // Without a further space, find() gives npos and the minimum makes the rest the last entry.
    const std::size_t space = std::min(text.find(' '), text.size());
    if (const std::optional<GamePoints> points = ReadEntry(text.substr(0, space))) {
      history.push_back(*points);
      KeepNewest(history);  // bounded, however long the text
    }
    // Steps over the space as well: "10:0 7:7" loses 5 characters, then the remaining 3, where the
    // minimum keeps the count from passing the end and the loop stops.
    text.remove_prefix(std::min(space + 1, text.size()));
  }
  return history;
}

std::string HistoryText(const std::vector<GamePoints>& history) {
  std::string text;
  for (const GamePoints& points : history) {
    if (!text.empty()) text += ' ';
    text += std::to_string(points.player) + ':' + std::to_string(points.cpu);
  }
  return text;
}

}  // namespace

std::optional<double> LevelStatistics::AverageDistance() const {
  if (answered <= 0) return std::nullopt;
  return static_cast<double>(distanceSum) / static_cast<double>(answered);
}

Statistics::Statistics(SettingsStorePort& store) : store_(store) {
  for (const StrengthLevel level : kStrengthLevels) {
    LevelStatistics& figures = levels_[IndexOf(level)];
    for (const Field& field : kFields) {
      figures.*field.member = ReadCount(store_, Key(level, field.name));
    }
    figures.history = ReadHistory(store_.ReadText(Key(level, kHistoryName)).value_or(std::string()));
  }
}

const LevelStatistics& Statistics::Of(StrengthLevel level) const { return levels_[IndexOf(level)]; }

// The figures change before Save(), so a game is counted even when this returns false; recording
// it again would count it twice.
bool Statistics::Record(StrengthLevel level, const Verdict& verdict) {
  LevelStatistics& figures = levels_[IndexOf(level)];
  ++figures.played;
  // Asked before the winner, because Judge() names a winner for a tie too.
  if (verdict.EquallyNear()) {
    ++figures.drawn;  // the streak stays as it is
  } else if (verdict.winner == Winner::Player) {
    ++figures.won;
    ++figures.currentStreak;
    figures.bestStreak = std::max(figures.bestStreak, figures.currentStreak);
  } else {
    ++figures.lost;
    figures.currentStreak = 0;
  }
  // Apart from won, drawn or lost: a lost game with a valid, non-empty answer adds its distance
  // too.
  if (verdict.AnswerCounts() && verdict.game.Answered()) {
    const int32_t distance = verdict.playerMiss.distance;
    if (distance == 0) ++figures.exact;
    figures.distanceSum += distance;
    ++figures.answered;
  }
  figures.points += verdict.points.player;
  // Each game adds an entry, also one without a counting answer, which gives the player 0 points.
  figures.history.push_back(verdict.points);
  KeepNewest(figures.history);
  return Save();
}

bool Statistics::Reset() {
  levels_ = {};
  return Save();
}

bool Statistics::Save() {
  // Every level, so that figures an earlier failed write left out are written too.
  for (const StrengthLevel level : kStrengthLevels) {
    for (const Field& field : kFields) {
      store_.WriteNumber(Key(level, field.name), levels_[IndexOf(level)].*field.member);
    }
    store_.WriteText(Key(level, kHistoryName), HistoryText(levels_[IndexOf(level)].history));
  }
  return store_.Commit();
}

}  // namespace Game
