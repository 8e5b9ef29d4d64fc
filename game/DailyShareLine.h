// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line that a player shares after the day's puzzle, for example
//   Reckora daily 2026-12-25 · exact in 23 s · 10 points · CPU 1 away
// It gives away neither the numbers nor an expression, so that it spoils the puzzle
// for no one. Its wording is English and fixed, whatever the window's language: it
// is pasted where players of every language read and compare it.
//
// The player's part: "exact in N s" or "D away in N s" for an answer that counts (N
// the verdict's seconds taken), "wrong value" when the reported value is not the expression's,
// "no answer" for an invalid or an empty expression. Then the player's points, and
// the computer's answer: "CPU exact" or "CPU D away". An attempt that did not count
// ends with "· not counted". A day played from the puzzle archive has "(archive)"
// after its date: "Reckora daily 2026-12-03 (archive) · ...".

#include <string>

#include "game/Date.h"
#include "game/Verdict.h"

namespace Game {

enum class DailyPlay { Today, Archive };

std::string DailyShareLine(const Verdict& verdict, const Date& date, bool counted,
                           DailyPlay play = DailyPlay::Today);

}  // namespace Game
