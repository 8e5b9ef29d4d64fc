// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What playing a day's puzzle from the archive left: the archive's record of a date,
// its tally, and how one play went into it (ArchiveRecord.h keeps them).

#include <cstdint>
#include <optional>
#include <string>

#include "game/Date.h"

namespace Game {

// How the first play of an archive date went.
struct ArchiveDay {
  int32_t points = 0;           // the player's points, 0 to 10
  std::optional<int32_t> away;  // the player's distance from the target; none when the answer did not count
  int32_t cpuAway = 0;          // the computer's

  bool operator==(const ArchiveDay&) const = default;
};

struct ArchiveTally {
  int64_t daysPlayed = 0;  // dates played from the archive
  int64_t points = 0;      // the player's, over their first plays

  bool operator==(const ArchiveTally&) const = default;
};

// One finished play of an archive date, as the record took it.
struct ArchiveOutcome {
  Date date;
  bool counted = false;  // the first play of the date; a replay changes nothing
  bool saved = true;     // the record could be written (a replay writes nothing)
  ArchiveDay day;        // the date's recorded outcome: this play's when it counted
  ArchiveTally tally;    // the tally after this play
  std::string shareLine;  // the day's share line, marked "(archive)"

  bool operator==(const ArchiveOutcome&) const = default;
};

}  // namespace Game
