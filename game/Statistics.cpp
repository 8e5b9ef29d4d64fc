// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Statistics.h"

#include <algorithm>
#include <string>

namespace Game {
namespace {

struct Field {
  const char* name;
  int64_t LevelStatistics::*member;
};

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

std::string Key(StrengthLevel level, const Field& field) {
  return "statistics/" + std::string(StrengthLevelName(level)) + "/" + field.name;
}

std::size_t IndexOf(StrengthLevel level) { return static_cast<std::size_t>(level); }

}  // namespace

std::optional<double> LevelStatistics::AverageDistance() const {
  if (answered <= 0) return std::nullopt;
  return static_cast<double>(distanceSum) / static_cast<double>(answered);
}

Statistics::Statistics(SettingsStorePort& store) : store_(store) {
  for (const StrengthLevel level : kStrengthLevels) {
    LevelStatistics& figures = levels_[IndexOf(level)];
    for (const Field& field : kFields) {
      figures.*field.member = std::max<int64_t>(0, store_.ReadNumber(Key(level, field)).value_or(0));
    }
  }
}

const LevelStatistics& Statistics::Of(StrengthLevel level) const { return levels_[IndexOf(level)]; }

bool Statistics::Record(StrengthLevel level, const Verdict& verdict) {
  LevelStatistics& figures = levels_[IndexOf(level)];
  ++figures.played;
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
  if (verdict.AnswerCounts() && verdict.playerAnswered) {
    const int32_t distance = verdict.playerMiss.distance;
    if (distance == 0) ++figures.exact;
    figures.distanceSum += distance;
    ++figures.answered;
  }
  figures.points += verdict.points.player;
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
      store_.WriteNumber(Key(level, field), levels_[IndexOf(level)].*field.member);
    }
  }
  return store_.Commit();
}

}  // namespace Game
