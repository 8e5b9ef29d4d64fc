// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the records of days played are tested with: a date written as numbers, and
// three verdicts against the target 500 with the computer at 503, for which the
// player scores 10 (exact), 7 (2 away) and 0 (an expression with an error).

#include <chrono>

#include "PlayedGame.h"
#include "game/Date.h"
#include "game/Verdict.h"

namespace GameTesting {

constexpr Game::Date On(int y, unsigned m, unsigned d) {
  return Game::Date{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

inline const Game::Verdict kExact = Game::Judge(TestSupport::PlayedGame{false, true, 500, 500, "x", 503, 500}.Result());
inline const Game::Verdict kNear = Game::Judge(TestSupport::PlayedGame{false, true, 498, 498, "x", 503, 500}.Result());
inline const Game::Verdict kLost = Game::Judge(TestSupport::PlayedGame{false, false, 0, 0, "x", 503, 500}.Result());

}  // namespace GameTesting
