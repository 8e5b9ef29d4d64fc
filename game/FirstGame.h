// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the first game of a run is to be, as the command line asks for it: an
// ordinary game, today's puzzle (by the daily rules), the puzzle of an archive date,
// or the player's own numbers, timed against the computer or as practice. The games
// after it are chosen in the window as usual.

#include "game/Date.h"
#include "game/DrawnNumbers.h"

namespace Game {

struct FirstGame {
  enum class Kind {
    Ordinary,    // as without options
    Daily,       // today's puzzle, on the date the game begins
    Archive,     // the puzzle of `date`, by the archive's rules (ArchiveRecord)
    OwnNumbers,  // `numbers`, checked (OwnDraw.h); practice or timed
  };
  Kind kind = Kind::Ordinary;
  Date date{};             // Archive: a date the archive offered when the options were read
  DrawnNumbers numbers{};  // OwnNumbers: the six numbers and the target in button order
  bool practice = false;   // OwnNumbers: played as practice (no clock, hints) instead of timed

  bool operator==(const FirstGame&) const = default;
};

}  // namespace Game
