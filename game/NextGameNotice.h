// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window says when the player changes a choice for the next game: which game
// comes next, and what waits after it, so that choosing one thing never hides another
// chosen before. The window words it; the driver decides it.

#include <optional>

#include "game/DailyPuzzle.h"
#include "game/SessionState.h"

namespace Game {

struct NextGameNotice {
  enum class Subject {
    None,      // nothing to say (the choice takes effect in the game under way)
    Practice,  // practice chosen: it begins with the next game
    Daily,     // the daily puzzle chosen or left
    Level,     // the computer's strength chosen
    Picked,    // an archive day or the player's own numbers picked for the next game
  };
  Subject subject = Subject::None;
  GameKind next = GameKind::Ordinary;  // the next game's kind
  bool dailyAfterPractice = false;     // the daily puzzle is chosen, and comes after practice
  bool dailyCounts = true;             // the daily puzzle to come would count
  Date today{};                        // its date
  StrengthLevel level = StrengthLevel::Standard;  // Level: the one chosen
  std::optional<Date> archiveDay;  // Picked: the archive day that comes next
  // Practice or Daily while a picked puzzle comes first: `next` is the game after it.
  bool afterPicked = false;

  bool operator==(const NextGameNotice&) const = default;
};

}  // namespace Game
