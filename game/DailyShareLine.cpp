// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DailyShareLine.h"

namespace Game {
namespace {

// Builds the shared line from left to right, putting the same separator before each part after the
// date; the helpers word the distances and the player's result.
constexpr const char* kSeparator = " \u00b7 ";

std::string Away(int32_t distance) { return distance == 0 ? "exact" : std::to_string(distance) + " away"; }

std::string PlayerPart(const Verdict& verdict) {
  // Tested before AnswerCounts, so a mismatch is always worded as a wrong value and never as no
  // answer.
  if (verdict.playerMiss.kind == PlayerMiss::Kind::Mismatch) return "wrong value";
  if (!verdict.AnswerCounts() || !verdict.game.Answered()) return "no answer";
  return Away(verdict.playerMiss.distance) + " in " + std::to_string(verdict.game.secondsTaken) + " s";
}

}  // namespace

std::string DailyShareLine(const Verdict& verdict, const Date& date, bool counted, DailyPlay play) {
  const int32_t points = verdict.points.player;
  std::string line = "Reckora daily " + IsoDate(date);
  if (play == DailyPlay::Archive) line += " (archive)";
  line += kSeparator + PlayerPart(verdict);
  line += kSeparator + std::to_string(points) + (points == 1 ? " point" : " points");
  // The std::string is needed because two character pointers cannot be added with +.
  line += kSeparator + std::string("CPU ") + Away(verdict.cpuMiss);
  if (!counted) line += kSeparator + std::string("not counted");
  return line;
}

}  // namespace Game
