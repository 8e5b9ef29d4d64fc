// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What playing the day's puzzle left: the player's daily record, and how one attempt
// went into it.

#include <cstdint>
#include <optional>
#include <string>

#include "game/Date.h"

namespace Game {

struct DailyFigures {
  int64_t daysPlayed = 0;     // dates with a counted attempt
  int64_t currentStreak = 0;  // consecutive such dates, up to lastDate
  int64_t bestStreak = 0;
  int64_t points = 0;         // the player's, over the counted attempts
  std::optional<Date> lastDate;  // of the last counted attempt

  bool operator==(const DailyFigures&) const = default;
};

// One finished attempt at the day's puzzle, as the match recorded it.
struct DailyOutcome {
  Date date;
  bool counted = false;  // the first finished attempt of that date; a later one changes nothing
  bool watched = false;  // the computer's solutions were shown: the attempt is used, not counted
  bool saved = true;     // the record could be written (a repeat writes nothing)
  DailyFigures record;   // the record after this attempt
  std::string shareLine;  // the result to share, without the numbers or the expressions

  bool operator==(const DailyOutcome&) const = default;
};

}  // namespace Game
