// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Scoreboard.h"

#include <string>

namespace Game {
namespace {

StrengthLevel StoredLevel(const SettingsStorePort& store) {
  const std::optional<std::string> name = store.ReadText(kStrengthKey);
  if (!name) return StrengthLevel::Standard;
  return ParseStrengthLevel(*name).value_or(StrengthLevel::Standard);
}

}  // namespace

Scoreboard::Scoreboard(SettingsStorePort& store)
    : store_(store), chosen_(StoredLevel(store)), played_(chosen_), statistics_(store) {}

bool Scoreboard::ChooseLevel(StrengthLevel level) {
  chosen_ = level;
  store_.WriteText(kStrengthKey, std::string(StrengthLevelName(level)));
  return store_.Commit();
}

StrengthLevel Scoreboard::BeginGame() {
  played_ = chosen_;
  return played_;
}

RecordedGame Scoreboard::RecordGame(const Verdict& verdict) {
  RecordedGame recorded;
  recorded.points = verdict.points;
  match_.Add(recorded.points);
  recorded.saved = statistics_.Record(played_, verdict);
  return recorded;
}

}  // namespace Game
